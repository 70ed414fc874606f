/*
 * Computes the numbers for the graph window's two scans. For the concentration scan, it steps an
 * integer cursor in tenths of an hour between bounds and maps it to a canvas x. It also paces drag
 * events through Turn and WaitSeconds, and reads the dose, route, elapsed hours and concentration
 * at a time through ScheduleConcentration, limited to the grid's dose range. For the parameter
 * scan, ValueOf finds a committed field to step, and Follow, called only after the new value is
 * stored, recomputes the parameters that depend on it and names the row to rewrite.
 */
#include "model/Scan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Format.h"
#include "base/Numbers.h"
#include "model/Route.h"
#include "model/ParameterFormulas.h"
#include "model/ScheduleConcentration.h"

namespace Scan {
namespace {
constexpr int kPlotLeft = 50;
// A thousandth of a second per unit of the slider: 0.1 s at the default 100, half a second at 500.
constexpr double kSecondsPerSliderUnit = 1.0 / 1000.0;

// A quotient of values that are not finite is not finite either: a finite value over an infinite one would give 0,
// which reads as a value.
double Ratio(double a, double b) {
  // Ratio applies only the finiteness check, so a zero divisor still gives an infinite or NaN
  // result, which callers keep.
  return std::isfinite(a) && std::isfinite(b) ? a / b : std::numeric_limits<double>::quiet_NaN();
}

ScheduleConcentration::DoseRange CalculatedDoses(const DMdl::ConcentrationInput& in,
                                                 const ScheduleConcentration::CurveGrid& grid) {
  return ScheduleConcentration::Doses(in, grid.firstDose, grid.lastDose);
}
}  // namespace

double StepTenths(std::string_view menuText) { return Val(menuText) * 10; }

Position NextPosition(int value, double step, bool forward, int minimum, int maximum) {
  // In doubles, so that no step reaches past the Integer range before the bounds are applied.
  const double next = forward ? double(value) + step : double(value) - step;
  // Compared in doubles before rounding: value 95, step 10, maximum 100 gives 105, so {100,
  // false}; value 90 lands exactly on 100, which is not past the bound, so {100, true}.
  if (forward && next > maximum) return {maximum, false};
  if (!forward && next < minimum) return {minimum, false};
  return {ToInteger(next), true};
}

int CursorX(int value, int minimum, double pixelsPerHour) {
  // Example: value 30, minimum 10, 20 px/h gives (30 − 10) / 10 = 2 h, times 20 is 40 px, so x is
  // 90.
  return kPlotLeft + ToInteger((double(value) - minimum) / 10 * pixelsPerHour);
}

// A negative slider value is clamped to 0, so the wait is never negative.
double WaitSeconds(int sliderValue) { return std::max(sliderValue, 0) * kSecondsPerSliderUnit; }

DragTurn Turn(bool moves, double now, double readyAt) {
  if (!moves) return DragTurn::StartWait;
  return now < readyAt ? DragTurn::Hold : DragTurn::Move;
}

double OriginHours(const DMdl::ConcentrationInput& in, const ScheduleConcentration::CurveGrid& grid) {
  const ScheduleConcentration::DoseRange range = CalculatedDoses(in, grid);
  // Doses() raises the range's first dose to at least 1, so this reads a real dose row and never
  // row 0.
  return range.Empty() ? 0 : in.Sch(range.first).DosePnt;
}

ReadOut ReadOutAt(const DMdl::ConcentrationInput& in, const ScheduleConcentration::CurveGrid& grid, double hours) {
  ReadOut r;
  // DoseAt gives 0 outside every interval, which selects schedule row 0 below.
  r.dose = ScheduleConcentration::DoseAt(in, CalculatedDoses(in, grid), hours);
  // Row 0 is all zero: no route, and the time itself as the time since it.
  const schedule& row = in.Sch(r.dose);
  r.route = row.Root;
  r.elapsed = hours - row.DosePnt;
  // Only doses 1..r.dose are summed, so a later dose does not add to the read-out; the total is
  // scaled from mg/L to the display unit.
  r.conc = r.dose == 0 ? 0 : ScheduleConcentration::At(in, r.dose, hours) * grid.unitFactor;
  return r;
}

ReadOutText Texts(const ReadOut& readOut) {
  ReadOutText t;
  t.dose = Str(readOut.dose);
  // Route text is set only for a real dose, so it stays empty for dose 0.
  if (readOut.dose != 0) t.route = DMdl::RouteNameOfCode(readOut.route);
  t.elapsed = Format(readOut.elapsed, "####.0");
  t.conc = Format(readOut.conc, "###.#0");
  return t;
}

double Stepped(double value, double step, bool up) {
  if (up) return value + step;
  const double d = value - step;
  // A result not above 0, including a NaN, falls to exactly 0: 0.3 stepped down by 0.5 gives 0.
  return d > 0 ? d : 0;
}

double& ValueOf(Parameters& p, Row row) {
  const ScanRowField field = FieldOfScanRow(row);
  // The row's table entry holds a member pointer into either the one- or two-compartment set, and
  // the first one present is used.
  if (field.one) return p.one.*field.one->committed;
  if (field.two) return p.two.*field.two->committed;
  throw std::logic_error("a scan row that names no parameter field");
}

void AlphaBeta(Parameters& p) {
  const ParameterFormulas::HybridRates r = ParameterFormulas::FromTransferRates(p.two.k12, p.two.k21, p.two.k10);
  p.two.alp = r.alpha;
  p.two.bt = r.beta;
}

Followed Follow(Parameters& p, Row row, bool volumeHeld) {
  using ParameterFormulas::kRatePattern;
  constexpr std::string_view kVolumePattern = "###.####";
  constexpr std::string_view kClearancePattern = "##.####";
  // Thalf goes through Ratio, so a non-finite Kel gives NaN rather than a misleading 0.
  const auto halfLife = [&p] { p.one.Thalf = Ratio(ParameterFormulas::kHalfLifeConstant, p.one.Kel); };
  switch (row) {
    case Row::CL:
      // With the volume held, a clearance of 5 over VolD 0.5 makes Kel 10, and the Kel text is
      // rewritten. Otherwise Kel stays, the volume moves, and the total Vd follows from body
      // weight.
      if (volumeHeld) {
        p.one.Kel = Ratio(p.one.Clr, p.one.VolD);
        halfLife();
        return {true, Row::Kel, kRatePattern};
      }
      p.one.VolD = Ratio(p.one.Clr, p.one.Kel);
      p.one.Vd = p.one.BWght * p.one.VolD;
      return {true, Row::V, kVolumePattern};
    case Row::Kel:
      p.one.Clr = p.one.Kel * p.one.VolD;
      halfLife();
      return {true, Row::CL, kClearancePattern};
    case Row::V:
      p.one.Clr = p.one.Kel * p.one.VolD;
      p.one.Vd = p.one.BWght * p.one.VolD;
      return {true, Row::CL, kClearancePattern};
    // Ka feeds no other parameter, so nothing is rewritten.
    case Row::Ka: return {};
    case Row::CL2:
      if (volumeHeld) {
        p.two.k10 = Ratio(p.two.Clr2, p.two.VolD2);
        AlphaBeta(p);
        return {true, Row::K10, kRatePattern};
      }
      p.two.VolD2 = Ratio(p.two.Clr2, p.two.k10);
      p.two.Vd2 = p.two.BWght2 * p.two.VolD2;
      AlphaBeta(p);
      return {true, Row::Vc, kVolumePattern};
    case Row::K10:
      p.two.Clr2 = p.two.k10 * p.two.VolD2;
      AlphaBeta(p);
      return {true, Row::CL2, kClearancePattern};
    case Row::Vc:
      p.two.Clr2 = p.two.k10 * p.two.VolD2;
      p.two.Vd2 = p.two.BWght2 * p.two.VolD2;
      return {true, Row::CL2, kClearancePattern};
    case Row::K12:
    // k12 and k21 change only α and β, which have no row text to rewrite.
    case Row::K21: AlphaBeta(p); return {};
  }
  return {};
}

}  // namespace Scan
