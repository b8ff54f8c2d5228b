// Guards of the data folder, run before any save is opened: a path the system can hold, and one
// running game per folder.
#pragma once

#include <optional>
#include <string>

// Why `folder` cannot hold the saves (empty, or too long for this system), or nothing.
std::optional<std::string> DataFolderPathProblem(const std::string& folder);

// An advisory lock on "voyage.lock" in the data folder, held for the life of the object. The
// system drops it with the process, so a killed game never blocks the next launch.
class DataFolderLock {
 public:
  enum class State {
    Held,         // this process plays on the folder
    HeldElsewhere,  // another running copy holds it
    Unavailable,  // the lock file cannot be made (a read-only folder): the store says why
    Refused,      // the lock file is a symbolic link: `message` says so
  };
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return _state; }
  const std::string& message() const { return _message; }

 private:
  int _fd = -1;
  State _state = State::Unavailable;
  std::string _message;
};
