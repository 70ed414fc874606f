/*
 * Checks Date: fields given at once or one by one, with out-of-range values carried into the next
 * larger field, and a count of seconds from the start of 1904. It also covers the zero-padded
 * year/month/day text and its parsing, which do not follow the process locale, and a clock that
 * tests can fix. The fixture's TearDown puts the real clock back after every test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/Date.h"
#include "base/Format.h"
#include "support/DovixTest.h"

namespace {

class DateTest : public DovixTest {
 protected:
  // Resetting here keeps a fixed clock from leaking into later tests even when a test stops before
  // it resets the clock itself.
  void TearDown() override { Date::SetClockForTests(std::nullopt); DovixTest::TearDown(); }
};

void ExpectFields(const Date& d, int year, int month, int day, int hour, int minute, int second) {
  EXPECT_EQ(d.Year(), year);
  EXPECT_EQ(d.Month(), month);
  EXPECT_EQ(d.Day(), day);
  EXPECT_EQ(d.Hour(), hour);
  EXPECT_EQ(d.Minute(), minute);
  EXPECT_EQ(d.Second(), second);
}

TEST_F(DateTest, FieldsSetInOneStep) {
  ExpectFields(Date(2024, 1, 5, 9, 5, 0), 2024, 1, 5, 9, 5, 0);
  ExpectFields(Date(2024, 2, 29, 23, 59, 59), 2024, 2, 29, 23, 59, 59);
  // 1904/1/1 is the zero of TotalSeconds, and the 1850 case shows that earlier years are held too.
  ExpectFields(Date(1904, 1, 1), 1904, 1, 1, 0, 0, 0);
  ExpectFields(Date(1850, 6, 30, 12), 1850, 6, 30, 12, 0, 0);
  // A day that the old day does not allow in the new month is no problem when set in one step.
  ExpectFields(Date(2023, 3, 31), 2023, 3, 31, 0, 0, 0);
}

TEST_F(DateTest, FieldsOutOfRangeCarryOver) {
  // Each field carries into the next larger one: month 13 of 2023 is January 2024, day 0 of March
  // is the last day of February (the 29th in leap 2024), and hour 24 is the next midnight.
  ExpectFields(Date(2023, 13, 1), 2024, 1, 1, 0, 0, 0);
  ExpectFields(Date(2024, 3, 0), 2024, 2, 29, 0, 0, 0);
  // 2023 has no 29 February, so the day carries into 1 March.
  ExpectFields(Date(2023, 2, 29), 2023, 3, 1, 0, 0, 0);
  ExpectFields(Date(2024, 1, 1, 24, 0, 0), 2024, 1, 2, 0, 0, 0);
  ExpectFields(Date(2024, 0, 1), 2023, 12, 1, 0, 0, 0);
  // A minute of -1 borrows through hour, day, month and year at once, landing on 23:59 of 31
  // December 2023.
  ExpectFields(Date(2024, 1, 1, 0, -1), 2023, 12, 31, 23, 59, 0);
}

TEST_F(DateTest, SettingAFieldKeepsTheOthers) {
  Date d(2024, 1, 5);
  d.SetHour(9);
  d.SetMinute(5);
  ExpectFields(d, 2024, 1, 5, 9, 5, 0);
  d.SetMonth(2);
  // Each setter works on the date as it stands: 5 January becomes 5 February, then day 30
  // overflows the 29 days of February 2024 into 1 March, which the later setters keep.
  d.SetDay(30);
  ExpectFields(d, 2024, 3, 1, 9, 5, 0);
  d.SetYear(2023);
  d.SetSecond(7);
  ExpectFields(d, 2023, 3, 1, 9, 5, 7);
}

TEST_F(DateTest, TotalSecondsCountFrom1904AndRoundTrip) {
  EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0);
  EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401);
  // The 66 years to 1970 hold 17 leap days (1904 through 1968), so 24107 days of 86400 seconds
  // give 2082844800.
  EXPECT_EQ(Date(1970, 1, 1).TotalSeconds(), 2082844800);
  // A moment before 1904 counts negative.
  EXPECT_EQ(Date(1903, 12, 31, 23, 59, 59).TotalSeconds(), -1);

  const Date first(2024, 1, 5, 9, 5, 0);
  Date copy(2000, 1, 1);
  copy.SetTotalSeconds(first.TotalSeconds());
  EXPECT_EQ(copy, first);
  EXPECT_EQ(Date(2024, 1, 5, 14, 55).TotalSeconds() - first.TotalSeconds(), 5 * 3600 + 50 * 60);
  // The span crosses 29 February 2024, so two days lie between 28 February and 1 March.
  EXPECT_EQ(Date(2024, 3, 1).TotalSeconds() - Date(2024, 2, 28).TotalSeconds(), 2 * 86400);
}

TEST_F(DateTest, SetTotalSecondsRoundsAndIgnoresNonFinite) {
  Date d(2024, 1, 5);
  const double start = d.TotalSeconds();
  // A fractional count rounds to the nearest whole second, so 0.6 becomes 1.
  d.SetTotalSeconds(start + 0.6);
  EXPECT_EQ(d.TotalSeconds(), start + 1);
  d.SetTotalSeconds(std::numeric_limits<double>::quiet_NaN());
  // Non-finite counts are dropped, so the date stays at start + 1.
  d.SetTotalSeconds(std::numeric_limits<double>::infinity());
  EXPECT_EQ(d.TotalSeconds(), start + 1);
  d.SetTotalSeconds(1e300);  // held to a far but valid date
  EXPECT_GT(d.Year(), 9999);
}

TEST_F(DateTest, AddSecondsAndCompare) {
  Date d(2024, 1, 5, 9, 5);
  Date before = d;
  before.AddSeconds(-1);
  ExpectFields(before, 2024, 1, 5, 9, 4, 59);
  EXPECT_LT(before, d);
  // 2024 is a leap year, so 366 days from 5 January 2024 land on 5 January 2025 at the same time
  // of day.
  d.AddSeconds(86400 * 366);
  ExpectFields(d, 2025, 1, 5, 9, 5, 0);
}

TEST_F(DateTest, ShortDateHasAFourDigitYear) {
  EXPECT_EQ(Date(2024, 1, 5).ShortDate(), "2024/01/05");
  EXPECT_EQ(Date(1999, 12, 31, 23, 59).ShortDate(), "1999/12/31");
  // The year is zero-padded to four digits.
  EXPECT_EQ(Date(980, 7, 4).ShortDate(), "0980/07/04");
}

TEST_F(DateTest, ShortDateAndNumbersIgnoreTheLocale) {
  // The process locale is saved and put back at the end. A German locale would write a comma as
  // the decimal separator, so "1.50" shows that Format ignores it; if the locale is missing, the
  // checks simply run under the old one.
  const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing on the machine

  EXPECT_EQ(Date(2024, 1, 5).ShortDate(), "2024/01/05");
  Date parsed(2000, 1, 1);
  EXPECT_TRUE(ParseDate("2024/01/05", parsed));
  EXPECT_EQ(Format(1.5, "#.00"), "1.50");

  std::setlocale(LC_ALL, oldLocale.c_str());
}

TEST_F(DateTest, ParseReadsTheShortDateBack) {
  const Date original(2024, 1, 5, 9, 5);
  const std::string cell = original.ShortDate() + "  " + Format(original.Hour(), "00") + "時" +
                           Format(original.Minute(), "00") + "分";
  EXPECT_EQ(cell, "2024/01/05  09時05分");

  // The date starts with other time fields, to show that parsing resets hour, minute and second to
  // zero and ignores the text after the date.
  Date parsed(1990, 6, 6, 6, 6, 6);
  ASSERT_TRUE(ParseDate(cell, parsed));
  ExpectFields(parsed, 2024, 1, 5, 0, 0, 0);
  // A leading space and an unpadded month and day are accepted.
  ASSERT_TRUE(ParseDate(" 2024/1/5", parsed));
  ExpectFields(parsed, 2024, 1, 5, 0, 0, 0);
  ASSERT_TRUE(ParseDate("2024/02/29", parsed));
  EXPECT_EQ(parsed.ShortDate(), "2024/02/29");
}

TEST_F(DateTest, ParseRefusesTextsWithoutADate) {
  // Each text lacks a valid date: a wrong separator, an impossible month or day, 29 February in a
  // common year, or an extra digit. Unlike Date's constructor, parsing does not carry over.
  for (const char* text : {"- - - - - - - ", "", "2024/01", "2024-01-05", "2024/13/01", "2023/02/29",
                           "2024/00/10", "2024/01/00", "2024/01/32", "20245/01/05", "2024/01/051", "abc"}) {
    // The result starts at a known date, so the test can check that a refused text leaves it
    // untouched.
    Date result(2000, 1, 1);
    EXPECT_FALSE(ParseDate(text, result)) << text;
    EXPECT_EQ(result, Date(2000, 1, 1)) << text;
  }
}

TEST_F(DateTest, ClockCanBeFixedForTests) {
  const Date fixed(2024, 1, 5, 9, 5, 30);
  Date::SetClockForTests(fixed);
  EXPECT_EQ(Date::Now(), fixed);
  // A default-built Date takes the clock's present moment, so it too gets the fixed date.
  EXPECT_EQ(Date(), fixed);

  Date::SetClockForTests(std::nullopt);
  // Once the clock is freed, Now gives the real time again.
  EXPECT_NE(Date::Now(), fixed);
  EXPECT_GE(Date::Now().Year(), 2024);
}

}  // namespace
