#pragma once
// DocumentMenuItems: the document commands of the shared menu bar and the enabling rules that the windows showing
// it share. Like the bar they stand below every window, and reach the windows they act on through hooks that the
// program installs as it starts (InstallWindowHooks, core/Startup.h): New Data and the preferences are the main
// window's (MainWindowHooks.h), opening a schedule file and the saves the data window's, saving the graph, its page
// setup and printing the graph window's. The saves and the graph commands act on the windows that are open and never
// build one; Open Data may build a data window, which is what it is for. A command whose hook is empty does nothing.
#include <functional>
#include <initializer_list>

class DovixMainMenu;
class Window;

namespace DocumentCommands {

struct Hooks {
  // The data window's: open a schedule file into it, and save the open window's lists (into a file asked for when
  // `saveAs` is set or the lists have none; the measured rows only with `withMeasured`).
  std::function<void()> OpenFile;
  std::function<void(bool saveAs, bool withMeasured)> Save;
  // The graph window's: whether one exists (shown or hidden), and its saving, page setup and printing.
  std::function<bool()> GraphExists;
  std::function<void()> SaveGraph;
  std::function<void()> PageSetup;
  std::function<void()> Print;
};
void Install(Hooks hooks);

}  // namespace DocumentCommands

void EnableDocumentMenuItems(DovixMainMenu& bar, bool dataWindowOpen);

// Adds to `window` the handlers of the document commands: new, open, save, save as, save schedule only, save
// graph, page setup, print, preferences and about; or only those named in `items`. Each returns false, so that a
// command goes on to the application object.
void AddDocumentMenuHandlers(Window& window);
void AddDocumentMenuHandlers(Window& window, std::initializer_list<const char*> items);
