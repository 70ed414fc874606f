/*
 * Splits at each CR, LF or CRLF; empty lines inside the text are kept.
 */
#include "ui/controls/DesignLines.h"

std::vector<std::string> DesignLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    // A CR followed by LF is one break, so "a\r\nb" gives two lines, not three.
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}
