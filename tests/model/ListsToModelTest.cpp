// The lists' cell texts copied into the model: dose times, route codes, counts and the simulation end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DMdl.h"
#include "model/ListsToModel.h"
#include "model/Route.h"
#include "support/DovixTest.h"
#include "support/ListRowValues.h"

namespace {
class ListsToModelTest : public DovixTest {
 protected:
  // Fixes the two simulated tails at 48 h after a dose and 24 h after an infusion's end. They are
  // set after the base SetUp, so the expected end points below hold, such as 18 + 48 = 66 and 24 +
  // 1 + 24 = 49.
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::SimEndPnt = 48;
    DMdl::SimEndDIVPnt = 24;
  }
};

const std::string kNoDate = "- - - - - - - ";

// A schedule row with no number and no date. Rate and duration default to "---", as an oral or
// bolus row shows them.
DMdl::ScheduleRow Row(const std::string& route, const std::string& interval, const std::string& dose,
                      const std::string& rate = "---", const std::string& duration = "---") {
  return DMdl::ScheduleRow::FromCells({"", kNoDate, route, interval, dose, rate, duration});
}
}  // namespace

TEST_F(ListsToModelTest, DoseTimesAccumulateAndTheEndFollowsTheLastDose) {
  DMdl::CopySchedule({Row("経　　口", "0", "500"), Row("経　　口", "12", "500"), Row("点滴静注", "12", "---", "250", "1")});
  EXPECT_EQ(DMdl::DosageNumber, 3);
  const std::vector<double> times = {0, 12, 24, 49};  // the end: 24 + 1 h infusion + 24 h
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(DMdl::Sch(k).DosePnt, times[std::size_t(k - 1)]) << k;
  EXPECT_EQ(DMdl::Sch(1).Root, 1);
  EXPECT_EQ(DMdl::Sch(3).Root, 3);
  EXPECT_DOUBLE_EQ(DMdl::Sch(1).Dose, 500);
  EXPECT_DOUBLE_EQ(DMdl::Sch(3).Dose, 0);  // "---"
  EXPECT_DOUBLE_EQ(DMdl::Sch(3).InfRt, 250);
  EXPECT_DOUBLE_EQ(DMdl::Sch(3).InfSt, 1);
  EXPECT_DOUBLE_EQ(DMdl::Sch(1).InfRt, 0);
  EXPECT_EQ(DMdl::Sch(2).DateTime, kNoDate);
  EXPECT_FALSE(DMdl::InitValSetFlag);
}

TEST_F(ListsToModelTest, EmptyListsAndAFirstIntervalOtherThanZero) {
  // With no doses the end is still written, to slot 1 at 0 + 48 h.
  DMdl::CopySchedule({});
  EXPECT_EQ(DMdl::DosageNumber, 0);
  EXPECT_DOUBLE_EQ(DMdl::Sch(1).DosePnt, 48);

  // The first interval is kept as a start time rather than reset to zero.
  DMdl::CopySchedule({Row("急速静注", "6", "100"), Row("急速静注", "12", "100")});
  EXPECT_DOUBLE_EQ(DMdl::Sch(1).DosePnt, 6);
  EXPECT_DOUBLE_EQ(DMdl::Sch(2).DosePnt, 18);
  EXPECT_DOUBLE_EQ(DMdl::Sch(3).DosePnt, 66);

  DMdl::CopyMeasured({});
  EXPECT_EQ(DMdl::MsrDataNum, 0);
}

TEST_F(ListsToModelTest, AnUnknownRouteAddsNothingEvenWhereAnEarlierDoseHadARoute) {
  DMdl::CopySchedule({Row("急速静注", "0", "100"), Row("点滴静注", "12", "---", "250", "1")});
  ASSERT_EQ(DMdl::Sch(2).Root, 3);
  // Slot 2 held code 3 from the previous copy. The name 経口, lacking the spaces, is not recognised,
  // and the copy must overwrite that code with 0 rather than leave it.
  DMdl::CopySchedule({Row("急速静注", "0", "100"), Row("経口", "12", "100")});
  EXPECT_EQ(DMdl::Sch(2).Root, 0);
  EXPECT_EQ(DMdl::RouteCodeOfName(""), 0);
  EXPECT_EQ(DMdl::RouteCodeOfName("初期濃度"), 4);
}

