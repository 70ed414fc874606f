/*
 * Tests for the menu bar that the main, data and graph windows share. They check its File and Edit
 * items with their captions and shortcuts, and which commands the main window enables for each mix
 * of data window, unsaved changes, open file, measured data and graph window. They also check that
 * enabling an item in the bar shows in every window's Qt action, and that keyboard shortcuts reach
 * New, Open, Print and Quit. The helpers turn a menu into rows compared as a whole, collect each
 * command's enabled state after the main window updates it, and find a window's QAction by item
 * name.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "core/App.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "shell/DovixMain.h"
#include "dialogs/DovixMainMenu.h"
#include "shell/ShellFixture.h"
#include "support/Input.h"

namespace {
// One menu item as the tests compare it: a separator has the text "-" and an empty shortcut.
struct ItemRow {
  std::string name, text, shortcut;
};

// Walks the items by index from 0 to Count()-1, so comparing the vectors also checks the order of
// the items.
std::vector<ItemRow> Rows(const MenuItem& menu) {
  std::vector<ItemRow> rows;
  for (int i = 0; i < menu.Count(); ++i) {
    const MenuItem& item = menu.Item(i);
    rows.push_back({item.Name(), item.Text(), item.KeyboardShortcut()});
  }
  return rows;
}

// Lets the row vectors be compared with EXPECT_EQ; PrintTo below makes gtest print a failing row
// as its three strings rather than as raw bytes.
bool operator==(const ItemRow& a, const ItemRow& b) {
  return a.name == b.name && a.text == b.text && a.shortcut == b.shortcut;
}
void PrintTo(const ItemRow& row, std::ostream* out) { *out << row.name << " " << row.text << " " << row.shortcut; }

// The enabled state of every command the main window decides on.
std::map<std::string, bool> EnabledInMain() {
  // Updates the items first, so the states read below follow the current DMdl flags and open
  // windows and not whatever set them last.
  DovixMain::ImplicitInstance()->UpdateMenuItems();
  std::map<std::string, bool> states;
  // Keyed by item name, so the caller visits the commands in name order.
  DovixMainMenu::ImplicitInstance()->ForEachCommand([&](MenuItem& item) { states[item.Name()] = item.Enabled(); });
  return states;
}

QAction* ActionIn(Window& window, const std::string& item) {
  // Searches the Qt top-level window holding the content for an action whose objectName is the
  // item name; the result is null when there is none.
  return window.Content()->window()->findChild<QAction*>(QString::fromStdString(item));
}

using MainMenuTest = ShellTest;
}  // namespace

TEST_F(MainMenuTest, TheBarHoldsFileAndEditWithTheirCaptionsAndShortcuts) {
  DovixMainMenu& bar = *DovixMainMenu::ImplicitInstance();
  ASSERT_EQ(bar.Count(), 2);
  EXPECT_EQ(bar.Item(0).Text(), "ファイル");
  EXPECT_EQ(bar.Item(1).Text(), "編集");
  EXPECT_EQ(Rows(bar.Item(0)), (std::vector<ItemRow>{{"NewFile", "新規データ作成", "Cmd+N"},
                                                      {"OpenFile", "開く...", "Cmd+O"},
                                                      {"SaveFile", "保存...", ""},
                                                      {"FileSaveAs", "別名で保存...", ""},
                                                      {"SaveOnlySchd", "スケジュールのみ保存...", ""},
                                                      {"UntitledMenu6", "-", ""},
                                                      {"SaveGraph", "グラフ保存...", ""},
                                                      {"UntitledMenu5", "-", ""},
                                                      {"PageSetupMenuItem", "ページ設定...", ""},
                                                      {"PrintMenuItem", "印刷...", "Cmd+P"},
                                                      {"UntitledMenu4", "-", ""},
                                                      {"FileQuit", "終　了", "Cmd+Q"}}));
  EXPECT_EQ(Rows(bar.Item(1)), (std::vector<ItemRow>{{"EditUndo", "取り消し", "Cmd+Z"},
                                                      {"UntitledMenu2", "-", ""},
                                                      {"EditCut", "カット", "Cmd+X"},
                                                      {"EditCopy", "コピー", "Cmd+C"},
                                                      {"EditPaste", "ペースト", "Cmd+V"},
                                                      {"EditClear", "クリア", ""},
                                                      {"UntitledMenu1", "-", ""},
                                                      {"PrefSet", "環境設定...", ""},
                                                      {"AppleDovix", "Dovix2について...", ""}}));
  // Only FileQuit enables itself; every other command depends on a window's UpdateMenuItems.
  bar.ForEachCommand([](MenuItem& item) { EXPECT_EQ(item.AutoEnable(), item.Name() == "FileQuit") << item.Name(); });
}

TEST_F(MainMenuTest, TheMainWindowEnablesItemsByTheDocumentState) {
  DovixMain::ImplicitInstance();
  // Enabled in every state below; each state's alsoEnabled list is added to these.
  const std::vector<std::string> always = {"NewFile",  "OpenFile",  "FileQuit",  "EditCut", "EditCopy",
                                           "EditPaste", "EditClear", "PrefSet", "AppleDovix"};
  struct State {
    const char* what;
    bool dataWindow, changed, fileOpen, measured, graph;
    std::vector<std::string> alsoEnabled;
  };
  // In "flags left over without a data window" the flags alone enable no save command, and the
  // graph commands follow the graph window whether or not a data window is open.
  const std::vector<State> states = {
      {"at start", false, false, false, false, false, {}},
      {"unsaved data", true, true, false, false, false, {"SaveFile"}},
      {"measured data, never saved", true, false, false, true, false, {"SaveOnlySchd"}},
      {"a file open", true, false, true, false, false, {"FileSaveAs"}},
      {"everything", true, true, true, true, true,
       {"SaveFile", "FileSaveAs", "SaveOnlySchd", "SaveGraph", "PageSetupMenuItem", "PrintMenuItem"}},
      {"flags left over without a data window", false, true, true, true, false, {}},
      {"graph window open only", false, false, false, false, true,
       {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"}},
  };
  for (const State& s : states) {
    // ImplicitInstance builds the window when none exists; the loop closes both at its end, so
    // each state starts with neither open.
    if (s.dataWindow) DataWindow::ImplicitInstance();
    if (s.graph) GraphWindow::ImplicitInstance();
    DMdl::DataHasChange = s.changed;
    DMdl::FileHasOpen = s.fileOpen;
    DMdl::MsrDataNum = s.measured ? 1 : 0;
    std::vector<std::string> expected = always;
    expected.insert(expected.end(), s.alsoEnabled.begin(), s.alsoEnabled.end());
    // Every command is checked both ways: one missing from the expected list must be disabled, not
    // just left unchecked.
    for (const auto& [item, enabled] : EnabledInMain()) {
      const bool wanted = std::find(expected.begin(), expected.end(), item) != expected.end();
      EXPECT_EQ(enabled, wanted) << s.what << ": " << item;
    }
    DMdl::DataHasChange = false;  // so that the data window closes without a question
    // Closing both windows here keeps one state's windows from enabling items in the next.
    if (auto* data = DataWindow::Existing()) data->Close();
    if (auto* graph = GraphWindow::Existing()) graph->Close();
  }
}

TEST_F(MainMenuTest, OneBarIsSharedByTheWindowsThatShowIt) {
  DovixMain* main = DovixMain::ImplicitInstance();
  DataWindow* data = DataWindow::ImplicitInstance();
  GraphWindow* graph = GraphWindow::ImplicitInstance();
  for (Window* w : std::initializer_list<Window*>{main, data, graph})
    EXPECT_EQ(w->MenuBar(), DovixMainMenu::ImplicitInstance()) << w->Name();
  // Set on the single shared bar, so every window's action named SaveFile should change with it.
  DovixMainMenu::ImplicitInstance()->Named("SaveFile").SetEnabled(true);
  for (Window* w : std::initializer_list<Window*>{main, data, graph}) {
    ASSERT_NE(ActionIn(*w, "SaveFile"), nullptr);
    EXPECT_TRUE(ActionIn(*w, "SaveFile")->isEnabled()) << w->Name();
  }
  // The graph window enables only what it offers.
  graph->UpdateMenuItems();
  // Because the bar is shared, the graph window's update also turns SaveFile off in the main and
  // data windows.
  for (Window* w : std::initializer_list<Window*>{main, data, graph}) {
    EXPECT_FALSE(ActionIn(*w, "SaveFile")->isEnabled()) << w->Name();
    EXPECT_TRUE(ActionIn(*w, "PrintMenuItem")->isEnabled()) << w->Name();
  }
}

TEST_F(MainMenuTest, ShortcutsReachTheCommands) {
  // An application object, so that Cmd+Q has something to quit and HasQuit can report it.
  App app;
  DovixMain* main = DovixMain::ImplicitInstance();

  Harness::PressKey(*main, "Ctrl+N");  // New Data without unsaved data asks nothing
  EXPECT_NE(DataWindow::Existing(), nullptr);
  EXPECT_EQ(DMdl::SchFileName, "名称未設定");

  // Queued before the shortcut so the open dialog it shows is cancelled; the dialog's title is
  // still recorded.
  Harness::CancelDialog();
  Harness::PressKey(*main, "Ctrl+O");
  EXPECT_EQ(Harness::LastFileDialog().Title, "スケジュール・ファイル読込み");

  Harness::PressKey(*main, "Ctrl+P");  // disabled without the graph window: nothing happens
  EXPECT_EQ(GraphWindow::Existing(), nullptr);

  Harness::PressKey(*main, "Ctrl+Q");
  EXPECT_TRUE(app.HasQuit());
}
