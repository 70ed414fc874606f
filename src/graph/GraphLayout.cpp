/*
 * Turns a window's content size into the canvas's size and the controls' tops, and gives the least
 * content size.
 */
#include "graph/GraphLayout.h"

#include <algorithm>

namespace GraphLayout {
Places For(int width, int height, bool scanAreaOpen) {
  Places p;
  p.canvasWidth = std::max(1, width);
  // With the area open at 640 × 600: 600 − 25 − 175 = 400. The max keeps a tiny window from giving
  // a zero or negative height.
  p.canvasHeight = std::max(1, height - TriangleRow - (scanAreaOpen ? ScanArea : 0));
  // The design's distances below the canvas's bottom edge (400).
  p.triangleTop = p.canvasHeight + 4;
  p.labelTop = p.canvasHeight + 8;
  p.panelTop = p.canvasHeight + 21;
  p.scanBoxTop = p.canvasHeight + 33;
  return p;
}

Size Least(bool scanAreaOpen, int panelsRight) {
  Size s;
  // While the area is open, the window must reach the panels' right edge even where that is wider
  // than the least canvas.
  s.width = scanAreaOpen ? std::max(LeastCanvasWidth, panelsRight) : LeastCanvasWidth;
  s.height = LeastCanvasHeight + TriangleRow + (scanAreaOpen ? ScanArea : 0);
  return s;
}
}  // namespace GraphLayout
