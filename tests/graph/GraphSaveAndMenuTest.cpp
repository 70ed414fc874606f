#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datawindow/DataWindow.h"
#include "dialogs/DovixMainMenu.h"
#include "graph/GraphFixture.h"
#include "shell/DovixMain.h"
#include "support/Input.h"
#include "ui/app/Application.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/Listbox.h"
#include "ui/dialogs/Printer.h"
#include "ui/drawing/Picture.h"
#include "ui/window/MenuItem.h"

using GraphSaveAndMenuTest = GraphTest;

namespace {
int EntriesIn(const std::string& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}
}  // namespace

// Save Graph writes the picture as a PNG at the canvas size, through a dialog titled for it; a name typed without ".png" gets it, one typed with
// it is kept.
TEST_F(GraphSaveAndMenuTest, SaveGraphWritesAPngAtTheCanvasSize) {
  GraphWindow& g = ShownGraph();
  for (const auto& [typed, written] : {std::pair{"graph", "graph.png"}, std::pair{"mine.png", "mine.png"}}) {
    SCOPED_TRACE(typed);
    Harness::ChoosePath(appFolder.File(typed));
    ASSERT_TRUE(Harness::ChooseMenuItem(g, "SaveGraph"));
    EXPECT_EQ(Harness::LastFileDialog().Title, "グラフ画像の保存");  // the dialog says what it saves
    EXPECT_EQ(Harness::LastFileDialog().Filter, "image/pict");
    EXPECT_EQ(Harness::LastFileDialog().SuggestedFileName, "");
    const auto read = Picture::Open(FolderItem(appFolder.File(written)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), g.Canvas1->Width());
    EXPECT_EQ(read->Height(), g.Canvas1->Height());
  }
  EXPECT_EQ(EntriesIn(appFolder.Path()), 2);
}

TEST_F(GraphSaveAndMenuTest, ACancelledSaveWritesNothingAndSaysNothing) {
  GraphWindow& g = ShownGraph();
  Harness::CancelDialog();
  EXPECT_FALSE(g.GraphSave());
  EXPECT_EQ(EntriesIn(appFolder.Path()), 0);
  for (const auto& message : Harness::Messages()) EXPECT_EQ(message.Kind, "SaveAsDialog");
}

// The window's graph commands, the shared document commands, run their steps on this window and leave the command
// unhandled: each goes on to the application object.
TEST_F(GraphSaveAndMenuTest, EachGraphCommandActsOnTheWindowAndGoesOnToTheApplication) {
  GraphWindow& g = ShownGraph();
  Application app;
  std::vector<std::string> passedOn;
  for (const char* item : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"})
    app.AddMenuHandler(item, [&passedOn, item] {
      passedOn.push_back(item);
      return false;
    });
  Harness::CancelDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(g, "SaveGraph"));
  EXPECT_EQ(Harness::LastFileDialog().Title, "グラフ画像の保存");
  Harness::ConfirmDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(g, "PageSetupMenuItem"));
  EXPECT_FALSE(g.PageSetupStr.empty());
  Printer::SetOutputFileForTests(appFolder.File("report.pdf"));
  Harness::ConfirmDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(g, "PrintMenuItem"));
  EXPECT_TRUE(std::filesystem::exists(appFolder.File("report.pdf")));
  EXPECT_EQ(passedOn, (std::vector<std::string>{"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"}));
}

TEST_F(GraphSaveAndMenuTest, TheWindowEnablesItsCommands) {
  GraphWindow& g = ShownGraph();
  g.UpdateMenuItems();
  DovixMainMenu& bar = *DovixMainMenu::ImplicitInstance();
  for (const char* item : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem", "EditCopy", "EditCut", "EditPaste",
                           "EditClear"})
    EXPECT_TRUE(bar.Named(item).Enabled()) << item;
}

namespace {
// Whether the graph commands are offered in the main and the data window, as each computes its menus.
std::vector<bool> GraphCommandsOffered() {
  std::vector<bool> offered;
  for (Window* window : {static_cast<Window*>(DovixMain::Existing()), static_cast<Window*>(DataWindow::Existing())}) {
    window->UpdateMenuItems();
    for (const char* item : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"})
      offered.push_back(DovixMainMenu::ImplicitInstance()->Named(item).Enabled());
  }
  return offered;
}
}  // namespace

// The graph counts as open exactly while it is on screen, whoever shows it. After New Data the graph-settings
// commit shows it again: its commands are offered in the main and data windows and act on it, and the next Open
// Data puts it aside rather than leaving an empty graph and scan on screen.
TEST_F(GraphSaveAndMenuTest, TheGraphShownAgainAfterNewDataCountsAsOpen) {
  TempFolder::Put(DMdl::DefaultParamFile, "1\nA\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n");
  TempFolder::Put(appFolder.File("patient.dxs"), "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n");
  DovixMain* main = DovixMain::ImplicitInstance();
  const std::vector<bool> all(6, true), none(6, false);
  auto commit = [] {
    DataWindow& w = *DataWindow::Existing();
    w.DataSetPanel->SetValue(2);
    w.Parameters.ParameterList1->SetListIndex(0);
    ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
    w.DataSetPanel->SetValue(3);
    w.GraphSettings.Yaxis->SetText("100");
    ASSERT_TRUE(Harness::Click(*w.GraphSettings.GrpSetEndBtn));
  };

  // A first document with its graph on screen, then New Data: the graph is hidden and offered nowhere.
  main->ControlOf<BevelButton>("NewData")->Push();
  commit();
  GraphWindow* g = GraphWindow::Existing();
  ASSERT_TRUE(g && g->Visible());
  EXPECT_EQ(GraphCommandsOffered(), all);
  main->ControlOf<BevelButton>("NewData")->Push();
  EXPECT_FALSE(g->Visible());
  EXPECT_EQ(GraphCommandsOffered(), none);

  // Parameters and 設定 in the new document: the same window comes back, open, and its commands act on it.
  commit();
  ASSERT_EQ(GraphWindow::Existing(), g);
  ASSERT_TRUE(g->Visible());
  EXPECT_TRUE(DMdl::GraphHasOpn);
  EXPECT_EQ(GraphCommandsOffered(), all);
  Printer::SetOutputFileForTests(appFolder.File("report.pdf"));
  Harness::ConfirmDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(*main, "PrintMenuItem"));
  EXPECT_TRUE(std::filesystem::exists(appFolder.File("report.pdf")));
  Harness::ConfirmDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(*DataWindow::Existing(), "PageSetupMenuItem"));
  EXPECT_FALSE(g->PageSetupStr.empty());

  // Open Data puts the graph aside: hidden, no longer open, its commands off; the graph button shows it again.
  Harness::ChoosePath(appFolder.File("patient.dxs"));
  ASSERT_TRUE(Harness::ChooseMenuItem(*main, "OpenFile"));
  EXPECT_EQ(GraphWindow::Existing(), g);
  EXPECT_FALSE(g->Visible());
  EXPECT_FALSE(DMdl::GraphHasOpn);
  EXPECT_EQ(GraphCommandsOffered(), none);
  main->ControlOf<BevelButton>("GraphPanel")->Push();
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(GraphCommandsOffered(), all);
}
