#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/DividedDifferences.h"
#include "model/Equations.h"

namespace {
using DoseContributionTest = testing::Test;

// Slot 1 holds one dose of every kind of field, so a route that read the wrong field would show.
DMdl::ConcentrationInput OneDose(int model, int route) {
  return InputBuilder().Model(model).Row(route, 0, 100, 50, 2).Build();
}

TEST_F(DoseContributionTest, RouteAndModelChooseTheEquation) {
  struct Case {
    int model;
    int route;
    std::function<double(double)> expected;
  };
  using namespace DMdl;
  const OneCompartmentParameters one = ParametersOf(kExampleOne);
  const TwoCompartmentParameters two = ParametersOf(kExampleTwo);
  const std::vector<Case> cases = {
      {0, 1, [&](double t) { return CpCalcPO(one, 100, t); }},
      {0, 2, [&](double t) { return CpCalcIV(one, 100, t); }},
      {0, 3, [&](double t) { return CpCalcCI(one, 50, t, 2); }},
      {0, 4, [&](double t) { return CpCalcInitVal(one, 100, t); }},
      {0, 0, [](double) { return 0.0; }},
      {1, 1, [&](double t) { return CpCalcPO2(two, 100, t); }},
      {1, 2, [&](double t) { return CpCalcIV2(two, 100, t); }},
      {1, 3, [&](double t) { return CpCalcCI2(two, 50, t, 2); }},
      {1, 4, [&](double t) { return CpCalcIV2(two, 100 * two.Vd2, t); }},
      {1, 5, [](double) { return 0.0; }},
      {0, -1, [](double) { return 0.0; }},
  };
  for (const Case& c : cases) {
    const ConcentrationInput in = OneDose(c.model, c.route);
    for (double t : {0.0, 1.0, 2.0, 5.0})
      EXPECT_EQ(DoseContribution(in, 1, t), c.expected(t))
          << "model " << c.model << " route " << c.route << " t " << t;
  }
}

TEST_F(DoseContributionTest, InitialConcentrationUnderTwoCompartmentsStartsAtItsLevelAndDecays) {
  const DMdl::ConcentrationInput in = InputBuilder().Model(1).Initial(0, 12.5).Build();
  EXPECT_NEAR(DMdl::DoseContribution(in, 1, 0), 12.5, 1e-12);
  double previous = 12.5;
  for (double t : {1.0, 4.0, 12.0, 48.0}) {
    const double c = DMdl::DoseContribution(in, 1, t);
    EXPECT_GT(c, 0) << t;
    EXPECT_LT(c, previous) << t;
    previous = c;
  }
}

TEST_F(DoseContributionTest, UnknownRouteGivesZeroNotTheLastTerm) {
  for (int model : {0, 1}) {
    const DMdl::ConcentrationInput in = InputBuilder().Model(model).Bolus(0, 100).Row(7, 12, 100).Build();
    EXPECT_GT(DMdl::DoseContribution(in, 1, 3), 0);
    EXPECT_EQ(DMdl::DoseContribution(in, 2, 3), 0) << model;
  }
}

TEST_F(DoseContributionTest, SlotOutsideTheScheduleGivesZero) {
  DMdl::ConcentrationInput in = InputBuilder().Build();
  for (int k = 0; k <= 256; ++k) in.Sch(k) = schedule{2, 0, 0, 100, 0, 0, ""};
  EXPECT_GT(DMdl::DoseContribution(in, 256, 1), 0);
  for (int k : {0, -1, 257, 100000}) EXPECT_EQ(DMdl::DoseContribution(in, k, 1), 0) << k;
}

TEST_F(DoseContributionTest, NonFiniteResultsPassThrough) {
  DMdl::ConcentrationInput in = OneDose(0, 1);
  in.parameters.one.Vd = 0;
  in.parameters.one.Kab = 0;
  EXPECT_TRUE(std::isnan(DMdl::DoseContribution(in, 1, 2)));
}
}  // namespace

