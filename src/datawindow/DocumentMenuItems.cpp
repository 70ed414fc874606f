/*
 * Enables the shared menu bar's document commands and binds their handlers to a window. A
 * function-local static table maps each item name to its command, and each handler holds a
 * reference to its entry in that table, which lives until the program ends. The save commands act
 * on the data window that exists, and the graph commands act on the graph window that exists. When
 * that window is absent, the command does nothing. Enabling follows the DMdl flags and whether the
 * data window is open.
 */
#include "datawindow/DocumentMenuItems.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "datawindow/DataWindow.h"
#include "dialogs/DovixMainMenu.h"
#include "dialogs/MainWindowHooks.h"
#include "dialogs/aboutWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"

void EnableDocumentMenuItems(DovixMainMenu& bar, bool dataWindowOpen) {
  // These eight items are enabled whatever the state. SaveFile also needs a change, SaveOnlySchd
  // needs a nonzero MsrDataNum, and FileSaveAs needs a file already open.
  for (const char* always : {"NewFile", "OpenFile", "AppleDovix", "PrefSet", "EditCopy", "EditCut", "EditPaste",
                             "EditClear"})
    bar.Enable(always);
  bar.Enable("SaveFile", dataWindowOpen && DMdl::DataHasChange);
  bar.Enable("SaveOnlySchd", dataWindowOpen && DMdl::MsrDataNum != 0);
  bar.Enable("FileSaveAs", dataWindowOpen && DMdl::FileHasOpen);
  // The graph items need both the open flag and a graph window that really exists.
  const bool graph = DMdl::GraphHasOpn && GraphWindow::Existing() != nullptr;
  for (const char* graphItem : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"}) bar.Enable(graphItem, graph);
}

namespace {
// The action runs only when the window exists. Otherwise the menu command returns having done
// nothing.
void WithData(void (*act)(DataWindow&)) {
  if (DataWindow* data = DataWindow::Existing()) act(*data);
}
void WithGraph(void (*act)(GraphWindow&)) {
  if (GraphWindow* graph = GraphWindow::Existing()) act(*graph);
}

const std::map<std::string, std::function<void()>>& Commands() {
  // The table is built once, on the first call, and every later call returns that same map.
  static const std::map<std::string, std::function<void()>> commands = {
      // New Data belongs to the main window even when it has been closed: it builds one to run it.
      {"NewFile", [] { MainWindow::NewFileSet(); }},
      {"OpenFile", [] { DataWindow::FileOpen(); }},
      {"SaveFile", [] { WithData([](DataWindow& data) { data.SaveData(false, true); }); }},
      {"FileSaveAs", [] { WithData([](DataWindow& data) { data.SaveData(true, true); }); }},
      {"SaveOnlySchd", [] { WithData([](DataWindow& data) { data.SaveData(true, false); }); }},
      {"SaveGraph", [] { WithGraph([](GraphWindow& graph) { graph.GraphSave(); }); }},
      {"PageSetupMenuItem", [] { WithGraph([](GraphWindow& graph) { graph.PrinterSetUp(); }); }},
      {"PrintMenuItem", [] { WithGraph([](GraphWindow& graph) { graph.PrintData(); }); }},
      {"PrefSet", [] { MainWindow::ShowPreferences(); }},
      {"AppleDovix", [] { aboutWindow::ImplicitInstance()->ShowModal(); }},
  };
  return commands;
}

void Add(Window& window, const std::string& item) {
  auto found = Commands().find(item);
  // A name that is not in the table throws logic_error. A mistyped item therefore fails when the
  // handlers are added, not when the menu is chosen.
  if (found == Commands().end()) throw std::logic_error(item + " is not a document command");
  const std::function<void()>& command = found->second;
  // Capturing the entry by reference works because the table is static and outlives every window.
  window.AddMenuHandler(item, [&command] {
    command();
    return false;
  });
}
}  // namespace

void AddDocumentMenuHandlers(Window& window) {
  // Every command in the table is added, in the map's key order.
  for (const auto& [item, command] : Commands()) Add(window, item);
}

void AddDocumentMenuHandlers(Window& window, std::initializer_list<const char*> items) {
  // Only the named items are added, and each one must be in the table.
  for (const char* item : items) Add(window, item);
}
