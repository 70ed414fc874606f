#pragma once
// FileSizeLimit: a real device that fails at the end of a write. While it is in force, no regular file of this
// process may grow past the limit: a write past it fails with EFBIG (SIGXFSZ is ignored) after any part that
// still fitted was written, exactly as a full disk fails part-way. Only the soft limit is lowered, so it can be
// raised back afterwards without privilege. With `ignoreSignal` false the signal is left as the program set it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes, bool ignoreSignal = true) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    oldHandler_ = ignoreSignal ? ::signal(SIGXFSZ, SIG_IGN) : ::signal(SIGXFSZ, SIG_DFL);
    if (!ignoreSignal) ::signal(SIGXFSZ, oldHandler_);
    rlimit lowered = saved_;
    lowered.rlim_cur = saved_.rlim_max == RLIM_INFINITY ? bytes : std::min(bytes, saved_.rlim_max);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // The limits the write tests use: nothing at all may be written, and a few bytes fit before the write fails.
  static constexpr rlim_t kLimits[] = {0, 5};

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

// How many entries a folder holds: after a failed write, only the old file, no temporary one beside it.
inline long EntriesIn(const std::string& folder) {
  return static_cast<long>(std::distance(std::filesystem::directory_iterator(folder), {}));
}
