/*
 * Tests the concentration curve of a dose schedule. ForEachCurvePoint is checked against a
 * superposition written out here, then each edge case is pinned: dose times rounded to tenths, the
 * grid restarting at each dose, the axis-end cut, the dose range clamped to the schedule, step
 * limits and integer overflow, the unit factor and log minimum, and non-finite values. At,
 * AtTenths and DoseAt read the same rows. CommittedGrid reads global graph settings that the
 * fixture resets. Grids are passed in the order first dose, last dose, step, point-to-point, axis
 * end, unit factor, log minimum.
 */
#include "model/ScheduleConcentration.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/Equations.h"
#include "model/ModuleGW.h"
#include "support/CommitGraph.h"
#include "support/DovixTest.h"

namespace {
namespace SC = ScheduleConcentration;

// The grid of the committed graph settings reads the model's state, which the base fixture resets.
class ScheduleConcentrationTest : public DovixTest {
 protected:
  // Collects every point the callback receives, in call order, so a case can compare counts and
  // index into the curve.
  static std::vector<SC::CurvePoint> Points(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid) {
    std::vector<SC::CurvePoint> points;
    SC::ForEachCurvePoint(in, grid, [&](const SC::CurvePoint& p) { points.push_back(p); });
    return points;
  }
};

// The curve written out independently of the product: the single-dose equations picked by route and model, the
// grid of each dose from its time rounded to tenths to the next dose's time, the cut at the axis end.
struct ReferencePoint {
  // Schedule row the point belongs to, counted from 1.
  int dose;
  // Time in tenths of an hour on the schedule's own clock, not the axis.
  std::int64_t tenths;
  // Sum of this row and all earlier rows, before any unit factor.
  double conc;
};

// Chooses the equation by CompMdl (0 versus anything else) and by Root 1 to 4; any other Root adds
// 0, so such a row never shifts the curve.
double Single(const DMdl::ModelParameters& p, const schedule& s, double t) {
  using namespace DMdl;
  if (p.CompMdl == 0) {
    if (s.Root == 1) return CpCalcPO(p.one, s.Dose, t);
    if (s.Root == 2) return CpCalcIV(p.one, s.Dose, t);
    if (s.Root == 3) return CpCalcCI(p.one, s.InfRt, t, s.InfSt);
    if (s.Root == 4) return CpCalcInitVal(p.one, s.Dose, t);
    return 0;
  }
  if (s.Root == 1) return CpCalcPO2(p.two, s.Dose, t);
  if (s.Root == 2) return CpCalcIV2(p.two, s.Dose, t);
  if (s.Root == 3) return CpCalcCI2(p.two, s.InfRt, t, s.InfSt);
  if (s.Root == 4) return CpCalcIV2(p.two, s.Dose * p.two.Vd2, t);  // a starting level, as the bolus that gives it
  return 0;
}

// For each dose u, T runs from the rounded dose time while it stays within the next row's
// unrounded time, adding step. A step that lands on the next dose time draws that time twice. In
// axis mode, the first T past axisEnd ends the whole curve, not only dose u.
std::vector<ReferencePoint> ReferenceCurve(const DMdl::ConcentrationInput& in, int first, int last, int step,
                                           bool pointToPoint, double axisEnd) {
  std::vector<ReferencePoint> points;
  for (int u = first; u <= last; ++u) {
    // Example: doses at 0 and 1 h with step 1 give T = 0..10, eleven points. A start of 0.7999… h
    // rounds to 8.
    for (std::int64_t T = std::llround(10 * in.Sch(u).DosePnt); T <= 10 * in.Sch(u + 1).DosePnt; T += step) {
      if (!pointToPoint && axisEnd < T / 10.0) return points;
      double earlier = 0;
      // Each earlier row is evaluated at T minus its own start. The time is negative when T was
      // rounded below that start, so 12.04 h at T = 120 gives −0.04.
      for (int i = 1; i < u; ++i) earlier += Single(in.parameters, in.Sch(i), (T - 10 * in.Sch(i).DosePnt) / 10);
      const double current = Single(in.parameters, in.Sch(u), (T - 10 * in.Sch(u).DosePnt) / 10);
      points.push_back({u, T, current + earlier});
    }
  }
  return points;
}

// Every route, an initial concentration first, an infusion longer than the interval after it, a dose typed
// with a negative interval, a time 0.7 + 0.1 just below a tenth and a time off the tenth grid; both models.
TEST_F(ScheduleConcentrationTest, CurveMatchesAnIndependentSuperposition) {
  InputBuilder rows;
  rows.Initial(0, 6)           // 6 mg/L
      .Oral(0.7 + 0.1, 250)        // at 0.7999… h
      .Infusion(11.2, 40, 30)      // for 30 h, over the next doses
      .Bolus(6, 120)
      .Oral(-3, 80)                // typed 3 h before the bolus
      .Infusion(15.04, 60, 0.5)    // off the tenth grid
      .Bolus(12, 100);

  struct Case {
    int model, first, last, step;
    bool pointToPoint;
    double axisEnd;
  };
  // An axis end of 1e9 never cuts. The ends 30 and 24.8 cut inside the schedule, and step 240 (24
  // h) is wider than most intervals here.
  const std::vector<Case> cases = {
      {0, 1, 7, 1, false, 1e9}, {1, 1, 7, 1, false, 1e9}, {0, 1, 7, 7, false, 1e9}, {1, 2, 6, 3, true, 0},
      {0, 3, 5, 240, true, 0},  {1, 1, 7, 5, false, 30},  {0, 1, 7, 2, false, 24.8}, {1, 4, 7, 1, true, 1},
  };
  for (const Case& c : cases) {
    // Rebuilds the same rows with this case's model.
    const DMdl::ConcentrationInput in = rows.Model(c.model).Build();
    const std::string name = "model " + std::to_string(c.model) + ", doses " + std::to_string(c.first) + ".." +
                             std::to_string(c.last) + ", step " + std::to_string(c.step) +
                             (c.pointToPoint ? ", point to point" : ", axis end " + std::to_string(c.axisEnd));
    const auto expected = ReferenceCurve(in, c.first, c.last, c.step, c.pointToPoint, c.axisEnd);
    // Unit factor 1000 and log minimum 0, so shown must be conc × 1000 and plotted must equal
    // shown.
    const auto points = Points(in, {c.first, c.last, c.step, c.pointToPoint, c.axisEnd, 1000, 0});
    ASSERT_EQ(points.size(), expected.size()) << name;
    ASSERT_FALSE(points.empty()) << name;
    // In point-to-point mode the axis starts at the first drawn dose's rounded time, otherwise at
    // schedule time 0. A first dose at 12 h and T = 130 give axisHours 1.
    const double origin = c.pointToPoint ? std::llround(10 * in.Sch(c.first).DosePnt) : 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::string at = name + ", point " + std::to_string(i);
      EXPECT_EQ(points[i].dose, expected[i].dose) << at;
      EXPECT_EQ(points[i].tenths, expected[i].tenths) << at;
      EXPECT_EQ(points[i].axisHours, (expected[i].tenths - origin) / 10) << at;
      // Exact equality: the product must compute the same terms and add them as the reference
      // does.
      EXPECT_EQ(points[i].conc, expected[i].conc) << at;
      EXPECT_EQ(points[i].shown, expected[i].conc * 1000) << at;
      EXPECT_EQ(points[i].plotted, points[i].shown) << at;
      EXPECT_TRUE(std::isfinite(points[i].conc)) << at;
    }
  }
}

