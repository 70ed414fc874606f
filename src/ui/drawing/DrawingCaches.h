#pragma once
// DrawingCaches: the drawings done otherwise than the style does them, pixel for pixel the same, and the one switch
// that turns them off. Qt 6.4 (measured with 6.4.2) hands a raster fill of 96 rows or more, and a tall copy under a
// clip of several rectangles, to the application's global thread pool and waits for it; its threads end after 30 s
// idle, so the user's next action often waits for them to be started. Open Data's painting meets three such
// drawings, and each is done on the main thread instead:
// - TabFrame: a tab panel's frame kept as a picture (ui/controls/TabPanel.cpp, ui/drawing/qt/KeptPicture.h);
// - GroupBoxBands: a tall group box's frame drawn in bands of 90 rows (ui/drawing/qt/BandedStyle.h);
// - ScrollBars: a tall scroll bar of a list kept as a picture (ui/drawing/qt/BandedStyle.h).
// bench/curve_bench's rows wall/open_data/*/expired and */warm (Open Data's wall time, command to pixels, each way
// in turn in one run, an 8-core virtual machine under load): with all three 6.4–7.5 ms expired and 5.2–5.9 ms warm;
// without them 17–22 ms and 8.1–10.6 ms; without one of them 11–17 ms and 6.1–9 ms (the tab frame costing most);
// with none and the pool kept to one thread that never expires, 9.6–13.9 ms, so no setting of the pool replaces
// them. With another Qt version, measure those rows again before keeping them. They are the same pixels under the
// Fusion style only (the Windows style fills a scroll bar's groove with a pattern tied to the screen's pixels, which
// a picture drawn elsewhere does not keep), so under any other the style draws everything itself.
#include <string>

namespace DrawingCaches {
enum Piece { TabFrame = 1, GroupBoxBands = 2, ScrollBars = 4, All = TabFrame | GroupBoxBands | ScrollBars };
// Whether `piece` is drawn otherwise under the style named `style` (QStyle::name()).
bool On(Piece piece, const std::string& style);
// The pieces given on and the others off (0: the style draws everything itself); all are on from the start.
void Set(int pieces);
}  // namespace DrawingCaches
