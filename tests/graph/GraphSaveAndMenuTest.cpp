#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graph/GraphFixture.h"
#include "shell/DovixMainMenu.h"
#include "shell/aboutWindow.h"
#include "ui/MenuItem.h"
#include "support/Input.h"
#include "ui/Picture.h"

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

// The window's four menu commands run their steps and leave the command unhandled.
TEST_F(GraphSaveAndMenuTest, EachMenuHandlerReturnsFalse) {
  GraphWindow& g = ShownGraph();
  Harness::CancelDialog();
  EXPECT_FALSE(g._SaveGraph_Action());
  Harness::ConfirmDialog();
  EXPECT_FALSE(g._PageSetupMenuItem_Action());
  EXPECT_FALSE(g.PageSetupStr.empty());
  Harness::CancelDialog();
  EXPECT_FALSE(g._PrintMenuItem_Action());
  bool aboutShown = false;
  Harness::Answer("aboutWindow", [&](Window& w) {
    aboutShown = true;
    w.Close();
  });
  EXPECT_FALSE(g._AppleDovix_Action());
  EXPECT_TRUE(aboutShown);
}

TEST_F(GraphSaveAndMenuTest, TheWindowEnablesItsCommands) {
  GraphWindow& g = ShownGraph();
  g.UpdateMenuItems();
  DovixMainMenu& bar = *DovixMainMenu::ImplicitInstance();
  for (const char* item : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem", "EditCopy", "EditCut", "EditPaste",
                           "EditClear"})
    EXPECT_TRUE(bar.Named(item).Enabled()) << item;
}
