#include "ui/DrawingFont.h"

#include <QStringList>

namespace {
const QStringList& DefaultFamilies() {
  static const QStringList families{"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Noto Sans JP", "sans-serif"};
  return families;
}
}  // namespace

QFont DrawingFont(const std::string& family, int pixelSize, bool bold) {
  QStringList families;
  if (!family.empty() && family != "System") families << QString::fromStdString(family);
  families << DefaultFamilies();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Unhinted widths are the same on screen, in pictures and on paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}
