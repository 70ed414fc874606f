/*
 * Shows a folder chooser: an installed interaction watcher answers it, with an empty filter;
 * otherwise a Qt file dialog set up from this object runs.
 */
#include "ui/SelectFolderDialog.h"

#include <QFileDialog>

#include "ui/FileDialogs.h"
#include "ui/Interaction.h"

std::optional<FolderItem> SelectFolderDialog::ShowModal() const {
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    auto answer = watcher->FileDialogShown(
        {"SelectFolderDialog", Title, PromptText, InitialDirectory ? InitialDirectory->AbsolutePath() : "", ""});
    if (!answer) return std::nullopt;
    return FolderItem(*answer);
  }
  QFileDialog dialog;
  SetUpFileDialog(dialog, *this);
  return RunFileDialog(dialog);
}
