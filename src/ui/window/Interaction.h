#pragma once
// Interaction: where the layer's modal interactions meet a watcher installed from above. A modal window, a message
// box, the folder, open and save dialogs, the colour picker and the page-setup and printer dialogs each ask the
// installed watcher first: with one (the test harness) it is told what is shown and answers in the user's place,
// so nothing waits for a person; with none (the running program) each runs its own dialog or event loop.
// The layer knows only this face; the watcher includes the layer, never the reverse.
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Color.h"

class PrinterSetup;
class Window;

namespace Interaction {

// The settings of a folder, open or save dialog as it is shown.
struct FileDialog {
  std::string Kind, Title, Prompt, InitialDirectory, Filter;
  std::string SuggestedFileName = {};  // save dialog only
};

class Watcher {
 public:
  virtual ~Watcher() = default;
  // A modal window (any frame but Document) is shown; returns once it has hidden or closed.
  virtual void ModalWindowShown(Window& window) = 0;
  // A dialog window shows this message ("kind" is the window's name).
  virtual void MessageNoted(const std::string& kind, const std::string& text) = 0;
  // Returns once the message box is acknowledged.
  virtual void MessageBoxShown(const std::string& text) = 0;
  // The chosen path, or nothing for a cancel.
  virtual std::optional<std::string> FileDialogShown(const FileDialog& dialog) = 0;
  // The chosen colour, or nothing for a cancel.
  virtual std::optional<Color> ColorPickerShown(const std::string& prompt, Color start) = 0;
  // kind "PageSetupDialog" or "OpenPrinterDialog"; true when confirmed (setup then holds the user's changes).
  virtual bool PrintDialogShown(const std::string& kind, PrinterSetup& setup) = 0;
};

// Installs the watcher (null removes it); the layer does not own it.
void Install(Watcher* watcher);
// The installed watcher, or null.
Watcher* Installed();

// Thrown by a watcher that has already reported its failure (an interaction it has no answer for): the event
// boundary lets it unwind without a message.
class ReportedFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Interaction
