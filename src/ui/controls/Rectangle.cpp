/*
 * Paints a filled rectangle with a bevelled border and reports left clicks. The widget's two
 * callbacks lead back into the control: one paints from the current state, the other passes clicks
 * to MouseDown. Setters only change the state, and Show asks for a repaint, so all drawing happens
 * in Paint.
 */
#include "ui/controls/Rectangle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
class RectangleWidget : public QWidget {
 public:
  std::function<void(QPainter&)> paint;
  std::function<void(int, int)> pressed;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (paint) paint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Only the left button reaches MouseDown, and the fractional position is cut to whole pixels.
    if (event->button() == Qt::LeftButton && pressed) pressed(event->position().x(), event->position().y());
  }
};

QColor QtColor(Color color) { return QColor(color.Red, color.Green, color.Blue); }
}  // namespace

Rectangle::Rectangle(const ControlSite& site) : ControlWithState(site) {
  auto* widget = new RectangleWidget;
  widget->paint = [this](QPainter& painter) { Paint(painter); };
  widget->pressed = [this](int x, int y) {
    // A click with no MouseDown handler fires nothing.
    if (MouseDown) FireBool([&] { return MouseDown(x, y); }, "MouseDown");
  };
  Attach(widget);
}

// The widget belongs to the window and may outlive the control by a moment.
Rectangle::~Rectangle() {
  auto* widget = static_cast<RectangleWidget*>(Widget());
  // Emptied so that a late paint or press finds no callback, since paintEvent and mousePressEvent
  // test them before calling.
  widget->paint = nullptr;
  widget->pressed = nullptr;
}

void Rectangle::SetFillColor(Color color) {
  ChangeState([&](RectangleState& state) { state.fill = color; });
}
void Rectangle::SetBorderWidth(int width) {
  ChangeState([&](RectangleState& state) { state.borderWidth = std::max(width, 0); });
}
void Rectangle::SetTopLeftColor(Color color) {
  ChangeState([&](RectangleState& state) { state.topLeft = color; });
}
void Rectangle::SetBottomRightColor(Color color) {
  ChangeState([&](RectangleState& state) { state.bottomRight = color; });
}

// Everything of the state is painted: a repaint shows it.
void Rectangle::Show(const RectangleState&) { Widget()->update(); }

void Rectangle::Paint(QPainter& painter) const {
  const RectangleState& state = Now();
  const int w = Width(), h = Height();
  // The border is limited to half the smaller side so the bands never cross: width 10, height 6
  // and BorderWidth 5 give 3.
  const int border = std::min({state.borderWidth, w / 2, h / 2});
  painter.fillRect(0, 0, w, h, QtColor(state.fill));
  for (int i = 0; i < border; ++i) {
    painter.setPen(QtColor(state.topLeft));
    painter.drawLine(i, i, w - 1 - i, i);
    painter.drawLine(i, i, i, h - 1 - i);
    // The bottom and right lines start one pixel in, so the top-right and bottom-left corner
    // pixels of each band keep the top-left colour.
    painter.setPen(QtColor(state.bottomRight));
    painter.drawLine(i + 1, h - 1 - i, w - 1 - i, h - 1 - i);
    painter.drawLine(w - 1 - i, i + 1, w - 1 - i, h - 1 - i);
  }
}
