#include "graph/Plot.h"

#include <utility>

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
  (void)g;
  (void)input;
  NotePlotStep("MeasuredDataDisp");
}

void DrawGraph(Graphics& g, const PlotInput& input) {
  DrawAxes(g, input);
  DrawCurve(g, input);
  if (input.Measured) DrawMeasured(g, input);
}
