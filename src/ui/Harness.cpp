#include "ui/Harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <deque>

#include "ui/Beep.h"
#include "ui/Control.h"
#include "ui/EditField.h"
#include "ui/Listbox.h"
#include "ui/PrinterSetup.h"
#include "ui/TabPanel.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace {
struct ScriptedAnswer {
  enum Kind { ModalWindow, MessageBox, Path, ColorChoice, Confirm, Cancel } kind;
  std::string window;
  std::string control;
  std::function<void(Window&)> callback;
  std::string path;
  Color color = {};
  std::function<void(PrinterSetup&)> change = {};
};

struct State {
  std::function<void(const std::string&)> failureHook;
  std::deque<ScriptedAnswer> answers;
  std::vector<Harness::Message> log;
  Harness::FileDialogShown lastFileDialog;
  Color lastColorPickerStart;
  std::optional<Harness::Version> version;
};

State& S() {
  static State state;
  return state;
}

std::string Describe(const ScriptedAnswer& answer) {
  switch (answer.kind) {
    case ScriptedAnswer::ModalWindow: return "an answer for window " + answer.window;
    case ScriptedAnswer::MessageBox: return "a message box acknowledgement";
    case ScriptedAnswer::Path: return "the path " + answer.path;
    case ScriptedAnswer::ColorChoice: return "a colour";
    case ScriptedAnswer::Confirm: return "a dialog confirmation";
    case ScriptedAnswer::Cancel: return "a dialog cancel";
  }
  return "";
}

ScriptedAnswer Take(const std::string& shown, std::initializer_list<ScriptedAnswer::Kind> kinds) {
  auto& answers = S().answers;
  if (answers.empty()) Harness::Fail(shown + " was shown with no scripted answer");
  ScriptedAnswer answer = std::move(answers.front());
  answers.pop_front();
  for (auto kind : kinds)
    if (answer.kind == kind) return answer;
  Harness::Fail(shown + " was shown, but the next scripted answer is " + Describe(answer));
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

QString TextOfKey(int key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Backspace: return "\b";
    default: break;
  }
  if (key >= 0x20 && key < 0x7f) {
    const QString text{QChar(key)};
    return modifiers & Qt::ShiftModifier ? text : text.toLower();
  }
  return {};
}
}  // namespace

