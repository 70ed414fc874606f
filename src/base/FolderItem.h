#pragma once
// FolderItem: a reference to a file or folder by its absolute path, as the framework's folder item.
// A missing reference (the framework's nil) is an empty std::optional<FolderItem> at the caller.
#include <memory>
#include <optional>
#include <string>

class BinaryStream;
class TextInputStream;
class TextOutputStream;
enum class WriteFailure;

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(std::string absolutePath);

  // Absolute path as UTF-8 text.
  const std::string& AbsolutePath() const { return path_; }
  // The last path component.
  std::string Name() const;
  bool Exists() const;
  bool Directory() const;
  // The item of the given name inside this folder (which need not exist).
  FolderItem Child(const std::string& name) const;
  FolderItem Parent() const;
  // Creates this folder and any missing folders above it; true when it is a folder afterwards.
  bool CreateAsFolder() const;

  // Streams over the item's file; null when the file cannot be created or read. A created file
  // replaces the old one only when its stream closes successfully. The file-type name is the
  // registered type's; Linux keeps no type or creator codes on files, so nothing is stamped. A file that cannot
  // be created gives its reason in `why`.
  std::unique_ptr<BinaryStream> CreateBinaryFile(const std::string& fileType, WriteFailure* why = nullptr) const;
  std::unique_ptr<BinaryStream> OpenAsBinaryFile() const;
  std::unique_ptr<TextOutputStream> CreateTextFile(WriteFailure* why = nullptr) const;
  std::unique_ptr<TextInputStream> OpenAsTextFile() const;

  friend bool operator==(const FolderItem&, const FolderItem&) = default;

 private:
  std::string path_;
};

// The item at an absolute path, or empty when the path forms no item: it is empty or relative,
// or the folder it would lie in does not exist.
std::optional<FolderItem> GetFolderItem(const std::string& absolutePath);
