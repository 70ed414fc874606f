/*
 * Holds the menu bar's table of items and answers questions from it: the items in order, a
 * command's object name, whether an enabling rule holds now, and the handlers that windows add.
 * Each handler's lambda reaches its window only through hooks installed in a registry, so a
 * command whose hook is empty does nothing. The table is checked as it is compiled, so that each
 * MenuCommand has exactly one item.
 */
#include "dialogs/DocumentMenuItems.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "dialogs/InstalledHooks.h"
#include "dialogs/MainWindowHooks.h"
#include "dialogs/aboutWindow.h"
#include "model/DMdl.h"
#include "ui/window/Window.h"

namespace DocumentCommands {
namespace {
using enum MenuCommand;
using enum Menu;
using enum Enabling;

// Items with no run get no handler from AddDocumentMenuHandlers: the separators, Quit, Undo and
// the clipboard commands.
constexpr BarItem kBar[] = {
    // New Data belongs to the main window even when it has been closed: it builds one to run it.
    {.menu = File, .name = "NewFile", .caption = "新規データ作成", .shortcut = "Cmd+N",
     .command = NewFile, .enabling = Always, .run = [] { MainWindow::NewFileSet(); }},
    {.menu = File, .name = "OpenFile", .caption = "開く...", .shortcut = "Cmd+O",
     .command = OpenFile, .enabling = Always, .run = [] { InstalledHooks::Call(&Hooks::OpenFile); }},
    {.menu = File, .name = "SaveFile", .caption = "保存...",
     .command = Save, .enabling = UnsavedData, .run = [] { InstalledHooks::Call(&Hooks::Save, false, true); }},
    {.menu = File, .name = "FileSaveAs", .caption = "別名で保存...",
     .command = SaveAs, .enabling = DocumentFile, .run = [] { InstalledHooks::Call(&Hooks::Save, true, true); }},
    {.menu = File, .name = "SaveOnlySchd", .caption = "スケジュールのみ保存...",
     .command = SaveScheduleOnly, .enabling = MeasuredData,
     .run = [] { InstalledHooks::Call(&Hooks::Save, true, false); }},
    {.menu = File, .name = "UntitledMenu6", .caption = "-"},
    {.menu = File, .name = "SaveGraph", .caption = "グラフ保存...",
     .command = SaveGraph, .enabling = GraphOpen, .run = [] { InstalledHooks::Call(&Hooks::SaveGraph); }},
    {.menu = File, .name = "UntitledMenu5", .caption = "-"},
    {.menu = File, .name = "PageSetupMenuItem", .caption = "ページ設定...",
     .command = PageSetup, .enabling = GraphOpen, .run = [] { InstalledHooks::Call(&Hooks::PageSetup); }},
    {.menu = File, .name = "PrintMenuItem", .caption = "印刷...", .shortcut = "Cmd+P",
     .command = Print, .enabling = GraphOpen, .run = [] { InstalledHooks::Call(&Hooks::Print); }},
    {.menu = File, .name = "UntitledMenu4", .caption = "-"},
    // Quit is the application object's.
    {.menu = File, .name = "FileQuit", .caption = "終　了", .shortcut = "Cmd+Q", .autoEnable = true, .command = Quit},
    // The edit commands that no window handles act on the focused field.
    {.menu = Edit, .name = "EditUndo", .caption = "取り消し", .shortcut = "Cmd+Z", .command = Undo},
    {.menu = Edit, .name = "UntitledMenu2", .caption = "-"},
    {.menu = Edit, .name = "EditCut", .caption = "カット", .shortcut = "Cmd+X", .command = Cut, .enabling = Always},
    {.menu = Edit, .name = "EditCopy", .caption = "コピー", .shortcut = "Cmd+C", .command = Copy, .enabling = Always},
    {.menu = Edit, .name = "EditPaste", .caption = "ペースト", .shortcut = "Cmd+V",
     .command = Paste, .enabling = Always},
    {.menu = Edit, .name = "EditClear", .caption = "クリア", .command = Clear, .enabling = Always},
    {.menu = Edit, .name = "UntitledMenu1", .caption = "-"},
    {.menu = Edit, .name = "PrefSet", .caption = "環境設定...",
     .command = Preferences, .enabling = Always, .run = [] { MainWindow::ShowPreferences(); }},
    {.menu = Edit, .name = "AppleDovix", .caption = "Dovix2について...",
     .command = About, .enabling = Always, .run = [] { aboutWindow::ImplicitInstance()->ShowModal(); }},
};

// Every command has one item, and so one name.
constexpr bool EachCommandOnce() {
  // Counts, for each command, the items that name it; a separator's empty command never equals
  // one. A command added to the list without a row gives 0, and a duplicated row gives 2; either
  // fails the static_assert.
  for (int c = 0; c < kMenuCommandCount; ++c) {
    int items = 0;
    for (const BarItem& item : kBar) items += item.command == MenuCommand(c) ? 1 : 0;
    if (items != 1) return false;
  }
  return true;
}
static_assert(EachCommandOnce(), "each command has one item of the bar");

// Unreachable for a listed command, since the static_assert proves each has one item; the throw
// only answers a value outside the enum.
const BarItem& ItemOf(MenuCommand command) {
  for (const BarItem& item : kBar)
    if (item.command == command) return item;
  throw std::logic_error("a command with no item of the bar");
}
}  // namespace

std::span<const BarItem> BarItems() { return kBar; }

const char* NameOf(MenuCommand command) { return ItemOf(command).name; }

// The rules on the data need an open data window first. With dataWindowOpen false, UnsavedData,
// MeasuredData and DocumentFile are false whatever the model says. GraphOpen ignores that flag and
// needs both the model's flag and a graph window that the hook reports. With no hook installed,
// the call gives false, so the graph items stay disabled.
bool Enabled(Enabling enabling, bool dataWindowOpen) {
  switch (enabling) {
    case Untouched:
      return false;
    case Always:
      return true;
    case UnsavedData:
      return dataWindowOpen && DMdl::DataHasChange;
    case MeasuredData:
      return dataWindowOpen && DMdl::MsrDataNum != 0;
    case DocumentFile:
      return dataWindowOpen && DMdl::FileHasOpen;
    case GraphOpen:
      return DMdl::GraphHasOpn && InstalledHooks::Call(&Hooks::GraphExists);
  }
  // Reached only for a value outside the listed enablings.
  return false;
}

void Install(Hooks hooks) { InstalledHooks::Install(std::move(hooks)); }

}  // namespace DocumentCommands

namespace {
void Add(Window& window, const DocumentCommands::BarItem& item) {
  // AddDocumentMenuHandler reaches this for Quit, Undo or a clipboard command, whose items carry
  // no run, and throws std::logic_error.
  if (!item.run) throw std::logic_error(std::string(item.name) + " is not a document command");
  window.AddMenuHandler(item.name, [run = item.run] {
    run();
    return false;
  });
}
}  // namespace

void AddDocumentMenuHandlers(Window& window) {
  for (const DocumentCommands::BarItem& item : DocumentCommands::BarItems())
    if (item.run) Add(window, item);
}

void AddDocumentMenuHandler(Window& window, MenuCommand command) {
  // By the compile-time check this matches at most one item, so the handler is added once.
  for (const DocumentCommands::BarItem& item : DocumentCommands::BarItems())
    if (item.command == command) Add(window, item);
}
