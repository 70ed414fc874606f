#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

std::optional<FolderItem> RunFileDialog(QFileDialog& dialog, const std::string& title, const std::string& prompt,
                                        const std::optional<FolderItem>& initial) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setWindowModality(Qt::ApplicationModal);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !prompt.empty()) {
    auto* label = new QLabel(QString::fromStdString(prompt));
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (initial) {
    const QFileInfo start(QString::fromStdString(initial->AbsolutePath()));
    if (start.isDir()) {
      dialog.setDirectory(start.absoluteFilePath());
    } else {
      dialog.setDirectory(start.absolutePath());
      if (start.exists() || dialog.acceptMode() == QFileDialog::AcceptSave) dialog.selectFile(start.fileName());
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FolderItem(dialog.selectedFiles().first().toStdString());
}
