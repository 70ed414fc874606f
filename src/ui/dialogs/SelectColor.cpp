/*
 * Asks for a colour either from an installed Interaction watcher or from Qt's non-native colour
 * dialog, placed by DialogOfFrontmost; only an accepted, valid colour replaces `color`.
 */
#include "ui/dialogs/SelectColor.h"

#include <QColorDialog>

#include "ui/window/Interaction.h"
#include "ui/window/qt/FrontmostDialog.h"

bool SelectColor(Color& color, const std::string& prompt) {
  std::optional<Color> chosen;
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    chosen = watcher->ColorPickerShown(prompt, color);
  } else {
    QColorDialog dialog(QColor(color.Red, color.Green, color.Blue));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QString::fromStdString(prompt));
    DialogOfFrontmost(dialog);
    if (dialog.exec() == QDialog::Accepted) {
      const QColor picked = dialog.selectedColor();
      // An invalid selection counts as a cancel.
      if (picked.isValid()) chosen = RGB(picked.red(), picked.green(), picked.blue());
    }
  }
  if (!chosen) return false;
  color = *chosen;
  return true;
}
