/*
 * Writes each debug-log line to a fresh file for the run, and to the terminal where needed,
 * keeping earlier runs' files under numbered names.
 */
#include "app/RunLog.h"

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

}  // namespace

RunLog::RunLog(const std::string& folder, bool verbose) : _path(Numbered(folder, 0)) {
  std::error_code ignored;  // a log that cannot be rotated still starts afresh below
  std::filesystem::remove(Numbered(folder, kRunsKept - 1), ignored);
  // Oldest first, so no file is overwritten before it has moved: voyage.1.log becomes
  // voyage.2.log, then voyage.log becomes voyage.1.log.
  for (int run = kRunsKept - 2; run >= 0; --run) {
    std::filesystem::rename(Numbered(folder, run), Numbered(folder, run + 1), ignored);
  }
  _file.open(_path, std::ios::out | std::ios::trunc);
  if (!_file) std::fprintf(stderr, "warning: cannot write the log %s; the log goes to the terminal\n", _path.c_str());
  engine::DebugLog::SetEcho(false);
  _sink = engine::DebugLog::AddSink([this, verbose](engine::LogLevel level, const std::string& line) {
    // Info lines reach the terminal only when verbose is set or the file is unusable; warnings and
    // errors do so regardless.
    const bool toTerminal = verbose || level != engine::LogLevel::Info || !_file;
    if (_file) _file << LevelMark(level) << line << '\n' << std::flush;
    if (toTerminal) std::fprintf(stderr, "%s%s\n", LevelMark(level), line.c_str());
  });
}

RunLog::~RunLog() {
  // The sink captures this, so it must be removed before _file is destroyed.
  engine::DebugLog::RemoveSink(_sink);
  engine::DebugLog::SetEcho(true);
}
