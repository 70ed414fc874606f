/*
 * Builds the file-type patterns of an open dialog and decides which file names a filter lets
 * through; Patterns feeds Shows, which compares only the last extension and ignores case.
 * ShowModal gives the dialog to the installed interaction watcher when there is one, and otherwise
 * runs a Qt file dialog set up from this object's fields.
 */
#include "ui/OpenDialog.h"

#include <QFileDialog>

#include "ui/FileDialogs.h"
#include "base/FileType.h"
#include "ui/Interaction.h"

// Each extension becomes "*" plus the extension; a bare "*" is added for types also allowed
// without an extension or having none, and an unknown filter gives no patterns.
std::vector<std::string> OpenDialog::Patterns(const std::string& filter) {
  const FileType* type = FileType::ForFilter(filter);
  if (!type) return {};
  std::vector<std::string> patterns;
  for (const std::string& extension : type->Extensions) patterns.push_back("*" + extension);
  if (type->AlsoWithoutExtension || type->Extensions.empty()) patterns.push_back("*");
  return patterns;
}

bool OpenDialog::Shows(const std::string& filter, const std::string& fileName) {
  const std::vector<std::string> patterns = Patterns(filter);
  // No patterns means the filter names no known type, so every name is shown.
  if (patterns.empty()) return true;
  const std::size_t dot = fileName.rfind('.');
  // A leading dot starts a hidden name, not an extension.
  const bool hasExtension = dot != std::string::npos && dot > 0 && dot + 1 < fileName.size();
  // E.g. "notes.TXT" against "*.txt": dot is 5, and ".TXT" equals ".txt" ignoring case, so the
  // name is shown; "archive" has no extension and only passes a bare "*".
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

std::optional<FolderItem> OpenDialog::ShowModal() const {
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    auto answer = watcher->FileDialogShown(
        {"OpenDialog", Title, PromptText, InitialDirectory ? InitialDirectory->AbsolutePath() : "", Filter});
    if (!answer) return std::nullopt;
    return FolderItem(*answer);
  }
  QFileDialog dialog;
  SetUpFileDialog(dialog, *this);
  return RunFileDialog(dialog);
}
