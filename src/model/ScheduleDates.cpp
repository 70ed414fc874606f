/*
 * Builds and reads back the date-times of a date-mode schedule. Compose checks popup values before
 * it makes a Date, and DateTimeText writes a row's text. ParseDateTimeText takes that text apart
 * from its end: it checks the time tail and a four-digit year, then hands the date part to
 * ParseDate. IntervalText turns two Dates into hours.
 */
#include "model/ScheduleDates.h"

#include <cctype>

#include "base/Format.h"
#include "base/Numbers.h"

namespace ScheduleDates {

int YearItem(int year) {
  // Item 1 is kFirstListedYear: 1980 gives 1, 2039 gives 60, and 2040 gives the caption, 0.
  return year >= kFirstListedYear && year <= kLastListedYear ? year - kFirstListedYear + 1 : 0;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  switch (month) {
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    // Month 0 and every month not named above get 31 days.
    default:
      return 31;
  }
}

std::optional<Date> Compose(int year, int month, int day, int hour, int minute) {
  // Month or day 0, the popups' captions, fails here, and so does 2023/2/29, since DaysInMonth
  // gives 28.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  return Date(year, month, day, hour, minute, 0);
}

std::string DateTimeText(const Date& when) {
  return when.ShortDate() + "  " + Format(when.Hour(), "00") + std::string(kHourMark) + Format(when.Minute(), "00") +
         std::string(kMinuteMark);
}

namespace {
// The two digits at `at`, or -1.
int TwoDigits(std::string_view text, std::size_t at) {
  if (at + 2 > text.size()) return -1;
  const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
  if (!digit(at) || !digit(at + 1)) return -1;
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}
}  // namespace

std::optional<Date> ParseDateTimeText(std::string_view text) {
  // "…HH時MM分": the last characters give the time of day, the start the date.
  const std::size_t tail = 2 + kHourMark.size() + 2 + kMinuteMark.size();
  // The tail counts bytes: two digits, the hour mark, two digits and the minute mark, so shorter
  // text cannot hold a time.
  if (text.size() < tail) return std::nullopt;
  const std::string_view time = text.substr(text.size() - tail);
  if (time.substr(2, kHourMark.size()) != kHourMark || !time.ends_with(kMinuteMark)) return std::nullopt;
  const int hour = TwoDigits(time, 0);
  const int minute = TwoDigits(time, 2 + kHourMark.size());
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  // Four-digit years only: a two-digit year would land in the wrong century.
  if (TwoDigits(text, 0) < 0 || TwoDigits(text, 2) < 0 || text.size() < 5 || text[4] != '/') return std::nullopt;
  Date day(1904, 1, 1);
  // ParseDate reads only the text before the time tail, and its failure makes the whole text
  // unreadable.
  if (!ParseDate(text.substr(0, text.size() - tail), day)) return std::nullopt;
  return Date(day.Year(), day.Month(), day.Day(), hour, minute, 0);
}

std::string IntervalText(const Date& from, const Date& to) {
  const double seconds = to.TotalSeconds() - from.TotalSeconds();
  // The seconds become tenths of an hour, are rounded and are divided by 10. For example, 20880 s
  // gives 58 tenths, shown as 5.8, and a `to` earlier than `from` gives a negative value.
  return Str(Round(seconds * 10 / 3600) / 10);
}

}  // namespace ScheduleDates
