// Overwrite mode as the graph-settings page switches it: the controls it freezes, the graph window's size kept and
// its grow box taken away, curves overlaid on the kept picture, a graph window built hidden when the mode starts
// with it closed, and a data window re-made while the mode is still on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "model/Estimates.h"
#include "shell/DovixMain.h"
#include "support/Input.h"

namespace {

using Steps = std::vector<std::string>;
const Steps kOverlay = {"CurveDisp", "Show"};
const Steps kFull = {"GraphXY", "CurveDisp", "Show"};

class OverwriteModeTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    w = DataWindow::ImplicitInstance();
    for (int k = 1; k <= 3; ++k) DMdl::Sch(k) = schedule{2, 12.0 * (k - 1), 12, 100, 0, 0, ""};
    DMdl::DosageNumber = 3;
    DMdl::SimEndPnt = 24;
    DMdl::SimEnP();
    ModuleGW::PlotFlag = false;
  }

  // The page committed without a dose range: the graph shows and overlays are offered.
  void Commit() {
    w->DataSetPanel->SetValue(0);
    w->DataSetPanel->SetValue(3);
    w->GraphSettings.Yaxis->SetText("10");
    ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));
    ASSERT_TRUE(w->GraphSettings.OverWriteMode->Enabled());
  }

  // The graph window comes to the front again after another window was in front.
  void Reactivate(GraphWindow& g) {
    DovixMain::ImplicitInstance()->Show();
    steps.clear();
    g.Show();
  }

  std::vector<Control*> Frozen() const {
    const GraphSettingsPage& p = w->GraphSettings;
    return {p.Yaxis,     p.Xaxis,        p.DosageFrom,  p.DosageTo,  p.PointToPoint,
            p.XaxisStep, p.YaxisSetting, p.sqareButton, p.logButton, p.YaxisLogMin,
            p.LwLvl,     p.UpLvl,        p.RangeSet,    p.OrderSlctMenu, p.CalcTimeMenu};
  }

  DataWindow* w = nullptr;
};

TEST_F(OverwriteModeTest, OnFreezesThePageAndTheWindowSizeAndOverlaysCurvesOffGivesThemBack) {
  Commit();
  GraphWindow& g = *GraphWindow::Existing();
  UserResize(g, 60, 40);  // a size of the user's, before the mode
  ASSERT_EQ(g.Width(), 700);
  ASSERT_EQ(g.Height(), 465);

  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  EXPECT_EQ(w->GraphSettings.OverWriteMode->Caption(), "O N");
  EXPECT_TRUE(DMdl::OverWriteFlag);
  for (Control* c : Frozen()) EXPECT_FALSE(c->Enabled()) << c->Name();
  EXPECT_FALSE(w->GraphSettings.PointToPoint->Value());
  EXPECT_EQ(w->GraphSettings.DosageFrom->Text(), "1");
  EXPECT_EQ(w->GraphSettings.DosageTo->Text(), "3");
  EXPECT_FALSE(g.Resizeable());
  EXPECT_EQ(ModuleGW::Ht, 465);
  EXPECT_EQ(ModuleGW::Wd, 700);
  const GraphSettingsPage& p = w->GraphSettings;
  for (Control* c : {static_cast<Control*>(p.YaxMajorCnt), static_cast<Control*>(p.MsrDataPlot),
                     static_cast<Control*>(p.plotph), static_cast<Control*>(p.GrpSetEndBtn),
                     static_cast<Control*>(p.OverWriteMode), static_cast<Control*>(p.XaxisEditField)})
    EXPECT_TRUE(c->Enabled()) << c->Name();

  // Each return to the graph adds the current curve over the kept picture, in the window's kept size.
  const auto picture = ModuleGW::OffBuff;
  Reactivate(g);
  EXPECT_EQ(TakeSteps(), kOverlay);
  EXPECT_EQ(ModuleGW::OffBuff, picture);
  UserResize(g, 50, 30);
  EXPECT_EQ(g.Width(), 700);
  EXPECT_EQ(g.Height(), 465);
  EXPECT_TRUE(TakeSteps().empty());

  w->GraphSettings.Xaxis->SetText("99");
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  EXPECT_EQ(w->GraphSettings.OverWriteMode->Caption(), "OFF");
  EXPECT_FALSE(DMdl::OverWriteFlag);
  // All of them, the dose fields and levels too, whatever their boxes show.
  for (Control* c : Frozen()) EXPECT_TRUE(c->Enabled()) << c->Name();
  EXPECT_TRUE(g.Resizeable());
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 1, 3, false)));
  UserResize(g, -60, -40);
  EXPECT_EQ(g.Width(), 640);
  EXPECT_EQ(g.Height(), 425);
  EXPECT_EQ(TakeSteps(), kFull);
}

// Switched on with the graph window closed, the mode builds it without showing it and keeps the size it opens
// with; the window has no graph yet, so its first showing draws it whole, and later ones overlay.
TEST_F(OverwriteModeTest, OnWithTheGraphClosedBuildsItHiddenAndItsFirstShowingDrawsTheWholeGraph) {
  Commit();
  ASSERT_TRUE(GraphWindow::Existing()->Close());
  ASSERT_FALSE(DMdl::GraphHasOpn);
  steps.clear();

  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  GraphWindow* g = GraphWindow::Existing();
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->Visible());
  EXPECT_FALSE(g->Resizeable());
  EXPECT_EQ(ModuleGW::Ht, 425);
  EXPECT_EQ(ModuleGW::Wd, 640);
  EXPECT_TRUE(DMdl::GraphHasOpn);
  EXPECT_TRUE(TakeSteps().empty());

  // A commit in the mode stores again, shows the graph and offers the mode button again.
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(TakeSteps(), kFull);
  EXPECT_TRUE(w->GraphSettings.OverWriteMode->Enabled());
  Reactivate(*g);
  EXPECT_EQ(TakeSteps(), kOverlay);

  // Closed and built again while the mode is on: still a fixed size, and a whole first graph.
  ASSERT_TRUE(g->Close());
  g = GraphWindow::ImplicitInstance();
  EXPECT_FALSE(g->Resizeable());
  g->Show();
  EXPECT_EQ(TakeSteps(), kFull);
}

// A data window made while the mode is still on starts with the button off and disabled; a commit offers it and
// two presses end the mode.
TEST_F(OverwriteModeTest, ADataWindowMadeInTheModeStartsWithTheButtonOff) {
  Commit();
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  ASSERT_TRUE(w->Close());
  w = DataWindow::ImplicitInstance();
  EXPECT_TRUE(DMdl::OverWriteFlag);
  EXPECT_EQ(w->GraphSettings.OverWriteMode->Caption(), "OFF");
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Value());
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Enabled());
  for (int k = 1; k <= 3; ++k) DMdl::Sch(k) = schedule{2, 12.0 * (k - 1), 12, 100, 0, 0, ""};
  DMdl::DosageNumber = 3;
  DMdl::SimEnP();
  Commit();
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  EXPECT_TRUE(DMdl::OverWriteFlag);
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  EXPECT_FALSE(DMdl::OverWriteFlag);
  EXPECT_TRUE(GraphWindow::Existing()->Resizeable());
}

}  // namespace
