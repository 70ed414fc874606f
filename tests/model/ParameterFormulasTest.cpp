// The relations of the parameter pages: the worked examples, the zero divisors and negative roots that must give a
// value that is not finite (and no number derived from one), and how a field's text enters them.
#include "model/ParameterFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Format.h"

using namespace ParameterFormulas;

namespace {

// Expected results for the cases that must come out not finite: NaN never equals itself, so `Same`
// checks it with std::isnan rather than ==.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equal as results: both NaN, both the same infinity, or within a few units in the last place.
::testing::AssertionResult Same(double actual, double expected) {
  // Below 1 the tolerance is absolute, 1e-14, so an expected 0 accepts tiny rounding. Above 1 it
  // is relative to the expected value. An expected infinity must match exactly, sign included, so
  // −inf for +inf fails.
  const bool same = std::isnan(expected)   ? std::isnan(actual)
                    : std::isinf(expected) ? actual == expected
                                           : std::fabs(actual - expected) <= 1e-14 * std::fmax(1, std::fabs(expected));
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " where " << expected << " was expected";
}

// Only leading blanks, a sign, a decimal point and an exponent pass. A decimal comma, trailing
// text, full-width digits, "inf", "nan" and a value that overflows, such as "1e400", all read as
// NaN.
TEST(ParameterFormulasTest, FieldTextsThatAreWhollyANumberReadAsValReadsThemAndOthersAsNotANumber) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"0.5", 0.5}, {"2", 2},      {" 2", 2},      {"\t.25", 0.25}, {"-.5", -0.5}, {"+3", 3}, {"5.", 5},
      {"1,5", kNaN}, {"1e-2", 0.01}, {"0.5abc", kNaN}, {"0", 0},     {"abc", kNaN}, {"-", kNaN}, {".", kNaN},
      {"8:30", kNaN}, {"１２０", kNaN}, {"1e400", kNaN},
      {"---", kNaN}, {"", kNaN},    {" ", kNaN},     {"e5", kNaN},    {"+.", kNaN},  {"inf", kNaN}, {"nan", kNaN},
  };
  for (const auto& [text, expected] : cases) EXPECT_TRUE(Same(FieldValue(text), expected)) << '"' << text << '"';
}

// Each lambda keeps the two values that a relation derives, so one table of pairs can cover all
// three directions.
TEST(ParameterFormulasTest, OneCompartmentRelationsWithWorkedExamplesZerosAndNegatives) {
  auto clearance = [](double clr, double vold) {
    auto r = FromClearance(clr, vold);
    return std::pair{r.kel, r.thalf};
  };
  auto kel = [](double k, double vold) {
    auto r = FromKel(k, vold);
    return std::pair{r.clr, r.thalf};
  };
  auto halfLife = [](double t, double vold) {
    auto r = FromHalfLife(t, vold);
    return std::pair{r.kel, r.clr};
  };
  struct Case {
    const char* what;
    std::pair<double, double> got;
    double first, second;
  };
  // Worked: Kel = CL/Vd = 0.5/2 = 0.25 and t1/2 = 0.693/0.25 = 2.772. With Vd 0, Kel is inf, and
  // the half-life must then be NaN rather than 0.693/inf = 0.
  const std::vector<Case> cases = {
      // Kel, t1/2 from CL and Vd.
      {"CL 0.5, Vd 2", clearance(0.5, 2), 0.25, 2.772},
      {"CL 0, Vd 2", clearance(0, 2), 0, kInf},
      {"CL 0.5, Vd 0: no half-life of 0 from 0.693/inf", clearance(0.5, 0), kInf, kNaN},
      {"CL 0, Vd 0", clearance(0, 0), kNaN, kNaN},
      {"CL -0.5, Vd 2", clearance(-0.5, 2), -0.25, -2.772},
      {"CL not a number", clearance(kNaN, 2), kNaN, kNaN},
      // CL, t1/2 from Kel and Vd.
      {"Kel 0.25, Vd 2", kel(0.25, 2), 0.5, 2.772},
      {"Kel 0, Vd 2", kel(0, 2), 0, kInf},
      {"Kel 0.25, Vd 0", kel(0.25, 0), 0, 2.772},
      {"Kel 0.25, Vd not a number", kel(0.25, kNaN), kNaN, 2.772},
      // Kel, CL from t1/2 and Vd.
      {"t1/2 2.772, Vd 2", halfLife(2.772, 2), 0.25, 0.5},
      {"t1/2 0, Vd 2", halfLife(0, 2), kInf, kInf},
      {"t1/2 0, Vd 0", halfLife(0, 0), kInf, kNaN},
      {"t1/2 -2.772, Vd 2", halfLife(-2.772, 2), -0.25, -0.5},
      {"t1/2 not a number", halfLife(kNaN, 2), kNaN, kNaN},
  };
  // Both derived values are checked for every case, so a NaN that leaks into only one of them
  // still shows.
  for (const Case& c : cases) {
    EXPECT_TRUE(Same(c.got.first, c.first)) << c.what;
    EXPECT_TRUE(Same(c.got.second, c.second)) << c.what;
  }
}

