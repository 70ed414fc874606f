#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "base/Numbers.h"
#include "support/DovixTest.h"

using ValTest = DovixTest;
using StrTest = DovixTest;
using ToIntegerTest = DovixTest;
using RoundTest = DovixTest;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(ValTest, ReadsTheLeadingNumberOnly) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"5.8", 5.8},       {"24", 24},        {"-3.5", -3.5},     {"+2", 2},         {"  7", 7},
      {"\t1.25", 1.25},   {".25", 0.25},     {"-.5", -0.5},      {"5.", 5},         {"1,5", 1},
      {"12abc", 12},      {"1.2.3", 1.2},    {"1.5e3", 1500},    {"2E-2", 0.02},    {"3e", 3},
      {"3e+", 3},         {"4mg", 4},        {"09", 9},          {"---", 0},        {"", 0},
      {"abc", 0},         {".", 0},          {"-", 0},           {"+-5", 0},        {"inf", 0},
      {"nan", 0},         {"Infinity", 0},   {"0x1A", 0},        {"&h1A", 0},       {"1e999", 0},
      {"-1e999", 0},      {"1e-999", 0},     {"１２", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(CDbl(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST_F(ValTest, NegativeZeroReadsAsZero) {
  EXPECT_FALSE(std::signbit(Val("-0")));
  EXPECT_EQ(Str(Val("-0.0")), "0");
}

TEST_F(StrTest, GivesTheShortestTextThatReadsBack) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {5.8, "5.8"},
      {24, "24"},
      {0.1 + 0.2, "0.3"},
      {-0.0, "0"},
      {0, "0"},
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.693 / 0.1, "6.93"},
      {123456789012345, "123456789012345"},
      {0.00001, "0.00001"},
      {0.000001234, "1.234e-06"},
      {1e15, "1.0e+15"},
      {-1.5e20, "-1.5e+20"},
      {1e300, "1.0e+300"},
      {std::numeric_limits<double>::denorm_min(), "5.0e-324"},
      {kInf, "---"},
      {-kInf, "---"},
      {kNaN, "---"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.value;
}

TEST_F(StrTest, ReadsBackThroughVal) {
  for (double value : {5.8, 0.1, 123.456, -7.25, 1e-5, 0.000001234, 1.5e20, 6.02214076e23})
    EXPECT_DOUBLE_EQ(Val(Str(value)), value) << Str(value);
}

TEST_F(StrTest, IntegerGivesItsDigits) {
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(255), "255");
  EXPECT_EQ(Str(-12), "-12");
  EXPECT_EQ(Str(INT_MIN), "-2147483648");
  EXPECT_EQ(Str(static_cast<long long>(1) << 40), "1099511627776");
}

TEST_F(ToIntegerTest, RoundsHalvesAwayFromZeroAndSaturates) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      {0, 0},           {2.4, 2},          {2.5, 3},          {2.6, 3},
      {-2.4, -2},       {-2.5, -3},        {-2.6, -3},        {0.49999999999999994, 0},
      {24.999, 25},     {kNaN, 0},         {kInf, INT_MAX},   {-kInf, INT_MIN},
      {1e20, INT_MAX},  {-1e20, INT_MIN},  {2147483647.4, INT_MAX}, {2147483647.6, INT_MAX},
      {-2147483648.4, INT_MIN}, {-2147483649.0, INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ToInteger(c.value), c.expected) << c.value;
}

TEST_F(RoundTest, HalvesAwayFromZeroAndFloorGoesDown) {
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(Round(0.4), 0);
  EXPECT_EQ(Round(58.3333), 58);
  EXPECT_EQ(Floor(2.9), 2);
  EXPECT_EQ(Floor(-2.1), -3);
}

}  // namespace
