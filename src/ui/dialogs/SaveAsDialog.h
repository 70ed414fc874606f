#pragma once
// SaveAsDialog: asks for the name and place of a file to write. Filter names a registered file type; its
// extension is added to a chosen name that has none. The dialog asks before replacing an existing file.
// ShowModal gives the chosen file, or nothing when the user cancels.
#include <optional>
#include <string>

#include "base/FolderItem.h"

class QFileDialog;

class SaveAsDialog {
 public:
  std::string Title;
  std::string PromptText;
  std::optional<FolderItem> InitialDirectory;
  std::string SuggestedFileName;
  std::string Filter;

  std::optional<FolderItem> ShowModal() const;

  // The chosen path with the filter type's extension added when the name has none.
  static std::string WithExtension(const std::string& path, const std::string& filter);
};

// Sets up the Qt dialog as ShowModal shows it.
void SetUpFileDialog(QFileDialog& dialog, const SaveAsDialog& chooser);
