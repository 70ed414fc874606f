/*
 * Shows the save dialog either through an installed Interaction watcher, which answers in the
 * user's place, or through a Qt file dialog set up by SetUpFileDialog. Both routes pass the chosen
 * path through WithExtension, so both add the filter type's first extension in the same way.
 */
#include "ui/dialogs/SaveAsDialog.h"

#include <QFileDialog>

#include "base/FileType.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/window/Interaction.h"

std::string SaveAsDialog::WithExtension(const std::string& path, const std::string& filter) {
  const FileType* type = FileType::ForFilter(filter);
  if (!type || type->Extensions.empty()) return path;
  const std::string name = FolderItem(path).Name();
  // Only the last name is checked for a dot: with a first extension ".csv", "out/report" becomes
  // "out/report.csv", while "out/report.v2" is returned unchanged.
  if (name.find('.') != std::string::npos) return path;
  return path + type->Extensions.front();
}

void SetUpFileDialog(QFileDialog& dialog, const SaveAsDialog& chooser) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (const FileType* type = FileType::ForFilter(chooser.Filter); type && !type->Extensions.empty())
    dialog.setDefaultSuffix(QString::fromStdString(type->Extensions.front().substr(1)));
  SetNameFilter(dialog, chooser.Filter);
  std::optional<FolderItem> start = chooser.InitialDirectory;
  // The suggested name joins the start folder only when there is a folder; without one the name is
  // not passed on.
  if (start && !chooser.SuggestedFileName.empty()) start = start->Child(chooser.SuggestedFileName);
  SetUpShared(dialog, chooser.Title, chooser.PromptText, start);
}

std::optional<FolderItem> SaveAsDialog::ShowModal() const {
  std::optional<std::string> chosen;
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    chosen = watcher->FileDialogShown({"SaveAsDialog", Title, PromptText,
                                       InitialDirectory ? InitialDirectory->AbsolutePath() : "", Filter,
                                       SuggestedFileName});
  } else {
    QFileDialog dialog;
    SetUpFileDialog(dialog, *this);
    if (auto file = RunFileDialog(dialog)) chosen = file->AbsolutePath();
  }
  if (!chosen) return std::nullopt;
  return FolderItem(WithExtension(*chosen, Filter));
}
