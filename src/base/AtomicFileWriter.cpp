#include "base/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {
bool simulateDiskFull = false;

// Whether a file may grow to `size` bytes under the process's file-size limit. A write past the limit would
// raise SIGXFSZ, which ends a process that has not ignored it: such a write is refused before it is tried.
bool WithinSizeLimit(std::size_t size) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return size <= limit.rlim_cur;
}

// Writes all of `bytes`, going on after short writes and interruptions; false on any error
// (a full disk, a quota, a file-size limit, an I/O error).
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The folder that holds `path`.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// Makes a new empty file in `folder` for writing. A new file gets 0666 less the umask from the system
// itself (reading the umask would mean changing it, which races other threads).
int MakeTemporary(const std::string& folder, std::string& name) {
  static std::atomic<unsigned> counter{0};
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A short name, whatever the length of the target's: a long name plus a suffix could be too long.
    name = folder + "/.dovix-save-";
    unsigned bits = random() ^ (static_cast<unsigned>(::getpid()) << 8) ^ counter++;
    for (int i = 0; i < 8; ++i, bits /= 36) name += kLetters[bits % 36];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncFolderOf(const std::string& path) {
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);  // best effort: the rename is already done
  ::close(dir);
}
}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string target, std::string temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

std::unique_ptr<AtomicFileWriter> AtomicFileWriter::Open(const std::string& absolutePath) {
  if (absolutePath.empty() || absolutePath.back() == '/') return nullptr;
  std::string target = absolutePath;
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // A link stays a link: the file it leads to is the one replaced.
    char* real = ::realpath(target.c_str(), nullptr);
    if (!real) return nullptr;
    target = real;
    std::free(real);
  }
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return nullptr;  // never replace a folder or a device
  std::string temporary;
  const int fd = MakeTemporary(FolderOf(target), temporary);
  if (fd < 0) return nullptr;
  // The replaced file keeps its permissions, where the file system keeps any (not on a FAT stick).
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  return std::unique_ptr<AtomicFileWriter>(new AtomicFileWriter(target, temporary, fd));
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (done_ || failed_) return false;
  if (!WithinSizeLimit(written_ + bytes.size()) || !WriteAll(fd_, bytes)) failed_ = true;
  written_ += bytes.size();
  return !failed_;
}

bool AtomicFileWriter::Commit() {
  if (done_) return false;
  done_ = true;
  // Every step is checked: a write can seem to succeed and its data still fail to reach the disk at the end.
  bool ok = !failed_ && !simulateDiskFull && ::fsync(fd_) == 0;
  const int fd = fd_;
  fd_ = -1;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    Discard();
    return false;
  }
  temporary_.clear();
  SyncFolderOf(target_);
  return true;
}

bool AtomicFileWriter::WriteWhole(const std::string& absolutePath, std::string_view bytes) {
  auto writer = Open(absolutePath);
  return writer && writer->Write(bytes) && writer->Commit();
}

void AtomicFileWriter::SimulateDiskFullForTests(bool on) { simulateDiskFull = on; }
