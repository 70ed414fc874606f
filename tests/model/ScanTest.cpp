#include "model/Scan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/Equations.h"
#include "model/ModuleGW.h"
#include "model/Route.h"
#include "support/DovixTest.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------- the concentration scan

TEST(ScanSteps, MenuTextsGiveTenthsOfAnHour) {
  const std::vector<std::pair<std::string, double>> rows = {{"0.1 hr", 1}, {"0.5 hr", 5},  {"1.0 hr", 10},
                                                            {"2.0 hr", 20}, {"4.0 hr", 40}, {"6.0 hr", 60},
                                                            {"8.0 hr", 80}};
  for (const auto& [text, tenths] : rows) EXPECT_DOUBLE_EQ(Scan::StepTenths(text), tenths) << text;
}

// A step past a bound stops on it without moving; one that lands on it moves; off-grid steps round.
TEST(ScanSteps, NextPositionClampsAtBothEnds) {
  struct Case {
    int value;
    double step;
    bool forward;
    int expected;
    bool moved;
  };
  const Case cases[] = {
      {0, 10, true, 10, true},        {1670, 10, true, 1680, true},  // lands on the end: a move
      {1680, 10, true, 1680, false},  {1675, 10, true, 1680, false},  // would pass it: clamped, no move
      {10, 10, false, 0, true},       {0, 10, false, 0, false},       {5, 10, false, 0, false},
      {1680, 10, false, 1670, true},  {3, 5, true, 8, true},
  };
  for (const Case& c : cases) {
    const Scan::Position p = Scan::NextPosition(c.value, c.step, c.forward, 0, 1680);
    EXPECT_EQ(p.value, c.expected) << c.value << (c.forward ? " +" : " -") << c.step;
    EXPECT_EQ(p.moved, c.moved) << c.value << (c.forward ? " +" : " -") << c.step;
  }
  // An axis of no length: every step stops on 0.
  EXPECT_FALSE(Scan::NextPosition(0, 10, true, 0, 0).moved);
  EXPECT_FALSE(Scan::NextPosition(0, 10, false, 0, 0).moved);
}

// The cursor spans the plot area: 0 at x = 50, the axis end at the plot area's right edge (640 − 25).
TEST(ScanSteps, CursorXSpansThePlotArea) {
  const double dotHr = (640 - 75) / (7 * 24.0);
  EXPECT_EQ(Scan::CursorX(0, 0, dotHr), 50);
  EXPECT_EQ(Scan::CursorX(7 * 240, 0, dotHr), 615);
  EXPECT_EQ(Scan::CursorX(840, 0, dotHr), 50 + 283);  // 282.5 rounds up
  // A step below one pixel leaves the cursor in its column.
  EXPECT_EQ(Scan::CursorX(1, 0, dotHr), 50);
}

// The wait grows in proportion to the slider and is nothing at 0; small values are not lost to an integer division.
TEST(ScanPacing, WaitGrowsWithTheSlider) {
  EXPECT_EQ(Scan::WaitSeconds(0), 0);
  EXPECT_GT(Scan::WaitSeconds(1), 0);
  EXPECT_DOUBLE_EQ(Scan::WaitSeconds(100), 100 * Scan::WaitSeconds(1));
  EXPECT_DOUBLE_EQ(Scan::WaitSeconds(500), 5 * Scan::WaitSeconds(100));
  EXPECT_EQ(Scan::WaitSeconds(-3), 0);
}

TEST(ScanPacing, TurnAlternatesAndHoldsUntilTheWaitEnds) {
  using Scan::DragTurn;
  struct Case {
    bool moves;
    double now, readyAt;
    DragTurn expected;
  };
  const Case cases[] = {
      {false, 5, 0, DragTurn::StartWait},  {false, 5, 9, DragTurn::StartWait},  // after a move: always a wait
      {true, 5, 5.1, DragTurn::Hold},      {true, 5.1, 5.1, DragTurn::Move},  {true, 7, 5.1, DragTurn::Move},
      {true, 5, 5, DragTurn::Move},  // a wait of nothing
  };
  for (const Case& c : cases) EXPECT_EQ(Scan::Turn(c.moves, c.now, c.readyAt), c.expected) << c.now;
}

