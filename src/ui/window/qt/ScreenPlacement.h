#pragma once
// ScreenPlacement: where a window's frame goes on the screens. The parts that the window manager adds around it
// (title bar and borders) are counted, taken from another window's while the frame has none of its own yet, and
// the whole framed window is moved into a screen's available area by the least distance (MovedInto).
#include <optional>

#include "ui/window/ScreenRect.h"

class QWidget;

// The available area (without panels and docks) of the screen that holds most of `frame`: the one under its
// centre, or the one Qt gives it; none where there is no screen at all.
std::optional<ScreenRect> HoldingScreenArea(const QWidget& frame);
// `frame` centred on the main screen's available area; one larger than the area starts at its top-left, where its
// title bar can be reached.
void CentreOnMainScreen(QWidget& frame);
// `frame` centred over `asker`, wholly inside `area`. A frame not yet known is taken to be as wide as `asker`'s.
void CentreOver(QWidget& frame, const QWidget& asker, const ScreenRect& area);
// `frame` at (left, top) (the position Qt sets, inside the window manager's parts) when the whole framed window
// then lies in `area`; otherwise moved there by the least distance. A frame not yet known is taken to be as wide
// as `anchor`'s.
void PlaceInside(QWidget& frame, const QWidget& anchor, int left, int top, const ScreenRect& area);
