/*
 * Keeps all harness state in one function-local State: a queue of scripted answers, the message
 * log, the last file dialog and colour picker start, and a version override. Tests push answers
 * with PressButton through CancelDialog. The layer's *Shown and *Answer functions pop them through
 * Take, which fails the test when the queue is empty or the front answer is of the wrong kind.
 * Fail calls the hook and then throws HarnessFailure, so no caller goes on past it. Reset destroys
 * the windows, empties the state and reports how many answers went unused.
 */
#include "ui/Harness.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <deque>

#include "ui/Beep.h"
#include "ui/Control.h"
#include "ui/PrinterSetup.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace {
// kind decides which fields count: window with control or callback for ModalWindow, path for Path,
// color for ColorChoice, and change for Confirm.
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

// Made on first use and shared by every function here.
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

// The front answer is removed before its kind is checked, so a mismatched answer is used up even
// though Fail throws. A message box met while ChoosePath("/a") is next fails with "... but the
// next scripted answer is the path /a". Both Fail calls throw, so the function never runs off its
// end.
ScriptedAnswer Take(const std::string& shown, std::initializer_list<ScriptedAnswer::Kind> kinds) {
  auto& answers = S().answers;
  if (answers.empty()) Harness::Fail(shown + " was shown with no scripted answer");
  ScriptedAnswer answer = std::move(answers.front());
  answers.pop_front();
  for (auto kind : kinds)
    if (answer.kind == kind) return answer;
  Harness::Fail(shown + " was shown, but the next scripted answer is " + Describe(answer));
}

}  // namespace

// Destroys every window at once, without their events (friend of Window).
std::size_t HarnessDestroyWindows() {
  std::size_t count = 0;
  // Each window is marked closed, unregistered, has its controls told WindowClosing and is then
  // deleted directly, so no close events run.
  for (Window* window : Window::All()) {
    window->closed_ = true;
    window->Unregister();
    for (auto& control : window->controls_) control->WindowClosing();
    delete window;
    ++count;
  }
  // Objects whose deletion was deferred go now, instead of on a later pass of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return count;
}

namespace Harness {

void SetFailureHook(std::function<void(const std::string&)> hook) { S().failureHook = std::move(hook); }
// Active exactly while a hook is set; SetFailureHook(nullptr) turns the harness off.
bool Active() { return static_cast<bool>(S().failureHook); }

void Fail(const std::string& description) {
  if (S().failureHook) S().failureHook(description);
  // The throw happens whether or not a hook is set.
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
  // Outside a test this is a no-op, so the log never grows.
  if (Active()) S().log.push_back({kind, text});
}
const FileDialogShown& LastFileDialog() { return S().lastFileDialog; }
Color LastColorPickerStart() { return S().lastColorPickerStart; }

void SetVersion(const Version& version) { S().version = version; }
std::optional<Version> VersionOverride() { return S().version; }

bool FireTimer(Window& window, const std::string& timerName) {
  auto* timer = window.ControlOf<Timer>(timerName);
  // A timer the window does not have fails the test; one that is stopped returns false without
  // firing.
  if (!timer) Fail("window " + window.Name() + " has no timer " + timerName);
  if (!timer->Running()) return false;
  timer->Fire();
  return true;
}

// ---------------------------------------------------------------- modal interactions

void ModalWindowShown(Window& window) {
  const std::string name = window.Name();
  Log("Window", name);
  // The QPointer becomes null if an answer deletes the content widget, which ends the loop without
  // touching a destroyed widget. The loop checks again after each answer, so a window that stays
  // visible takes the next answer too.
  QPointer<QWidget> content(window.Content());
  // Answers run until the window hides or closes itself, as the user's presses would.
  while (content && !window.IsClosed() && window.Visible()) {
    ScriptedAnswer answer = Take("modal window " + name, {ScriptedAnswer::ModalWindow});
    // The mismatched answer has already been taken off the queue by then.
    if (answer.window != name) Fail("modal window " + name + " was shown, but the next answer is for " + answer.window);
    if (answer.callback) {
      answer.callback(window);
      // A callback answer replaces the control press; the loop then checks the window again.
      continue;
    }
    ::Control* control = window.FindControl(answer.control);
    if (!control) Fail("modal window " + name + " has no control " + answer.control);
    // A control whose Press reports false fails the test, just as a missing control does.
    if (!control->Press()) Fail("control " + answer.control + " of " + name + " cannot be pressed");
  }
}

void MessageBoxShown(const std::string& text) {
  Log("MsgBox", text);
  // The answer is only consumed: an acknowledgement carries no data.
  Take("message box \"" + text + "\"", {ScriptedAnswer::MessageBox});
}

std::optional<std::string> FileDialogAnswer(const FileDialogShown& dialog) {
  // Stored before Take, so it can be inspected even when Take fails.
  S().lastFileDialog = dialog;
  Log(dialog.Kind, dialog.Prompt);
  ScriptedAnswer answer = Take(dialog.Kind + " \"" + dialog.Title + "\"", {ScriptedAnswer::Path, ScriptedAnswer::Cancel});
  if (answer.kind == ScriptedAnswer::Cancel) return std::nullopt;
  // The scripted path is returned as given, whether or not it exists.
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
  // change edits the setup before the confirmation is reported.
  if (answer.change) answer.change(setup);
  return true;
}


std::size_t Reset() {
  // Counted before the queue is cleared, because that is what Reset returns.
  const std::size_t unused = S().answers.size();
  HarnessDestroyWindows();
  S().answers.clear();
  S().log.clear();
  S().lastFileDialog = {};
  S().lastColorPickerStart = {};
  S().version.reset();
  ResetBeepCount();
  // Leaves the next test with no active window.
  QApplication::setActiveWindow(nullptr);
  return unused;
}

}  // namespace Harness
