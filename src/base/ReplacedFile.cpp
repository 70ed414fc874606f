/*
 * Finds the file a write replaces by calling realpath only when the path itself is a link. It
 * finds the holding folder from the text before the path's last slash.
 */
#include "base/ReplacedFile.h"

#include <sys/stat.h>

#include <cstdlib>

std::optional<std::string> ReplacedFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string target = real;
  std::free(real);
  return target;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}