TEST_F(ScheduleConcentrationTest, DoseJustBelowATenthStartsAtItsTenthNotBeforeIt) {
  const DMdl::ConcentrationInput in = InputBuilder().Oral(0.7 + 0.1, 100).Build();
  // 0.7 + 0.1 is stored just below 0.8; the guard confirms this before the case relies on it.
  ASSERT_LT(in.Sch(1).DosePnt, 0.8);
  const auto points = Points(in, {1, 1, 1, false, 100, 1, 0});
  ASSERT_FALSE(points.empty());
  // Rounding puts the first point at tenth 8, where the oral term is at most a hair above zero.
  EXPECT_EQ(points.front().tenths, 8);
  EXPECT_GE(points.front().conc, 0);
  EXPECT_LT(points.front().conc, 1e-12);
}

TEST_F(ScheduleConcentrationTest, DoseOffTheGridStartsAtTheNearestTenth) {
  // 12.04 rounds down: the first point is 0.04 h before the dose and leaves it out; 24.06 rounds up: the first
  // point is after the dose.
  const DMdl::ConcentrationInput in = InputBuilder().Model(0).Bolus(0, 100).Bolus(12.04, 100).Bolus(12.02, 100).Build();
  const DMdl::OneCompartmentParameters& one = in.parameters.one;
  // Dose 2 at 12.04 h rounds down to tenth 120, so its term is taken at −0.04 h. That sum is
  // checked to lie above the sum at 0. Dose 3 at 24.06 h rounds up to 241.
  const auto points = Points(in, {2, 3, 10, false, 100, 1, 0});
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points.front().tenths, 120);
  EXPECT_NEAR(points.front().conc, DMdl::CpCalcIV(one, 100, 12) + DMdl::CpCalcIV(one, 100, -0.04), 1e-12);
  EXPECT_GT(points.front().conc, DMdl::CpCalcIV(one, 100, 12) + DMdl::CpCalcIV(one, 100, 0));
  const SC::CurvePoint* third = nullptr;
  for (const auto& p : points)
    if (p.dose == 3 && !third) third = &p;
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->tenths, 241);
}

