#pragma once
// DocumentMenuItems: the commands of the program's one menu bar, each named once. One table (DocumentMenuItems.cpp)
// holds every item of the bar in order: its menu, object name, caption and shortcut, what it does and when the
// windows that decide on the document enable it. The bar (DovixMainMenu) is built from it, the windows add their
// handlers from it, and their enabling reads it; the code names a command by MenuCommand, never by its text.
//
// Like the bar the commands stand below every window, and reach the windows they act on through hooks that the
// program installs as it starts (InstallWindowHooks, core/Startup.h): New Data and the preferences are the main
// window's (MainWindowHooks.h), opening a schedule file and the saves the data window's, saving the graph, its page
// setup and printing the graph window's. The saves and the graph commands act on the windows that are open and never
// build one; Open Data may build a data window, which is what it is for. A command whose hook is empty does nothing.
#include <array>
#include <functional>
#include <optional>
#include <span>

class Window;

// The bar's commands, listed once: the enum and its count both come from this list, so that the table can be
// checked, as it is compiled, to name each of them once, wherever a new one is added.
#define DOVIX_MENU_COMMANDS(X) \
  X(NewFile)                   \
  X(OpenFile)                  \
  X(Save)                      \
  X(SaveAs)                    \
  X(SaveScheduleOnly)          \
  X(SaveGraph)                 \
  X(PageSetup)                 \
  X(Print)                     \
  X(Quit)                      \
  X(Undo)                      \
  X(Cut)                       \
  X(Copy)                      \
  X(Paste)                     \
  X(Clear)                     \
  X(Preferences)               \
  X(About)

#define DOVIX_MENU_COMMAND_ENUM(name) name,
enum class MenuCommand { DOVIX_MENU_COMMANDS(DOVIX_MENU_COMMAND_ENUM) };
#undef DOVIX_MENU_COMMAND_ENUM
#define DOVIX_MENU_COMMAND_COUNT(name) +1
inline constexpr int kMenuCommandCount = 0 DOVIX_MENU_COMMANDS(DOVIX_MENU_COMMAND_COUNT);
#undef DOVIX_MENU_COMMAND_COUNT

namespace DocumentCommands {

// The graph window's own commands, which it handles and enables.
inline constexpr std::array kGraphCommands{MenuCommand::SaveGraph, MenuCommand::PageSetup, MenuCommand::Print};
// The clipboard's, which the window layer carries out on the focused field.
inline constexpr std::array kClipboardCommands{MenuCommand::Cut, MenuCommand::Copy, MenuCommand::Paste,
                                               MenuCommand::Clear};

enum class Menu { File, Edit };

// When a window that decides on the document commands enables an item.
enum class Enabling {
  Untouched,     // as the bar has it: a separator; Quit (enabled everywhere by itself); Undo (never)
  Always,
  UnsavedData,   // with the data window open and its data changed since the last save
  MeasuredData,  // with the data window open and samples in the model
  DocumentFile,  // with the data window open on a document that has a file
  GraphOpen,     // with a graph window made and counting as open
};

// One item of the bar.
struct BarItem {
  Menu menu;
  // The object name, by which the windows and tools from outside find it.
  const char* name;
  // "-" for a separator.
  const char* caption;
  const char* shortcut = "";
  // Enabled in every window whatever the window decides.
  bool autoEnable = false;
  // None for a separator.
  std::optional<MenuCommand> command = std::nullopt;
  Enabling enabling = Enabling::Untouched;
  // The document command's handler; null where the application object or the window layer carries it out.
  void (*run)() = nullptr;
};

// The bar's items in order, File first, then Edit.
std::span<const BarItem> BarItems();
// The object name of a command's item.
const char* NameOf(MenuCommand command);
// Whether an item is enabled by its rule now; `dataWindowOpen` tells whether a data window is open.
bool Enabled(Enabling enabling, bool dataWindowOpen);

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

// Adds to `window` the handlers of the document commands: new, open, save, save as, save schedule only, save
// graph, page setup, print, preferences and about; or only that of `command`. Each returns false, so that a command
// goes on to the application object.
void AddDocumentMenuHandlers(Window& window);
void AddDocumentMenuHandler(Window& window, MenuCommand command);
