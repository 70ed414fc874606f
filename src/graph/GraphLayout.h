#pragma once
// GraphLayout: where the graph window's canvas and scan controls stand for a window size. The canvas fills the
// window's width and its height above the row of the scan triangle (25 pixels) and, while the scan area is open,
// above the area (175 more); the triangle, its label and the two scan panels keep their places under the canvas,
// so that they follow the bottom edge and never cover the plot. At the window's first size, 640 × 425 with the
// area closed or 640 × 600 with it open, the canvas is 640 × 400 and the controls stand where they were designed.

namespace GraphLayout {
constexpr int TriangleRow = 25;
constexpr int ScanArea = 175;

struct Places {
  int canvasWidth = 0;
  int canvasHeight = 0;
  int triangleTop = 0;
  int labelTop = 0;
  int scanBoxTop = 0;
  int panelTop = 0;
};

// The places for a window (content area) of width × height; the canvas keeps at least one pixel each way.
Places For(int width, int height, bool scanAreaOpen);
}  // namespace GraphLayout
