#include "graph/Plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "graph/PlotScale.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "model/ScheduleConcentration.h"
#include "ui/Graphics.h"

namespace {
std::function<void(const std::string&)>& Observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}
}  // namespace

void SetPlotStepObserverForTests(std::function<void(const std::string&)> observer) {
  Observer() = std::move(observer);
}

void NotePlotStep(const char* step) {
  if (Observer()) Observer()(step);
}

namespace {
// The text height the layout assumes.
constexpr int kTextSize = 12;
// More day ticks or decades than these could not be told apart on any screen; a value that asks for them comes
// from a miscomputed setting, and drawing them would only stall the window.
constexpr int kMaxDays = 100000;
constexpr int kMaxDecades = 400;

const Color kBlack = RGB(0, 0, 0);
const Color kGrey = RGB(128, 128, 128);
const Color kSilver = RGB(192, 192, 192);

PlotScale::Axes AxesOf(const Graphics& g, const PlotInput& input) {
  PlotScale::Axes axes;
  axes.width = g.Width();
  axes.height = g.Height();
  axes.yMax = input.YaxisMax;
  axes.log = input.LogScale;
  axes.logMin = PlotScale::LogMinimum(input.LogMinIndex);
  axes.axisHours = double(input.XaxisDays) * 24;
  return axes;
}

void Line(Graphics& g, double x1, double y1, double x2, double y2) {
  if (auto s = PlotScale::PixelSegment(x1, y1, x2, y2, g.Width(), g.Height()))
    g.DrawLine((*s)[0], (*s)[1], (*s)[2], (*s)[3]);
}

// A concentration label: its right end at x = 45, its baseline half a text height below the tick.
void ConcentrationLabel(Graphics& g, const std::string& text, double tickY) {
  const auto x = PlotScale::PixelAt(PlotScale::Left - 5 - g.StringWidth(text), g.Width());
  const auto y = PlotScale::PixelAt(tickY + kTextSize * 0.5, g.Height());
  if (x && y) g.DrawString(text, *x, *y);
}

void Band(Graphics& g, const PlotInput& input, const PlotScale::Axes& axes) {
  const double scale = axes.ConcentrationScale();
  const double bottom = axes.height - PlotScale::Bottom;
  double top, height;
  if (axes.log) {
    top = bottom - scale * (std::log(input.RangeUp) - std::log(axes.logMin));
    height = scale * (std::log(input.RangeUp) - std::log(input.RangeLow));
  } else {
    top = bottom - input.RangeUp * scale;
    height = (input.RangeUp - input.RangeLow) * scale;
  }
  const auto span = PlotScale::PixelSpan(top, height, axes.height);
  if (!span) return;
  g.ForeColor(input.RangeColor);
  g.FillRect(PlotScale::Left, (*span)[0], axes.width - PlotScale::Left - PlotScale::Right, (*span)[1]);
}

void LogAxis(Graphics& g, const PlotScale::Axes& axes) {
  const double decades = Floor(std::log(axes.yMax) / std::log(10.0)) + 2;
  const int last = std::isfinite(decades) ? ToInteger(std::min(decades, double(kMaxDecades))) : -1;
  for (int i = 0; i <= last; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const double v = (axes.logMin * std::pow(10.0, i)) * j;
      if (axes.yMax < v) break;
      const double y = axes.ConcentrationY(v);
      const bool major = j == 1 || j == 10;
      g.ForeColor(major ? kBlack : kSilver);
      Line(g, PlotScale::Left, y, PlotScale::Left + (major ? 10 : 5), y);
      if (j == 10) ConcentrationLabel(g, Str(v), y);
    }
  }
}

void LinearAxis(Graphics& g, const PlotInput& input, const PlotScale::Axes& axes) {
  const int count = input.YaxisMajorCnt;
  if (count < 1) return;
  for (int i = 1; i <= count + 1; ++i) {
    const double y = (double(axes.height - PlotScale::Top - PlotScale::Bottom) / count) * (i - 1) + PlotScale::Top;
    g.ForeColor(kGrey);
    Line(g, PlotScale::Left, y, PlotScale::Left + 6, y);
    g.ForeColor(kBlack);
    ConcentrationLabel(g, Str((input.YaxisMax / count) * (count - i + 1)), y);
  }
}

void TimeAxis(Graphics& g, const PlotInput& input, const PlotScale::Axes& axes) {
  if (input.XaxisDays < 1 || input.XaxisDays > kMaxDays) return;
  const double dayWidth = double(axes.width - PlotScale::Left - PlotScale::Right) / input.XaxisDays;
  const double bottom = axes.height - PlotScale::Bottom;
  for (int i = 0; i <= input.XaxisDays; ++i) {
    const auto x = PlotScale::PixelAt(dayWidth * i + PlotScale::Left, axes.width);
    if (!x) continue;
    g.ForeColor(kBlack);
    Line(g, *x, bottom, *x, bottom + 6);
    const std::string label = Str(i);
    const auto labelX = PlotScale::PixelAt(*x - g.StringWidth(label) / 2, axes.width);
    const auto labelY = PlotScale::PixelAt(bottom + kTextSize + 9, axes.height);
    if (labelX && labelY) g.DrawString(label, *labelX, *labelY);
    if (i == input.XaxisDays) break;
    g.ForeColor(kGrey);
    for (int j = 1; j <= input.XStep; ++j) {
      const double minor = *x + (j * dayWidth) / (input.XStep + 1);
      if (const auto mx = PlotScale::PixelAt(minor, axes.width)) Line(g, *mx, bottom, *mx, bottom + 4);
    }
  }
}
}  // namespace