TEST_F(ScheduleConcentrationTest, GridRestartsAtEveryDoseAndSharesTheDoseTime) {
  const DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Bolus(5, 100).Build();
  std::vector<std::pair<int, int>> grid;
  // Step 20 never lands on the next dose at tenth 50, so dose 1 stops at 40.
  for (const auto& p : Points(in, {1, 1, 20, true, 0, 1, 0})) grid.emplace_back(p.dose, p.tenths);
  EXPECT_EQ(grid, (std::vector<std::pair<int, int>>{{1, 0}, {1, 20}, {1, 40}}));

  grid.clear();
  // Step 25 lands on tenth 50. It appears for dose 1 without the bolus and for dose 2 with it; the
  // difference is 100 / Vd.
  const auto points = Points(in, {1, 2, 25, false, 1000, 1, 0});
  for (const auto& p : points) grid.emplace_back(p.dose, p.tenths);
  // The dose time 5 h is the last point of dose 1 (without dose 2) and the first of dose 2 (with it).
  ASSERT_GE(grid.size(), 4u);
  EXPECT_EQ((std::vector<std::pair<int, int>>(grid.begin(), grid.begin() + 4)),
            (std::vector<std::pair<int, int>>{{1, 0}, {1, 25}, {1, 50}, {2, 50}}));
  EXPECT_NEAR(points[3].conc - points[2].conc, 100 / in.parameters.one.Vd, 1e-12);
}

TEST_F(ScheduleConcentrationTest, AxisEndKeepsAPointExactlyAtItAndCutsTheRest) {
  const DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Bolus(12, 100).End(48).Build();
  const DMdl::OneCompartmentParameters& one = in.parameters.one;
  // A point exactly at the 15 h axis end is kept; the next, at 160, ends the curve.
  const auto points = Points(in, {1, 2, 10, false, 15, 1, 0});
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.back().tenths, 150);
  EXPECT_EQ(points.back().dose, 2);

  // Point to point: no cut, the axis starts at the first dose drawn, earlier doses still count.
  const auto p2p = Points(in, {2, 2, 10, true, 1, 1, 0});
  ASSERT_FALSE(p2p.empty());
  EXPECT_EQ(p2p.front().axisHours, 0);
  EXPECT_EQ(p2p.front().conc, DMdl::CpCalcIV(one, 100, 12) + DMdl::CpCalcIV(one, 100, 0));
  EXPECT_EQ(p2p.back().tenths, 10 * (12 + 48));
}

