#pragma once
// The graph settings as the graph-settings page's commit stores them, written by a test in one call:
// CommitGraph({.days = 3, .yMax = 20, .firstDose = 1, .lastDose = 2}). A setting not named keeps its value.
#include <optional>
#include <string>

#include "base/Color.h"
#include "model/DMdl.h"
#include "model/DisplayUnit.h"
#include "model/ModuleGW.h"

struct GraphCommit {
  std::optional<int> days = {};           // the time axis, in days
  std::optional<double> yMax = {};        // the concentration axis's maximum, in the display unit
  std::optional<int> yMajorTicks = {};
  std::optional<int> firstDose = {}, lastDose = {};
  std::optional<int> stepTenths = {};     // the curve's step
  std::optional<DisplayUnit> unit = {};   // the display unit
  std::optional<bool> pointToPoint = {};
  std::optional<bool> logScale = {};
  std::optional<int> xStep = {};
  std::optional<std::string> xTitle = {}, yTitle = {};  // the y title as typed, without its unit
  std::optional<Color> plotColor = {};
  std::optional<int> markSize = {};
  std::optional<bool> plotMeasured = {};
  std::optional<bool> graphSet = {};      // DMdl::GraphSetFlag
};

inline void CommitGraph(const GraphCommit& c) {
  const auto set = [](auto& target, const auto& value) {
    if (value) target = *value;
  };
  set(ModuleGW::XaxisMaxsize, c.days);
  set(ModuleGW::YaxisMaxsize, c.yMax);
  set(ModuleGW::YaxisMajorCnt, c.yMajorTicks);
  set(ModuleGW::CalcStrtDoseNum, c.firstDose);
  set(ModuleGW::CalcEndDoseNum, c.lastDose);
  set(ModuleGW::CalcTimeStep, c.stepTenths);
  set(ModuleGW::Unit, c.unit);
  set(ModuleGW::PointToPointIs, c.pointToPoint);
  set(DMdl::logscaleFlag, c.logScale);
  set(DMdl::XStep, c.xStep);
  set(ModuleGW::XaxisTitle, c.xTitle);
  set(ModuleGW::YaxisTitle, c.yTitle);
  set(ModuleGW::PlotColor, c.plotColor);
  set(ModuleGW::plotphai, c.markSize);
  set(ModuleGW::PlotFlag, c.plotMeasured);
  set(DMdl::GraphSetFlag, c.graphSet);
}
