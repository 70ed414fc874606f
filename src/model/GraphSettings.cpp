/*
 * Turns the graph-settings page's control texts into the numbers and checks the header names.
 * Every text is read with Val, and each count or dose number is then brought to a whole number
 * with ToInteger.
 */
#include "model/GraphSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"

namespace GraphSettings {
int CalcTimeStepTenths(std::string_view hoursText) { return ToInteger(Val(hoursText) * 10); }

std::optional<int> XStepForTickRow(int tickRow) {
  // 24 hours over the tick step, less the day tick itself.
  constexpr int kStepHours[] = {2, 4, 6, 8, 12};
  if (tickRow < 0 || tickRow >= int(std::size(kStepHours))) return std::nullopt;
  // Row 0 is a 2-hour step, so 24 / 2 − 1 = 11 minor ticks; row 4 is a 12-hour step, so 24 / 12 −
  // 1 = 1.
  return 24 / kStepHours[tickRow] - 1;
}

int MarkerUp(std::string_view fieldText) {
  const int value = ToInteger(Val(fieldText));
  // Adding 1 to a value already at INT_MAX would overflow, so it stays there. std::max lifts a
  // typed 0 or negative to 1: "-5" gives −4, then 1.
  return value == INT_MAX ? INT_MAX : std::max(1, value + 1);
}

int MarkerDown(std::string_view fieldText) {
  const int value = ToInteger(Val(fieldText));
  // Testing value <= 1 also keeps INT_MIN from underflowing: "3" gives 2, while "0" or "-7" gives
  // 1.
  return value <= 1 ? 1 : value - 1;
}

std::string PeakText(double peakMgPerL, double unitFactor, std::string_view pattern, std::string_view unit) {
  return Format(peakMgPerL * unitFactor, pattern) + " " + std::string(unit);
}

bool AxisMaximumUsable(std::string_view text) {
  const double value = Val(text);
  return std::isfinite(value) && value > 0;
}

bool AxisMaximumLabelled(std::string_view text) { return Val(text) <= kHighestAxisMaximum; }

DoseRangeFault CheckDoseRange(std::string_view firstText, std::string_view lastText, int doseCount) {
  // The first dose is checked before the last, so a range wrong at both ends reports
  // FirstBelowOne.
  if (ToInteger(Val(firstText)) < 1) return DoseRangeFault::FirstBelowOne;
  if (ToInteger(Val(lastText)) > doseCount) return DoseRangeFault::LastAboveCount;
  return DoseRangeFault::None;
}
}  // namespace GraphSettings