TEST_F(ScheduleConcentrationTest, DoseRangeIsCutToTheSchedule) {
  DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Bolus(12, 100).Build();
  // A stale row past the end point, as a deletion leaves it; it must never be read.
  in.Sch(4) = schedule{2, 30, 0, 1e6, 0, 0, ""};

  struct Case {
    std::string what;
    int first, last;
    int expectedFirst, expectedLast;
  };
  // first is raised to 1 and last lowered to the last dose, here 2. A range whose first exceeds
  // its last is left that way and counts as empty.
  const std::vector<Case> cases = {
      {"before the first graph commit", 0, 0, 1, 0},
      {"first above last", 2, 1, 2, 1},
      {"past the schedule", 1, 300, 1, 2},
      {"from dose 0", 0, 1, 1, 1},
      {"negative", -5, -1, 1, -1},
  };
  for (const Case& c : cases) {
    const SC::DoseRange r = SC::Doses(in, c.first, c.last);
    EXPECT_EQ(r.first, c.expectedFirst) << c.what;
    EXPECT_EQ(r.last, c.expectedLast) << c.what;
    const auto points = Points(in, {c.first, c.last, 1, true, 0, 1, 0});
    if (r.Empty()) {
      EXPECT_TRUE(points.empty()) << c.what;
    }
    for (const auto& p : points) {
      EXPECT_LE(p.dose, 2) << c.what;
      // No point passes the end row's time. conc < 10 shows the stale 1e6 row was never summed.
      EXPECT_LE(p.tenths, 10 * in.Sch(3).DosePnt) << c.what;
      EXPECT_LT(p.conc, 10) << c.what;
    }
  }

  in.DosageNumber = 0;
  EXPECT_TRUE(Points(in, {1, 1, 1, true, 0, 1, 0}).empty());
  in.DosageNumber = 1000;  // never more than the array holds
  // last is held at 255 even when DosageNumber says more.
  EXPECT_EQ(SC::Doses(in, 1, 1000).last, 255);
}

