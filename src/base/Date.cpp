/*
 * Stores a date as whole seconds from 1904-01-01 00:00, with no time zone, and converts it to and
 * from calendar fields through day counts from 1970-01-01. Each setter splits the seconds into
 * fields, changes one field and rebuilds the seconds, so an out-of-range field rolls over into the
 * next unit. Now reads the local time. ParseDate accepts a year/month/day text only when those
 * fields survive the round trip unchanged.
 */
#include "base/Date.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::optional<Date> testClock;

// Rounds toward negative infinity, unlike built-in division: FloorDiv(-7, 2) gives -3 - 1 = -4.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar (month 1..12).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Moves January and February to the year before, so each year starts in March and any leap day
  // falls at its end; the day of the year then comes from (153 * m + 2) / 5, which gives 0 for
  // March and 31 for April.
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDay {
  std::int64_t year;
  int month, day;
};

// Undoes DaysFromCivil over the same March-based years; shifted months 10 and 11 become January
// and February, which belong to the next calendar year.
CivilDay CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

const std::int64_t kEpochDays = DaysFromCivil(1904, 1, 1);

// Keeps every date within years the calendar arithmetic handles without overflow.
constexpr double kSecondsLimit = 1e13;

std::int64_t SecondsFromFields(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                               std::int64_t minute, std::int64_t second) {
  // Brings any month count into a year and a month from 1 to 12, so month 14 of 2020 becomes
  // February 2021 and month 0 becomes the December before; the day is simply added, so day 0 is
  // the last day of the month before.
  year += FloorDiv(month - 1, 12);
  const int monthInYear = static_cast<int>(month - 1 - FloorDiv(month - 1, 12) * 12) + 1;
  const std::int64_t days = DaysFromCivil(year, monthInYear, 1) + day - 1 - kEpochDays;
  return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits digits at i; false when there is none.
bool ReadNumber(std::string_view text, std::size_t& i, std::size_t maxDigits, int& value) {
  const std::size_t start = i;
  value = 0;
  while (i < text.size() && IsDigit(text[i]) && i - start < maxDigits) value = value * 10 + (text[i++] - '0');
  return i > start;
}

bool ReadSeparator(std::string_view text, std::size_t& i) {
  if (i >= text.size() || text[i] != '/') return false;
  ++i;
  return true;
}

}  // namespace

Date::Date() : Date(Now()) {}

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : seconds_(SecondsFromFields(year, month, day, hour, minute, second)) {}

Date Date::Now() {
  if (testClock) return *testClock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second's 60 is capped at 59 so the seconds stay within one minute.
  return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              std::min(local.tm_sec, 59));
}

void Date::SetClockForTests(std::optional<Date> now) { testClock = now; }

Date::Fields Date::Split() const {
  // Floor division keeps secondOfDay between 0 and 86399 for dates before 1904; -1 second gives
  // day -1 and second 86399, which is 23:59:59 on 1903-12-31.
  const std::int64_t days = FloorDiv(seconds_, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds_ - days * kSecondsPerDay;
  const CivilDay civil = CivilFromDays(days + kEpochDays);
  return {static_cast<int>(civil.year), civil.month, civil.day, static_cast<int>(secondOfDay / 3600),
          static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60)};
}

void Date::Assign(const Fields& f) { seconds_ = SecondsFromFields(f.year, f.month, f.day, f.hour, f.minute, f.second); }

int Date::Year() const { return Split().year; }
int Date::Month() const { return Split().month; }
int Date::Day() const { return Split().day; }
int Date::Hour() const { return Split().hour; }
int Date::Minute() const { return Split().minute; }
int Date::Second() const { return Split().second; }

void Date::SetField(int Fields::*field, int value) {
  Fields f = Split();
  f.*field = value;
  Assign(f);
}

void Date::SetYear(int year) { SetField(&Fields::year, year); }

void Date::SetMonth(int month) { SetField(&Fields::month, month); }

void Date::SetDay(int day) { SetField(&Fields::day, day); }

void Date::SetHour(int hour) { SetField(&Fields::hour, hour); }

void Date::SetMinute(int minute) { SetField(&Fields::minute, minute); }

void Date::SetSecond(int second) { SetField(&Fields::second, second); }

double Date::TotalSeconds() const { return static_cast<double>(seconds_); }

void Date::SetTotalSeconds(double seconds) {
  if (!std::isfinite(seconds)) return;
  // Non-finite input leaves the date unchanged; any other value is clamped to plus or minus 1e13
  // seconds and rounded to whole seconds.
  seconds_ = static_cast<std::int64_t>(std::round(std::clamp(seconds, -kSecondsLimit, kSecondsLimit)));
}

void Date::AddSeconds(std::int64_t seconds) { SetTotalSeconds(TotalSeconds() + static_cast<double>(seconds)); }

std::string Date::ShortDate() const {
  const Fields f = Split();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", f.year, f.month, f.day);
  return text;
}

bool ParseDate(std::string_view text, Date& result) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  int year = 0, month = 0, day = 0;
  if (!ReadNumber(text, i, 4, year) || !ReadSeparator(text, i) || !ReadNumber(text, i, 2, month) ||
      !ReadSeparator(text, i) || !ReadNumber(text, i, 2, day))
    return false;
  if (i < text.size() && IsDigit(text[i])) return false;
  const Date parsed(year, month, day);
  // Rejects a day the calendar lacks: 2021/02/30 rolls over to March 2, so its fields differ from
  // those read.
  if (parsed.Year() != year || parsed.Month() != month || parsed.Day() != day) return false;
  result = parsed;
  return true;
}
