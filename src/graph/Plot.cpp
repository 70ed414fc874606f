#include "graph/Plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "graph/PlotFrame.h"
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

void DrawAxes(Graphics& g, const PlotInput& input) {
  (void)g;
  (void)input;
  NotePlotStep("GraphXY");
}

void DrawCurve(Graphics& g, const PlotInput& input) {
  (void)g;
  (void)input;
  NotePlotStep("CurveDisp");
}

void DrawMeasured(Graphics& g, const PlotInput& input) {
  NotePlotStep("MeasuredDataDisp");
  if (!DMdl::PKSetFlag) return;
  const PlotFrame frame = PlotFrame::Committed(g.Width(), g.Height(), input.LogMinIndex);
  const int diameter = ModuleGW::plotphai;
  // Axes without a scale place nothing anywhere; a mark of no size is none.
  if (!frame.Usable() || diameter < 1) return;
  const double r = Round(diameter / 2.0);
  // Only samples on the chosen doses of the schedule are marked.
  const ScheduleConcentration::DoseRange doses =
      ScheduleConcentration::Doses(ModuleGW::CalcStrtDoseNum, ModuleGW::CalcEndDoseNum);
  g.ForeColor(ModuleGW::PlotColor);
  const int count = std::min(DMdl::MsrDataNum, 255);
  for (int i = 1; i <= count; ++i) {
    const Measure& sample = DMdl::MsrData(i);
    if (sample.DoseNum < doses.first || sample.DoseNum > doses.last) continue;
    // The disc is centred on the sample: its corner r pixels up and left of the position.
    const double x = frame.X(DMdl::Sch(sample.DoseNum).DosePnt + sample.time) - r;
    const double y = frame.Y(sample.conc) - r;
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    // Nothing is clipped to the plot area, but a disc wholly off the picture is not drawn at all.
    if (x + diameter < 0 || y + diameter < 0 || x > g.Width() || y > g.Height()) continue;
    g.FillOval(ToInteger(x), ToInteger(y), diameter, diameter);
  }
  g.ForeColor(RGB(0, 0, 0));
}

void DrawGraph(Graphics& g, const PlotInput& input) {
  DrawAxes(g, input);
  DrawCurve(g, input);
  if (input.Measured) DrawMeasured(g, input);
}
