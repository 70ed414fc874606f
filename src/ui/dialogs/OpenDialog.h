#pragma once
// OpenDialog: the chooser of an existing file. Filter names a registered file type (its Name or Mac type); the
// dialog offers the files with that type's extensions (and, for a type that has them, files without one).
// InitialDirectory may be a folder or a file, which is then preselected. ShowModal gives the chosen file, or
// nothing when the user cancels.
#include <optional>
#include <string>
#include <vector>

#include "base/FolderItem.h"

class QFileDialog;

class OpenDialog {
 public:
  std::string Title;
  std::string PromptText;
  std::optional<FolderItem> InitialDirectory;
  std::string Filter;

  std::optional<FolderItem> ShowModal() const;

  // The name patterns offered for a filter ("*.dxs"; "*" for a file without extension); empty offers every file.
  static std::vector<std::string> Patterns(const std::string& filter);
  // Whether the dialog shows a file of this name under the filter.
  static bool Shows(const std::string& filter, const std::string& fileName);
};

// Sets up the Qt dialog as ShowModal shows it.
void SetUpFileDialog(QFileDialog& dialog, const OpenDialog& chooser);
