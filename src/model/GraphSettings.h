#pragma once
// GraphSettings: what the graph-settings page turns its controls into: the curve step and the
// x-axis tick count, the marker size under its arrows, the estimated-peak label, and the commit's checks of the
// y-axis maximum and the chosen dose range.
#include <optional>
#include <string>
#include <string_view>

namespace GraphSettings {
// The curve step, in tenths of an hour, of the calculation-step popup's text in hours ("0.1" → 1, "24.0" → 240).
int CalcTimeStepTenths(std::string_view hoursText);

// Minor ticks between two day ticks for the x-axis tick popup's row ("2 hr" 11 … "12 hr" 1); none for another row.
std::optional<int> XStepForTickRow(int tickRow);

// The marker diameter after an arrow press, from the field's text: one more or one less, never below 1 whatever
// was typed, and never past the Integer range.
int MarkerUp(std::string_view fieldText);
int MarkerDown(std::string_view fieldText);

// The estimated-peak label: the peak (mg/L) in the display unit, formatted with `pattern`, a blank and the unit.
std::string PeakText(double peakMgPerL, double unitFactor, std::string_view pattern, std::string_view unit);

// Whether the y-axis maximum's text reads as a number above 0; a text that reads as 0 does not.
bool AxisMaximumUsable(std::string_view text);
// The highest y-axis maximum: the labels of an axis up to it need at most five digits, which fit left of the axis.
inline constexpr double kHighestAxisMaximum = 99999;
// Whether the y-axis maximum's text reads as a number no higher than that.
bool AxisMaximumLabelled(std::string_view text);

// What is wrong with a chosen dose range first..last of a schedule of `doseCount` doses, judged on the dose
// numbers that the commit stores. An empty range (first after last) is reported by the caller's own check.
enum class DoseRangeFault { None, FirstBelowOne, LastAboveCount };
DoseRangeFault CheckDoseRange(std::string_view firstText, std::string_view lastText, int doseCount);
}  // namespace GraphSettings