// ---------------------------------------------------------------- the read-out

// The graph settings are the committed ones (ModuleGW), which the base fixture resets.
class ScanReadOutTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    ModuleGW::XaxisMaxsize = 3;
    ModuleGW::Unit = *DisplayUnits::Named("ng/mL");
  }

  // On the committed graph settings.
  static Scan::ReadOut ReadOutAt(const DMdl::ConcentrationInput& in, double hours) {
    return Scan::ReadOutAt(in, ScheduleConcentration::CommittedGrid(0), hours);
  }
  static double OriginHours(const DMdl::ConcentrationInput& in) {
    return Scan::OriginHours(in, ScheduleConcentration::CommittedGrid(0));
  }

  InputBuilder b = InputBuilder().End(12);
  const DMdl::OneCompartmentParameters one = ParametersOf(kExampleOne);
};

// Doses at 0, 12 and 24 h (end of the last interval at 36 h), range 1..3.
TEST_F(ScanReadOutTest, DoseBoundariesAndTheEndPoint) {
  const DMdl::ConcentrationInput in = b.Bolus(0, 100).Oral(12, 200).Bolus(12, 100).Build();
  ASSERT_DOUBLE_EQ(in.Sch(4).DosePnt, 36);
  ModuleGW::CalcStrtDoseNum = 1;
  ModuleGW::CalcEndDoseNum = 3;
  struct Case {
    double t;
    int dose, route;
    double elapsed;
  };
  const Case cases[] = {{0, 1, 2, 0},      {11.9, 1, 2, 11.9}, {12, 2, 1, 0},  {23.9, 2, 1, 11.9},
                        {24, 3, 2, 0},     {35.9, 3, 2, 11.9}, {36, 0, 0, 36}, {40, 0, 0, 40},
                        {-1, 0, 0, -1}};
  for (const Case& c : cases) {
    const Scan::ReadOut r = ReadOutAt(in, c.t);
    EXPECT_EQ(r.dose, c.dose) << c.t;
    EXPECT_EQ(r.route, c.route) << c.t;
    EXPECT_NEAR(r.elapsed, c.elapsed, 1e-12) << c.t;
    double expected = 0;
    if (c.dose >= 1) expected += DMdl::CpCalcIV(one, 100, c.t);
    if (c.dose >= 2) expected += DMdl::CpCalcPO(one, 200, c.t - 12);
    if (c.dose >= 3) expected += DMdl::CpCalcIV(one, 100, c.t - 24);
    EXPECT_NEAR(r.conc, 1000 * expected, 1e-9 * (1 + 1000 * expected)) << c.t;
  }
  const Scan::ReadOutText end = Scan::Texts(ReadOutAt(in, 36));
  EXPECT_EQ(end.dose, "0");
  EXPECT_EQ(end.route, "");
  EXPECT_EQ(end.elapsed, "36.0");
  EXPECT_EQ(end.conc, "0.00");
  const Scan::ReadOutText second = Scan::Texts(ReadOutAt(in, 12.5));
  EXPECT_EQ(second.dose, "2");
  EXPECT_EQ(second.route, DMdl::RouteName(DMdl::Route::Oral));
  EXPECT_EQ(second.elapsed, "0.5");
}

