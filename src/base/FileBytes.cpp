#include "base/FileBytes.h"

#include <algorithm>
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
  // One byte past the limit tells whether there is more. The bytes are read in pieces that grow with the file, not
  // into a buffer of the limit's size: a file of ours is far smaller than its limit, and every page of a buffer
  // that large costs the kernel a fault to hand out.
  const std::size_t wanted = maxBytes + 1;
  std::string bytes;
  std::size_t piece = 64 << 10;
  while (bytes.size() < wanted && in) {
    const std::size_t had = bytes.size();
    const std::size_t size = std::min(piece, wanted - had);
    bytes.resize(had + size);
    in.read(bytes.data() + had, static_cast<std::streamsize>(size));
    bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    piece *= 2;
  }
  if (in.bad()) return std::nullopt;
  if (bytes.size() > maxBytes) {
    more = true;
    bytes.resize(maxBytes);
  }
  return bytes;
}
