/*
 * Measures the folder's path against the system's limits without creating anything, then claims
 * the folder through a non-blocking flock. The lock lasts while the descriptor stays open, so the
 * object must outlive all use of the saves.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

std::optional<std::string> DataFolderPathProblem(const std::string& folder) {
  if (folder.empty()) return "--data-dir is empty; name a folder, or leave the option out for the default";
  // The longest file the game keeps there, made absolute as the store opens it.
  std::error_code ec;
  const std::filesystem::path longest = std::filesystem::absolute(folder, ec) / "voyage.log";
  const std::string whole = ec ? folder : longest.string();
  // PATH_MAX counts the terminating null and NAME_MAX does not, hence >= here and > below: with a
  // NAME_MAX of 255, a 255-character name passes and 256 is refused.
  if (whole.size() >= PATH_MAX)
    return "the data folder's path is too long for this system (" + std::to_string(whole.size()) + " characters)";
  for (const auto& part : std::filesystem::path(whole))
    if (part.native().size() > NAME_MAX)
      return "a name in the data folder's path is too long for this system (" +
             std::to_string(part.native().size()) + " characters)";
  return std::nullopt;
}

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = folder + "/voyage.lock";
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor, which could hold
  // the lock after the game ends.
  _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (_fd < 0) {
    if (errno == ELOOP) {
      _state = State::Refused;
      _message = path + " is a symbolic link; the game writes nothing through links. Remove it and start again.";
    }
    return;  // else the folder cannot be written: opening the store reports that in its words
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
  } else if (errno == EWOULDBLOCK) {
    _state = State::HeldElsewhere;
    _message = "远航 is already open with the data folder " + folder + "; this copy changed nothing and quits";
  }
}

DataFolderLock::~DataFolderLock() {
  // Closing releases the lock; voyage.lock itself stays on disk.
  if (_fd >= 0) ::close(_fd);
}
