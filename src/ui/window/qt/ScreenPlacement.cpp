#include "ui/window/qt/ScreenPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {
// The frame's parts around the geometry that Qt sets (title bar and borders); zero while no window manager has
// framed the window yet.
QMargins FrameMargins(const QWidget& frame) {
  const QRect inner = frame.geometry();
  const QRect outer = frame.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// A window's frame, taken to be as wide as `framed`'s until it has one of its own.
QMargins FrameOr(const QWidget& frame, const QWidget& framed) {
  const QMargins own = FrameMargins(frame);
  return own.isNull() ? FrameMargins(framed) : own;
}

// A screen's area without its panels and docks.
ScreenRect AreaOf(const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

// The screen that holds most of the window: the one under its centre, or the one Qt gives it.
QScreen* HoldingScreen(const QWidget& frame) {
  if (QScreen* under = QGuiApplication::screenAt(frame.frameGeometry().center())) return under;
  if (QScreen* own = frame.screen()) return own;
  return QGuiApplication::primaryScreen();
}
}  // namespace

std::optional<ScreenRect> HoldingScreenArea(const QWidget& frame) {
  QScreen* screen = HoldingScreen(frame);
  if (!screen) return std::nullopt;
  return AreaOf(*screen);
}

void CentreOnMainScreen(QWidget& frame) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins margins = FrameMargins(frame);
  const QSize size = frame.size();
  const QSize outer = size.grownBy(margins);
  const ScreenRect placed = MovedInto({area.x() + (area.width() - outer.width()) / 2,
                                       area.y() + (area.height() - outer.height()) / 2, outer.width(), outer.height()},
                                      AreaOf(*screen));
  frame.setGeometry(placed.Left + margins.left(), placed.Top + margins.top(), size.width(), size.height());
}

void CentreOver(QWidget& frame, const QWidget& asker, const ScreenRect& area) {
  const QMargins margins = FrameOr(frame, asker);
  QRect placed(QPoint(0, 0), frame.size().grownBy(margins));
  placed.moveCenter(asker.frameGeometry().center());
  const ScreenRect moved = MovedInto({placed.x(), placed.y(), placed.width(), placed.height()}, area);
  frame.move(moved.Left, moved.Top);  // the framed window's top-left
}

void PlaceInside(QWidget& frame, const QWidget& anchor, int left, int top, const ScreenRect& area) {
  const QMargins margins = FrameOr(frame, anchor);
  const QSize size = frame.size();
  const QSize outer = size.grownBy(margins);
  const ScreenRect wanted{left - margins.left(), top - margins.top(), outer.width(), outer.height()};
  const ScreenRect placed = MovedInto(wanted, area);
  frame.setGeometry(placed.Left + margins.left(), placed.Top + margins.top(), size.width(), size.height());
}
