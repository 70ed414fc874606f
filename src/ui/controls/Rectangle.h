#pragma once
// Rectangle: a filled rectangle with a bevelled border (its top and left edges in one colour, bottom and right in
// another), used as a colour swatch. MouseDown tells the window of a click, at coordinates in the rectangle.
#include <functional>

#include "base/Color.h"
#include "ui/window/Control.h"

class QPainter;

class Rectangle : public Control {
 public:
  explicit Rectangle(const ControlSite& site);
  ~Rectangle() override;

  Color FillColor() const { return fill_; }
  void SetFillColor(Color color);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  Color TopLeftColor() const { return topLeft_; }
  void SetTopLeftColor(Color color);
  Color BottomRightColor() const { return bottomRight_; }
  void SetBottomRightColor(Color color);

  std::function<bool(int x, int y)> MouseDown;

  std::function<void()> Snapshot() override;

 private:
  void Paint(QPainter& painter) const;
  void Update() const;

  Color fill_ = RGB(255, 255, 255);
  Color topLeft_ = RGB(0, 0, 0);
  Color bottomRight_ = RGB(0, 0, 0);
  int borderWidth_ = 1;
};
