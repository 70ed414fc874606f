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

Canvas::Canvas(const ControlSite& site) : Control(site) {
  Attach(new CanvasWidget(*this));
  SetAcceptFocus(false);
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

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  Refresh();
}

void Canvas::SetAcceptFocus(bool on) {
  acceptFocus_ = on;
  Widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::Refresh() { Widget()->update(); }

void Canvas::RefreshRect(int x, int y, int width, int height) { Widget()->update(x, y, width, height); }

void Canvas::PaintInto(Graphics& g) {
  if (backdrop_) g.DrawPicture(*backdrop_, 0, 0);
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

std::function<void()> Canvas::Snapshot() {
  return [this, common = SnapshotCommon(), backdrop = backdrop_, acceptFocus = acceptFocus_] {
    common();
    tracking_ = false;
    if (backdrop_ != backdrop) SetBackdrop(backdrop);
    if (acceptFocus_ != acceptFocus) SetAcceptFocus(acceptFocus);
  };
}
