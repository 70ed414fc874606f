/*
 * Configures a non-native QFileDialog for each of the three choosers and then runs it. Each
 * SetUpFileDialog overload sets the file or accept mode first, then the name filter and, for
 * opening, a proxy model that hides files by the chooser's filter. Each ends with SetUpCommon,
 * which sets the title, makes the dialog one of the frontmost window, adds the prompt and picks
 * the starting location. SetUpCommon must come after setAcceptMode, because it reads the accept
 * mode to decide whether a file that does not exist may be preselected.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QSortFilterProxyModel>

#include "base/FileType.h"
#include "ui/OpenDialog.h"
#include "ui/SaveAsDialog.h"
#include "ui/SelectFolderDialog.h"
#include "ui/Window.h"

namespace {
// Shows folders and the files that the chooser's filter offers; Qt's own name patterns cannot say "without an
// extension".
class TypeFilter : public QSortFilterProxyModel {
 public:
  explicit TypeFilter(std::string filter) : filter_(std::move(filter)) {}

 protected:
  // Runs for each row the view asks about. Folders always pass so the user can still move between
  // them, and a file passes only when OpenDialog::Shows accepts its name for the filter; with any
  // other source model every row passes.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || OpenDialog::Shows(filter_, info.fileName().toStdString());
  }

 private:
  std::string filter_;
};

void SetUpCommon(QFileDialog& dialog, const std::string& title, const std::string& prompt,
                 const std::optional<FolderItem>& initial) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QString::fromStdString(title));
  Window::DialogOfFrontmost(dialog);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !prompt.empty()) {
    auto* label = new QLabel(QString::fromStdString(prompt));
    label->setObjectName("prompt");
    label->setWordWrap(true);
    // The prompt goes into a new last row of the grid, spanning all of its columns.
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (initial) {
    const QFileInfo start(QString::fromStdString(initial->AbsolutePath()));
    // A folder opens as it is; for a file the dialog opens its parent and fills in the name. A
    // save dialog started at /docs/report.txt opens /docs with "report.txt" filled in, even when
    // that file does not exist yet.
    if (start.isDir()) {
      dialog.setDirectory(start.absoluteFilePath());
    } else {
      dialog.setDirectory(start.absolutePath());
      if (start.exists() || dialog.acceptMode() == QFileDialog::AcceptSave) dialog.selectFile(start.fileName());
    }
  }
}

// The filter's text, with Qt's patterns after it (hidden from the user): "*" lets files without an extension
// through to the type filter, which then shows exactly what the text says.
void SetNameFilter(QFileDialog& dialog, const std::string& filter) {
  const std::string text = QtNameFilter(filter);
  // Empty means ForFilter found no type for the filter, so the dialog's name filter is left unset.
  if (text.empty()) return;
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(QString::fromStdString(text));
}
}  // namespace

std::string QtNameFilter(const std::string& filter) {
  const FileType* type = FileType::ForFilter(filter);
  if (!type) return "";
  std::string patterns;
  // The patterns are joined by single spaces, so "*.txt" and "*" become "*.txt *", and the result
  // is the type's FilterText followed by " (*.txt *)".
  for (const std::string& pattern : OpenDialog::Patterns(filter)) patterns += (patterns.empty() ? "" : " ") + pattern;
  return type->FilterText() + " (" + patterns + ")";
}

void SetUpFileDialog(QFileDialog& dialog, const OpenDialog& chooser) {
  dialog.setFileMode(QFileDialog::ExistingFile);
  SetNameFilter(dialog, chooser.Filter);
  // Only a filter that names a known type hides files; otherwise every file shows.
  if (FileType::ForFilter(chooser.Filter)) dialog.setProxyModel(new TypeFilter(chooser.Filter));
  SetUpCommon(dialog, chooser.Title, chooser.PromptText, chooser.InitialDirectory);
}

void SetUpFileDialog(QFileDialog& dialog, const SaveAsDialog& chooser) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (const FileType* type = FileType::ForFilter(chooser.Filter); type && !type->Extensions.empty())
    dialog.setDefaultSuffix(QString::fromStdString(type->Extensions.front().substr(1)));
  SetNameFilter(dialog, chooser.Filter);
  std::optional<FolderItem> start = chooser.InitialDirectory;
  // Joining the suggested name to the folder lets SetUpCommon open that folder with the name
  // filled in; without an initial folder the suggestion is not used.
  if (start && !chooser.SuggestedFileName.empty()) start = start->Child(chooser.SuggestedFileName);
  SetUpCommon(dialog, chooser.Title, chooser.PromptText, start);
}

void SetUpFileDialog(QFileDialog& dialog, const SelectFolderDialog& chooser) {
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  SetUpCommon(dialog, chooser.Title, chooser.PromptText, chooser.InitialDirectory);
}

std::optional<FolderItem> RunFileDialog(QFileDialog& dialog) {
  // Cancelling or an empty selection gives nothing; otherwise only the first selected path is
  // returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FolderItem(dialog.selectedFiles().first().toStdString());
}
