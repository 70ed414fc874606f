#include "ui/drawing/qt/DrawingFont.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <map>

// A proportional Japanese face first, so Latin captions do not look typewritten; the set-up installs it.
const QStringList& DefaultFontFamilies() {
  static const QStringList families{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Noto Sans JP", "sans-serif"};
  return families;
}

// Faces the designs name that Linux lacks, by the installed face closest in metrics (Liberation Serif measures as
// Times New Roman; Osaka is the Mac's Japanese gothic).
QStringList FontFamiliesFor(const std::string& family) {
  static const std::map<std::string, QString> stand_ins{
      {"times new roman", "Liberation Serif"}, {"osaka", "IPAPGothic"}, {"system", ""}};
  QStringList families;
  std::string key = family;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  if (auto found = stand_ins.find(key); found != stand_ins.end()) {
    if (!found->second.isEmpty()) families << found->second;
  } else if (!family.empty()) {
    families << QString::fromStdString(family);
  }
  return families << DefaultFontFamilies();
}

QFont DrawingFont(const std::string& family, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(FontFamiliesFor(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Unhinted widths are the same on screen, in pictures and on paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}
