#pragma once
// Date: a calendar date and time of day, as the schedule's dose times are entered and shown.
// It is civil (wall-clock) time without a time zone: the difference of two dates is the difference
// of their clock readings, and a date reads back the same on every machine.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Date {
 public:
  // The current moment (the test clock when one is set), as the framework's new Date is.
  Date();
  // The date from its fields in one step; fields out of range carry over
  // (month 13 is January of the next year, day 0 the last day of the month before).
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static Date Now();
  // Fixes the current moment for tests; nullopt returns to the system clock.
  static void SetClockForTests(std::optional<Date> now);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Setting a field keeps the others, with the same carrying over as the constructor.
  void SetYear(int year);
  void SetMonth(int month);
  void SetDay(int day);
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  // Seconds since 1 January 1904, 00:00:00.
  double TotalSeconds() const;
  // Rounded to the whole second; a value that is not finite leaves the date as it is.
  void SetTotalSeconds(double seconds);
  void AddSeconds(std::int64_t seconds);

  // Always "yyyy/mm/dd" with a four-digit year ("2024/01/05"), whatever the locale, so that
  // texts written on one machine read back on any other.
  std::string ShortDate() const;

  auto operator<=>(const Date&) const = default;

 private:
  struct Fields {
    int year, month, day, hour, minute, second;
  };
  Fields Split() const;
  void Assign(const Fields& f);
  // Changes one field and carries over as construction from fields does.
  void SetField(int Fields::*field, int value);

  std::int64_t seconds_ = 0;  // since 1904-01-01 00:00:00
};

// Reads the calendar date at the start of a text in the short-date form ("2024/01/05", or
// "2024/1/5"), after any leading blanks; the text may go on after the day with a non-digit
// ("2024/01/05  09時05分"). On success sets `result` to that date at 00:00:00 and returns true;
// otherwise (no date, or no such day) leaves `result` as it was and returns false.
bool ParseDate(std::string_view text, Date& result);
