/*
 * Wraps an absolute UTF-8 path string. Each query turns it into a filesystem path on the spot, so
 * nothing about the file is kept between calls, and stream creation hands the item to the stream
 * classes.
 */
#include "base/FolderItem.h"

#include <filesystem>
#include <system_error>

#include "base/BinaryStream.h"
#include "base/TextInputStream.h"
#include "base/TextOutputStream.h"

namespace fs = std::filesystem;

namespace {
// Goes through u8string so the path's bytes are taken as UTF-8, whatever the locale.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
std::string Utf8Of(const fs::path& p) {
  auto s = p.u8string();
  return std::string(s.begin(), s.end());
}
}  // namespace

FolderItem::FolderItem(std::string absolutePath) : path_(std::move(absolutePath)) {}

std::string FolderItem::Name() const { return Utf8Of(PathOf(path_).filename()); }

bool FolderItem::Exists() const {
  std::error_code ec;
  // An empty path is never an item, and the error_code form makes a failing check read as false
  // instead of throwing.
  return !path_.empty() && fs::exists(PathOf(path_), ec);
}

bool FolderItem::Directory() const {
  std::error_code ec;
  return !path_.empty() && fs::is_directory(PathOf(path_), ec);
}

FolderItem FolderItem::Child(const std::string& name) const { return FolderItem(Utf8Of(PathOf(path_) / PathOf(name))); }

FolderItem FolderItem::Parent() const { return FolderItem(Utf8Of(PathOf(path_).parent_path())); }

bool FolderItem::CreateAsFolder() const {
  std::error_code ec;
  if (!path_.empty()) fs::create_directories(PathOf(path_), ec);
  // Judged by the folder afterwards, so a folder that already existed counts as success.
  return Directory();
}

std::unique_ptr<BinaryStream> FolderItem::CreateBinaryFile(const std::string& /*fileType*/, WriteFailure* why) const {
  return BinaryStream::Create(*this, why);
}

std::unique_ptr<BinaryStream> FolderItem::OpenAsBinaryFile() const { return BinaryStream::Open(*this); }

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile(WriteFailure* why) const {
  return TextOutputStream::Create(*this, why);
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const { return TextInputStream::Open(*this); }

std::optional<FolderItem> GetFolderItem(const std::string& absolutePath) {
  if (absolutePath.empty() || absolutePath.front() != '/') return std::nullopt;
  FolderItem item(absolutePath);
  // The root has no folder above it to check; "/tmp/a" needs "/tmp" to be a folder.
  if (absolutePath != "/" && !item.Parent().Directory()) return std::nullopt;
  return item;
}
