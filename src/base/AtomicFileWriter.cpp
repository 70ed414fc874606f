#include "base/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

#include "base/ReplacedFile.h"

namespace {
bool simulateDiskFull = false;
const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// Whether a file may grow to `size` bytes under the process's file-size limit. A write past the limit would
// raise SIGXFSZ, which ends a process that has not ignored it: such a write is refused before it is tried.
bool WithinSizeLimit(std::size_t size) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return size <= limit.rlim_cur;
}

// Writes all of `bytes`, going on after short writes and interruptions. 0 when all is written, else the error
// (a full disk, a quota, a file-size limit, an I/O error; -1 when the system gave none).
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return -1;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The start of the name of every temporary file made for the target: the same for each save of that target and,
// short of a hash collision, no other's. It is short whatever the length of the target's name, since a long name
// plus a suffix could be too long.
std::string TemporaryPrefix(const std::string& target) {
  const auto slash = target.find_last_of('/');
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a of the file's own name
  for (unsigned char c : target.substr(slash == std::string::npos ? 0 : slash + 1)) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  std::string name = ".dovix-save-";
  for (int i = 0; i < 13; ++i, hash /= 36) name += kLetters[hash % 36];
  return name + "-";
}

// A save holds its temporary file locked until the rename, and a killed process holds no lock: a file of the
// target's prefix that can be locked was left by a save that never finished, and is removed.
void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (std::string_view(entry->d_name).starts_with(prefix)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
  }
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
}

// Makes a new empty file in `folder` for writing, named `prefix` and a random part, and locks it. A new file gets
// 0666 less the umask from the system itself (reading the umask would mean changing it, which races other
// threads). -1 with errno set when no file can be made.
int MakeTemporary(const std::string& folder, const std::string& prefix, std::string& name) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + "/" + prefix;
    unsigned bits = random() ^ (static_cast<unsigned>(::getpid()) << 8) ^ counter++;
    for (int i = 0; i < 8; ++i, bits /= 36) name += kLetters[bits % 36];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // Another save could have taken the file for a leftover before it was locked: then it is made anew. A file
    // system without locks keeps the file unlocked, and there no leftover is ever removed.
    ::flock(fd, LOCK_EX | LOCK_NB);
    struct stat mine {}, named {};
    if (::fstat(fd, &mine) == 0 && ::lstat(name.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
        mine.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// The temporary file a new `target` is written into beside it, leftovers of killed writers removed first; -1 with
// `failure` saying why when none can be made.
int BeginTemporary(const std::string& target, std::string& temporary, WriteFailure& failure) {
  const std::string folder = FolderOf(target), prefix = TemporaryPrefix(target);
  RemoveLeftovers(folder, prefix);
  const int fd = MakeTemporary(folder, prefix, temporary);
  if (fd < 0) {
    failure = WriteFailureOf(errno);
    if (failure == WriteFailure::None) failure = WriteFailure::Other;
  }
  return fd;
}

// Whether this process may write the existing file: the system's permission check, and as a careful desktop
// program does, a file with no write bit for anyone counts as read-only also for a user the system would let
// write it (the superuser).
bool MayWrite(const std::string& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Renames `from` to `to` only when nothing is at `to`; errno EEXIST when something is. Where the file system
// cannot rename so, a hard link does the same (it fails on an existing name), and the temporary name goes.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

void SyncFolderOf(const std::string& path) {
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);  // best effort: the rename is already done
  ::close(dir);
}
}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string target, std::string temporary, int fd, int lock)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd), lock_(lock) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Fail(WriteFailure failure) {
  if (failure_ == WriteFailure::None) failure_ = failure == WriteFailure::None ? WriteFailure::Other : failure;
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

std::unique_ptr<AtomicFileWriter> AtomicFileWriter::Open(const std::string& absolutePath, WriteFailure* why) {
  WriteFailure unused = WriteFailure::None;
  WriteFailure& failure = why ? *why : unused;
  failure = WriteFailure::Other;
  if (absolutePath.empty() || absolutePath.back() == '/') return nullptr;
  const std::optional<std::string> replaced = ReplacedFile(absolutePath);
  if (!replaced) {
    failure = WriteFailure::BrokenLink;
    return nullptr;
  }
  const std::string& target = *replaced;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  // Never replace a folder or a device.
  if (exists && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) failure = WriteFailure::FolderInPlace;
    return nullptr;
  }
  // The rename needs only the folder's permission: the file's own is checked here, before anything is written.
  if (exists && !MayWrite(target, st)) {
    failure = WriteFailure::ReadOnly;
    return nullptr;
  }
  std::string temporary;
  const int fd = BeginTemporary(target, temporary, failure);
  if (fd < 0) return nullptr;
  // The replaced file keeps its permissions, where the file system keeps any (not on a FAT stick).
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  failure = WriteFailure::None;
  return std::unique_ptr<AtomicFileWriter>(new AtomicFileWriter(target, temporary, fd, ::dup(fd)));
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (done_) Fail(WriteFailure::Other);
  if (failure_ != WriteFailure::None) return false;
  if (!WithinSizeLimit(written_ + bytes.size())) {
    Fail(WriteFailure::SizeLimit);
  } else if (const int error = WriteAll(fd_, bytes)) {
    Fail(WriteFailureOf(error));
  }
  written_ += bytes.size();
  return failure_ == WriteFailure::None;
}

