#pragma once
// The dose times of a date-mode schedule: the calendar rules the date popups follow, the date-time text of a
// schedule row ("2024/01/05  09時05分") and its reading back, and the interval between two doses as a row shows it.
#include <optional>
#include <string>
#include <string_view>

#include "base/Date.h"

namespace ScheduleDates {

// The schedule's date-time texts end in "HH時MM分" after the short date and two blanks.
inline constexpr std::string_view kHourMark = "時";
inline constexpr std::string_view kMinuteMark = "分";
// The date cell of a row entered in interval mode.
inline constexpr std::string_view kNoDate = "- - - - - - - ";

// The years the year popup lists, after its caption (item 0).
inline constexpr int kFirstListedYear = 1980;
inline constexpr int kLastListedYear = 2039;
// The year popup's item for `year`: its caption (0) for a year it does not list.
int YearItem(int year);

// The Gregorian rule: every fourth year, but not centuries unless divisible by 400.
bool IsLeapYear(int year);
// The days of `month` (1..12) in `year`. Month 0, the month popup's caption, offers the longest month.
int DaysInMonth(int year, int month);

// A dose time from the popups' values, seconds 0, in one step. None when the year, month or day is still at
// its caption (0) or the day does not exist in that month.
std::optional<Date> Compose(int year, int month, int day, int hour, int minute);

// The row's date-time text: short date, two blanks, two-digit hour "時", two-digit minute "分".
std::string DateTimeText(const Date& when);
// The date-time a row's text holds, seconds 0. None for a row without a date (interval mode's placeholder, an old
// file's hyphens) or any text not in the form DateTimeText writes.
std::optional<Date> ParseDateTimeText(std::string_view text);

// The hours from one dose to the next to a tenth, halves away from zero, as Str shows them ("5.8", "24", "0").
std::string IntervalText(const Date& from, const Date& to);

}  // namespace ScheduleDates
