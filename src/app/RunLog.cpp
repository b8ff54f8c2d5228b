/*
 * Keeps the debug log of the current run and the two before it in one folder, and passes chosen
 * lines to the terminal. The constructor shifts the older files up by one number, opens a new one
 * and registers a sink that handles each line from then on. The destructor undoes this in reverse.
 * When no file could be opened, the sink sends every line to the terminal.
 */
#include "app/RunLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/debug_log.h"

namespace {

constexpr int kRunsKept = 3;

std::string Numbered(const std::string& folder, int run) {
  return folder + (run == 0 ? "/voyage.log" : "/voyage." + std::to_string(run) + ".log");
}

const char* LevelMark(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning: return "warning: ";
    case engine::LogLevel::Error: return "error: ";
    default: return "";
  }
}

// symlink_status looks at the link itself, not its target; a file that does not exist counts as no
// link.
bool AnyLink(const std::string& folder) {
  std::error_code ec;
  for (int run = 0; run < kRunsKept; ++run)
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(Numbered(folder, run), ec))) return true;
  return false;
}

}  // namespace

RunLog::RunLog(const std::string& folder, bool verbose) : _path(Numbered(folder, 0)) {
  if (AnyLink(folder)) {
    std::fprintf(stderr, "warning: a log in %s is a symbolic link, which the game never follows; the log goes to the terminal\n",
                 folder.c_str());
  } else {
    std::error_code ignored;  // a log that cannot be rotated still starts afresh below
    std::filesystem::remove(Numbered(folder, kRunsKept - 1), ignored);
    // Goes from the older file to the newer, 1 to 2 and then 0 to 1, so that no rename overwrites
    // a log still to be moved.
    for (int run = kRunsKept - 2; run >= 0; --run) {
      std::filesystem::rename(Numbered(folder, run), Numbered(folder, run + 1), ignored);
    }
    // O_NOFOLLOW makes the open fail if a link appeared after the check above.
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) std::fprintf(stderr, "warning: cannot write the log %s; the log goes to the terminal\n", _path.c_str());
  }
  engine::DebugLog::SetEcho(false);
  _sink = engine::DebugLog::AddSink([this, verbose](engine::LogLevel level, const std::string& line) {
    const bool toTerminal = verbose || level != engine::LogLevel::Info || _fd < 0;
    if (_fd >= 0) {
      const std::string text = LevelMark(level) + line + '\n';
      // Whole or not at all as far as the reader cares; a failed write (no room) loses this line only.
      [[maybe_unused]] const ssize_t written = ::write(_fd, text.data(), text.size());
    }
    if (toTerminal) std::fprintf(stderr, "%s%s\n", LevelMark(level), line.c_str());
  });
}

RunLog::~RunLog() {
  // The sink captures this and uses _fd, so it goes before the descriptor is closed.
  engine::DebugLog::RemoveSink(_sink);
  engine::DebugLog::SetEcho(true);
  if (_fd >= 0) ::close(_fd);
}
