#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

namespace {
// The folder of the file at `path`, or of the file it leads to when it is a link.
std::string FolderOf(const std::string& path) {
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  const auto slash = target.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
}
}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
      busy_ = error == EWOULDBLOCK;
      error_ = error;
      ::close(fd);
      return;
    }
    // Another copy holds it only for a read and a write: a short nap is enough.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}
