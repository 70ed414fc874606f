// The graph window's layout through any order of the user's resizes and the scan area's openings and closings:
// the canvas fills the window above the triangle's row and the open scan area, the triangle and the panels stand
// under it, the picture is rebuilt at the canvas's size, and the first size gives the first canvas back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph/GraphFixture.h"
#include "graph/GraphLayout.h"
#include "support/CommitGraph.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RGBSurface.h"

using GraphLayoutTest = GraphTest;

namespace {
// One step of a sequence: the user drags the corner to width × height, or clicks the scan triangle.
struct Step {
  enum Kind { ResizeTo, Triangle } kind;
  int width = 0, height = 0;
};
Step ResizeTo(int width, int height) { return {Step::ResizeTo, width, height}; }
const Step kTriangle{Step::Triangle};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

// The window is laid out by its present size and the area's state, and nothing of the plot is under a panel.
void ExpectLaidOut(GraphWindow& g, const std::string& where) {
  const bool open = g.CncScnTriangle->Value();
  const int canvasHeight = std::max(1, g.Height() - 25 - (open ? 175 : 0));
  EXPECT_EQ(g.Canvas1->Width(), g.Width()) << where;
  EXPECT_EQ(g.Canvas1->Height(), canvasHeight) << where;
  EXPECT_EQ(g.Canvas1->Left(), 0) << where;
  EXPECT_EQ(g.Canvas1->Top(), 0) << where;
  EXPECT_EQ(g.CncScnTriangle->Top(), canvasHeight + 4) << where;
  EXPECT_EQ(g.CncScnTxt->Top(), canvasHeight + 8) << where;
  EXPECT_EQ(g.ParameterScanPanel->Top(), canvasHeight + 21) << where;
  EXPECT_EQ(g.ScanBox->Top(), canvasHeight + 33) << where;
  // The controls keep their distance to the left edge.
  EXPECT_EQ(g.CncScnTriangle->Left(), 8) << where;
  EXPECT_EQ(g.ScanBox->Left(), 19) << where;
  EXPECT_EQ(g.ParameterScanPanel->Left(), 330) << where;
  // While the area is open the window is never smaller than its panels: every one shows whole.
  if (open) {
    for (const Control* panel : {static_cast<const Control*>(g.ScanBox),
                                 static_cast<const Control*>(g.ParameterScanPanel)}) {
      EXPECT_LE(panel->Top() + panel->Height(), g.Height()) << where << ", " << panel->Name();
      EXPECT_LE(panel->Left() + panel->Width(), g.Width()) << where << ", " << panel->Name();
    }
  }
  ASSERT_TRUE(g.OffBuff) << where;
  EXPECT_EQ(g.OffBuff->Width(), g.Canvas1->Width()) << where;
  EXPECT_EQ(g.OffBuff->Height(), g.Canvas1->Height()) << where;
}
}  // namespace

TEST_F(GraphLayoutTest, TheRuleAtTheDesignSizes) {
  const GraphLayout::Places closed = GraphLayout::For(640, 425, false);
  EXPECT_EQ(closed.canvasWidth, 640);
  EXPECT_EQ(closed.canvasHeight, 400);
  EXPECT_EQ(closed.triangleTop, 404);
  EXPECT_EQ(closed.labelTop, 408);
  EXPECT_EQ(closed.panelTop, 421);
  EXPECT_EQ(closed.scanBoxTop, 433);
  const GraphLayout::Places open = GraphLayout::For(640, 600, true);
  EXPECT_EQ(open.canvasHeight, 400);
  EXPECT_EQ(open.scanBoxTop, 433);
  // A window too small for the area (one the window manager did not hold to the least size) keeps a canvas of one
  // pixel, never none.
  EXPECT_EQ(GraphLayout::For(64, 64, true).canvasHeight, 1);
  EXPECT_EQ(GraphLayout::For(0, 64, false).canvasWidth, 1);
}

