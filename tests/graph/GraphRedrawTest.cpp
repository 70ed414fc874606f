#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "shell/DovixMain.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

using GraphRedrawTest = GraphTest;
using Steps = std::vector<std::string>;

namespace {
const Steps kFull = {"GraphXY", "CurveDisp", "Show"};
const Steps kFullMeasured = {"GraphXY", "CurveDisp", "MeasuredDataDisp", "EstConc", "Show"};

enum class Path { Activate, Resized, ParameterScan };

struct PathCase {
  const char* name;
  Path path;
  bool overwrite;
  bool plot;
  int samples;
  Steps expected;
  bool newPicture;  // the path replaces the picture
};
}  // namespace

// Which drawing steps each redraw path runs, in which mode.
TEST_F(GraphRedrawTest, EachPathRunsItsSteps) {
  const std::vector<PathCase> cases = {
      {"activate, plotting, samples", Path::Activate, false, true, 2, kFullMeasured, true},
      {"activate, plotting, no samples", Path::Activate, false, true, 0, kFull, true},
      {"activate, no plotting, samples", Path::Activate, false, false, 2, kFull, true},
      // The levels are marked with the curve laid over the kept picture, and the estimates follow it.
      {"activate, overwrite", Path::Activate, true, true, 2, {"CurveDisp", "MeasuredDataDisp", "EstConc", "Show"},
       false},
      {"activate, overwrite, no plotting", Path::Activate, true, false, 2, {"CurveDisp", "Show"}, false},
      {"activate, overwrite, no samples", Path::Activate, true, true, 0, {"CurveDisp", "Show"}, false},
      {"resized, plotting, no samples", Path::Resized, false, true, 0, kFullMeasured, true},
      {"resized, no plotting, samples", Path::Resized, false, false, 2, kFull, true},
      {"resized, overwrite", Path::Resized, true, true, 2, {}, false},
      {"parameter scan, plotting, samples", Path::ParameterScan, false, true, 2, kFullMeasured, true},
      {"parameter scan, plotting, no samples", Path::ParameterScan, false, true, 0, kFull, true},
      {"parameter scan, overwrite", Path::ParameterScan, true, true, 2, kFullMeasured, true},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    GraphWindow& g = ShownGraph();
    DovixMain* other = DovixMain::ImplicitInstance();
    other->Show();
    DMdl::OverWriteFlag = c.overwrite;
    g.Ht = g.Height();
    g.Wd = g.Width();
    ModuleGW::PlotFlag = c.plot;
    DMdl::MsrDataNum = c.samples;
    const auto before = g.OffBuff;
    steps.clear();
    switch (c.path) {
      case Path::Activate: g.Show(); break;
      case Path::Resized: UserResize(g, 30, 20); break;
      case Path::ParameterScan: g.ParameterScanGraph(); break;
    }
    EXPECT_EQ(TakeSteps(), c.expected);
    EXPECT_EQ(g.OffBuff != before, c.newPicture);
    ASSERT_TRUE(g.OffBuff);
    EXPECT_EQ(g.OffBuff->Width(), g.Canvas1->Width());
    EXPECT_EQ(g.OffBuff->Height(), g.Canvas1->Height());
    g.Close();
    DMdl::OverWriteFlag = false;
  }
}

// Paint puts the kept picture on the canvas in one copy and recomputes nothing; without a picture it draws nothing.
TEST_F(GraphRedrawTest, PaintIsOneCopyOfThePicture) {
  GraphWindow& g = ShownGraph();
  RecordingGraphics screen(640, 400);
  g.Canvas1->PaintInto(screen);
  EXPECT_EQ(screen.Lines(), (std::vector<std::string>{"DrawPicture 0 0 640x400"}));
  EXPECT_TRUE(steps.empty());

  g.OffBuff = nullptr;
  screen.Clear();
  g.Canvas1->PaintInto(screen);
  EXPECT_TRUE(screen.Lines().empty());
}

