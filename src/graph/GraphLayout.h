#pragma once
// GraphLayout: where the graph window's canvas and scan controls stand for a window size. The canvas fills the
// window's width and its height above the row of the scan triangle (25 pixels) and, while the scan area is open,
// above the area (175 more); the triangle, its label and the two scan panels keep their places under the canvas,
// so that they follow the bottom edge and never cover the plot. At the window's first size, 640 × 425 with the
// area closed or 640 × 600 with it open, the canvas is 640 × 400 and the controls stand where they were designed.
#include "graph/PlotScale.h"

namespace GraphLayout {
constexpr int TriangleRow = 25;
constexpr int ScanArea = 175;

// The least canvas on which the plot still reads. A linear concentration axis has at most ten intervals (the
// graph settings offer 2 to 10), and its labels stand an interval apart: each interval must hold a label's height
// and the room kept between labels, or they print over one another. A logarithmic axis of up to ten decades fits
// as well. The plot area is kept at least as wide as that height, inside the axes' margins.
constexpr int MostConcentrationIntervals = 10;
constexpr int LabelPitch = PlotScale::TextSize + PlotScale::LabelGap;
constexpr int LeastPlotHeight = MostConcentrationIntervals * LabelPitch;
constexpr int LeastCanvasHeight = PlotScale::Top + LeastPlotHeight + PlotScale::Bottom;
constexpr int LeastCanvasWidth = PlotScale::Left + LeastPlotHeight + PlotScale::Right;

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

// The least window (content area): the least canvas above the triangle's row, and while the scan area is open the
// area under them, the window as wide as the scan panels reach (`panelsRight`, their rightmost edge).
struct Size {
  int width = 0;
  int height = 0;
};
Size Least(bool scanAreaOpen, int panelsRight);
}  // namespace GraphLayout
