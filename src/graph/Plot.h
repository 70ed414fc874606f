#pragma once
// Plot: the time-concentration graph drawn into any drawing context (the off-screen picture, a printer page), so
// that the screen, the saved picture and the printed report show the same graph. The steps read no window: they
// take the context and the settings below, the curve and the measured points from the schedule, samples and
// parameters given with them, so that a graph drawn once can be drawn again alike from its input.
#include <functional>
#include <string>

#include "base/Color.h"
#include "model/ConcentrationInput.h"
#include "model/ScheduleConcentration.h"

class Graphics;

struct PlotInput {
  // The measured points are drawn.
  bool Measured = false;
  // Overwrite mode: the curve goes over the kept picture in its own colour.
  bool Overwrite = false;
  // Units of the drawing context per pixel of the graph's layout: 1 for the screen and the picture; on paper the
  // graph is laid out as on screen and drawn that many times finer.
  double Unit = 1;
  // The log-axis minimum is 10^-LogMinIndex (the row of the data window's popup: 0 "1.0", 1 "0.1", 2 "0.01").
  int LogMinIndex = 2;

  // The committed settings (DMdl, ModuleGW). The axes are drawn only while GraphSet, the curve only while PKSet.
  bool GraphSet = false;
  bool PKSet = false;
  bool LogScale = false;
  int XStep = 1;              // minor ticks inside each day
  int XaxisDays = 0;          // length of the time axis
  double YaxisMax = 0;        // display unit
  int YaxisMajorCnt = 5;      // intervals of the linear concentration axis
  std::string XaxisTitle;
  std::string YaxisTitle;
  bool RangeSet = false;
  double RangeUp = 0;         // display unit
  double RangeLow = 0;
  Color RangeColor;
  Color OverWriteColor;
  // The measured points' marks: diameter in pixels of the layout (below 1: none) and colour.
  int MarkSize = 0;
  Color MarkColor;
  // The curve's points: dose range, step, point-to-point, unit factor, log minimum.
  ScheduleConcentration::CurveGrid Grid;
  // The schedule and parameters the curve is computed from, and the measured samples marked.
  DMdl::ConcentrationInput Concentration;
};

// The axes, the range band and the titles. The time axis has a tick for every day and labels day 0 and every
// day a step apart, the step the least of 1, 2, 5, 7, 14, 28, 56, 112… at which no two labels touch.
void DrawAxes(Graphics& g, const PlotInput& input);
// How the curve's pixels are reached; every path gives the same picture.
enum class CurvePath {
  // The segments that fall in one pixel column are drawn as one line over their extent, and a long stretch over
  // which the curve only rises or falls is drawn through the few of its points that its pixels need: the cost grows
  // with the doses and the pixel columns, not with the points. What the windows and the report draw.
  Gathered,
  // Every segment on its own, through every point of the fast evaluation.
  EverySegment,
  // Every segment on its own, through every point of the direct sum of the doses.
  EverySegmentOfTheDirectSum,
};
// The concentration curve.
void DrawCurve(Graphics& g, const PlotInput& input, CurvePath path = CurvePath::Gathered);
// The measured points.
void DrawMeasured(Graphics& g, const PlotInput& input);

// The whole graph: axes, curve, then the measured points when asked.
void DrawGraph(Graphics& g, const PlotInput& input);
// A curve laid over a graph already drawn (overwrite mode): the curve, then its own measured points when asked, so
// that the levels whose estimates are listed are marked with the curve they belong to and the marks laid before
// stay with theirs.
void DrawLaidOver(Graphics& g, const PlotInput& input);

// For tests: called with the name of every drawing step as it runs ("GraphXY", "CurveDisp", "MeasuredDataDisp",
// and the graph window's "EstConc", "Show", "ScanControl"). Empty: nothing is called.
void SetPlotStepObserverForTests(std::function<void(const std::string&)> observer);
// Tells the observer, if any, that a step runs.
void NotePlotStep(const char* step);
// For tests: off, the time axis draws every tick in turn instead of each pixel column once as its ticks leave it;
// the screen's pixels are meant to be the same either way. On unless a test sets it.
void SetTickColumnsForTests(bool on);
