#pragma once
// Rectangle: a filled rectangle with a bevelled border (its top and left edges in one colour, bottom and right in
// another), used as a colour swatch. MouseDown tells the window of a click, at coordinates in the rectangle.
#include <functional>

#include "base/Color.h"
#include "ui/window/Control.h"

class QPainter;

// Its colours and border: only painted, so kept here for the painting and the renew.
struct RectangleState {
  Color fill = RGB(255, 255, 255);
  Color topLeft = RGB(0, 0, 0);
  Color bottomRight = RGB(0, 0, 0);
  int borderWidth = 1;
  bool operator==(const RectangleState&) const = default;
};

class Rectangle : public ControlWithState<Rectangle, RectangleState> {
 public:
  explicit Rectangle(const ControlSite& site);
  ~Rectangle() override;

  Color FillColor() const { return Now().fill; }
  void SetFillColor(Color color);
  int BorderWidth() const { return Now().borderWidth; }
  void SetBorderWidth(int width);
  Color TopLeftColor() const { return Now().topLeft; }
  void SetTopLeftColor(Color color);
  Color BottomRightColor() const { return Now().bottomRight; }
  void SetBottomRightColor(Color color);

  std::function<bool(int x, int y)> MouseDown;

 private:
  friend ControlWithState;
  void Show(const RectangleState& was);
  void Paint(QPainter& painter) const;
};
