/*
 * Filters every key press the application delivers: eventFilter skips the copies Qt offers again
 * to ancestors of the focus widget and finds the Window that owns the target, and Route then
 * offers the key to a matching menu shortcut, then to the control's KeyPressed with KeyText's
 * string, then to the default or cancel button. Install needs a QApplication; the one router,
 * owned by the application, is kept in a QPointer so that later calls do nothing.
 */
#include "ui/window/qt/KeyRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "ui/controls/PushButton.h"
#include "ui/window/Control.h"
#include "ui/window/EventBoundary.h"
#include "ui/window/MenuBar.h"
#include "ui/window/Window.h"
#include "ui/window/qt/Shortcut.h"

void KeyRouter::Install() {
  // The QPointer goes null if the application deletes the router, so a later Install would make a
  // new one; without qApp there is nothing to parent or filter.
  static QPointer<KeyRouter> router;
  if (router || !qApp) return;
  router = new KeyRouter;
  router->setParent(qApp);
  qApp->installEventFilter(router);
}

std::string KeyRouter::KeyText(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return: return "\r";
    case Qt::Key_Enter: return "\x03";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Delete: return "\x7f";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Left: return "\x1c";
    case Qt::Key_Right: return "\x1d";
    case Qt::Key_Up: return "\x1e";
    case Qt::Key_Down: return "\x1f";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    case Qt::Key_PageUp: return "\x0b";
    case Qt::Key_PageDown: return "\x0c";
    default: break;
  }
  const QString text = event.text();
  // A key whose first character is not printable, such as a modifier alone, gives an empty string,
  // and Route then skips KeyPressed.
  if (text.isEmpty() || !text.at(0).isPrint()) return "";
  return text.toStdString();
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* target = static_cast<QWidget*>(watched);
  // Qt offers an unused key to each parent in turn: route it once, at the widget it was sent to.
  QWidget* focus = QApplication::focusWidget();
  // A key unused by a field inside a group box reaches the filter again at the group box, and
  // returns here, so it is routed only once.
  if (focus && focus != target && target->isAncestorOf(focus)) return false;
  Window* window = Window::Owning(target);
  if (!window) return false;
  return Route(*window, target, *static_cast<QKeyEvent*>(event));
}

bool KeyRouter::Route(Window& window, QWidget* target, QKeyEvent& key) {
  if (MenuShortcut(window, key)) return true;
  Control* control = Control::Of(target);
  const std::string text = KeyText(key);
  if (control && !text.empty() && control->KeyPressed(text)) return true;

  // The keypad modifier is dropped so that the keypad's Enter key counts as unmodified.
  const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool enter = (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
  const bool cancel = (key.key() == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
                      (key.key() == Qt::Key_Period && modifiers == Qt::ControlModifier);
  // A control that takes Return keeps it from the default button; the cancel keys go to the cancel
  // button whatever the control takes.
  if (enter && !(control && control->TakesReturn())) {
    if (PushButton* button = window.DefaultButtonFor(target)) {
      button->Press();
      return true;
    }
  }
  if (cancel) {
    if (PushButton* button = window.CancelButtonFor(target)) {
      button->Press();
      return true;
    }
  }
  return false;
}

// A shortcut of an enabled item with a handler runs the command and takes the key; otherwise the key goes on
// (so Ctrl+C still copies in a field when no one handles EditCopy).
bool KeyRouter::MenuShortcut(Window& window, QKeyEvent& key) {
  MenuBar* bar = window.MenuBar();
  if (!bar || key.modifiers() == Qt::NoModifier) return false;
  const QKeySequence pressed(key.keyCombination());
  MenuItem* match = nullptr;
  bar->ForEachCommand([&](MenuItem& item) {
    if (!match && !item.KeyboardShortcut().empty() && ShortcutKeys(item.KeyboardShortcut()) == pressed)
      match = &item;
  });
  return match && window.ChooseMenuItem(match->Name());
}
