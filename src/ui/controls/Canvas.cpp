#include "ui/controls/Canvas.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "ui/drawing/PainterGraphics.h"
#include "ui/drawing/Picture.h"

namespace {
// The Qt side of a canvas: paints and passes the mouse on to the control.
class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(Canvas& canvas) : canvas_(canvas) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PainterGraphics g(&painter, width(), height());
    canvas_.PaintInto(g);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !canvas_.Pressed(X(event), Y(event))) event->ignore();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() & Qt::LeftButton) canvas_.Dragged(X(event), Y(event));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) canvas_.Released(X(event), Y(event));
  }

 private:
  static int X(const QMouseEvent* event) { return event->position().toPoint().x(); }
  static int Y(const QMouseEvent* event) { return event->position().toPoint().y(); }

  Canvas& canvas_;
};
}  // namespace

Canvas::Canvas(const ControlSite& site) : ControlWithState(site) {
  Attach(new CanvasWidget(*this));
  ShowFocusPolicy();
  repeat_ = new QTimer(Widget());
  repeat_->setInterval(RepeatMilliseconds);
  QObject::connect(repeat_, &QTimer::timeout, Widget(), [this] {
    // A release that never reached the canvas (taken by a window that came up meanwhile) ends the repeats too.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      Released(lastX_, lastY_);
      return;
    }
    RepeatDrag();
  });
}

// The same picture again is painted again: it may have been drawn on since.
void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
  const bool same = picture == Now().backdrop;
  ChangeState([&](CanvasState& state) { state.backdrop = std::move(picture); });
  if (same) Refresh();
}

void Canvas::SetAcceptFocus(bool on) {
  ChangeState([&](CanvasState& state) { state.acceptFocus = on; });
}

void Canvas::Show(const CanvasState& was) {
  if (was.backdrop != Now().backdrop) Refresh();
  if (was.acceptFocus != Now().acceptFocus) ShowFocusPolicy();
}

void Canvas::ShowFocusPolicy() { Widget()->setFocusPolicy(Now().acceptFocus ? Qt::StrongFocus : Qt::NoFocus); }

void Canvas::Refresh() { Widget()->update(); }

void Canvas::RefreshRect(int x, int y, int width, int height) { Widget()->update(x, y, width, height); }

void Canvas::PaintInto(Graphics& g) {
  if (Now().backdrop) g.DrawPicture(*Now().backdrop, 0, 0);
  if (Paint) Fire([&] { Paint(g); }, "Paint");
}

bool Canvas::Pressed(int x, int y) {
  lastX_ = x;
  lastY_ = y;
  tracking_ = MouseDown && FireBool([&] { return MouseDown(x, y); }, "MouseDown");
  if (tracking_) repeat_->start();
  return tracking_;
}

void Canvas::Dragged(int x, int y) {
  if (!tracking_) return;
  lastX_ = x;
  lastY_ = y;
  // A move starts the repeat's period again, so that the pointer's own events are not doubled.
  repeat_->start();
  if (MouseDrag) Fire([&] { MouseDrag(x, y); }, "MouseDrag");
}

void Canvas::RepeatDrag() {
  if (!tracking_) {
    repeat_->stop();
    return;
  }
  if (MouseDrag) Fire([&] { MouseDrag(lastX_, lastY_); }, "MouseDrag");
}

void Canvas::Released(int x, int y) {
  repeat_->stop();
  if (!tracking_) return;
  tracking_ = false;
  if (MouseUp) Fire([&] { MouseUp(x, y); }, "MouseUp");
}
