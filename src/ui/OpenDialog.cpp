#include "ui/OpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

#include "ui/FileDialogs.h"
#include "base/FileType.h"
#include "ui/Harness.h"

namespace {
// Shows folders and the files that match the patterns; "*" stands for a file without extension.
class PatternFilter : public QSortFilterProxyModel {
 public:
  explicit PatternFilter(std::vector<std::string> patterns) : patterns_(std::move(patterns)) {}

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    if (info.isDir()) return true;
    for (const std::string& pattern : patterns_) {
      if (pattern == "*" ? info.suffix().isEmpty()
                         : info.fileName().endsWith(QString::fromStdString(pattern.substr(1)), Qt::CaseInsensitive))
        return true;
    }
    return false;
  }

 private:
  std::vector<std::string> patterns_;
};
}  // namespace

std::vector<std::string> OpenDialog::Patterns(const std::string& filter) {
  const FileType* type = FileType::ForFilter(filter);
  if (!type) return {};
  std::vector<std::string> patterns;
  for (const std::string& extension : type->Extensions) patterns.push_back("*" + extension);
  if (type->AlsoWithoutExtension || type->Extensions.empty()) patterns.push_back("*");
  return patterns;
}

std::optional<FolderItem> OpenDialog::ShowModal() const {
  if (Harness::Active()) {
    auto answer = Harness::FileDialogAnswer(
        {"OpenDialog", Title, PromptText, InitialDirectory ? InitialDirectory->AbsolutePath() : "", Filter});
    if (!answer) return std::nullopt;
    return FolderItem(*answer);
  }
  QFileDialog dialog;
  dialog.setFileMode(QFileDialog::ExistingFile);
  const std::vector<std::string> patterns = Patterns(Filter);
  if (!patterns.empty()) dialog.setProxyModel(new PatternFilter(patterns));
  return RunFileDialog(dialog, Title, PromptText, InitialDirectory);
}