// Destroys every window at once, without their events (friend of Window).
std::size_t HarnessDestroyWindows() {
  std::size_t count = 0;
  for (Window* window : Window::All()) {
    window->closed_ = true;
    window->Unregister();
    for (auto& control : window->controls_) control->WindowClosing();
    delete window;
    ++count;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return count;
}

namespace Harness {

void SetFailureHook(std::function<void(const std::string&)> hook) { S().failureHook = std::move(hook); }
bool Active() { return static_cast<bool>(S().failureHook); }

void Fail(const std::string& description) {
  if (S().failureHook) S().failureHook(description);
  throw HarnessFailure(description);
}

void PressButton(const std::string& window, const std::string& control) {
  S().answers.push_back({ScriptedAnswer::ModalWindow, window, control, nullptr, ""});
}
void Answer(const std::string& window, std::function<void(Window&)> answer) {
  S().answers.push_back({ScriptedAnswer::ModalWindow, window, "", std::move(answer), ""});
}
void AcknowledgeMsgBox() { S().answers.push_back({ScriptedAnswer::MessageBox, "", "", nullptr, ""}); }
void ChoosePath(const std::string& absolutePath) {
  S().answers.push_back({ScriptedAnswer::Path, "", "", nullptr, absolutePath});
}
void ChooseColor(Color color) {
  S().answers.push_back({ScriptedAnswer::ColorChoice, "", "", nullptr, "", color});
}
void ConfirmDialog(std::function<void(PrinterSetup&)> change) {
  S().answers.push_back({ScriptedAnswer::Confirm, "", "", nullptr, "", {}, std::move(change)});
}
void CancelDialog() { S().answers.push_back({ScriptedAnswer::Cancel, "", "", nullptr, ""}); }
std::size_t PendingAnswers() { return S().answers.size(); }

const std::vector<Message>& Messages() { return S().log; }
// Only tests read the log; the running program keeps none.
void Log(const std::string& kind, const std::string& text) {
  if (Active()) S().log.push_back({kind, text});
}
const FileDialogShown& LastFileDialog() { return S().lastFileDialog; }
Color LastColorPickerStart() { return S().lastColorPickerStart; }

void SetVersion(const Version& version) { S().version = version; }
std::optional<Version> VersionOverride() { return S().version; }

bool FireTimer(Window& window, const std::string& timerName) {
  auto* timer = window.ControlOf<Timer>(timerName);
  if (!timer) Fail("window " + window.Name() + " has no timer " + timerName);
  if (!timer->Running()) return false;
  timer->Fire();
  return true;
}

// ---------------------------------------------------------------- modal interactions

void ModalWindowShown(Window& window) {
  const std::string name = window.Name();
  Log("Window", name);
  QPointer<QWidget> content(window.Content());
  // Answers run until the window hides or closes itself, as the user's presses would.
  while (content && !window.IsClosed() && window.Visible()) {
    ScriptedAnswer answer = Take("modal window " + name, {ScriptedAnswer::ModalWindow});
    if (answer.window != name) Fail("modal window " + name + " was shown, but the next answer is for " + answer.window);
    if (answer.callback) {
      answer.callback(window);
      continue;
    }
    ::Control* control = window.Control(answer.control);
    if (!control) Fail("modal window " + name + " has no control " + answer.control);
    if (!control->Press()) Fail("control " + answer.control + " of " + name + " cannot be pressed");
  }
}

void MessageBoxShown(const std::string& text) {
  Log("MsgBox", text);
  Take("message box \"" + text + "\"", {ScriptedAnswer::MessageBox});
}

std::optional<std::string> FileDialogAnswer(const FileDialogShown& dialog) {
  S().lastFileDialog = dialog;
  Log(dialog.Kind, dialog.Prompt);
  ScriptedAnswer answer = Take(dialog.Kind + " \"" + dialog.Title + "\"", {ScriptedAnswer::Path, ScriptedAnswer::Cancel});
  if (answer.kind == ScriptedAnswer::Cancel) return std::nullopt;
  return answer.path;
}

std::optional<Color> ColorPickerAnswer(const std::string& prompt, Color start) {
  S().lastColorPickerStart = start;
  Log("SelectColor", prompt);
  ScriptedAnswer answer =
      Take("colour picker \"" + prompt + "\"", {ScriptedAnswer::ColorChoice, ScriptedAnswer::Cancel});
  if (answer.kind == ScriptedAnswer::Cancel) return std::nullopt;
  return answer.color;
}

bool PrintDialogAnswer(const std::string& kind, PrinterSetup& setup) {
  Log(kind, "");
  ScriptedAnswer answer = Take(kind, {ScriptedAnswer::Confirm, ScriptedAnswer::Cancel});
  if (answer.kind == ScriptedAnswer::Cancel) return false;
  if (answer.change) answer.change(setup);
  return true;
}

// ---------------------------------------------------------------- user input

bool Click(Control& control) {
  QWidget* widget = control.Widget();
  if (!widget) return false;
  // Near the left edge, where a check box has its box and a button its face.
  return Click(control, std::min(widget->width() / 2, 8), widget->height() / 2);
}

bool Click(Control& control, int x, int y) {
  QWidget* widget = control.Widget();
  if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
  QWidget* target = widget->childAt(x, y);
  if (!target) target = widget;
  const QPointF local = target->mapFrom(widget, QPointF(x, y));
  const QPointF global = widget->mapToGlobal(QPointF(x, y));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  return true;
}

bool ClickHeading(Listbox& list, int column) {
  auto* table = qobject_cast<QTableWidget*>(list.Widget());
  QHeaderView* header = table->horizontalHeader();
  if (header->isHidden() || column < 0 || column >= table->columnCount()) return false;
  const QPoint inHeader(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  const QPoint inList = header->viewport()->mapTo(table, inHeader);
  return Click(list, inList.x(), inList.y());
}

bool ClickRow(Listbox& list, int row) {
  auto* table = qobject_cast<QTableWidget*>(list.Widget());
  if (row < 0 || row >= table->rowCount()) return false;
  const QRect cell = table->visualRect(table->model()->index(row, 0));
  const QPoint inList = table->viewport()->mapTo(table, cell.center());
  return Click(list, inList.x(), inList.y());
}

bool ClickTab(TabPanel& panel, int tab) {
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
    const int key = ch.unicode() < 0x80 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
    SendKey(field.Widget(), key, Qt::NoModifier, QString(ch));
  }
}

void PressKey(Window& window, const std::string& key) {
  const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
  if (sequence.isEmpty()) Fail("unknown key " + key);
  const QKeyCombination combination = sequence[0];
  QWidget* frame = window.Content()->window();
  QApplication::setActiveWindow(frame);
  QWidget* target = frame->focusWidget() ? frame->focusWidget() : frame;
  SendKey(target, combination.key(), combination.keyboardModifiers(),
          TextOfKey(combination.key(), combination.keyboardModifiers()));
}

void CloseBox(Window& window) { window.Content()->window()->close(); }

bool ChooseMenuItem(Window& window, const std::string& item) { return window.ChooseMenuItem(item); }

std::size_t Reset() {
  const std::size_t unused = S().answers.size();
  HarnessDestroyWindows();
  S().answers.clear();
  S().log.clear();
  S().lastFileDialog = {};
  S().lastColorPickerStart = {};
  S().version.reset();
  ResetBeepCount();
  QApplication::setActiveWindow(nullptr);
  return unused;
}

}  // namespace Harness
