#pragma once
// Harness: drives the layer headless in tests. Every modal interaction (modal window, message box, folder, open
// and save dialogs, colour picker, page-setup and printer dialogs) takes the next scripted answer, in order; one
// without an answer fails the test through the failure hook and unwinds with HarnessFailure instead of waiting. It
// logs every message shown, fires timers, overrides the version fields. The user's input (clicks, typing, keys) is
// simulated by the tests' own library (tests/support/Input.h).
// The harness stands above the layer: it is the layer's interaction watcher (ui/window/Interaction.h) while a
// failure hook is installed (the test programs install one); the program never installs one, and no file of the
// layer includes this one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "ui/app/Application.h"
#include "ui/window/Interaction.h"

class Control;
class PrinterSetup;
class Window;

// Thrown when a test meets a modal interaction it did not script; the event boundary lets it pass silently.
class HarnessFailure : public Interaction::ReportedFailure {
 public:
  using Interaction::ReportedFailure::ReportedFailure;
};

namespace Harness {

void SetFailureHook(std::function<void(const std::string&)> hook);
bool Active();

// ---- scripted answers, consumed in order ----
// The next modal window, which must be of class `window`, is answered by pressing its control `control`.
void PressButton(const std::string& window, const std::string& control);
// The next modal window, which must be of class `window`, is handed to `answer` (which should hide or close it).
void Answer(const std::string& window, std::function<void(Window&)> answer);
// The next message box is acknowledged with OK, after `whileShown` (if any) ran while it was up, as another
// program could act then.
void AcknowledgeMsgBox(std::function<void()> whileShown = nullptr);
// The next folder, open or save dialog returns this path.
void ChoosePath(const std::string& absolutePath);
// The next colour picker returns this colour.
void ChooseColor(Color color);
// The next page-setup or printer dialog is confirmed, after `change` (if any) edited its setup as the user would.
void ConfirmDialog(std::function<void(PrinterSetup&)> change = nullptr);
// The next folder, open, save, colour, page-setup or printer dialog is cancelled.
void CancelDialog();
std::size_t PendingAnswers();

// ---- log ----
struct Message {
  // "MsgBox", "SelectFolderDialog", "OpenDialog", "SaveAsDialog", "SelectColor", "PageSetupDialog",
  // "OpenPrinterDialog", "Window", or what a dialog window logs
  std::string Kind;
  std::string Text;
};
const std::vector<Message>& Messages();
void Log(const std::string& kind, const std::string& text);

// The colour the last colour picker started on.
Color LastColorPickerStart();

// The settings of the last folder, open or save dialog shown.
using FileDialogShown = Interaction::FileDialog;
const FileDialogShown& LastFileDialog();

// ---- time and versions ----
// Fires a running timer of the window now; false (nothing fired) when it is not running.
bool FireTimer(Window& window, const std::string& timerName);
using Version = Application::VersionFields;
// Version fields for application objects made from now on; Reset drops it.
void SetVersion(const Version& version);
std::optional<Version> VersionOverride();

// Destroys every window without their events, drops scripts, the log, overrides and beeps.
// Returns how many scripted answers were left unused.
std::size_t Reset();

// Reports the failure through the hook and unwinds with HarnessFailure.
[[noreturn]] void Fail(const std::string& description);

}  // namespace Harness
