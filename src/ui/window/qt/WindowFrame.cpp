/*
 * A top-level widget holding an optional menu bar above a content widget, which Arrange sizes to
 * fill the rest after each resize or bar change; it passes window-system events on to the
 * FrameEvents callbacks. The callbacks run only while attached_ is true; once it is false, close
 * requests are accepted and the destructor no longer calls OnDestroy.
 */
#include "ui/window/qt/WindowFrame.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShowEvent>

WindowFrame::WindowFrame(FrameEvents events) : events_(std::move(events)), content_(new QWidget(this)) {
  content_->setObjectName("content");
  content_->installEventFilter(this);
}

WindowFrame::~WindowFrame() {
  // Destroyed by Qt (a deferred delete after Close): the Window goes with it.
  if (attached_) {
    attached_ = false;
    events_.OnDestroy();
  }
}

void WindowFrame::SetBar(QMenuBar* bar) {
  // The frame owns its bar: a new one, or null, deletes the old one before the content is arranged
  // again.
  delete bar_;
  bar_ = bar;
  if (bar_) {
    bar_->setParent(this);
    bar_->show();
  }
  Arrange();
}

int WindowFrame::BarHeight() const { return bar_ ? bar_->sizeHint().height() : 0; }

void WindowFrame::FitContent(int width, int height, bool resizeable, int minWidth, int minHeight) {
  const int total = height + BarHeight();
  if (resizeable) {
    // The bar's height is added so that minHeight counts the content alone: minHeight 200 with a
    // bar 24 high gives 224, while 0 leaves no minimum height.
    setMinimumSize(minWidth, minHeight > 0 ? minHeight + BarHeight() : 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, total);
  } else {
    setFixedSize(width, total);
  }
  Arrange();
}

void WindowFrame::Arrange() {
  const int barHeight = BarHeight();
  if (bar_) bar_->setGeometry(0, 0, width(), barHeight);
  content_->setGeometry(0, barHeight, width(), height() - barHeight);
}

bool WindowFrame::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && attached_ && events_.OnBeforePaint) events_.OnBeforePaint();
  return QWidget::event(event);
}

void WindowFrame::closeEvent(QCloseEvent* event) {
  if (!attached_) {
    event->accept();
    return;
  }
  // A close request from the window manager: the window decides through its own Close.
  event->ignore();
  events_.OnCloseRequest();
}

void WindowFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && attached_) events_.OnActivate();
  QWidget::changeEvent(event);
}

// Spontaneous ones come from the window system (minimised, restored): the window stays shown to the program.
void WindowFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (attached_ && !event->spontaneous()) events_.OnShow();
}

void WindowFrame::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (attached_ && !event->spontaneous()) events_.OnHide();
}

void WindowFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
  if (attached_) events_.OnResize();
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  // Presses that reach content_ go to OnMouseDown in content coordinates and are consumed.
  if (watched == content_ && event->type() == QEvent::MouseButtonPress && attached_) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    events_.OnMouseDown(at.x(), at.y());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