bool AtomicFileWriter::Commit() {
  if (done_) {
    Fail(WriteFailure::Other);
    return false;
  }
  done_ = true;
  // Every step is checked: a write can seem to succeed and its data still fail to reach the disk at the end.
  if (simulateDiskFull) Fail(WriteFailure::DiskFull);
  if (failure_ == WriteFailure::None && ::fsync(fd_) != 0) Fail(WriteFailureOf(errno));
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(WriteFailureOf(errno));
  if (failure_ == WriteFailure::None) {
    const bool placed =
        exclusive_ ? RenameNoReplace(temporary_, target_) : std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!placed) Fail(exclusive_ && errno == EEXIST ? WriteFailure::Exists : WriteFailureOf(errno));
  }
  if (failure_ != WriteFailure::None) {
    Discard();
    return false;
  }
  temporary_.clear();
  Discard();  // lets the lock go
  SyncFolderOf(target_);
  return true;
}

bool AtomicFileWriter::WriteWhole(const std::string& absolutePath, std::string_view bytes, WriteFailure* why) {
  WriteFailure failure = WriteFailure::None;
  auto writer = Open(absolutePath, &failure);
  const bool written = writer && writer->Write(bytes) && writer->Commit();
  if (writer) failure = written ? WriteFailure::None : writer->Failure();
  if (why) *why = failure;
  return written;
}

bool AtomicFileWriter::WriteNew(const std::string& absolutePath, std::string_view bytes, WriteFailure* why) {
  WriteFailure unused = WriteFailure::None;
  WriteFailure& failure = why ? *why : unused;
  failure = WriteFailure::Other;
  if (absolutePath.empty() || absolutePath.back() == '/') return false;
  // Anything there, a dangling link included, keeps its name.
  struct stat st {};
  if (::lstat(absolutePath.c_str(), &st) == 0) {
    failure = WriteFailure::Exists;
    return false;
  }
  std::string temporary;
  const int fd = BeginTemporary(absolutePath, temporary, failure);
  if (fd < 0) return false;
  AtomicFileWriter writer(absolutePath, temporary, fd, ::dup(fd));
  writer.exclusive_ = true;
  const bool written = writer.Write(bytes) && writer.Commit();
  failure = written ? WriteFailure::None : writer.Failure();
  return written;
}

void AtomicFileWriter::SimulateDiskFullForTests(bool on) { simulateDiskFull = on; }
