#include "dialogs/DocumentMenuItems.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "dialogs/DovixMainMenu.h"
#include "dialogs/MainWindowHooks.h"
#include "dialogs/aboutWindow.h"
#include "model/DMdl.h"
#include "ui/Window.h"

namespace DocumentCommands {
namespace {
DataWindowActions& InstalledData() {
  static DataWindowActions actions;
  return actions;
}
GraphActions& InstalledGraph() {
  static GraphActions actions;
  return actions;
}

void Run(const std::function<void()>& action) {
  if (action) action();
}
void Save(bool saveAs, bool withMeasured) {
  if (InstalledData().Save) InstalledData().Save(saveAs, withMeasured);
}
bool GraphExists() { return InstalledGraph().Exists && InstalledGraph().Exists(); }
}  // namespace

void SetDataWindowActions(DataWindowActions actions) { InstalledData() = std::move(actions); }
void SetGraphActions(GraphActions actions) { InstalledGraph() = std::move(actions); }

namespace {
const std::map<std::string, std::function<void()>>& Commands() {
  static const std::map<std::string, std::function<void()>> commands = {
      // New Data belongs to the main window even when it has been closed: it builds one to run it.
      {"NewFile", [] { MainWindow::NewFileSet(); }},
      {"OpenFile", [] { Run(InstalledData().OpenFile); }},
      {"SaveFile", [] { Save(false, true); }},
      {"FileSaveAs", [] { Save(true, true); }},
      {"SaveOnlySchd", [] { Save(true, false); }},
      {"SaveGraph", [] { Run(InstalledGraph().SaveGraph); }},
      {"PageSetupMenuItem", [] { Run(InstalledGraph().PageSetup); }},
      {"PrintMenuItem", [] { Run(InstalledGraph().Print); }},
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
  const bool graph = DMdl::GraphHasOpn && DocumentCommands::GraphExists();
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
