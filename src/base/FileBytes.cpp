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

std::optional<std::string> ReadFileBytes(const FolderItem& item, std::size_t maxBytes, bool& more) {
  more = false;
  if (item.AbsolutePath().empty() || item.Directory()) return std::nullopt;
  std::ifstream in(item.AbsolutePath(), std::ios::binary);
  if (!in) return std::nullopt;
  // One byte past the limit tells whether there is more.
  std::string bytes(maxBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > maxBytes) {
    more = true;
    bytes.resize(maxBytes);
  }
  return bytes;
}
