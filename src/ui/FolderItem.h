#pragma once
// FolderItem: a reference to a file or folder by its absolute path, as the framework's folder item.
// A missing reference (the framework's nil) is an empty std::optional<FolderItem> at the caller.
#include <string>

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

  friend bool operator==(const FolderItem&, const FolderItem&) = default;

 private:
  std::string path_;
};
