#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "base/ReplacedFile.h"

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
  // The folder the writer renames in; a link that leads nowhere is never written through, and its own folder is
  // guarded instead.
  const std::string folder = FolderOf(ReplacedFile(path).value_or(path));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
