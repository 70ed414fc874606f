#include "model/Estimates.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "model/Equations.h"
#include "model/Limits.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"

namespace Estimates {
namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

double AtSample(const DMdl::ConcentrationInput& in, int dose, double hoursAfter) {
  const ScheduleConcentration::DoseRange doses = ScheduleConcentration::Doses(in, 1, in.DosageNumber);
  if (dose < doses.first || dose > doses.last) return kNaN;
  const double sampleTime = in.Sch(dose).DosePnt + hoursAfter;
  if (hoursAfter < 0) {
    // Taken before its own dose: the curve's value at that moment, from the last dose given by then. Before the
    // first dose nothing has been given.
    int given = dose - 1;
    while (given >= doses.first && !(in.Sch(given).DosePnt <= sampleTime)) --given;
    return given < doses.first ? 0 : AtSample(in, given, sampleTime - in.Sch(given).DosePnt);
  }
  double sum = 0;
  for (int j = doses.first; j <= doses.last; ++j) {
    if (j == dose) {
      // The sample's own dose at the time as entered, not as recovered from the sum above.
      sum += DMdl::DoseContribution(in, j, hoursAfter);
    } else {
      // A dose counts once given: an earlier row also at the sample's very moment, a later row only before it. A
      // schedule that runs back in time may list a dose before the sample's and give it after.
      const double given = in.Sch(j).DosePnt;
      if (j < dose ? given <= sampleTime : given < sampleTime) sum += DMdl::DoseContribution(in, j, sampleTime - given);
    }
  }
  return sum;
}

SampleEstimates EstimateSamples(const DMdl::ConcentrationInput& in, double unitFactor) {
  SampleEstimates result;
  const int count = std::clamp(in.MsrDataNum, 0, DMdl::kCapacity);
  result.samples.reserve(std::size_t(count));
  int counted = 0;
  for (int i = 1; i <= count; ++i) {
    const Measure& sample = in.MsrData(i);
    SampleEstimate e;
    const double model = AtSample(in, sample.DoseNum, sample.time);
    e.counted = sample.DoseNum >= 1 && sample.DoseNum <= std::min(in.DosageNumber, DMdl::kCapacity);
    e.estimate = e.counted ? model * unitFactor : kNaN;
    e.residual = sample.conc - e.estimate;
    if (e.counted) {
      result.sumOfSquares += e.residual * e.residual;
      ++counted;
    }
    result.samples.push_back(e);
  }
  // A sum over no sample is no fit at all, not a perfect one.
  if (counted == 0) result.sumOfSquares = kNaN;
  return result;
}

double Peak(const DMdl::ConcentrationInput& in, int first, int last, int stepTenths) {
  ScheduleConcentration::CurveGrid grid;
  grid.firstDose = first;
  grid.lastDose = last;
  grid.stepTenths = stepTenths;
  // Every dose of the range is sampled up to the next row, whatever the axis: no cut at its end.
  grid.pointToPoint = true;
  return ScheduleConcentration::PeakFast(in, grid);
}

int AxisDays(const DMdl::ConcentrationInput& in, int first, int last, bool pointToPoint) {
  const ScheduleConcentration::DoseRange doses = ScheduleConcentration::Doses(in, first, last);
  const double hours = doses.Empty() ? 0 : in.Sch(doses.last + 1).DosePnt - in.Sch(doses.first).DosePnt;
  int days = ToInteger(hours) / 24;
  if (pointToPoint && days < std::numeric_limits<int>::max()) ++days;
  return days;
}
}  // namespace Estimates
