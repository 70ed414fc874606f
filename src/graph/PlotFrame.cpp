/*
 * Places times and concentrations inside the plot area of a width × height drawing, using graph
 * settings read from ModuleGW and DMdl by Committed. X maps the axis from originHours to axisHours
 * later onto x = 50 through width − 25; for example, with 7 days (168 hours) on a 600-wide
 * drawing, each hour is 525/168 = 3.125 pixels. Usable tells whether those positions are
 * meaningful at all.
 */
#include "graph/PlotFrame.h"

#include <cmath>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "model/ScheduleConcentration.h"

PlotFrame PlotFrame::Committed(int width, int height, int logMinIndex) {
  PlotFrame f;
  f.width = width;
  f.height = height;
  f.axisHours = double(ModuleGW::XaxisMaxsize) * 24;
  // The curve starts at the first chosen dose's time in whole tenths of an hour; so do the marks.
  const ScheduleConcentration::DoseRange doses =
      ScheduleConcentration::Doses(ModuleGW::CalcStrtDoseNum, ModuleGW::CalcEndDoseNum);
  if (ModuleGW::PointToPointIs && !doses.Empty())
    f.originHours = ToInteger(DMdl::Sch(doses.first).DosePnt * 10) / 10.0;
  f.yMax = ModuleGW::YaxisMaxsize;
  // logMinIndex 2 gives a bottom of 0.01; a linear axis keeps 0, which Y takes to mean linear.
  f.logMinimum = DMdl::logscaleFlag ? 1 / std::pow(10.0, logMinIndex) : 0;
  return f;
}

bool PlotFrame::Usable() const {
  // On a log axis yMax must exceed the minimum, or Y would divide by zero or a negative log span.
  const double bottom = logMinimum > 0 ? logMinimum : 0;
  return width > 75 && height > 70 && axisHours > 0 && std::isfinite(axisHours) && yMax > bottom &&
         std::isfinite(yMax);
}

double PlotFrame::X(double hours) const { return (width - 75) / axisHours * (hours - originHours) + 50; }

double PlotFrame::Y(double conc) const {
  const double bottom = height - 50;
  if (logMinimum > 0) {
    const double c = conc < logMinimum ? logMinimum : conc;
    // A concentration equal to yMax gives (height − 50) − (height − 70) = 20, the top of the area.
    return bottom - (height - 70) / (std::log(yMax) - std::log(logMinimum)) * (std::log(c) - std::log(logMinimum));
  }
  return bottom - (height - 70) / yMax * conc;
}
