// Lowers the largest file this process may write, so the next write past it fails the way a full
// disk makes it fail (no root, no mount); restores the limit when it goes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test_support {

class WriteLimit {
 public:
  explicit WriteLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with an error instead of ending the process
    getrlimit(RLIMIT_FSIZE, &_saved);
    rlimit low = _saved;
    low.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &low);
  }
  ~WriteLimit() { setrlimit(RLIMIT_FSIZE, &_saved); }
  WriteLimit(const WriteLimit&) = delete;
  WriteLimit& operator=(const WriteLimit&) = delete;

 private:
  rlimit _saved{};
};

}  // namespace test_support
