#pragma once
// The concentration of the whole dosing schedule, by superposition of single doses: the one place where the
// curve, the estimates at the samples, the peak and the scan get their numbers, so that the screen, the
// printed report and a saved picture agree.
//
// Each takes the schedule and the parameters as one value (DMdl::ConcentrationInput) and reads no model state; only
// CommittedGrid, at the end, reads the committed graph settings.
// Every sum adds DMdl::DoseContribution of rows 1, 2, ... in row order, each at the time elapsed since its own
// DosePnt (a row later in time than the moment gives its equation's value at a negative time, as the
// equations do). Nothing here reads a row past the input's DosageNumber + 1, the end point that DMdl::SimEnP keeps.
// Concentrations are in mg/L unless said otherwise; no value is checked, so a non-finite one passes through.
#include <cmath>
#include <functional>

#include "model/ConcentrationInput.h"

namespace ScheduleConcentration {
// A run of dose numbers, first to last inclusive; empty when first > last.
struct DoseRange {
  int first = 1;
  int last = 0;
  bool Empty() const { return first > last; }
};

// A dose range as typed or committed, intersected with the doses of the schedule (1..DosageNumber, at most kCapacity).
// The range 0..0 before the first graph commit, and any range when there are no doses, is empty.
DoseRange Doses(const DMdl::ConcentrationInput& in, int first, int last);

// Rows 1..lastRow (at most DosageNumber) summed at `hours` from the schedule origin: row i at
// hours − Sch(i).DosePnt. 0 when there are no rows. For the estimates at the samples and the scan.
double At(const DMdl::ConcentrationInput& in, int lastRow, double hours);

// The same on the curve's grid of tenths of an hour: row i at (tenths − 10 × Sch(i).DosePnt) / 10.
double AtTenths(const DMdl::ConcentrationInput& in, int lastRow, int tenths);

// How many sums of rows (At, AtTenths) have been taken since the program started: the fast evaluations below take
// one only where finite terms come near overflow, so a count that moves shows they fell back on the direct sum.
unsigned long long DirectSums();

// The dose of `range` whose interval holds `hours`: the first k with Sch(k).DosePnt ≤ hours < Sch(k + 1).DosePnt,
// or 0 when none does (before the first dose, at or after the end of the last interval, or an empty range).
int DoseAt(const DMdl::ConcentrationInput& in, const DoseRange& range, double hours);

// What the curve and the peak sample. The time axis and the concentration axis are given as plain numbers so
// that every window (and the report) that draws a curve makes the same points.
struct CurveGrid {
  int firstDose = 0;  // the dose range as committed; intersected with the schedule by Doses()
  int lastDose = 0;
  int stepTenths = 1;            // the calculation step; below 1 (one tenth of an hour) counts as 1
  bool pointToPoint = false;     // the axis starts at the first dose, and the curve is not cut at its end
  double axisEndHours = 0;       // length of the time axis; outside point-to-point the points stop before the
                                 // first one past it (a point exactly at the end is kept)
  double unitFactor = 1;         // mg/L to the display unit (ModuleGW::Unit)
  double logMinimum = 0;         // above 0 on a logarithmic axis: the bottom of the axis, in the display unit
};

struct CurvePoint {
  int dose = 0;            // the dose whose interval holds the point
  int tenths = 0;          // time from the schedule origin, tenths of an hour
  double axisHours = 0;    // time from the left end of the time axis, hours
  double conc = 0;         // rows 1..dose summed, mg/L
  double shown = 0;        // conc × unit factor, display unit
  double plotted = 0;      // shown, raised to the log minimum on a logarithmic axis (PlottedValue): what the
                           // height maps. Non-finite when the equations are (a curve breaks there and draws no
                           // such point)
};

// Streams the curve's points, in order, to `point`. Each dose U of the range starts at 10 × its DosePnt
// rounded to whole tenths (so an off-grid dose time starts up to 0.05 h before it, with its equation at that
// small negative time) and steps by the calculation step while the time is not past the next row's
// DosePnt (the end point for the last dose); a point exactly at the next dose belongs to dose U too. The
// point-to-point axis starts at the first dose's time rounded the same way. Outside point-to-point mode the
// stream ends before the first point past the axis end. An empty range gives no point.
//
// The points are the curve's numbers only: where the polyline starts, the pixel mapping, and breaking the
// line at a point whose plotted value is not finite are the drawing's.
void ForEachCurvePoint(const DMdl::ConcentrationInput& in, const CurveGrid& grid,
                       const std::function<void(const CurvePoint&)>& point);

// What a shown value is plotted at: raised to `logMinimum` when that is above 0 and the value below it. A value that
// is not finite stays so: it is never drawn, not even at the bottom of a logarithmic axis.
inline double PlottedValue(double shown, double logMinimum) {
  return logMinimum > 0 && shown < logMinimum && shown > -HUGE_VAL ? logMinimum : shown;
}

// The grid time of the time axis's left end: on the point-to-point axis the first dose's time rounded to whole
// tenths, else 0.
int OriginTenths(const DMdl::ConcentrationInput& in, const CurveGrid& grid, const DoseRange& range);

// The point of `dose` at the grid time `tenths` whose rows sum to `conc` (mg/L), as every walk of the grid makes it.
// Inlined: the fast walk makes one every few nanoseconds.
[[gnu::always_inline]] inline CurvePoint MakePoint(const CurveGrid& grid, int origin, int dose, int tenths,
                                                  double conc) {
  CurvePoint p;
  p.dose = dose;
  p.tenths = tenths;
  // Subtracted in doubles: the two ends of a long schedule can lie further apart than an int holds.
  p.axisHours = (double(tenths) - origin) / 10;
  p.conc = conc;
  p.shown = p.conc * grid.unitFactor;
  p.plotted = PlottedValue(p.shown, grid.logMinimum);
  return p;
}

// The dose's last point from the point `tenths` on: the last that ForEachCurvePoint reaches before the next row (at
// `next`, in tenths), the end of the axis or the end of the int range.
int LastOfDose(const CurveGrid& grid, int tenths, int step, double next);

// The last grid time the axis keeps: outside point-to-point the points stop before the first T with
// axisEndHours < T / 10; found once, in the same comparison, rather than at every point. LLONG_MAX where the axis
// stops none.
long long AxisEndTenths(const CurveGrid& grid);

// The grid of the committed graph settings (ModuleGW: dose range, step, point-to-point, axis length in days,
// unit factor) on the committed axis type (DMdl::logscaleFlag), with `logMinimum` the bottom of a
// logarithmic axis in the display unit.
CurveGrid CommittedGrid(double logMinimum);
}  // namespace ScheduleConcentration