TEST_F(GraphLayoutTest, EveryOrderOfResizesAndScanAreaChangesKeepsTheRule) {
  const std::vector<Sequence> sequences = {
      {"grow, then open and close", {ResizeTo(800, 500), kTriangle, kTriangle}},
      {"open, then grow and shrink", {kTriangle, ResizeTo(900, 700), ResizeTo(500, 450), kTriangle}},
      {"open, shrink below the area, grow again", {kTriangle, ResizeTo(300, 120), ResizeTo(640, 600), kTriangle}},
      {"shrink to the least, grow, open", {ResizeTo(64, 64), ResizeTo(700, 500), kTriangle, ResizeTo(640, 600)}},
      {"open, resize, close, resize", {kTriangle, ResizeTo(700, 650), kTriangle, ResizeTo(650, 420), kTriangle}},
      {"only the width", {ResizeTo(1000, 425), kTriangle, ResizeTo(400, 600), kTriangle}},
      {"narrow, then open and close", {ResizeTo(400, 300), kTriangle, ResizeTo(100, 100), kTriangle}},
  };
  // The window is held to a canvas of 225 × 220 above the triangle's row; with the area open, to the area under it
  // and to the panels' extent (the parameter scan's right edge).
  constexpr int kLeastOpenWidth = 613, kLeastOpenHeight = 420;
  constexpr int kLeastClosedWidth = 225, kLeastClosedHeight = 245;
  for (const Sequence& s : sequences) {
    GraphWindow& g = ShownGraph();
    ExpectLaidOut(g, std::string(s.name) + ", at the start");
    int n = 0;
    for (const Step& step : s.steps) {
      const std::string where = std::string(s.name) + ", step " + std::to_string(++n);
      if (step.kind == Step::Triangle) {
        g.CncScnTriangle->Press();
      } else {
        UserResize(g, step.width - g.Width(), step.height - g.Height());
        const bool open = g.CncScnTriangle->Value();
        ASSERT_EQ(g.Width(), std::max(step.width, open ? kLeastOpenWidth : kLeastClosedWidth)) << where;
        ASSERT_EQ(g.Height(), std::max(step.height, open ? kLeastOpenHeight : kLeastClosedHeight)) << where;
      }
      ExpectLaidOut(g, where);
    }
    // Back to the first size with the area closed: the first canvas.
    if (g.CncScnTriangle->Value()) g.CncScnTriangle->Press();
    UserResize(g, 640 - g.Width(), 425 - g.Height());
    EXPECT_EQ(g.Canvas1->Width(), 640) << s.name;
    EXPECT_EQ(g.Canvas1->Height(), 400) << s.name;
    EXPECT_EQ(g.ScanBox->Top(), 433) << s.name;
    ExpectLaidOut(g, std::string(s.name) + ", back at 640 × 425");
    g.Close();
  }
}

// At its least size, with the scan area open or closed, the window keeps a plot whose concentration labels stand
// apart even on an axis of the most intervals the settings offer, and every control of the scan panels inside it.
TEST_F(GraphLayoutTest, TheLeastWindowKeepsTheLabelsApartAndTheScanPanelsWhole) {
  constexpr int kIntervals = 10;
  CommitGraph({.days = 2, .yMax = 10, .yMajorTicks = kIntervals, .unit = DisplayUnits::kMicrogramsPerMl, .yTitle = "Cp", .graphSet = true});
  for (const bool open : {false, true}) {
    const std::string where = open ? "scan area open" : "scan area closed";
    GraphWindow& g = ShownGraph();
    if (open) g.CncScnTriangle->Press();
    UserResize(g, -2000, -2000);
    EXPECT_GE(g.Canvas1->Height(), GraphLayout::LeastCanvasHeight) << where;
    ExpectLaidOut(g, where);

    // The labels stand right of the concentration title and end 5 pixels left of the axis at x = 50; each one's
    // ink is a band of rows with blank rows between it and the next, down to the label "0" on the time axis.
    ASSERT_TRUE(g.OffBuff) << where;
    RGBSurface pixels = g.OffBuff->RGBSurface();
    const int axisBottom = g.Canvas1->Height() - 50;
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y <= axisBottom + 8; ++y) {
      bool ink = false;
      for (int x = 24; x <= 46 && !ink; ++x) ink = pixels.Pixel(x, y).ToRGB24() != 0xFFFFFF;
      if (ink && !inBand) ++bands;
      inBand = ink;
    }
    EXPECT_EQ(bands, kIntervals + 1) << where << ": labels touch at a canvas " << g.Canvas1->Height() << " high";

    if (open) {
      for (const auto& control : g.Controls()) {
        const Control* c = control.get();
        if (c->Container() != g.ScanBox && c->Container() != g.ParameterScanPanel) continue;
        EXPECT_LE(c->Left() + c->Width(), g.Width()) << where << ", " << c->Name();
        EXPECT_LE(c->Top() + c->Height(), g.Height()) << where << ", " << c->Name();
        EXPECT_GE(c->Top(), g.Canvas1->Height()) << where << ", " << c->Name();
      }
    }
    g.Close();
  }
}
