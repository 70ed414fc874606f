/*
 * Checks where DMdl::SimEnP writes the simulation end: into the slot after the last dose, at that
 * dose's time plus an end time. The expected numbers come from the fixture's settings, which give
 * 48 h after an oral or bolus dose and 24 h after an infusion ends. Each case builds a schedule
 * through Schedule(), which fills Sch slots 1..n and DosageNumber, and then reads slot n + 1.
 */
#include <string>
#include <vector>

#include "ModelFixture.h"

namespace {
using SimEnPTest = ModelTest;

// Puts a schedule of n doses at `interval` hours apart; the last dose has the given route and duration.
void Schedule(int n, double interval, int lastRoute, double lastDuration = 0) {
  for (int k = 1; k <= n; ++k) {
    DMdl::Sch(k).Root = 2;
    DMdl::Sch(k).IntTime = k == 1 ? 0 : interval;
    // Each dose time adds onto the slot before it, so slot 0's DosePnt is the base the schedule
    // starts from.
    DMdl::Sch(k).DosePnt = DMdl::Sch(k - 1).DosePnt + DMdl::Sch(k).IntTime;
  }
  // Every dose is a bolus (route 2) except the last, which takes the route under test.
  DMdl::Sch(n).Root = lastRoute;
  DMdl::Sch(n).InfSt = lastDuration;
  DMdl::DosageNumber = n;
}

TEST_F(SimEnPTest, EndFollowsTheLastDose) {
  struct Case {
    std::string what;
    int doses;
    int lastRoute;
    double duration;
    double expected;
  };
  const std::vector<Case> cases = {
      {"last oral dose at 24 h", 2, 1, 0, 72},
      {"last bolus at 24 h", 2, 2, 0, 72},
      {"last infusion at 24 h lasting 2 h", 2, 3, 2, 50},
      {"initial concentration only", 1, 4, 0, 48},
      {"no doses", 0, 0, 0, 48},
  };
  for (const Case& c : cases) {
    // SetUp is rerun so each case starts from fresh model state rather than the previous case's
    // slots.
    SetUp();
    Schedule(c.doses, 24, c.lastRoute, c.duration);
    EXPECT_TRUE(DMdl::SimEnP()) << c.what;
    EXPECT_DOUBLE_EQ(DMdl::Sch(c.doses + 1).DosePnt, c.expected) << c.what;
  }
}

TEST_F(SimEnPTest, WritesOnlyTheEndTime) {
  Schedule(1, 0, 1);
  DMdl::Sch(2) = schedule{3, 99, 5, 7, 11, 13, "2024/01/05 08:00"};
  // One oral dose at 0 with SimEndPnt 10 puts the end at 0 + 10.
  DMdl::SimEndPnt = 10;
  DMdl::SimEnP();
  const schedule& end = DMdl::Sch(2);
  EXPECT_EQ(end.DosePnt, 10);
  EXPECT_EQ(end.Root, 3);
  EXPECT_EQ(end.IntTime, 5);
  EXPECT_EQ(end.Dose, 7);
  EXPECT_EQ(end.InfRt, 11);
  EXPECT_EQ(end.InfSt, 13);
  EXPECT_EQ(end.DateTime, "2024/01/05 08:00");
}

TEST_F(SimEnPTest, LongestScheduleKeepsItsEndInTheLastSlot) {
  Schedule(255, 12, 3, 1.5);
  ASSERT_TRUE(DMdl::SimEnP());
  // 255 doses put the last one at 254 × 12 h; its 1.5 h infusion plus 24 h lands the end in slot
  // 256.
  EXPECT_DOUBLE_EQ(DMdl::Sch(256).DosePnt, 254 * 12 + 1.5 + 24);
}

TEST_F(SimEnPTest, CountWithNoRoomForTheEndWritesNothing) {
  Schedule(255, 12, 1);
  DMdl::Sch(256).DosePnt = 7;
  // Counts of 256 and more, or below zero, leave no slot for the end, so SimEnP fails and the
  // preset 7 in slot 256 stays.
  for (int n : {256, 300, -1}) {
    DMdl::DosageNumber = n;
    EXPECT_FALSE(DMdl::SimEnP()) << n;
    EXPECT_EQ(DMdl::Sch(256).DosePnt, 7) << n;
  }
}
}  // namespace
