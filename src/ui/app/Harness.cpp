/*
 * Scripts the answers to modal interactions in tests. The public functions queue ScriptedAnswer
 * entries in a single static State, and ScriptWatcher, installed as the interaction watcher while
 * a failure hook is set, pops them in order through Take. Each interaction is logged, and file
 * dialogs and colour pickers record what they were shown. A missing or mismatched answer goes to
 * Fail, which reports through the hook and throws HarnessFailure.
 */
#include "ui/app/Harness.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <deque>

#include "ui/app/Beep.h"
#include "ui/controls/Timer.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/window/Control.h"
#include "ui/window/Window.h"

namespace {
// The kind decides which fields are read: window with control or callback for modal windows, path
// for file dialogs, color for pickers, change for confirmed print dialogs, and whileShown for
// message boxes.
struct ScriptedAnswer {
  enum Kind { ModalWindow, MessageBox, Path, ColorChoice, Confirm, Cancel } kind;
  std::string window;
  std::string control;
  std::function<void(Window&)> callback;
  std::string path;
  Color color = {};
  std::function<void(PrinterSetup&)> change = {};
  std::function<void()> whileShown = {};
};

// Everything the harness keeps between calls; S creates it on first use.
struct State {
  std::function<void(const std::string&)> failureHook;
  std::deque<ScriptedAnswer> answers;
  std::vector<Harness::Message> log;
  Harness::FileDialogShown lastFileDialog;
  Color lastColorPickerStart;
};

State& S() {
  static State state;
  return state;
}

// Names an answer in the failure message when it does not fit the interaction shown.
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

// The front answer is popped whatever its kind, so a mismatch is consumed as it fails; kinds lists
// the kinds the caller accepts.
ScriptedAnswer Take(const std::string& shown, std::initializer_list<ScriptedAnswer::Kind> kinds) {
  // The answer meets the windows as a person would, with no state held back from them (Window::Holding).
  for (Window* window : Window::All()) window->ApplyHeldEnabled();
  auto& answers = S().answers;
  // Fail never returns, so an empty queue never reaches the pop below.
  if (answers.empty()) Harness::Fail(shown + " was shown with no scripted answer");
  ScriptedAnswer answer = std::move(answers.front());
  answers.pop_front();
  for (auto kind : kinds)
    if (answer.kind == kind) return answer;
  Harness::Fail(shown + " was shown, but the next scripted answer is " + Describe(answer));
}

// The layer's interaction watcher while the harness is active: each modal interaction is logged and takes the
// next scripted answer.
class ScriptWatcher final : public Interaction::Watcher {
 public:
  // Answers run until the window hides or closes itself, as the user's presses would.
  void ModalWindowShown(Window& window) override {
    const std::string name = window.Name();
    Harness::Log("Window", name);
    // A guarded pointer, so the loop stops if an answer destroys the window's content widget.
    QPointer<QWidget> content(window.Content());
    // Answers keep being taken while the window is open and visible, and each must name this
    // window.
    while (content && !window.IsClosed() && window.Visible()) {
      ScriptedAnswer answer = Take("modal window " + name, {ScriptedAnswer::ModalWindow});
      if (answer.window != name)
        Harness::Fail("modal window " + name + " was shown, but the next answer is for " + answer.window);
      if (answer.callback) {
        answer.callback(window);
        // A callback answer replaces the press; the loop then checks the window again.
        continue;
      }
      ::Control* control = window.FindControl(answer.control);
      if (!control) Harness::Fail("modal window " + name + " has no control " + answer.control);
      if (!control->Press()) Harness::Fail("control " + answer.control + " of " + name + " cannot be pressed");
    }
  }

  void MessageNoted(const std::string& kind, const std::string& text) override { Harness::Log(kind, text); }

  void MessageBoxShown(const std::string& text) override {
    Harness::Log("MsgBox", text);
    const ScriptedAnswer answer = Take("message box \"" + text + "\"", {ScriptedAnswer::MessageBox});
    // whileShown runs after the answer is taken, as whatever happens while the box is up.
    if (answer.whileShown) answer.whileShown();
  }