// The user's resize stretches the canvas and moves the scan controls with the bottom edge, rebuilds the picture
// at the new size and stops a running scan; then the locks are let go, so that the program's own change of height
// (the scan area opening) moves nothing and raises no redraw.
TEST_F(GraphRedrawTest, AResizeFollowsTheEdgesStopsTheScanAndLetsGoOfTheLocks) {
  GraphWindow& g = ShownGraph();
  ModuleGW::PlotFlag = false;
  g.ScanToggle = true;
  g.ScanToggleButton->SetCaption("停止");
  const int boxTop = g.ScanBox->Top(), boxLeft = g.ScanBox->Left();
  const int panelTop = g.ParameterScanPanel->Top(), triangleTop = g.CncScnTriangle->Top();
  const int labelTop = g.CncScnTxt->Top();

  UserResize(g, 60, 40);
  EXPECT_EQ(TakeSteps(), (Steps{"GraphXY", "CurveDisp", "Show", "ScanControl"}));
  EXPECT_EQ(g.Canvas1->Width(), 700);
  EXPECT_EQ(g.Canvas1->Height(), 440);
  EXPECT_EQ(g.OffBuff->Width(), 700);
  EXPECT_EQ(g.OffBuff->Height(), 440);
  EXPECT_EQ(g.ScanBox->Top(), boxTop + 40);
  EXPECT_EQ(g.ScanBox->Left(), boxLeft);
  EXPECT_EQ(g.ParameterScanPanel->Top(), panelTop + 40);
  EXPECT_EQ(g.CncScnTriangle->Top(), triangleTop + 40);
  EXPECT_EQ(g.CncScnTxt->Top(), labelTop + 40);
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開始");
  for (const Control* c : {static_cast<const Control*>(g.Canvas1), static_cast<const Control*>(g.ScanBox),
                           static_cast<const Control*>(g.CncScnTriangle), static_cast<const Control*>(g.CncScnTxt),
                           static_cast<const Control*>(g.ParameterScanPanel)}) {
    EXPECT_FALSE(c->LockRight()) << c->Name();
    EXPECT_FALSE(c->LockBottom()) << c->Name();
  }
  EXPECT_TRUE(g.Canvas1->LockLeft());
  EXPECT_FALSE(g.ScanBox->LockLeft());

  const auto picture = g.OffBuff;
  g.SetHeight(g.Height() + 175);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(g.Height(), 440 + 25 + 175);
  EXPECT_EQ(g.Canvas1->Height(), 440);
  EXPECT_EQ(g.ScanBox->Top(), boxTop + 40);
  EXPECT_EQ(g.OffBuff, picture);
}

// In overwrite mode a resize gives the kept size back, once, and draws nothing; the picture and the controls stay.
TEST_F(GraphRedrawTest, OverwriteModeKeepsItsSize) {
  GraphWindow& g = ShownGraph();
  DMdl::OverWriteFlag = true;
  g.Ht = 425;
  g.Wd = 640;
  const auto picture = g.OffBuff;
  const int boxTop = g.ScanBox->Top();
  for (auto [dw, dh] : {std::pair{80, 50}, std::pair{-100, -60}}) {
    UserResize(g, dw, dh);
    EXPECT_EQ(g.Width(), 640);
    EXPECT_EQ(g.Height(), 425);
    EXPECT_EQ(g.Content()->size().width(), 640);
    EXPECT_EQ(g.Content()->size().height(), 425);
  }
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(g.OffBuff, picture);
  EXPECT_EQ(g.Canvas1->Height(), 400);
  EXPECT_EQ(g.ScanBox->Top(), boxTop);
}

// A canvas too large for a picture: the resize says so; every other path then draws, copies and saves nothing.
TEST_F(GraphRedrawTest, ACanvasTooLargeForAPictureIsReportedOnResizeOnly) {
  GraphWindow& g = ShownGraph();
  ModuleGW::PlotFlag = true;
  Harness::AcknowledgeMsgBox();
  UserResize(g, Picture::MaxSide, 0);
  const auto& log = Harness::Messages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().Kind, "MsgBox");
  EXPECT_EQ(log.back().Text, "画面サイズが大き過ぎます");
  EXPECT_FALSE(g.OffBuff);
  EXPECT_TRUE(TakeSteps().empty());

  const std::size_t logged = Harness::Messages().size();
  DovixMain::ImplicitInstance()->Show();
  g.Show();  // Activate
  g.ParameterScanGraph();
  RecordingGraphics screen(640, 400);
  g.Canvas1->PaintInto(screen);
  EXPECT_TRUE(screen.Lines().empty());
  EXPECT_FALSE(g.GraphSave());
  DMdl::OverWriteFlag = true;
  DovixMain::ImplicitInstance()->Show();
  g.Show();
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(Harness::Messages().size(), logged);
}

