#pragma once
// ScreenRect: a rectangle in screen coordinates, and the move that brings a window into a screen's area. No Qt:
// the rule is a plain function of the two rectangles.

struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }  // one past the last column
  int Bottom() const { return Top + Height; }  // one past the last row
  bool Contains(const ScreenRect& other) const {
    return other.Left >= Left && other.Top >= Top && other.Right() <= Right() && other.Bottom() <= Bottom();
  }
  bool operator==(const ScreenRect&) const = default;
};

// `rect` moved by the least distance so that it lies wholly inside `area`; its size stays. On an axis where it is
// larger than the area it starts where the area starts, so its title bar and top-left corner stay in reach.
ScreenRect MovedInto(const ScreenRect& rect, const ScreenRect& area);
