// The run's debug log: every line goes to "voyage.log" in the saves' folder (the last three runs
// are kept: voyage.log, voyage.1.log, voyage.2.log); the terminal sees only warnings and errors,
// or every line with --verbose.
#pragma once

#include <fstream>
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
  std::ofstream _file;
  int _sink = 0;
};