// A chosen range: the origin is its first dose, and times outside its intervals read dose 0. A range reaching
// past the schedule reads only the doses there are.
TEST_F(ScanReadOutTest, ChosenRangeAndRangesPastTheSchedule) {
  DMdl::ConcentrationInput in = b.Bolus(0, 100).Bolus(12, 100).Bolus(12, 100).Build();
  ModuleGW::CalcStrtDoseNum = 2;
  ModuleGW::CalcEndDoseNum = 2;
  EXPECT_DOUBLE_EQ(OriginHours(in), 12);
  EXPECT_EQ(ReadOutAt(in, 6).dose, 0);
  EXPECT_EQ(ReadOutAt(in, 12).dose, 2);
  EXPECT_EQ(ReadOutAt(in, 24).dose, 0);

  ModuleGW::CalcStrtDoseNum = 1;
  ModuleGW::CalcEndDoseNum = 300;
  in.Sch(5).DosePnt = 30;  // a stale row past the end point is never read
  in.Sch(5).Root = 2;
  EXPECT_EQ(ReadOutAt(in, 35.9).dose, 3);
  EXPECT_EQ(ReadOutAt(in, 36).dose, 0);

  ModuleGW::CalcStrtDoseNum = 0;
  ModuleGW::CalcEndDoseNum = 0;
  EXPECT_DOUBLE_EQ(OriginHours(in), 0);
  EXPECT_EQ(ReadOutAt(in, 1).dose, 0);
}

// A starting level under the two-compartment model reads as the bolus that gives it.
TEST_F(ScanReadOutTest, StartingLevelUnderTwoCompartments) {
  const DMdl::ConcentrationInput in = b.Model(1).Initial(0, 5).Bolus(12, 100).Build();
  ModuleGW::CalcStrtDoseNum = 1;
  ModuleGW::CalcEndDoseNum = 2;
  ModuleGW::Unit = DisplayUnits::kMicrogramsPerMl;
  EXPECT_NEAR(ReadOutAt(in, 0).conc, 5, 1e-12);
  const DMdl::TwoCompartmentParameters& two = in.parameters.two;
  const double expected = DMdl::CpCalcIV2(two, 5 * two.Vd2, 15) + DMdl::CpCalcIV2(two, 100, 3);
  EXPECT_NEAR(ReadOutAt(in, 15).conc, expected, 1e-12);
}

// With a zero volume the concentration cannot be computed: the read-out says so instead of a number.
TEST_F(ScanReadOutTest, ConcentrationThatCannotBeComputedShowsDashes) {
  DMdl::ConcentrationInput in = b.Bolus(0, 100).Build();
  ModuleGW::CalcStrtDoseNum = 1;
  ModuleGW::CalcEndDoseNum = 1;
  in.parameters.one.Vd = 0;
  const Scan::ReadOutText t = Scan::Texts(ReadOutAt(in, 1));
  EXPECT_EQ(t.dose, "1");
  EXPECT_EQ(t.conc, "---");
}

// ---------------------------------------------------------------- the parameter scan

