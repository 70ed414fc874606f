#pragma once
// Harness: drives the layer headless in tests. Every modal interaction (modal window, message box, folder, open
// and save dialogs, colour picker, page-setup and printer dialogs) takes the next scripted answer, in order; one without an answer fails the test through the
// failure hook and unwinds with HarnessFailure instead of waiting. It logs every message shown, fires timers,
// overrides the version fields. The user's input (clicks, typing, keys) is simulated by the tests' own library
// (tests/support/Input.h).
// The harness is active while a failure hook is installed (the test programs install one); the program never does.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Color.h"

class Control;
class PrinterSetup;
class Window;

// Thrown when a test meets a modal interaction it did not script; the event boundary lets it pass silently.
class HarnessFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Harness {

void SetFailureHook(std::function<void(const std::string&)> hook);
bool Active();

// ---- scripted answers, consumed in order ----
// The next modal window, which must be of class `window`, is answered by pressing its control `control`.
void PressButton(const std::string& window, const std::string& control);
// The next modal window, which must be of class `window`, is handed to `answer` (which should hide or close it).
void Answer(const std::string& window, std::function<void(Window&)> answer);
// The next message box is acknowledged with OK.
void AcknowledgeMsgBox();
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
struct FileDialogShown {
  std::string Kind, Title, Prompt, InitialDirectory, Filter;
  std::string SuggestedFileName = {};  // save dialog only
};
const FileDialogShown& LastFileDialog();

// ---- time and versions ----
// Fires a running timer of the window now; false (nothing fired) when it is not running.
bool FireTimer(Window& window, const std::string& timerName);
struct Version {
  int Major, Minor, Stage, Bug, NonRelease;
};
// Version fields for application objects made from now on (and the current one); Reset drops it.
void SetVersion(const Version& version);
std::optional<Version> VersionOverride();

// Destroys every window without their events, drops scripts, the log, overrides and beeps.
// Returns how many scripted answers were left unused.
std::size_t Reset();

// ---- called by the layer ----
void ModalWindowShown(Window& window);                 // runs answers until the window hides or closes
void MessageBoxShown(const std::string& text);          // logs and takes an acknowledgement
std::optional<std::string> FileDialogAnswer(const FileDialogShown& dialog);  // a path, or nullopt for cancel
std::optional<Color> ColorPickerAnswer(const std::string& prompt, Color start);  // a colour, or nullopt: cancel
// kind "PageSetupDialog" or "OpenPrinterDialog"; true when confirmed (setup then holds the user's changes).
bool PrintDialogAnswer(const std::string& kind, PrinterSetup& setup);
[[noreturn]] void Fail(const std::string& description);

}  // namespace Harness
