#include "ui/SelectFolderDialog.h"

#include <QFileDialog>

#include "ui/FileDialogs.h"
#include "ui/Harness.h"

std::optional<FolderItem> SelectFolderDialog::ShowModal() const {
  if (Harness::Active()) {
    auto answer = Harness::FileDialogAnswer(
        {"SelectFolderDialog", Title, PromptText, InitialDirectory ? InitialDirectory->AbsolutePath() : "", ""});
    if (!answer) return std::nullopt;
    return FolderItem(*answer);
  }
  QFileDialog dialog;
  SetUpFileDialog(dialog, *this);
  return RunFileDialog(dialog);
}