TEST_F(ScheduleConcentrationTest, StepBelowATenthCountsAsATenthAndAHugeStepEnds) {
  const DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Bolus(1, 100).Build();
  // Steps of 0 and −3 behave as 1: eleven points from tenth 0 to 10.
  for (int step : {0, -3, 1}) {
    std::vector<int> tenths;
    for (const auto& p : Points(in, {1, 1, step, true, 0, 1, 0})) tenths.push_back(p.tenths);
    EXPECT_EQ(tenths, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << step;
  }
  // Dose 2 runs to its end point, 48 h on.
  for (auto [step, expected] : std::vector<std::pair<int, std::vector<int>>>{{240, {0, 10, 250, 490}},
                                                                             {INT32_MAX, {0, 10}}}) {
    std::vector<int> tenths;
    for (const auto& p : Points(in, {1, 2, step, true, 0, 1, 0})) tenths.push_back(p.tenths);
    EXPECT_EQ(tenths, expected) << step;
  }
}

TEST_F(ScheduleConcentrationTest, TimesBeyondTheIntegerRangeStillEnd) {
  // A typed interval far past anything the grid can count in tenths.
  const DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Bolus(1e12, 100).Build();
  std::size_t count = 0;
  int last = 0;
  // The dose time, 1e13 tenths, is reported as INT32_MAX, and that single point is all that is
  // streamed.
  SC::ForEachCurvePoint(in, {2, 2, 240, true, 0, 1, 0}, [&](const SC::CurvePoint& p) {
    ++count;
    last = p.tenths;
  });
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(last, INT32_MAX);
}

TEST_F(ScheduleConcentrationTest, UnitFactorAndLogMinimum) {
  // An oral dose is 0 at its own time. The log minimum 0.01 lifts only the plotted value; shown
  // stays 0, and later points plot as shown.
  const DMdl::ConcentrationInput in = InputBuilder().Oral(0, 100).Build();  // 0 at its first point
  const auto linear = Points(in, {1, 1, 10, false, 100, 1000, 0});
  const auto log = Points(in, {1, 1, 10, false, 100, 1000, 0.01});
  ASSERT_EQ(linear.size(), log.size());
  ASSERT_GT(linear.size(), 2u);
  EXPECT_EQ(log[0].shown, 0);
  EXPECT_EQ(log[0].plotted, 0.01);
  EXPECT_EQ(linear[0].plotted, 0);
  EXPECT_EQ(log[1].shown, log[1].conc * 1000);
  EXPECT_EQ(log[1].plotted, log[1].shown);
}

TEST_F(ScheduleConcentrationTest, NonFiniteValuesAreStreamedForTheCallerToSkip) {
  DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Build();
  // Vd = 0 makes every bolus value non-finite. Such points are still streamed, and the log minimum
  // does not replace them.
  in.parameters.one.Vd = 0;
  const auto points = Points(in, {1, 1, 60, false, 100, 1, 0.1});
  ASSERT_FALSE(points.empty());
  for (const auto& p : points) EXPECT_FALSE(std::isfinite(p.plotted)) << p.tenths;
}

TEST_F(ScheduleConcentrationTest, ConcentrationAtATimeSumsTheRowsUpToTheDose) {
  DMdl::ConcentrationInput in = InputBuilder().Model(1).Initial(0, 5).Infusion(6, 30, 8).Oral(6, 200).Build();
  in.Sch(4).Root = 2;  // the end point's row holds no dose to add
  // If the end row were summed, this 1e6 bolus would dominate the result.
  in.Sch(4).Dose = 1e6;
  using namespace DMdl;
  const TwoCompartmentParameters& two = in.parameters.two;
  const double at = 14.3;
  double expected = 0;
  // The rows start at 0, 6 and 12 h. The starting level enters as the bolus 5 × Vd2, as in Single.
  expected += CpCalcIV2(two, 5 * two.Vd2, at - in.Sch(1).DosePnt);
  expected += CpCalcCI2(two, 30, at - in.Sch(2).DosePnt, 8);
  expected += CpCalcPO2(two, 200, at - in.Sch(3).DosePnt);
  EXPECT_EQ(SC::At(in, 3, at), expected);
  // A dose index past the schedule is clamped to 3. Index 0 sums nothing.
  EXPECT_EQ(SC::At(in, 99, at), expected);
  EXPECT_EQ(SC::At(in, 0, at), 0);
  // At 7 h with dose 2: the initial level is 7 h old and the infusion 1 h old.
  EXPECT_EQ(SC::At(in, 2, 7), CpCalcIV2(two, 5 * two.Vd2, 7) + CpCalcCI2(two, 30, 1, 8));
  // AtTenths(143) matches At(14.3) only within 1e-12, not bit for bit.
  EXPECT_NEAR(SC::AtTenths(in, 3, 143), SC::At(in, 3, 14.3), 1e-12);

  in.DosageNumber = 0;
  EXPECT_EQ(SC::At(in, 3, at), 0);
}

TEST_F(ScheduleConcentrationTest, DoseAtFindsTheIntervalOfATime) {
  DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 100).Bolus(12, 100).Bolus(12, 100).Build();  // end at 72
  in.Sch(5) = schedule{2, 500, 0, 100, 0, 0, ""};
  struct Case {
    int first, last;
    double hours;
    int expected;
  };
  // A dose covers the span from its start up to, but not including, the next row's time. 12 gives
  // 2 and 72 gives 0. A time outside the range gives 0, and row 5 past the end is never read.
  const std::vector<Case> cases = {
      {1, 3, 0, 1},   {1, 3, 11.99, 1}, {1, 3, 12, 2},  {1, 3, 71.9, 3}, {1, 3, 72, 0},
      {1, 3, -1, 0},  {2, 3, 5, 0},     {1, 2, 30, 0},  {1, 300, 80, 0}, {0, 0, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SC::DoseAt(in, {c.first, c.last}, c.hours), c.expected)
        << c.first << ".." << c.last << " at " << c.hours;
}
TEST_F(ScheduleConcentrationTest, CommittedGridReadsTheGraphSettings) {
  CommitGraph({.firstDose = 2, .lastDose = 5, .stepTenths = 3, .pointToPoint = true});
  ModuleGW::XaxisMaxsize = 100000000;  // 24 times this is past the int range
  ModuleGW::Unit = *DisplayUnits::Named("ng/mL");
  for (bool log : {false, true}) {
    DMdl::logscaleFlag = log;
    // The axis end is 24 × XaxisMaxsize hours, kept as a double (2.4e9). ng/mL gives factor 1000.
    // The 0.1 argument becomes the log minimum only when logscaleFlag is set.
    const SC::CurveGrid grid = SC::CommittedGrid(0.1);
    EXPECT_EQ(grid.firstDose, 2);
    EXPECT_EQ(grid.lastDose, 5);
    EXPECT_EQ(grid.stepTenths, 3);
    EXPECT_TRUE(grid.pointToPoint);
    EXPECT_EQ(grid.axisEndHours, 2.4e9);
    EXPECT_EQ(grid.unitFactor, 1000);
    EXPECT_EQ(grid.logMinimum, log ? 0.1 : 0) << log;
  }
}
}  // namespace
