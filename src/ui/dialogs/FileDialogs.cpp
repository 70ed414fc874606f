/*
 * Builds the shared parts of a non-native QFileDialog. A filter is looked up as a registered
 * FileType, which yields the name patterns, the name filter text and a proxy model that decides
 * file by file what the list shows; a filter of no registered type adds none of these, so every
 * file shows. SetUpShared adds the prompt in a new last row of the dialog's grid, spanning every
 * column, and sets the starting folder and file; RunFileDialog gives the first selected path.
 */
#include "ui/dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QSortFilterProxyModel>

#include "base/FileType.h"
#include "ui/window/qt/FrontmostDialog.h"

namespace {
// Shows folders and the files that the chooser's filter offers; Qt's own name patterns cannot say "without an
// extension".
class TypeFilter : public QSortFilterProxyModel {
 public:
  explicit TypeFilter(std::string filter) : filter_(std::move(filter)) {}

 protected:
  // Only a QFileSystemModel source is filtered; folders always pass so the user can still move
  // through them, and each file's name goes to FilterShows.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    return info.isDir() || FilterShows(filter_, info.fileName().toStdString());
  }

 private:
  std::string filter_;
};
}  // namespace

// A type with extension .dxs and AlsoWithoutExtension gives "*.dxs" and "*"; a type with no
// extensions gives "*" alone; an unknown filter gives none, which means every file.
std::vector<std::string> FilterPatterns(const std::string& filter) {
  const FileType* type = FileType::ForFilter(filter);
  if (!type) return {};
  std::vector<std::string> patterns;
  for (const std::string& extension : type->Extensions) patterns.push_back("*" + extension);
  if (type->AlsoWithoutExtension || type->Extensions.empty()) patterns.push_back("*");
  return patterns;
}

bool FilterShows(const std::string& filter, const std::string& fileName) {
  const std::vector<std::string> patterns = FilterPatterns(filter);
  if (patterns.empty()) return true;
  // The extension starts at the last dot: "a.tar.gz" has ".gz", while ".profile" and "name." have
  // none.
  const std::size_t dot = fileName.rfind('.');
  // A leading dot starts a hidden name, not an extension.
  const bool hasExtension = dot != std::string::npos && dot > 0 && dot + 1 < fileName.size();
  // Here "*" matches only a name without an extension; other patterns compare the name's extension
  // case-insensitively, so "A.DXS" passes "*.dxs".
  for (const std::string& pattern : patterns) {
    if (pattern == "*") {
      if (!hasExtension) return true;
    } else if (hasExtension && QString::fromStdString(fileName.substr(dot))
                                       .compare(QString::fromStdString(pattern.substr(1)), Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

std::string QtNameFilter(const std::string& filter) {
  const FileType* type = FileType::ForFilter(filter);
  if (!type) return "";
  std::string patterns;
  for (const std::string& pattern : FilterPatterns(filter)) patterns += (patterns.empty() ? "" : " ") + pattern;
  return type->FilterText() + " (" + patterns + ")";
}

void SetUpShared(QFileDialog& dialog, const std::string& title, const std::string& prompt,
                 const std::optional<FolderItem>& initial) {
  // The proxy model and the added label need Qt's own widget dialog.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QString::fromStdString(title));
  DialogOfFrontmost(dialog);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !prompt.empty()) {
    auto* label = new QLabel(QString::fromStdString(prompt));
    label->setObjectName("prompt");
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
  }
  // A folder opens as it is; a file opens its folder and is preselected when it exists or when
  // saving, so acceptMode must be set before this call.
  if (initial) {
    const QFileInfo start(QString::fromStdString(initial->AbsolutePath()));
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
  if (text.empty()) return;
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(QString::fromStdString(text));
}

void ShowFilteredFiles(QFileDialog& dialog, const std::string& filter) {
  if (FileType::ForFilter(filter)) dialog.setProxyModel(new TypeFilter(filter));
}

std::optional<FolderItem> RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FolderItem(dialog.selectedFiles().first().toStdString());
}
