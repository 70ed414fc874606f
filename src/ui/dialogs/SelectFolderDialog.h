#pragma once
// SelectFolderDialog: the folder chooser. Set the texts and the starting folder, then ShowModal gives the chosen
// folder, or nothing when the user cancels.
#include <optional>
#include <string>

#include "base/FolderItem.h"

class QFileDialog;

class SelectFolderDialog {
 public:
  std::string Title;
  std::string PromptText;
  std::optional<FolderItem> InitialDirectory;

  std::optional<FolderItem> ShowModal() const;
};

// Sets up the Qt dialog as ShowModal shows it.
void SetUpFileDialog(QFileDialog& dialog, const SelectFolderDialog& chooser);
