/*
 * Keeps the installed frontmost-window callback in a function-local static; DialogOfFrontmost asks
 * it at each call and ties the dialog to its answer.
 */
#include "ui/window/qt/FrontmostDialog.h"

#include <QWidget>
#include <QWindow>

namespace {
std::function<QWindow*()>& Frontmost() {
  static std::function<QWindow*()> frontmost;
  return frontmost;
}
}  // namespace

void SetFrontmostWindow(std::function<QWindow*()> frontmost) { Frontmost() = std::move(frontmost); }

void DialogOfFrontmost(QWidget& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  // With no callback installed, or one that returns null, the dialog gets a null transient parent.
  QWindow* asker = Frontmost() ? Frontmost()() : nullptr;
  dialog.winId();  // its native window, to carry the transient parent
  if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(asker);
}