TEST(ParameterFormulasTest, TwoCompartmentRelationsWithWorkedExamplesZerosAndNegativeRoots) {
  // k10 = CL/Vc: 0.1/0.4 = 0.25. A volume of 0 gives inf, and 0/0 gives NaN.
  EXPECT_TRUE(Same(K10(0.1, 0.4), 0.25));
  EXPECT_TRUE(Same(K10(0.1, 0), kInf));
  EXPECT_TRUE(Same(K10(0, 0), kNaN));

  struct Case {
    const char* what;
    double k12, k21, k10;
    double alpha, beta;
  };
  // α and β are the roots for sum k12+k21+k10 and product k21·k10. Worked: sum 1.1, product 0.1,
  // roots 1 and 0.1. For -0.5, 1, 1 the sum is 1.5 and the product 1, so the discriminant 2.25−4
  // is negative and both rates are NaN.
  const std::vector<Case> hybrid = {
      {"worked example", 0.45, 0.4, 0.25, 1.0, 0.1},
      {"k12 0 and k10 = k21: a double root, not a root of a negative rounding error", 0, 0.3, 0.3, 0.3, 0.3},
      {"k12 0: the roots are k10 and k21", 0, 0.2, 0.7, 0.7, 0.2},
      {"k10 0", 0.45, 0.4, 0, 0.85, 0},
      {"a negative rate under the root", -0.5, 1, 1, kNaN, kNaN},
      {"k10 not a number", 0.45, 0.4, kNaN, kNaN, kNaN},
  };
  for (const Case& c : hybrid) {
    const HybridRates r = FromTransferRates(c.k12, c.k21, c.k10);
    EXPECT_TRUE(Same(r.alpha, c.alpha)) << c.what;
    EXPECT_TRUE(Same(r.beta, c.beta)) << c.what;
  }

  // Worked: k21 = αβ/k10 = 0.1/0.25 = 0.4, and k12 = α+β−k21−k10 = 1.1−0.4−0.25 = 0.45. With k10
  // 0, k21 is 0.1/0 = inf, and k12 is only required not to be finite.
  const TransferRates worked = FromHybridRates(1, 0.1, 0.25);
  EXPECT_TRUE(Same(worked.k21, 0.4));
  EXPECT_TRUE(Same(worked.k12, 0.45));
  const TransferRates zeroK10 = FromHybridRates(1, 0.1, 0);
  EXPECT_TRUE(Same(zeroK10.k21, kInf));
  EXPECT_FALSE(std::isfinite(zeroK10.k12));
  const TransferRates noK10 = FromHybridRates(1, 0.1, kNaN);
  EXPECT_TRUE(Same(noK10.k21, kNaN));
  EXPECT_TRUE(Same(noK10.k12, kNaN));
}

TEST(ParameterFormulasTest, HybridAndTransferRatesInvertEachOther) {
  struct Rates {
    double k10, k12, k21;
  };
  // The last triple has three equal rates, so the round trip is also tried where no rate stands
  // apart.
  for (const Rates& r : std::vector<Rates>{{0.25, 0.45, 0.4}, {0.1, 2.5, 0.05}, {3, 0.01, 7}, {0.02, 0.02, 0.02}}) {
    const HybridRates h = FromTransferRates(r.k12, r.k21, r.k10);
    // FromHybridRates is fed α as the larger root, so the order of the roots is checked before the
    // round trip.
    EXPECT_GE(h.alpha, h.beta);
    const TransferRates back = FromHybridRates(h.alpha, h.beta, r.k10);
    EXPECT_NEAR(back.k21, r.k21, 1e-12) << r.k10 << ' ' << r.k12 << ' ' << r.k21;
    EXPECT_NEAR(back.k12, r.k12, 1e-12) << r.k10 << ' ' << r.k12 << ' ' << r.k21;
  }
}

TEST(ParameterFormulasTest, ResultsThatAreNotFiniteShowAsDashesInEveryPattern) {
  // Each pattern must show a non-finite value as "---", whichever relation produced it.
  for (std::string_view pattern : {kRatePattern, kClearancePattern, kHalfLifePattern}) {
    EXPECT_EQ(Format(FromClearance(0.5, 0).kel, pattern), "---");
    EXPECT_EQ(Format(FromClearance(0.5, 0).thalf, pattern), "---");
    EXPECT_EQ(Format(FromTransferRates(-0.5, 1, 1).alpha, pattern), "---");
  }
  // Finite values keep each pattern's own decimals: a rate shows as given, a clearance with four
  // places, and a half-life rounded to two.
  EXPECT_EQ(Format(0.25, kRatePattern), "0.25");
  EXPECT_EQ(Format(0.5, kClearancePattern), "0.5000");
  EXPECT_EQ(Format(2.772, kHalfLifePattern), "2.77");
}

}  // namespace
