// Overwrite mode as the graph-settings page switches it: the controls it freezes, the graph window's size kept and
// its grow box taken away, curves overlaid on the kept picture, a graph window built hidden when the mode starts
// with it closed, a data window re-made while the mode is still on, and the printed graph of overlaid curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "graph/Report.h"
#include "model/Estimates.h"
#include "shell/DovixMain.h"
#include "support/DataWindowSteps.h"
#include "support/Input.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RGBSurface.h"
#include "ui/drawing/RecordingGraphics.h"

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
  void Commit(const char* yMaximum = "10") {
    w->DataSetPanel->SetValue(0);
    w->DataSetPanel->SetValue(3);
    w->GraphSettings.Yaxis->SetText(yMaximum);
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
  EXPECT_EQ(g.Ht, 465);
  EXPECT_EQ(g.Wd, 700);
  const GraphSettingsPage& p = w->GraphSettings;
  for (Control* c : {static_cast<Control*>(p.YaxMajorCnt), static_cast<Control*>(p.MsrDataPlot),
                     static_cast<Control*>(p.plotph), static_cast<Control*>(p.GrpSetEndBtn),
                     static_cast<Control*>(p.OverWriteMode), static_cast<Control*>(p.XaxisEditField)})
    EXPECT_TRUE(c->Enabled()) << c->Name();

  // Each return to the graph adds the current curve over the kept picture, in the window's kept size.
  const auto picture = g.OffBuff;
  Reactivate(g);
  EXPECT_EQ(TakeSteps(), kOverlay);
  EXPECT_EQ(g.OffBuff, picture);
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
  EXPECT_EQ(g->Ht, 425);
  EXPECT_EQ(g->Wd, 640);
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

// Two curves laid over the graph, of two parameter sets and in two colours. The report keeps what drew each and
// draws the graph on paper as the screen drew it: the graph the curves were laid on with its black curve and its
// mark, then the first set's curve again in the mode's colour, then the second set's in the colour chosen for it,
// each followed by the patient's mark as it was drawn; all of them lines and discs, none a picture, whatever was
// committed or changed on the page since.
TEST_F(OverwriteModeTest, ThePrintedGraphDrawsEachOverlaidCurveFromWhatDrewIt) {
  // A one-compartment set A and a two-compartment set T; a patient with a bolus, an infusion and one sample.
  TempFolder::Put(DMdl::DefaultParamFile,
                  "1\nA\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n"
                  "1\nT\n50\n0.9\n0.06\n0.2\n0.3\n0.5\n0.3\n1.02\n0.08\n0.7\n");
  TempFolder::Put(appFolder.File("patient.dxs"),
                  "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n2,- - - - - - - ,点滴静注,12,---,250,2\n"
                  "MeasuredData\n1,2,1.5,20.5\n");
  DMdl::SimEndDIVPnt = 24;
  ASSERT_TRUE(w->Close());
  Harness::ChoosePath(appFolder.File("patient.dxs"));
  DataWindow::FileOpen();
  w = DataWindow::Existing();
  ASSERT_NE(w, nullptr);
  const auto commitParameters = [this](bool two) {
    CommitFirstSet(*w, two);
    ASSERT_TRUE(Shown("AlartWindow").empty());
  };
  const Color teal = RGB(0, 153, 153), red = RGB(220, 0, 0), black = RGB(0, 0, 0);
  const Steps overlay = {"CurveDisp", "MeasuredDataDisp", "EstConc", "Show"};

  commitParameters(false);
  ModuleGW::PlotFlag = true;
  Commit("40");
  const Color markColour = ModuleGW::PlotColor;
  GraphWindow& g = *GraphWindow::Existing();
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  Reactivate(g);
  ASSERT_EQ(TakeSteps(), overlay);
  commitParameters(true);
  w->DataSetPanel->SetValue(3);
  Harness::ChooseColor(red);
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.LineColor));
  ASSERT_EQ(ModuleGW::OverWriteColor, red);
  Reactivate(g);
  ASSERT_EQ(TakeSteps(), overlay);
  // Changed since, and drawn by nothing yet: the marks' size and colour and the set committed.
  const int markSize = ModuleGW::plotphai;
  w->GraphSettings.plotphaiArrows->PushUp();
  ASSERT_NE(ModuleGW::plotphai, markSize);
  Harness::ChooseColor(RGB(0, 0, 255));
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.PlotColor));
  ASSERT_NE(ModuleGW::PlotColor, markColour);
  commitParameters(false);

  const Report report = g.PrintedReport();
  ASSERT_TRUE(report.Plot);
  EXPECT_FALSE(report.Graph) << "no picture goes to paper";
  EXPECT_FALSE(report.Plot->Overwrite) << "the graph laid over was drawn before the mode, its curve black";
  EXPECT_EQ(report.Plot->MarkSize, markSize);
  ASSERT_EQ(report.Overlaid.size(), 2u);
  const PlotInput& first = report.Overlaid[0];
  const PlotInput& second = report.Overlaid[1];
  EXPECT_TRUE(first.Overwrite && second.Overwrite);
  EXPECT_EQ(first.OverWriteColor, teal);
  EXPECT_EQ(second.OverWriteColor, red);
  EXPECT_EQ(first.Concentration.parameters.CompMdl, 0);
  EXPECT_NE(second.Concentration.parameters.CompMdl, 0);
  for (const PlotInput* curve : {&first, &second}) {
    EXPECT_EQ(curve->Grid.firstDose, 1);
    EXPECT_EQ(curve->Grid.lastDose, 2);
    EXPECT_EQ(curve->Concentration.DosageNumber, 2);
  }

  // On paper: the lines of each colour drawn after the axes (whose last step is the time axis's title) and before
  // the parameter section, in order.
  RecordingGraphics paper(559, 806);
  DrawReport(paper, report, ReportPage{559, 806, 595});
  std::vector<Color> order;
  std::set<std::string> blackLines, tealLines, redLines;
  int marks = 0;
  bool afterAxes = false;
  for (const RecordingGraphics::Call& call : paper.Calls()) {
    EXPECT_EQ(call.Text.rfind("DrawPicture", 0), std::string::npos) << call.Text;
    if (call.Text.rfind("DrawString", 0) == 0 && call.Text.ends_with(" " + report.Plot->XaxisTitle)) {
      afterAxes = true;
      continue;
    }
    if (call.Text.ends_with(" Pharmacokinetic Parameters")) break;
    if (!afterAxes) continue;
    if (call.Text.rfind("FillOval", 0) == 0) {
      ++marks;
      EXPECT_EQ(call.ForeColor, markColour);
      // The size it had on screen, at the page's scale of 0.9.
      const std::string side = " " + std::to_string(std::lround(markSize * 0.9));
      EXPECT_TRUE(call.Text.ends_with(side + side)) << call.Text;
      order.push_back(call.ForeColor);
    }
    if (call.Text.rfind("DrawLine", 0) != 0) continue;
    std::set<std::string>* lines = call.ForeColor == black ? &blackLines
                                   : call.ForeColor == teal ? &tealLines
                                   : call.ForeColor == red  ? &redLines
                                                            : nullptr;
    if (!lines) continue;
    lines->insert(call.Text);
    if (order.empty() || order.back() != call.ForeColor) order.push_back(call.ForeColor);
  }
  EXPECT_EQ(marks, 3);
  EXPECT_EQ(order, (std::vector<Color>{black, markColour, teal, markColour, red, markColour}));
  EXPECT_GT(redLines.size(), 20u);
  EXPECT_EQ(tealLines, blackLines) << "the first set's curve laid over its own black one";
  EXPECT_NE(redLines, tealLines);
}

