#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph/GraphWindow.h"
#include "shell/DovixMain.h"
#include "shell/ShellFixture.h"
#include "support/FileSizeLimit.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

using GraphSaveTest = ShellTest;

// Save Graph over an earlier picture, onto a device that fails at once or part way: the user is told and the
// earlier picture keeps its bytes.
TEST_F(GraphSaveTest, AGraphThatCannotBeWrittenIsReportedAndKeepsTheEarlierPicture) {
  DovixMain* main = DovixMain::ImplicitInstance();
  GraphWindow::ImplicitInstance();
  const std::string file = appFolder.File("graph.png");
  Harness::ChoosePath(file);
  ASSERT_TRUE(Harness::ChooseMenuItem(*main, "SaveGraph"));
  const std::string before = TempFolder::Get(file);
  ASSERT_FALSE(before.empty());

  for (rlim_t limit : FileSizeLimit::kLimits) {
    SCOPED_TRACE(limit);
    const std::size_t logged = Harness::Messages().size();
    Harness::ChoosePath(file);
    Harness::PressButton("AlartWindow", "OKButton");
    {
      FileSizeLimit fsize(limit);
      Harness::ChooseMenuItem(*main, "SaveGraph");
    }
    const auto& log = Harness::Messages();
    EXPECT_EQ(std::count_if(log.begin() + logged, log.end(),
                            [](const auto& m) {
                              return m.Text == "グラフを保存できませんでした。\nファイルの大きさが上限を超えます。";
                            }),
              1);
    EXPECT_EQ(TempFolder::Get(file), before);
    EXPECT_EQ(EntriesIn(appFolder.Path()), 1) << "no temporary file is left";
  }
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// Save Graph over a picture that may not be written (no write bit for anyone, which holds the superuser too): the
// message says why and the picture keeps its bytes.
TEST_F(GraphSaveTest, AReadOnlyPictureIsKeptAndTheMessageSaysWhy) {
  DovixMain* main = DovixMain::ImplicitInstance();
  GraphWindow::ImplicitInstance();
  const std::string file = appFolder.File("graph.png");
  TempFolder::Put(file, "an earlier picture");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  Harness::ChoosePath(file);
  Harness::PressButton("AlartWindow", "OKButton");
  Harness::ChooseMenuItem(*main, "SaveGraph");
  std::vector<std::string> alerts;
  for (const auto& m : Harness::Messages())
    if (m.Kind == "AlartWindow") alerts.push_back(m.Text);
  EXPECT_EQ(alerts, std::vector<std::string>{"グラフを保存できませんでした。\nファイルが読み取り専用です。"});
  EXPECT_EQ(TempFolder::Get(file), "an earlier picture");
  EXPECT_EQ(EntriesIn(appFolder.Path()), 1) << "no temporary file is left";
}
