/*
 * Runs the open chooser: an installed watcher gets the chooser's settings and answers in place of
 * any dialog; otherwise a QFileDialog is set up for one existing file and shown.
 */
#include "ui/dialogs/OpenDialog.h"

#include <QFileDialog>

#include "ui/dialogs/FileDialogs.h"
#include "ui/window/Interaction.h"

std::vector<std::string> OpenDialog::Patterns(const std::string& filter) { return FilterPatterns(filter); }

bool OpenDialog::Shows(const std::string& filter, const std::string& fileName) {
  return FilterShows(filter, fileName);
}

void SetUpFileDialog(QFileDialog& dialog, const OpenDialog& chooser) {
  dialog.setFileMode(QFileDialog::ExistingFile);
  SetNameFilter(dialog, chooser.Filter);
  ShowFilteredFiles(dialog, chooser.Filter);
  SetUpShared(dialog, chooser.Title, chooser.PromptText, chooser.InitialDirectory);
}

std::optional<FolderItem> OpenDialog::ShowModal() const {
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    // A missing InitialDirectory goes to the watcher as an empty path; an empty answer counts as a
    // cancel.
    auto answer = watcher->FileDialogShown(
        {"OpenDialog", Title, PromptText, InitialDirectory ? InitialDirectory->AbsolutePath() : "", Filter});
    if (!answer) return std::nullopt;
    return FolderItem(*answer);
  }
  QFileDialog dialog;
  SetUpFileDialog(dialog, *this);
  return RunFileDialog(dialog);
}
