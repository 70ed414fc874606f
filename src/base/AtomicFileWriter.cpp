#include "base/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
bool simulateDiskFull = false;

// Writes all of `bytes`, going on after short writes and interruptions; false on any error
// (a full disk, a file-size limit with SIGXFSZ ignored, an I/O error).
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The mode a new file gets (0666 less the umask), or the mode of the file being replaced.
mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncFolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
  struct stat st {};
  if (::stat(absolutePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;  // never replace a folder
  std::string pattern = absolutePath + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  ::fchmod(fd, ModeFor(absolutePath));
  return std::unique_ptr<AtomicFileWriter>(new AtomicFileWriter(absolutePath, name.data(), fd));
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (done_ || failed_) return false;
  if (!WriteAll(fd_, bytes)) failed_ = true;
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
