/*
 * Simulates a user's clicks and keys by building Qt mouse and key events and delivering them at
 * once with QApplication::sendEvent to the widgets behind the program's controls. The clicks on
 * headings, rows and tabs work out the middle of that part in the control's widget coordinates and
 * all end in Click(control, x, y), which sends a press and a release. Typing and key presses first
 * make the window active, then send press and release pairs to the focused widget. RunQueued then
 * runs what those events only queued.
 */
#include "support/Input.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "ui/app/Harness.h"
#include "ui/controls/EditField.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/TabPanel.h"
#include "ui/window/Control.h"
#include "ui/window/Window.h"

namespace {
// Both events are sent synchronously, so the widget's handlers have run by the time this returns.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// The text a real key would carry: the named keys give their control characters, and keys outside
// printable ASCII give empty text.
QString TextOfKey(int key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    default: break;
  }
  // Qt's codes for printable ASCII keys equal the upper-case character, so Key_A (0x41) gives "A"
  // with Shift and "a" without.
  if (key >= 0x20 && key < 0x7f) {
    const QString text{QChar(key)};
    return modifiers & Qt::ShiftModifier ? text : text.toLower();
  }
  return {};
}
}  // namespace

namespace Harness {

bool Click(Control& control) {
  QWidget* widget = control.Widget();
  if (!widget) return false;
  // Near the left edge, where a check box has its box and a button its face.
  return Click(control, std::min(widget->width() / 2, 8), widget->height() / 2);
}

// The event goes to the deepest child under the point, with its local position mapped into that
// child, while the global position is taken from the control's own widget.
bool Click(Control& control, int x, int y) {
  QWidget* widget = control.Widget();
  if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
  QWidget* target = widget->childAt(x, y);
  if (!target) target = widget;
  const QPointF local = target->mapFrom(widget, QPointF(x, y));
  const QPointF global = widget->mapToGlobal(QPointF(x, y));
  // The press lists LeftButton as held and the release lists no button held, as a real click does.
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  return true;
}

bool ClickFocusing(Control& control) {
  QWidget* widget = control.Widget();
  if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
  QApplication::setActiveWindow(widget->window());
  const QPoint at(std::min(widget->width() / 2, 8), widget->height() / 2);
  // Qt gives the focus this way only for the window system's own clicks, before the press is delivered.
  for (QWidget* w = widget->childAt(at) ? widget->childAt(at) : widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      w->setFocus(Qt::MouseFocusReason);
      break;
    }
    if (w->hasFocus()) break;
  }
  return Click(control, at.x(), at.y());
}

bool ClickHeading(Listbox& list, int column) {
  auto* table = qobject_cast<QTableView*>(list.Widget());
  QHeaderView* header = table->horizontalHeader();
  if (header->isHidden() || column < 0 || column >= table->model()->columnCount()) return false;
  // The middle of the column's section, in the header viewport's coordinates, which are then
  // mapped into the list.
  const QPoint inHeader(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  const QPoint inList = header->viewport()->mapTo(table, inHeader);
  return Click(list, inList.x(), inList.y());
}

bool ClickRow(Listbox& list, int row) {
  auto* table = qobject_cast<QTableView*>(list.Widget());
  if (row < 0 || row >= table->model()->rowCount()) return false;
  const QRect cell = table->visualRect(table->model()->index(row, 0));
  const QPoint inList = table->viewport()->mapTo(table, cell.center());
  return Click(list, inList.x(), inList.y());
}

bool ClickTab(TabPanel& panel, int tab) {
  // The first QTabBar found among the panel's descendants.
  auto* bar = panel.Widget()->findChild<QTabBar*>();
  if (!bar || tab < 0 || tab >= bar->count()) return false;
  const QPoint inPanel = bar->mapTo(panel.Widget(), bar->tabRect(tab).center());
  return Click(panel, inPanel.x(), inPanel.y());
}

void Type(EditField& field, const std::string& text) {
  QWidget* widget = field.Widget();
  QApplication::setActiveWindow(widget->window());
  field.SetFocus();
  for (const QChar ch : QString::fromStdString(text)) {
    // For ASCII the key code is the upper-case code with the character as text, so 'b' sends key
    // 0x42 with text "b"; any other character sends Key_unknown carrying the character as its
    // text.
    const int key = ch.unicode() < 0x80 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
    SendKey(field.Widget(), key, Qt::NoModifier, QString(ch));
  }
}

void PressKey(Window& window, const std::string& key) {
  // Only the first combination is pressed, so "Ctrl+N" sends Key_N with Control and the text "n".
  const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
  if (sequence.isEmpty()) Harness::Fail("unknown key " + key);
  const QKeyCombination combination = sequence[0];
  QWidget* frame = window.Content()->window();
  QApplication::setActiveWindow(frame);
  // With no focused widget, the key goes to the frame itself.
  QWidget* target = frame->focusWidget() ? frame->focusWidget() : frame;
  SendKey(target, combination.key(), combination.keyboardModifiers(),
          TextOfKey(combination.key(), combination.keyboardModifiers()));
}

void CloseBox(Window& window) { window.Content()->window()->close(); }

bool ChooseMenuItem(Window& window, const std::string& item) { return window.ChooseMenuItem(item); }

// Posted events are delivered first, then everything else the loop holds, such as a press that an
// accessibility action queued.
void RunQueued() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace Harness
