/*
 * Keeps registered document types in one list, created on first use; registering a Name again
 * replaces that entry in place. ForFilter searches the list and FilterText builds a dialog label.
 */
#include "base/FileType.h"

#include <algorithm>

namespace {
std::vector<FileType>& Registry() {
  static std::vector<FileType> types;
  return types;
}
}  // namespace

void FileType::Register(const FileType& type) {
  auto& types = Registry();
  auto same = std::find_if(types.begin(), types.end(), [&](const FileType& t) { return t.Name == type.Name; });
  if (same != types.end())
    *same = type;
  else
    types.push_back(type);
}

const FileType* FileType::ForFilter(const std::string& filter) {
  // An empty filter matches nothing, even a type with no MacType.
  if (filter.empty()) return nullptr;
  for (const FileType& t : Registry())
    if (t.Name == filter || t.MacType == filter) return &t;
  return nullptr;
}

std::string FileType::FilterText() const {
  std::string shown;
  for (const std::string& extension : Extensions) shown += (shown.empty() ? "*" : " *") + extension;
  if (AlsoWithoutExtension || Extensions.empty()) shown += shown.empty() ? "拡張子なし" : "、拡張子なし";
  return (Description.empty() ? Name : Description) + " (" + shown + ")";
}
