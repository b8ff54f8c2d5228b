// The run's debug log: every line goes to "voyage.log" in the saves' folder (the last three runs
// are kept: voyage.log, voyage.1.log, voyage.2.log); the terminal sees only warnings and errors,
// or every line with --verbose. A line that cannot be written (a full disk) is lost alone: the
// next one tries again. A log file that is a symbolic link is never followed: the log then goes
// to the terminal.
#pragma once

#include <string>

class RunLog {
 public:
  RunLog(const std::string& folder, bool verbose);
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  const std::string& path() const { return _path; }

 private:
  std::string _path;
  int _fd = -1;
  int _sink = 0;
};
