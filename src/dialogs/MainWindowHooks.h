#pragma once
// MainWindow: what the windows below the main window ask of it. The main window stands above them (it opens them),
// so they do not include it; the program installs these hooks as it starts (InstallWindowHooks, core/Startup.h).
// With none installed there is no main window to place from, to give New Data back to or to run New Data.
#include <functional>

class Window;

namespace MainWindow {

struct Hooks {
  // The main window when it is open, shown or hidden; never builds one.
  std::function<Window*()> Existing;
  // A data window was asked to close: the main window offers New Data again.
  std::function<void()> OfferNewData;
  // New Data from a menu: asks about unsaved data, then starts new data; builds the main window if it was closed.
  std::function<void()> NewFileSet;
  // The preferences window, shown modally.
  std::function<void()> ShowPreferences;
};
void Install(Hooks hooks);

// The installed hooks' operations; each does nothing (Existing: null) when none is installed.
Window* Existing();
void OfferNewData();
void NewFileSet();
void ShowPreferences();

}  // namespace MainWindow
