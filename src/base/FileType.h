#pragma once
// FileType: a registered document type with its name, extensions and Mac type and creator codes.
// Dialog filters name a registered type (by Name or MacType) and are mapped to its extensions;
// the Mac codes stay as data beside them.
#include <string>
#include <vector>

struct FileType {
  std::string Name;
  std::vector<std::string> Extensions;  // with the leading dot; empty for a type without extension
  std::string MacType;
  std::string MacCreator;
  // Dialogs offering this type also offer files without an extension (a default file named without one).
  bool AlsoWithoutExtension = false;
  // What the type is called in a file dialog's filter ("スケジュールデータファイル"); the Name when empty.
  std::string Description = {};

  // The filter's text in a file dialog: the description and what it shows, e.g. "スケジュールデータファイル (*.dxs)";
  // files without an extension show as "拡張子なし".
  std::string FilterText() const;

  // Registers a type with the application (a later one of the same Name replaces it).
  static void Register(const FileType& type);
  // The registered type whose Name or MacType is the filter text, or null.
  static const FileType* ForFilter(const std::string& filter);
};
