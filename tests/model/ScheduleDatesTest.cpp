// The calendar of the date popups, the date-time text of a schedule row read back (four-digit years, rows without a
// date, malformed texts) and the interval text between two doses.
#include "model/ScheduleDates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ScheduleDates;

namespace {

TEST(ScheduleDatesTest, LeapYearsAndMonthLengths) {
  struct Case {
    int year, month, days;
  };
  const std::vector<Case> cases = {
      {2000, 2, 29}, {2024, 2, 29}, {1900, 2, 28}, {2023, 2, 28}, {2100, 2, 28}, {2023, 4, 30}, {2023, 6, 30},
      {2023, 9, 30}, {2023, 11, 30}, {2023, 1, 31}, {2023, 12, 31},
      {2023, 0, 31},  // the month caption offers the longest month
      {0, 2, 29},     // the year caption reads as year 0, a leap year: harmless, a date is refused without a year
  };
  for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
}

TEST(ScheduleDatesTest, YearItemsAreTheListedYearsAndTheCaptionOutsideThem) {
  EXPECT_EQ(YearItem(1979), 0);
  EXPECT_EQ(YearItem(1980), 1);
  EXPECT_EQ(YearItem(2004), 25);
  EXPECT_EQ(YearItem(2039), 60);
  EXPECT_EQ(YearItem(2040), 0);
}

TEST(ScheduleDatesTest, ComposeIsOneStepWithZeroSecondsAndRefusesCaptionsAndMissingDays) {
  struct Case {
    int year, month, day, hour, minute;
    std::optional<Date> expected;
  };
  const std::vector<Case> cases = {
      {2024, 1, 5, 9, 5, Date(2024, 1, 5, 9, 5, 0)},
      {2024, 2, 29, 23, 55, Date(2024, 2, 29, 23, 55, 0)},
      {2023, 2, 29, 0, 0, std::nullopt},  // no such day: never carried into March
      {2023, 4, 31, 0, 0, std::nullopt},
      {0, 1, 5, 9, 0, std::nullopt},  // a popup at its caption
      {2024, 0, 5, 9, 0, std::nullopt},
      {2024, 1, 0, 9, 0, std::nullopt},
  };
  Date::SetClockForTests(Date(2024, 6, 1, 12, 34, 56));  // nothing of the current moment enters a composed date
  for (const Case& c : cases)
    EXPECT_EQ(Compose(c.year, c.month, c.day, c.hour, c.minute), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  Date::SetClockForTests(std::nullopt);
}

TEST(ScheduleDatesTest, DateTimeTextReadsBackToTheSameMinute) {
  for (const Date& when : {Date(2024, 1, 5, 9, 5), Date(1980, 12, 31, 0, 0), Date(2039, 2, 28, 23, 55)}) {
    const std::string text = DateTimeText(when);
    EXPECT_EQ(ParseDateTimeText(text), when) << text;
  }
  EXPECT_EQ(DateTimeText(Date(2024, 1, 5, 9, 5)), "2024/01/05  09時05分");
  EXPECT_EQ(ParseDateTimeText("2004/02/15  09時30分"), Date(2004, 2, 15, 9, 30));
  // A minute that is no multiple of five reads as written; the popups show the step below.
  EXPECT_EQ(ParseDateTimeText("2024/01/05  00時07分"), Date(2024, 1, 5, 0, 7));
}

TEST(ScheduleDatesTest, TextsWithoutADateTimeGiveNone) {
  for (const char* text : {"- - - - - - - ", "-----------------------------", "", "2024/01/05", "2024/02/30  09時05分",
                           "2024/01/05  25時00分", "2024/01/05  09時60分", "2024/01/05  9時05分", "24/01/05  09時05分",
                           "abc  09時05分", "2024/01/05  09:05"})
    EXPECT_EQ(ParseDateTimeText(text), std::nullopt) << text;
}

TEST(ScheduleDatesTest, IntervalIsHoursToATenthHalvesAwayFromZero) {
  struct Case {
    int minutes;
    const char* text;
  };
  const std::vector<Case> cases = {{350, "5.8"}, {24 * 60, "24"}, {90, "1.5"}, {500, "8.3"}, {0, "0"},
                                   {375, "6.3"},  // 6.25 h: the half goes up
                                   {3, "0.1"},    // 0.05 h
                                   {2, "0"}};
  const Date from(2024, 1, 5, 8, 0);
  for (const Case& c : cases) {
    Date to = from;
    to.AddSeconds(c.minutes * 60);
    EXPECT_EQ(IntervalText(from, to), c.text) << c.minutes;
  }
}

}  // namespace