// A handler run from inside a redraw cannot start another one over the picture being drawn.
TEST_F(GraphRedrawTest, ARedrawIsNeverReentered) {
  GraphWindow& g = ShownGraph();
  ModuleGW::PlotFlag = true;
  DMdl::MsrDataNum = 1;
  std::shared_ptr<Picture> drawnInto;
  SetPlotStepObserverForTests([&](const std::string& step) {
    steps.push_back(step);
    if (step == "CurveDisp") {
      drawnInto = g.OffBuff;
      g.ParameterScanGraph();
    }
  });
  g.ParameterScanGraph();
  EXPECT_EQ(TakeSteps(), kFullMeasured);
  EXPECT_EQ(g.OffBuff, drawnInto);
}

// The graph reads the data window only while one is open, and never makes one: not on any path, and not for the
// log-axis minimum, which stays as it was last seen there.
TEST_F(GraphRedrawTest, NoRedrawMakesADataWindow) {
  GraphWindow& g = ShownGraph();
  ModuleGW::PlotFlag = true;
  DMdl::MsrDataNum = 2;
  DovixMain::ImplicitInstance()->Show();
  g.Show();
  UserResize(g, 10, 10);
  g.ParameterScanGraph();
  EXPECT_EQ(TakeSteps().size(), 3 * kFullMeasured.size());
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  EXPECT_EQ(GraphWindow::CurrentPlotInput(false).LogMinIndex, 2);
  ModuleGW::YaxisLogMinIndex = 0;
  EXPECT_EQ(GraphWindow::CurrentPlotInput(true).LogMinIndex, 0);
  EXPECT_EQ(DataWindow::Existing(), nullptr);
}

// Going to another window and back redraws the whole graph each time; a running scan goes on.
TEST_F(GraphRedrawTest, EveryActivationRedrawsAndLeavesTheScanRunning) {
  GraphWindow& g = ShownGraph();
  g.ScanToggle = true;
  for (int round = 0; round < 2; ++round) {
    DovixMain::ImplicitInstance()->Show();
    g.Show();
  }
  EXPECT_EQ(TakeSteps(), (Steps{"GraphXY", "CurveDisp", "Show", "GraphXY", "CurveDisp", "Show"}));
  EXPECT_TRUE(g.ScanToggle);
}

// Each reason a document ends either steps a graph on screen aside or leaves it, and either keeps the picture with
// its estimates or lets the estimates go; the answers beside the reasons are what the graph does. With no graph
// window, none is built for a commit.
TEST_F(GraphRedrawTest, EachEndOfADocumentStepsTheGraphAsideOrKeepsThePictureAsItsReasonSays) {
  using End = GraphWindow::DocumentEnd;
  static_assert(GraphWindow::StepsGraphAside(End::Edited) && !GraphWindow::PictureStays(End::Edited));
  struct Case {
    End why;
    const char* name;
    bool stepsAside;
    bool pictureStays;
  };
  for (const Case& c : {Case{End::Replaced, "replaced", true, false},
                        Case{End::ReplacedInOverlay, "replaced in overlay", false, false},
                        Case{End::Edited, "edited", true, false},
                        Case{End::Closed, "closed", false, true},
                        Case{End::Recommitted, "recommitted", true, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GraphWindow::StepsGraphAside(c.why), c.stepsAside);
    EXPECT_EQ(GraphWindow::PictureStays(c.why), c.pictureStays);
    GraphWindow& g = ShownGraph();
    g.Estimated = {KeptEstimate{Measure{1, 2, 3}, 4}};
    const auto picture = g.OffBuff;
    GraphWindow::DocumentEnded(c.why);
    EXPECT_EQ(g.Visible(), !c.stepsAside);
    EXPECT_EQ(DMdl::GraphHasOpn, !c.stepsAside);
    EXPECT_EQ(g.Estimated.empty(), !c.pictureStays);
    EXPECT_EQ(g.OffBuff, picture);
    ASSERT_TRUE(g.Close());
  }
  GraphWindow::ParametersCommitted();
  EXPECT_EQ(GraphWindow::Existing(), nullptr);
}
