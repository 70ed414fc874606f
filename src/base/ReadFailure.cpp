/*
 * Works out why a path cannot be read. It calls stat on the path, and lstat when stat finds
 * nothing, then opens the file and maps the error number to a ReadFailure. ReadFailureText turns
 * that into one line the user reads, and WithReadFailure adds it as a second line under a message.
 */
#include "base/ReadFailure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Several error numbers share one reason: ENOTDIR, where a step of the path is no folder, counts
// as Missing, and EPERM counts as NoPermission. Any number not listed here is Other.
ReadFailure OfError(int error) {
  switch (error) {
    case 0: return ReadFailure::None;
    case ENOENT:
    case ENOTDIR: return ReadFailure::Missing;
    case EACCES:
    case EPERM: return ReadFailure::NoPermission;
    case ELOOP: return ReadFailure::BrokenLink;
    case EISDIR: return ReadFailure::FolderInPlace;
    default: return ReadFailure::Other;
  }
}
}  // namespace

ReadFailure ReadFailureOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    // A link that is there but leads nowhere reads as missing through it: say it is the link.
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return ReadFailure::BrokenLink;
    return OfError(error);
  }
  if (S_ISDIR(st.st_mode)) return ReadFailure::FolderInPlace;
  // O_NONBLOCK: a pipe in the file's place must not hold the program up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The open catches what stat cannot: a file that stat finds but may not be read gives EACCES
  // here, which is NoPermission.
  if (fd < 0) return OfError(errno);
  ::close(fd);
  // A file that opens but is no regular file, such as a pipe or a device, has no reason the user
  // can act on, so it is Other.
  return S_ISREG(st.st_mode) ? ReadFailure::None : ReadFailure::Other;
}

std::string_view ReadFailureText(ReadFailure failure) {
  switch (failure) {
    case ReadFailure::Missing: return "ファイルがありません。";
    case ReadFailure::FolderInPlace: return "ファイルの場所に同じ名前のフォルダがあります。";
    case ReadFailure::NoPermission: return "ファイルを読み取る権限がありません。";
    case ReadFailure::BrokenLink: return "ファイルのリンク先がありません。";
    case ReadFailure::None:
    case ReadFailure::Other: break;
  }
  return {};
}

std::string WithReadFailure(std::string_view message, ReadFailure failure) {
  std::string text(message);
  const std::string_view reason = ReadFailureText(failure);
  if (!reason.empty()) text.append("\n").append(reason);
  return text;
}