// Two patients laid over one another, each with levels of its own: patient 2 opened in the mode, its set committed
// and the graph set again. The estimates listed are patient 2's, and its levels are marked with its curve while
// patient 1's marks stay with theirs: in the kept picture (the screen and the saved picture) and on paper.
TEST_F(OverwriteModeTest, EachCaseLaidOverKeepsItsOwnMarksAndTheNewestCaseIsMarkedWithItsEstimates) {
  TempFolder::Put(DMdl::DefaultParamFile, "1\nA\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n");
  // Levels well above both curves, so that no curve crosses a mark.
  TempFolder::Put(appFolder.File("patient1.dxs"),
                  "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n2,- - - - - - - ,急速静注,24,500,---,---\n"
                  "MeasuredData\n1,1,6,30\n");
  TempFolder::Put(appFolder.File("patient2.dxs"),
                  "v2.0\n1,- - - - - - - ,急速静注,0,250,---,---\n2,- - - - - - - ,急速静注,24,250,---,---\n"
                  "MeasuredData\n1,1,18,25\n2,2,6,35\n");
  const auto open = [this](const char* name) {
    Harness::ChoosePath(appFolder.File(name));
    DataWindow::FileOpen();
    w = DataWindow::Existing();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown("AlartWindow").empty());
  };
  const auto commitParameters = [this] {
    CommitFirstSet(*w, false);
    ASSERT_TRUE(Shown("AlartWindow").empty());
  };
  ASSERT_TRUE(w->Close());
  open("patient1.dxs");
  commitParameters();
  ModuleGW::PlotFlag = true;
  Commit("40");
  GraphWindow& g = *GraphWindow::Existing();
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.OverWriteMode));
  open("patient2.dxs");
  commitParameters();
  Commit("40");
  ASSERT_TRUE(g.Visible());

  // Where a level stands on a graph laid out width × height: the plot area 50 in from the left, 25 from the
  // right, 20 from the top and 50 from the bottom; dose 2 at 24 h.
  const double hours = ModuleGW::XaxisMaxsize * 24.0;
  ASSERT_GT(hours, 30);
  struct Level {
    double at, conc;
  };
  const std::vector<Level> first = {{6, 30}}, second = {{18, 25}, {24 + 6, 35}};
  const auto place = [hours](const Level& level, int width, int height) {
    return std::pair{50 + (width - 75) * level.at / hours, (height - 50) - (height - 70) * level.conc / 40};
  };

  // The estimates are patient 2's, and so are the rows printed beside them.
  ASSERT_EQ(g.Estimated.size(), 2u);
  EXPECT_EQ(g.Estimated[0].sample.time, 18);
  EXPECT_EQ(g.Estimated[1].sample.DoseNum, 2);
  for (const KeptEstimate& e : g.Estimated) EXPECT_TRUE(std::isfinite(e.estimate));
  const Report report = g.PrintedReport();
  EXPECT_EQ(report.Measured.size(), 2u);

  // On screen: each level's disc in the mark colour, centred on its place.
  ASSERT_TRUE(g.OffBuff);
  RGBSurface screen = g.OffBuff->RGBSurface();
  const auto markPixels = [&](const Level& level) {
    const auto [x, y] = place(level, g.OffBuff->Width(), g.OffBuff->Height());
    int count = 0;
    for (int dy = -3; dy < 3; ++dy)
      for (int dx = -3; dx < 3; ++dx)
        if (screen.Pixel(int(std::lround(x)) + dx, int(std::lround(y)) + dy) == ModuleGW::PlotColor) ++count;
    return count;
  };
  for (const Level& level : first) EXPECT_GE(markPixels(level), 20) << "patient 1's level at " << level.at << " h";
  for (const Level& level : second) EXPECT_GE(markPixels(level), 20) << "patient 2's level at " << level.at << " h";

  // On paper: the graph laid out 600 × 360 and drawn 0.9 times that from (20, 80); every level marked, in the
  // mark colour.
  RecordingGraphics paper(559, 806);
  DrawReport(paper, report, ReportPage{559, 806, 595});
  std::vector<std::pair<double, double>> marks;
  for (const RecordingGraphics::Call& call : paper.Calls()) {
    int x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(call.Text.c_str(), "FillOval %d %d %d %d", &x, &y, &width, &height) != 4) continue;
    EXPECT_EQ(call.ForeColor, ModuleGW::PlotColor);
    marks.emplace_back(x + width / 2.0, y + height / 2.0);
  }
  const auto markedOnPaper = [&](const Level& level) {
    const auto [x, y] = place(level, 600, 360);
    return std::ranges::any_of(marks, [&](const std::pair<double, double>& m) {
      return std::abs(m.first - (20 + 0.9 * x)) <= 1.5 && std::abs(m.second - (80 + 0.9 * y)) <= 1.5;
    });
  };
  for (const Level& level : first) EXPECT_TRUE(markedOnPaper(level)) << "patient 1's level at " << level.at << " h";
  for (const Level& level : second) EXPECT_TRUE(markedOnPaper(level)) << "patient 2's level at " << level.at << " h";
}

}  // namespace
