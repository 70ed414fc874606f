/*
 * Keeps the enabled pieces in one file-wide mask; On lowers the style name so "Fusion" matches,
 * and Set drops unknown bits (Set(8) turns all off).
 */
#include "ui/drawing/DrawingCaches.h"

#include <algorithm>
#include <cctype>

namespace {
int on = DrawingCaches::All;
}  // namespace

bool DrawingCaches::On(Piece piece, const std::string& style) {
  std::string lower = style;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return (on & piece) != 0 && lower == "fusion";
}
void DrawingCaches::Set(int pieces) { on = pieces & DrawingCaches::All; }
