#include "dialogs/DocumentMenuItems.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "dialogs/DovixMainMenu.h"
#include "dialogs/InstalledHooks.h"
#include "dialogs/MainWindowHooks.h"
#include "dialogs/aboutWindow.h"
#include "model/DMdl.h"
#include "ui/Window.h"

namespace DocumentCommands {

void Install(Hooks hooks) { InstalledHooks::Install(std::move(hooks)); }

namespace {
const std::map<std::string, std::function<void()>>& Commands() {
  static const std::map<std::string, std::function<void()>> commands = {
      // New Data belongs to the main window even when it has been closed: it builds one to run it.
      {"NewFile", [] { MainWindow::NewFileSet(); }},
      {"OpenFile", [] { InstalledHooks::Call(&Hooks::OpenFile); }},
      {"SaveFile", [] { InstalledHooks::Call(&Hooks::Save, false, true); }},
      {"FileSaveAs", [] { InstalledHooks::Call(&Hooks::Save, true, true); }},
      {"SaveOnlySchd", [] { InstalledHooks::Call(&Hooks::Save, true, false); }},
      {"SaveGraph", [] { InstalledHooks::Call(&Hooks::SaveGraph); }},
      {"PageSetupMenuItem", [] { InstalledHooks::Call(&Hooks::PageSetup); }},
      {"PrintMenuItem", [] { InstalledHooks::Call(&Hooks::Print); }},
      {"PrefSet", [] { MainWindow::ShowPreferences(); }},
      {"AppleDovix", [] { aboutWindow::ImplicitInstance()->ShowModal(); }},
  };
  return commands;
}
}  // namespace
}  // namespace DocumentCommands

void EnableDocumentMenuItems(DovixMainMenu& bar, bool dataWindowOpen) {
  for (const char* always : {"NewFile", "OpenFile", "AppleDovix", "PrefSet", "EditCopy", "EditCut", "EditPaste",
                             "EditClear"})
    bar.Enable(always);
  bar.Enable("SaveFile", dataWindowOpen && DMdl::DataHasChange);
  bar.Enable("SaveOnlySchd", dataWindowOpen && DMdl::MsrDataNum != 0);
  bar.Enable("FileSaveAs", dataWindowOpen && DMdl::FileHasOpen);
  const bool graph = DMdl::GraphHasOpn && InstalledHooks::Call(&DocumentCommands::Hooks::GraphExists);
  for (const char* graphItem : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"}) bar.Enable(graphItem, graph);
}

namespace {
void Add(Window& window, const std::string& item) {
  const auto& commands = DocumentCommands::Commands();
  auto found = commands.find(item);
  if (found == commands.end()) throw std::logic_error(item + " is not a document command");
  const std::function<void()>& command = found->second;
  window.AddMenuHandler(item, [&command] {
    command();
    return false;
  });
}
}  // namespace

void AddDocumentMenuHandlers(Window& window) {
  for (const auto& [item, command] : DocumentCommands::Commands()) Add(window, item);
}

void AddDocumentMenuHandlers(Window& window, std::initializer_list<const char*> items) {
  for (const char* item : items) Add(window, item);
}