TEST(ParameterScan, SteppedNeverGoesBelowZero) {
  struct Case {
    double value, step;
    bool up;
    double expected;
  };
  const Case cases[] = {{0.2, 0.1, true, 0.30000000000000004}, {1e6, 1, true, 1e6 + 1},
                        {0.5, 0.1, false, 0.4},                {0.001, 0.001, false, 0},
                        {0.0005, 0.001, false, 0},             {0, 1, false, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Scan::Stepped(c.value, c.step, c.up), c.expected) << c.value;
}

Scan::Parameters Example() {
  Scan::Parameters p;
  DMdl::OneCompartmentValues& one = p.one;
  one.Clr = 2, one.VolD = 0.5, one.Kel = 4, one.Kab = 1, one.Thalf = 0.17325, one.BWght = 60, one.Vd = 30;
  DMdl::TwoCompartmentValues& two = p.two;
  two.Clr2 = 0.3, two.VolD2 = 0.6, two.k10 = 0.5, two.k12 = 0.4, two.k21 = 0.2, two.BWght2 = 50, two.Vd2 = 30;
  Scan::AlphaBeta(p);
  return p;
}

// The arrows' table: what each row's new value moves, which field shows it, and whether α and β follow.
TEST(ParameterScan, EachRowMovesWhatDependsOnIt) {
  using Scan::Row;
  struct Case {
    Row row;
    bool volumeHeld;
    double newValue;
    bool rewrite;
    Row field;
    const char* pattern;
    bool alphaBeta;
  };
  const Case cases[] = {
      {Row::CL, true, 3, true, Row::Kel, "##.####", false},    {Row::CL, false, 3, true, Row::V, "###.####", false},
      {Row::Kel, true, 5, true, Row::CL, "##.####", false},    {Row::V, false, 0.7, true, Row::CL, "##.####", false},
      {Row::Ka, true, 2, false, Row::CL, "", false},           {Row::CL2, true, 0.4, true, Row::K10, "##.####", true},
      {Row::CL2, false, 0.4, true, Row::Vc, "###.####", true}, {Row::K10, true, 0.6, true, Row::CL2, "##.####", true},
      {Row::Vc, false, 0.8, true, Row::CL2, "##.####", false}, {Row::K12, true, 0.5, false, Row::CL, "", true},
      {Row::K21, true, 0.3, false, Row::CL, "", true},
  };
  for (const Case& c : cases) {
    Scan::Parameters p = Example();
    Scan::ValueOf(p, c.row) = c.newValue;
    p.two.alp = p.two.bt = -1;  // recomputed or not
    const Scan::Parameters before = p;
    const Scan::Followed f = Scan::Follow(p, c.row, c.volumeHeld);
    const int r = int(c.row);
    EXPECT_EQ(f.rewrite, c.rewrite) << r;
    if (c.rewrite) {
      EXPECT_EQ(f.field, c.field) << r;
      EXPECT_EQ(f.pattern, c.pattern) << r;
    }
    EXPECT_EQ(p.two.alp != -1 && p.two.bt != -1, c.alphaBeta) << r;
    // The relations the row keeps.
    switch (c.row) {
      case Row::CL:
        if (c.volumeHeld) {
          EXPECT_DOUBLE_EQ(p.one.Kel, 6);
          EXPECT_DOUBLE_EQ(p.one.VolD, 0.5);
          EXPECT_DOUBLE_EQ(p.one.Vd, 30);
        } else {
          EXPECT_DOUBLE_EQ(p.one.VolD, 0.75);
          EXPECT_DOUBLE_EQ(p.one.Vd, 45);
          EXPECT_DOUBLE_EQ(p.one.Kel, 4);
        }
        break;
      case Row::Kel: EXPECT_DOUBLE_EQ(p.one.Clr, 2.5); break;
      case Row::V:
        EXPECT_DOUBLE_EQ(p.one.Clr, 2.8);
        EXPECT_DOUBLE_EQ(p.one.Vd, 42);
        break;
      case Row::CL2:
        if (c.volumeHeld) {
          EXPECT_DOUBLE_EQ(p.two.k10, 0.4 / 0.6);
        } else {
          EXPECT_DOUBLE_EQ(p.two.VolD2, 0.8);
          EXPECT_DOUBLE_EQ(p.two.Vd2, 40);
        }
        break;
      case Row::K10: EXPECT_DOUBLE_EQ(p.two.Clr2, 0.36); break;
      case Row::Vc:
        EXPECT_DOUBLE_EQ(p.two.Clr2, 0.4);
        EXPECT_DOUBLE_EQ(p.two.Vd2, 40);
        break;
      default: break;
    }
    // The half-life follows kel, whichever arrow moved it.
    if (std::isfinite(p.one.Kel)) {
      EXPECT_DOUBLE_EQ(p.one.Thalf, 0.693 / p.one.Kel) << r;
    }
    // Nothing of the other model moves; the body weights are only read.
    EXPECT_EQ(p.one.BWght, before.one.BWght);
    EXPECT_EQ(p.two.BWght2, before.two.BWght2);
    EXPECT_EQ(p.one.Kab, before.one.Kab);
  }
}

// Every row steps a committed value of its own model's half, and no two rows step the same one; the model a row
// belongs to is its field's table, whatever its place among the rows.
TEST(ParameterScan, EachRowStepsItsOwnValueOfItsOwnModel) {
  using Scan::Row;
  Scan::Parameters p;
  const auto inside = [](const void* value, const auto& half) {
    const char* begin = reinterpret_cast<const char*>(&half);
    const char* at = static_cast<const char*>(value);
    return at >= begin && at < begin + sizeof half;
  };
  std::vector<const double*> seen;
  for (Row row : {Row::CL, Row::Kel, Row::V, Row::Ka, Row::CL2, Row::K10, Row::Vc, Row::K12, Row::K21}) {
    const double* value = &Scan::ValueOf(p, row);
    EXPECT_EQ(inside(value, p.one), !IsTwoCompartmentRow(row)) << int(row);
    EXPECT_EQ(inside(value, p.two), IsTwoCompartmentRow(row)) << int(row);
    EXPECT_NE(FieldOfScanRow(row).one == nullptr, FieldOfScanRow(row).two == nullptr) << int(row);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), value), 0) << int(row);
    seen.push_back(value);
  }
}

