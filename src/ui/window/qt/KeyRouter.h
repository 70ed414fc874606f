#pragma once
// KeyRouter: the application-wide key filter for the program's windows. A key pressed in a window goes, in order,
// to a menu shortcut of the window's menu bar (enabling recomputed first), to the focused control's KeyDown,
// then Return/Enter to the default button and Escape or Ctrl+. to the cancel button of the innermost container
// holding the focus. Whatever none of them takes goes on to the widget.
#include <QObject>

class QKeyEvent;
class Window;

class KeyRouter : public QObject {
  Q_OBJECT

 public:
  // Installs the router on the application once.
  static void Install();
  // The key as the framework's KeyDown gives it: the typed character, or the control character of a special key.
  static std::string KeyText(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Route(Window& window, QWidget* target, QKeyEvent& key);
  bool MenuShortcut(Window& window, QKeyEvent& key);
};
