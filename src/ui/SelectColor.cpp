/*
 * Lets the user pick a colour starting from the given one, from the harness when active, else Qt's
 * non-native dialog; color changes only on a choice, which the return reports.
 */
#include "ui/SelectColor.h"

#include <QColorDialog>

#include "ui/Harness.h"

bool SelectColor(Color& color, const std::string& prompt) {
  std::optional<Color> chosen;
  if (Harness::Active()) {
    chosen = Harness::ColorPickerAnswer(prompt, color);
  } else {
    const QColor picked = QColorDialog::getColor(QColor(color.Red, color.Green, color.Blue), nullptr,
                                                 QString::fromStdString(prompt), QColorDialog::DontUseNativeDialog);
    if (picked.isValid()) chosen = RGB(picked.red(), picked.green(), picked.blue());
  }
  if (!chosen) return false;
  color = *chosen;
  return true;
}
