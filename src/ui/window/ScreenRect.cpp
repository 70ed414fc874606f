/*
 * Moves a rectangle into an area axis by axis, keeping its size.
 */
#include "ui/window/ScreenRect.h"

#include <algorithm>

namespace {
int MovedStart(int start, int size, int areaStart, int areaSize) {
  // The guard keeps clamp's bounds ordered. With start 900 and size 300 in 0..1024 the result is
  // 724; with size 1200 it is 0.
  if (size >= areaSize) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaSize - size);
}
}  // namespace

ScreenRect MovedInto(const ScreenRect& rect, const ScreenRect& area) {
  ScreenRect moved = rect;
  moved.Left = MovedStart(rect.Left, rect.Width, area.Left, area.Width);
  moved.Top = MovedStart(rect.Top, rect.Height, area.Top, area.Height);
  return moved;
}
