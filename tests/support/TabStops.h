#pragma once
// Where the Tab key takes the focus in a window, read by pressing it: from each shown, enabled control that takes the
// focus, in the window's order, one line "from > to" naming the control that has the focus after Tab ("-" for none).
// Two windows alike give the same lines. The walk is a user's: it moves the focus, and Tab does whatever it does in
// a control (a list steps to its next cell); Qt's own memory of where Tab enters a group changes on the way too, so
// compare before any other look at the window.
#include <QApplication>
#include <QWidget>
#include <string>

#include "support/Input.h"
#include "ui/window/Control.h"
#include "ui/window/Window.h"

inline std::string TabStops(Window& window) {
  std::string out;
  for (const auto& owned : window.Controls()) {
    Control& from = *owned;
    const QWidget* widget = from.Widget();
    if (!widget || !widget->isVisible() || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus) continue;
    QApplication::setActiveWindow(widget->window());
    from.SetFocus();
    Harness::PressKey(window, "Tab");
    const Control* to = Control::Of(QApplication::focusWidget());
    out += from.FullName() + " > " + (to ? to->FullName() : "-") + "\n";
  }
  return out;
}