// The direct sum evaluates a row's equation and the fast curve carries its settled terms: for every route under
// both models, the terms are the equation from the time it settles on, to rounding.
TEST(DoseTermsTest, SettledTermsAreTheEquationOfEveryRouteAndModel) {
  DMdl::ConcentrationInput in = InputBuilder().Build();
  for (int model : {0, 1}) {
    in.parameters.CompMdl = model;
    const std::array<DMdl::RateChain, 2> chains = DMdl::RateChains(in.parameters);
    for (int route = 1; route <= 4; ++route) {
      in.Sch(1) = schedule{route, 0, 0, 100, 50, 2, ""};
      const std::optional<DMdl::SettledTerms> terms = DMdl::DoseTerms(in.parameters, in.Sch(1));
      ASSERT_TRUE(terms.has_value());
      const std::array<double, 3>& x = chains[std::size_t(terms->chain)].x;
      ASSERT_LE(terms->needs, chains[std::size_t(terms->chain)].count);
      EXPECT_EQ(terms->settles, route == 3 ? 2 : 0) << model << " " << route;
      for (double after : {0.0, 0.5, 3.0, 30.0}) {
        const double tau = after;
        const double p[3] = {std::exp(-x[0] * tau), DMdl::Exp::Diff1(x[0], x[1], tau),
                             DMdl::Exp::Diff2(x[0], x[1], x[2], tau)};
        double carried = 0;
        for (int j = 0; j < terms->needs; ++j) carried += terms->c[std::size_t(j)] * p[j];
        const double equation = DMdl::DoseContribution(in, 1, terms->settles + after);
        EXPECT_NEAR(carried, equation, 1e-13 * std::abs(equation)) << "model " << model << " route " << route
                                                                    << " at " << after << " h after it settles";
      }
    }
    in.Sch(1).Root = 0;
    EXPECT_FALSE(DMdl::DoseTerms(in.parameters, in.Sch(1)).has_value());
  }
}

// Before it ends, an infusion's equation is another one, which the curve's runs read through its slope: its rate
// times the bolus response, on the chain of its settled terms; and which the curve carries as terms over the
// elimination's rate constants and 0. Checked against the equation's own difference
// quotient, before its start as well (a row summed before its own time); no other route has a second equation.
TEST(DoseTermsTest, RunningInfusionRisesAtItsRateTimesTheBolusResponse) {
  DMdl::ConcentrationInput in = InputBuilder().Build();
  for (int model : {0, 1}) {
    in.parameters.CompMdl = model;
    const std::array<DMdl::RateChain, 2> chains = DMdl::RateChains(in.parameters);
    for (int route = 1; route <= 4; ++route) {
      in.Sch(1) = schedule{route, 0, 0, 100, 50, 40, ""};
      const std::optional<DMdl::SettledTerms> terms = DMdl::DoseTerms(in.parameters, in.Sch(1));
      ASSERT_TRUE(terms.has_value());
      EXPECT_EQ(terms->rises, route == 3) << model << " " << route;
      if (!terms->rises) continue;
      const std::array<double, 3>& x = chains[std::size_t(terms->chain)].x;
      for (double t : {-1.0, 0.0, 0.5, 3.0, 30.0}) {
        const double p[3] = {std::exp(-x[0] * t), DMdl::Exp::Diff1(x[0], x[1], t),
                             DMdl::Exp::Diff2(x[0], x[1], x[2], t)};
        double slope = 0;
        for (int j = 0; j < terms->needs; ++j) slope += terms->slope[std::size_t(j)] * p[j];
        constexpr double h = 1e-5;
        const double quotient = (DMdl::DoseContribution(in, 1, t + h) - DMdl::DoseContribution(in, 1, t - h)) / (2 * h);
        EXPECT_NEAR(slope, quotient, 1e-7 * std::abs(slope)) << "model " << model << " at " << t << " h";
      }
      // Its value while it runs, over the elimination's rate constants and 0, is the equation's to rounding.
      const DMdl::RateChain rising = DMdl::RisingChain(in.parameters);
      const std::array<double, 3>& y = rising.x;
      EXPECT_EQ(y[std::size_t(rising.count - 1)], 0);
      for (double t : {0.0, 1e-9, 0.5, 3.0, 39.9}) {
        const double q[3] = {std::exp(-y[0] * t), DMdl::Exp::Diff1(y[0], y[1], t), DMdl::Exp::Diff2(y[0], y[1], y[2], t)};
        double value = 0;
        for (int j = 0; j < rising.count; ++j) value += terms->rise[std::size_t(j)] * q[j];
        const double equation = DMdl::DoseContribution(in, 1, t);
        EXPECT_NEAR(value, equation, 1e-14 * std::abs(equation)) << "model " << model << " at " << t << " h";
      }
    }
  }
}
