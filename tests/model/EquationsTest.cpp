/*
 * Checks the closed-form concentration equations against hand-worked values, at the switch where
 * an infusion ends, at an infusion's plateau, with equal absorption and elimination, with all-zero
 * parameters, after parameters are edited, and at a time before the dose. gtest builds a fresh
 * fixture for each test, so a test may change one and two without affecting the others.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/Equations.h"

namespace {
struct Case {
  std::string call;
  // Evaluated only inside the loop, so the fixture's current parameters are read at that moment.
  std::function<double()> eval;
  double expected;
};

class EquationsTest : public testing::Test {
 protected:
  DMdl::OneCompartmentParameters one = ParametersOf(kExampleOne);
  DMdl::TwoCompartmentParameters two = ParametersOf(kExampleTwo);
};

TEST_F(EquationsTest, WorkedExamplesToThreeDecimals) {
  using namespace DMdl;
  const std::vector<Case> cases = {
      {"CpCalcPO(100, 0)", [&] { return CpCalcPO(one, 100, 0); }, 0},
      {"CpCalcPO(100, 2)", [&] { return CpCalcPO(one, 100, 2); }, 3.037},
      {"CpCalcIV(100, 0)", [&] { return CpCalcIV(one, 100, 0); }, 5},
      {"CpCalcIV(100, 2)", [&] { return CpCalcIV(one, 100, 2); }, 4.094},
      {"CpCalcCI(50, 0, 2)", [&] { return CpCalcCI(one, 50, 0, 2); }, 0},
      {"CpCalcCI(50, 1, 2)", [&] { return CpCalcCI(one, 50, 1, 2); }, 2.379},
      {"CpCalcCI(50, 2, 2)", [&] { return CpCalcCI(one, 50, 2, 2); }, 4.532},
      {"CpCalcCI(50, 5, 2)", [&] { return CpCalcCI(one, 50, 5, 2); }, 3.357},
      {"CpCalcCI(50, 5, 0)", [&] { return CpCalcCI(one, 50, 5, 0); }, 0},
      {"CpCalcInitVal(10, 5)", [&] { return CpCalcInitVal(one, 10, 5); }, 6.065},
      {"CpCalcIV2(100, 0)", [&] { return CpCalcIV2(two, 100, 0); }, 5},
      {"CpCalcIV2(100, 2)", [&] { return CpCalcIV2(two, 100, 2); }, 1.335},
      {"CpCalcPO2(100, 0)", [&] { return CpCalcPO2(two, 100, 0); }, 0},
      {"CpCalcPO2(100, 2)", [&] { return CpCalcPO2(two, 100, 2); }, 1.488},
      {"CpCalcCI2(50, 1, 2)", [&] { return CpCalcCI2(two, 50, 1, 2); }, 1.748},
      {"CpCalcCI2(50, 2, 2)", [&] { return CpCalcCI2(two, 50, 2, 2); }, 2.639},
      {"CpCalcCI2(50, 5, 2)", [&] { return CpCalcCI2(two, 50, 5, 2); }, 0.719},
  };
  // 5e-4 is half a unit in the third decimal, which matches values given to three decimals.
  for (const Case& c : cases) EXPECT_NEAR(c.eval(), c.expected, 5e-4) << c.call;
}

TEST_F(EquationsTest, InfusionBranchesJoinAtTheEndOfTheInfusion) {
  const double T = 2;
  // nextafter gives the largest double below T, so the two calls land on either side of the end of
  // the infusion. Agreement to 1e-12 shows the curve has no jump there.
  EXPECT_NEAR(DMdl::CpCalcCI(one, 50, std::nextafter(T, 0), T), DMdl::CpCalcCI(one, 50, T, T), 1e-12);
  EXPECT_NEAR(DMdl::CpCalcCI2(two, 50, std::nextafter(T, 0), T), DMdl::CpCalcCI2(two, 50, T, T), 1e-12);
}

TEST_F(EquationsTest, LongInfusionReachesItsPlateau) {
  const double R = 50, T = 1000;
  // At 500 h the rising term has decayed below the 1e-9 tolerance, leaving the steady state R / (V
  // · kel).
  EXPECT_NEAR(DMdl::CpCalcCI(one, R, 500, T), R / (one.Vd * one.Kel), 1e-9);
  // At steady state the peripheral compartment is in balance, so only k10 clears the drug and the
  // plateau is R / (V2 · k10).
  EXPECT_NEAR(DMdl::CpCalcCI2(two, R, 500, T), R / (two.Vd2 * kExampleTwo.k10), 1e-9);
  EXPECT_NEAR(DMdl::CpCalcCI2(two, R, 500, T), 8.333, 5e-4);
}

// Equal absorption and elimination once gave NaN in the oral form; it now gives the limit F·D·k/V · t·e^{−k·t}.
TEST_F(EquationsTest, EqualAbsorptionAndEliminationGivesTheLimit) {
  one.Kab = one.Kel;
  const double k = one.Kel;
  for (double t : {0.0, 0.5, 2.0, 24.0}) {
    EXPECT_NEAR(DMdl::CpCalcPO(one, 100, t), one.BioA * 100 * k / one.Vd * t * std::exp(-k * t), 1e-15) << t;
    // The other forms are only required to stay finite at this equality.
    EXPECT_TRUE(std::isfinite(DMdl::CpCalcIV(one, 100, t))) << t;
    EXPECT_TRUE(std::isfinite(DMdl::CpCalcCI(one, 50, t, 2))) << t;
    EXPECT_TRUE(std::isfinite(DMdl::CpCalcInitVal(one, 10, t))) << t;
  }
}

TEST_F(EquationsTest, ZeroParametersBeforeACommitGiveNoFiniteValue) {
  one = ParametersOf(OneCompartmentSet{0, 0, 0, 0});
  two = ParametersOf(TwoCompartmentSet{0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(std::isfinite(DMdl::CpCalcPO(one, 100, 2)));
  EXPECT_FALSE(std::isfinite(DMdl::CpCalcIV(one, 100, 2)));
  EXPECT_FALSE(std::isfinite(DMdl::CpCalcCI(one, 50, 1, 2)));
  EXPECT_FALSE(std::isfinite(DMdl::CpCalcIV2(two, 100, 2)));
  EXPECT_FALSE(std::isfinite(DMdl::CpCalcPO2(two, 100, 2)));
  EXPECT_FALSE(std::isfinite(DMdl::CpCalcCI2(two, 50, 1, 2)));
  // With kel = 0 the initial-value curve never decays, so it stays at C0 = 10.
  EXPECT_EQ(DMdl::CpCalcInitVal(one, 10, 5), 10);
}

TEST_F(EquationsTest, FollowsTheParametersGiven) {
  const double before = DMdl::CpCalcIV(one, 100, 2);
  one.Kel = 0.2;
  EXPECT_NE(DMdl::CpCalcIV(one, 100, 2), before);
  // The worked example gives 5 at t = 0, so the dose over Vd is 5. With kel 0.2 at 2 h this
  // becomes 5 · e^{-0.4}.
  EXPECT_DOUBLE_EQ(DMdl::CpCalcIV(one, 100, 2), 5 * std::exp(-0.4));
  one.Vd = 10;
  // At t = 0 only the dose over the volume remains: 100 / 10 = 10.
  EXPECT_DOUBLE_EQ(DMdl::CpCalcIV(one, 100, 0), 10);

  const double twoBefore = DMdl::CpCalcPO2(two, 100, 2);
  two.Kab2 = 2.0;
  EXPECT_NE(DMdl::CpCalcPO2(two, 100, 2), twoBefore);
}

TEST_F(EquationsTest, TimeBeforeTheDoseIsEvaluatedByTheSameExpression) {
  // A negative time makes the exponent positive, so the value rises above D / Vd instead of being
  // clamped.
  EXPECT_GT(DMdl::CpCalcIV(one, 100, -1), 100 / one.Vd);
}
}  // namespace
