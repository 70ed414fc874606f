#include "base/FileBytes.h"

#include <fstream>
#include <iterator>

std::optional<std::string> ReadFileBytes(const FolderItem& item) {
  if (item.AbsolutePath().empty() || item.Directory()) return std::nullopt;
  std::ifstream in(item.AbsolutePath(), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}
