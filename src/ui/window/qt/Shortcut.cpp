/*
 * Splits the notation on '+', trims each part, turns Cmd or Command into Ctrl and Option into Alt,
 * and has Qt parse the joined text as portable text, so "Shift+Cmd+S" gives Shift+Ctrl+S.
 */
#include "ui/window/qt/Shortcut.h"

#include <QStringList>

QKeySequence ShortcutKeys(const std::string& notation) {
  if (notation.empty()) return {};
  QStringList parts;
  for (const QString& part : QString::fromStdString(notation).split('+', Qt::SkipEmptyParts)) {
    const QString word = part.trimmed();
    if (word.compare("Cmd", Qt::CaseInsensitive) == 0 || word.compare("Command", Qt::CaseInsensitive) == 0)
      parts << "Ctrl";
    else if (word.compare("Option", Qt::CaseInsensitive) == 0)
      parts << "Alt";
    else
      parts << word;
  }
  return QKeySequence::fromString(parts.join('+'), QKeySequence::PortableText);
}