  std::optional<std::string> FileDialogShown(const Interaction::FileDialog& dialog) override {
    // Recorded before Take, so LastFileDialog describes the dialog even when the test fails on it.
    S().lastFileDialog = dialog;
    Harness::Log(dialog.Kind, dialog.Prompt);
    ScriptedAnswer answer =
        Take(dialog.Kind + " \"" + dialog.Title + "\"", {ScriptedAnswer::Path, ScriptedAnswer::Cancel});
    // A cancel answer gives nullopt, as a user closing the dialog would.
    if (answer.kind == ScriptedAnswer::Cancel) return std::nullopt;
    return answer.path;
  }

  std::optional<Color> ColorPickerShown(const std::string& prompt, Color start) override {
    S().lastColorPickerStart = start;
    Harness::Log("SelectColor", prompt);
    ScriptedAnswer answer =
        Take("colour picker \"" + prompt + "\"", {ScriptedAnswer::ColorChoice, ScriptedAnswer::Cancel});
    if (answer.kind == ScriptedAnswer::Cancel) return std::nullopt;
    return answer.color;
  }

  bool PrintDialogShown(const std::string& kind, PrinterSetup& setup) override {
    Harness::Log(kind, "");
    ScriptedAnswer answer = Take(kind, {ScriptedAnswer::Confirm, ScriptedAnswer::Cancel});
    if (answer.kind == ScriptedAnswer::Cancel) return false;
    // change edits the caller's setup in place; the printer dialog then opens its job with it.
    if (answer.change) answer.change(setup);
    return true;
  }
};

// One watcher for the whole run, so the pointer handed to Interaction::Install stays valid.
ScriptWatcher& TheWatcher() {
  static ScriptWatcher watcher;
  return watcher;
}

}  // namespace

namespace Harness {

void SetFailureHook(std::function<void(const std::string&)> hook) {
  S().failureHook = std::move(hook);
  // Setting a hook installs the watcher and clearing it removes the watcher, so Active and the
  // installed watcher go together.
  Interaction::Install(Active() ? &TheWatcher() : nullptr);
}
bool Active() { return static_cast<bool>(S().failureHook); }

void Fail(const std::string& description) {
  // Reporting comes before the throw, so the hook hears of the failure even when the exception is
  // caught on its way up.
  if (S().failureHook) S().failureHook(description);
  throw HarnessFailure(description);
}

void PressButton(const std::string& window, const std::string& control) {
  // The braces fill kind, window, control, callback and path in order; the remaining fields keep
  // their defaults.
  S().answers.push_back({ScriptedAnswer::ModalWindow, window, control, nullptr, ""});
}
void Answer(const std::string& window, std::function<void(Window&)> answer) {
  S().answers.push_back({ScriptedAnswer::ModalWindow, window, "", std::move(answer), ""});
}
void AcknowledgeMsgBox(std::function<void()> whileShown) {
  S().answers.push_back({ScriptedAnswer::MessageBox, "", "", nullptr, "", {}, {}, std::move(whileShown)});
}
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

void SetVersion(const Version& version) { Application::OverrideVersion(version); }
std::optional<Version> VersionOverride() { return Application::VersionOverride(); }

bool FireTimer(Window& window, const std::string& timerName) {
  auto* timer = window.ControlOf<Timer>(timerName);
  if (!timer) Fail("window " + window.Name() + " has no timer " + timerName);
  // Only a running timer fires; the false return tells the test it had stopped.
  if (!timer->Running()) return false;
  timer->Fire();
  return true;
}

std::size_t Reset() {
  // Counted before the queue is cleared, so the caller can check that every answer was used.
  const std::size_t unused = S().answers.size();
  Window::DestroyAll();
  S().answers.clear();
  S().log.clear();
  S().lastFileDialog = {};
  S().lastColorPickerStart = {};
  Application::OverrideVersion(std::nullopt);
  ResetBeepCount();
  // Clears Qt's active window so the next test starts with none.
  QApplication::setActiveWindow(nullptr);
  return unused;
}

}  // namespace Harness
