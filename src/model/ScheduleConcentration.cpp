#include "model/ScheduleConcentration.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/Equations.h"
#include "model/ModuleGW.h"

namespace ScheduleConcentration {
namespace {
// The schedule holds at most kCapacity doses; the slot after its last is then the end point.

int DoseCount(const DMdl::ConcentrationInput& in) { return std::clamp(in.DosageNumber, 0, DMdl::kCapacity); }

unsigned long long sums = 0;

// Rows 1..lastRow, each at the time that `elapsed` gives for it, summed in row order.
template <typename Elapsed>
double Sum(const DMdl::ConcentrationInput& in, int lastRow, Elapsed elapsed) {
  ++sums;
  const int last = std::min(lastRow, DoseCount(in));
  double sum = 0;
  for (int i = 1; i <= last; ++i) sum += DMdl::DoseContribution(in, i, elapsed(in.Sch(i).DosePnt));
  return sum;
}
}  // namespace

unsigned long long DirectSums() { return sums; }

DoseRange Doses(const DMdl::ConcentrationInput& in, int first, int last) {
  return {std::max(first, 1), std::min(last, DoseCount(in))};
}

double At(const DMdl::ConcentrationInput& in, int lastRow, double hours) {
  return Sum(in, lastRow, [hours](double dosePnt) { return hours - dosePnt; });
}

double AtTenths(const DMdl::ConcentrationInput& in, int lastRow, int tenths) {
  return Sum(in, lastRow, [tenths](double dosePnt) { return (tenths - 10 * dosePnt) / 10; });
}

int DoseAt(const DMdl::ConcentrationInput& in, const DoseRange& range, double hours) {
  const DoseRange r = Doses(in, range.first, range.last);
  for (int k = r.first; k <= r.last; ++k)
    if (in.Sch(k).DosePnt <= hours && hours < in.Sch(k + 1).DosePnt) return k;
  return 0;
}

void ForEachCurvePoint(const DMdl::ConcentrationInput& in, const CurveGrid& grid,
                       const std::function<void(const CurvePoint&)>& point) {
  const DoseRange range = Doses(in, grid.firstDose, grid.lastDose);
  if (range.Empty()) return;
  const int step = std::max(grid.stepTenths, 1);
  const int origin = OriginTenths(in, grid, range);
  for (int dose = range.first; dose <= range.last; ++dose) {
    const double next = 10 * in.Sch(dose + 1).DosePnt;
    for (int T = ToInteger(10 * in.Sch(dose).DosePnt); T <= next;) {
      if (!grid.pointToPoint && grid.axisEndHours < T / 10.0) return;
      point(MakePoint(grid, origin, dose, T, AtTenths(in, dose, T)));
      // A time at the end of the int range cannot step on; it would stand still.
      if (T > INT_MAX - step) break;
      T += step;
    }
  }
}

int OriginTenths(const DMdl::ConcentrationInput& in, const CurveGrid& grid, const DoseRange& range) {
  return grid.pointToPoint ? ToInteger(10 * in.Sch(range.first).DosePnt) : 0;
}

namespace {
// Whether the grid keeps a point at `tenths` of a dose whose interval ends at `next` (tenths).
bool Kept(const CurveGrid& grid, double tenths, double next) {
  return tenths <= next && (grid.pointToPoint || !(grid.axisEndHours < tenths / 10.0));
}
}  // namespace

int LastOfDose(const CurveGrid& grid, int tenths, int step, double next) {
  const double most = std::floor((INT_MAX - double(tenths)) / step);
  double limit = next;
  if (!grid.pointToPoint) limit = std::min(limit, grid.axisEndHours * 10);
  double k = std::floor((limit - tenths) / step);
  if (!(k >= 0)) k = 0;
  k = std::min(k, most);
  while (k > 0 && !Kept(grid, tenths + k * step, next)) --k;
  while (k + 1 <= most && Kept(grid, tenths + (k + 1) * step, next)) ++k;
  return int(tenths + k * step);
}

long long AxisEndTenths(const CurveGrid& grid) {
  constexpr long long kAll = LLONG_MAX;
  if (grid.pointToPoint || std::isnan(grid.axisEndHours)) return kAll;
  const double guess = std::floor(grid.axisEndHours * 10);
  if (!(guess < double(INT_MAX))) return kAll;
  if (!(guess > double(INT_MIN))) return LLONG_MIN;
  long long last = (long long)guess;
  while (grid.axisEndHours < double(last) / 10.0) --last;
  while (!(grid.axisEndHours < double(last + 1) / 10.0)) ++last;
  return last;
}

CurveGrid CommittedGrid(double logMinimum) {
  CurveGrid grid;
  grid.firstDose = ModuleGW::CalcStrtDoseNum;
  grid.lastDose = ModuleGW::CalcEndDoseNum;
  grid.stepTenths = ModuleGW::CalcTimeStep;
  grid.pointToPoint = ModuleGW::PointToPointIs;
  // Whole days in hours, taken in doubles so that no day count overflows.
  grid.axisEndHours = double(ModuleGW::XaxisMaxsize) * 24;
  grid.unitFactor = ModuleGW::Unit.factor;
  grid.logMinimum = DMdl::logscaleFlag ? logMinimum : 0;
  return grid;
}
}  // namespace ScheduleConcentration
