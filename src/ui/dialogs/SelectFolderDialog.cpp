/*
 * Picks a folder through an installed Interaction watcher, which gets an empty filter, or through
 * a Qt dialog limited to directories; a watcher's path is wrapped as a FolderItem, the dialog's
 * result returned as RunFileDialog gives it.
 */
#include "ui/dialogs/SelectFolderDialog.h"

#include <QFileDialog>

#include "ui/dialogs/FileDialogs.h"
#include "ui/window/Interaction.h"

void SetUpFileDialog(QFileDialog& dialog, const SelectFolderDialog& chooser) {
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  SetUpShared(dialog, chooser.Title, chooser.PromptText, chooser.InitialDirectory);
}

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