TEST(ParameterScan, AlphaAndBeta) {
  Scan::Parameters p;
  p.two.k10 = 0.3, p.two.k12 = 0.5, p.two.k21 = 0.2;
  Scan::AlphaBeta(p);
  EXPECT_NEAR(p.two.alp + p.two.bt, 1.0, 1e-15);
  EXPECT_NEAR(p.two.alp * p.two.bt, 0.06, 1e-15);
  EXPECT_GT(p.two.alp, p.two.bt);
  // A double root: α = β, no NaN from rounding.
  p.two.k10 = 0.2, p.two.k12 = 0, p.two.k21 = 0.2;
  Scan::AlphaBeta(p);
  EXPECT_EQ(p.two.alp, 0.2);
  EXPECT_EQ(p.two.bt, 0.2);
  // A negative rate can make the radicand negative: no value rather than a wrong one.
  p.two.k10 = 0.1, p.two.k12 = -0.1, p.two.k21 = 0.1;
  Scan::AlphaBeta(p);
  EXPECT_TRUE(std::isnan(p.two.alp));
  EXPECT_TRUE(std::isnan(p.two.bt));
}

// A divisor stepped to 0 gives values that cannot be computed; they stay so and never read as a number.
TEST(ParameterScan, ZeroDivisorsGiveValuesThatAreNotFinite) {
  using Scan::Row;
  Scan::Parameters p = Example();
  p.one.VolD = 0;
  Scan::Follow(p, Row::CL, true);
  EXPECT_FALSE(std::isfinite(p.one.Kel));
  EXPECT_FALSE(std::isfinite(p.one.Thalf));  // not 0.693 / ∞ = 0

  p = Example();
  p.one.Kel = 0;
  Scan::Follow(p, Row::CL, false);
  EXPECT_FALSE(std::isfinite(p.one.VolD));
  EXPECT_FALSE(std::isfinite(p.one.Vd));

  p = Example();
  p.one.Clr = 0;
  p.one.VolD = 0;
  Scan::Follow(p, Row::CL, true);  // 0 / 0
  EXPECT_TRUE(std::isnan(p.one.Kel));

  // A value that is not finite stays so downstream: CL over an infinite kel is not a volume of 0.
  p = Example();
  p.one.Kel = kInf;
  Scan::Follow(p, Row::CL, false);
  EXPECT_FALSE(std::isfinite(p.one.VolD));

  p = Example();
  p.two.VolD2 = 0;
  Scan::Follow(p, Row::CL2, true);
  EXPECT_FALSE(std::isfinite(p.two.k10));
  EXPECT_TRUE(std::isnan(p.two.alp));
  EXPECT_TRUE(std::isnan(p.two.bt));
}

}  // namespace