TEST_F(ListsToModelTest, TheInitialConcentrationFlagFollowsTheFirstRow) {
  // The flag is set only by an initial-concentration row first in the list. Each copy recomputes
  // it, so a schedule starting otherwise, or an empty one, clears it.
  DMdl::CopySchedule({Row("初期濃度", "0", "12.5"), Row("急速静注", "12", "100")});
  EXPECT_TRUE(DMdl::InitValSetFlag);
  EXPECT_DOUBLE_EQ(DMdl::Sch(1).Dose, 12.5);
  DMdl::CopySchedule({Row("急速静注", "12", "100")});
  EXPECT_FALSE(DMdl::InitValSetFlag);
  DMdl::CopySchedule({Row("初期濃度", "0", "12.5")});
  DMdl::CopySchedule({});
  EXPECT_FALSE(DMdl::InitValSetFlag);
}

TEST_F(ListsToModelTest, AScheduleLongerThanTheArraysIsCutAt255Doses) {
  // 300 one-hour rows, of which only 255 are kept, the last at hour 255. The end lands in slot 256
  // at 255 + 48.
  std::vector<DMdl::ScheduleRow> rows(300, Row("急速静注", "1", "10"));
  DMdl::CopySchedule(rows);
  EXPECT_EQ(DMdl::DosageNumber, 255);
  EXPECT_DOUBLE_EQ(DMdl::Sch(256).DosePnt, 255 + 48);

  DMdl::CopyMeasured(std::vector<DMdl::MeasuredRow>(300, DMdl::MeasuredRow::FromCells({"", "1", "2", "3"})));
  EXPECT_EQ(DMdl::MsrDataNum, 255);
}

TEST_F(ListsToModelTest, MeasuredRowsAreReadAsTheModelTakesThem) {
  // Cells are number, dose, time, concentration and extras. Doses "1.5" and "2.4" both round to 2,
  // and the unreadable concentration "abc" reads as 0.
  DMdl::CopyMeasured(ListRowValues::Samples({{"1", "1.5", "2", "20.5", "7.5", "13"}, {"2", "2.4", "0.5", "abc"}}));
  EXPECT_EQ(DMdl::MsrDataNum, 2);
  EXPECT_EQ(DMdl::MsrData(1).DoseNum, 2);  // a fractional dose number rounds to the nearest dose
  EXPECT_EQ(DMdl::MsrData(2).DoseNum, 2);
  EXPECT_DOUBLE_EQ(DMdl::MsrData(1).time, 2);
  EXPECT_DOUBLE_EQ(DMdl::MsrData(1).conc, 20.5);
  EXPECT_DOUBLE_EQ(DMdl::MsrData(2).conc, 0);
}

// The curve's grid counts tenths of an hour in an int: a schedule whose times or end lie past the limit is one it
// cannot hold, whichever way it got there.
TEST_F(ListsToModelTest, TheTimeGridHoldsOnlySchedulesWithinItsSpan) {
  // The cases set an inclusive boundary: an oral dose at 199999952 h plus the 48 h tail ends
  // exactly at the limit and fits, while one an hour later does not. An infusion at 199999970 adds
  // its 7 h and the 24 h tail. Every dose time is checked, not only the end, and sums that
  // overflow a double also fail.
  const std::string limit = "200000000";
  struct Case {
    std::string what;
    std::vector<DMdl::ScheduleRow> rows;
    bool fits;
  } cases[] = {
      {"no doses", {}, true},
      {"an ordinary schedule", {Row("経　　口", "0", "500"), Row("経　　口", "12", "500")}, true},
      {"the last dose ends exactly at the limit",
       {Row("経　　口", "0", "500"), Row("経　　口", "199999952", "500")}, true},
      {"the simulated tail passes the limit",
       {Row("経　　口", "0", "500"), Row("経　　口", "199999953", "500")}, false},
      {"an infusion's own time and tail pass it",
       {Row("経　　口", "0", "500"), Row("点滴静注", "199999970", "---", "250", "7")}, false},
      {"doses 10^9 h apart", {Row("経　　口", "0", "500"), Row("経　　口", "1000000000", "500")}, false},
      {"a later dose that brings the end back does not excuse a time past the limit",
       {Row("経　　口", "0", "500"), Row("経　　口", "1e9", "500"), Row("経　　口", "-1e9", "500")}, false},
      {"a time far before the origin", {Row("経　　口", "-1e9", "500")}, false},
      {"times that add up past a double",
       {Row("経　　口", "1e308", "500"), Row("経　　口", "1e308", "500"), Row("経　　口", "-1e308", "500")}, false},
      {"the limit itself before the tail", {Row("経　　口", limit, "500")}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(DMdl::ScheduleFitsTimeGrid(c.rows), c.fits) << c.what;
}