void DrawAxes(Graphics& g, const PlotInput& input) {
  NotePlotStep("GraphXY");
  if (!input.GraphSet) return;
  const PlotScale::Axes axes = AxesOf(g, input);
  const double bottom = axes.height - PlotScale::Bottom;
  const bool scaled = !std::isnan(axes.ConcentrationScale());
  // The band goes first so that the ticks, the axes and the curve lie over it.
  if (input.RangeSet && scaled) Band(g, input, axes);
  if (scaled) {
    if (axes.log) LogAxis(g, axes);
    else LinearAxis(g, input, axes);
  }
  TimeAxis(g, input, axes);

  g.ForeColor(kBlack);
  g.PenWidth(2);
  g.PenHeight(2);
  Line(g, PlotScale::Left, PlotScale::Top, PlotScale::Left, bottom);
  Line(g, PlotScale::Left, bottom, axes.width - PlotScale::Right, bottom);
  g.PenWidth(1);
  g.PenHeight(1);

  // The concentration title reads upwards, centred on the middle of the plot area's height.
  const double middle = (axes.height - PlotScale::Top - PlotScale::Bottom) / 2.0 + PlotScale::Top;
  if (const auto y = PlotScale::PixelAt(middle - g.StringWidth(input.YaxisTitle) / 2, axes.height))
    g.DrawRotatedString(input.YaxisTitle, ToInteger(kTextSize * 0.5), *y, 0);
  const auto titleX = PlotScale::PixelAt((axes.width - 75) - g.StringWidth(input.XaxisTitle), axes.width);
  const auto titleY = PlotScale::PixelAt(bottom + kTextSize * 2.5 + 5, axes.height);
  if (titleX && titleY) g.DrawString(input.XaxisTitle, *titleX, *titleY);
}

void DrawCurve(Graphics& g, const PlotInput& input) {
  NotePlotStep("CurveDisp");
  if (!input.PKSet) return;
  PlotScale::Axes axes = AxesOf(g, input);
  if (std::isnan(axes.ConcentrationScale()) || std::isnan(axes.TimeScale())) return;
  g.ForeColor(input.Overwrite ? input.OverWriteColor : kBlack);
  // The polyline starts at the lower left corner of the plot area; a point that cannot be placed breaks it, and
  // the next one that can starts it again.
  bool joined = true;
  double lastX = PlotScale::Left, lastY = axes.height - PlotScale::Bottom;
  ScheduleConcentration::ForEachCurvePointFast(input.Grid, [&](const ScheduleConcentration::CurvePoint& p) {
    const double x = axes.TimeX(p.axisHours);
    const double y = std::isfinite(p.plotted) ? axes.ConcentrationY(p.plotted) : NAN;
    if (std::isnan(x) || std::isnan(y)) {
      joined = false;
      return;
    }
    // Each point is rounded where it stands, so that neighbouring lines meet on the same pixel.
    const auto px = PlotScale::PixelAt(x, axes.width);
    const auto py = PlotScale::PixelAt(y, axes.height);
    const double toX = px ? *px : x, toY = py ? *py : y;
    if (joined) Line(g, lastX, lastY, toX, toY);
    joined = true;
    lastX = toX;
    lastY = toY;
  });
}

void DrawMeasured(Graphics& g, const PlotInput& input) {
  NotePlotStep("MeasuredDataDisp");
  if (!input.PKSet) return;
  const PlotScale::Axes axes = AxesOf(g, input);
  const int diameter = ModuleGW::plotphai;
  // Axes without a scale place nothing anywhere; a mark of no size is none.
  if (std::isnan(axes.ConcentrationScale()) || std::isnan(axes.TimeScale()) || diameter < 1) return;
  // Only samples on the chosen doses of the schedule are marked; in point-to-point mode the time axis starts,
  // as the curve does, at the first chosen dose's time in whole tenths of an hour.
  const ScheduleConcentration::DoseRange doses =
      ScheduleConcentration::Doses(input.Grid.firstDose, input.Grid.lastDose);
  const double origin =
      input.Grid.pointToPoint && !doses.Empty() ? ToInteger(DMdl::Sch(doses.first).DosePnt * 10) / 10.0 : 0;
  const double r = Round(diameter / 2.0);
  g.ForeColor(ModuleGW::PlotColor);
  const int count = std::min(DMdl::MsrDataNum, 255);
  for (int i = 1; i <= count; ++i) {
    const Measure& sample = DMdl::MsrData(i);
    if (sample.DoseNum < doses.first || sample.DoseNum > doses.last) continue;
    // The disc is centred on the sample: its corner r pixels up and left of the position.
    const double x = axes.TimeX(DMdl::Sch(sample.DoseNum).DosePnt + sample.time - origin) - r;
    const double y = axes.ConcentrationY(sample.conc) - r;
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    // Nothing is clipped to the plot area, but a disc wholly off the picture is not drawn at all.
    if (x + diameter < 0 || y + diameter < 0 || x > g.Width() || y > g.Height()) continue;
    g.FillOval(ToInteger(x), ToInteger(y), diameter, diameter);
  }
  g.ForeColor(kBlack);
}

void DrawGraph(Graphics& g, const PlotInput& input) {
  DrawAxes(g, input);
  DrawCurve(g, input);
  if (input.Measured) DrawMeasured(g, input);
}
