/*
 * Tests the number text helpers. Val and CDbl read the leading number of any text, giving 0 where
 * none can be read. TypedNumber accepts only a text that is wholly one number, and HalfWidthDigits
 * turns full-width digits and points into ASCII before such a read. Str gives the shortest text of
 * up to fifteen significant digits that reads back through Val, and ToInteger, Round and Floor
 * turn values into whole numbers. IsNumberText checks that a text is a single number with nothing
 * around it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "support/DovixTest.h"

using ValTest = DovixTest;
using StrTest = DovixTest;
using ToIntegerTest = DovixTest;
using TypedNumberTest = DovixTest;
using RoundTest = DovixTest;

namespace {

// Shared by the Str and ToInteger tables below.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Val stops at the first character that cannot continue a number: "1,5" gives 1, since a comma is
// not a point, and "3e" gives 3, because an exponent with no digits is ignored. Words such as
// "inf" or "nan", hex forms, full-width digits, and exponents that overflow or underflow all give
// 0.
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
    // CDbl is held to the same table, so both readers agree on every text.
    EXPECT_EQ(CDbl(c.text), c.expected) << '"' << c.text << '"';
  }
}

// "-0" reads as positive zero, so Str shows it as "0" rather than "-0".
TEST_F(ValTest, NegativeZeroReadsAsZero) {
  EXPECT_FALSE(std::signbit(Val("-0")));
  EXPECT_EQ(Str(Val("-0.0")), "0");
}

// What a user may type into a number field: the whole text must be the number.
TEST_F(TypedNumberTest, TakesOnlyATextThatIsWhollyANumber) {
  // Spaces and tabs around the number are allowed, but an ideographic space is not, and neither is
  // a second number after a blank. "3e" is refused here while Val reads it as 3, so only a
  // complete exponent passes. Out-of-range exponents such as "1e400" give no value.
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"12", 12},           {"0.47", 0.47},        {" 12 ", 12},         {"\t7\t", 7},        {"+5", 5},
      {"-3.5", -3.5},       {"-0", 0},             {".5", 0.5},          {"-.5", -0.5},       {"5.", 5},
      {"1e3", 1000},        {"2E-2", 0.02},        {"1.5e+2", 150},      {"09", 9},           {"0", 0},
      {"", std::nullopt},   {" ", std::nullopt},   {"abc", std::nullopt}, {"8:30", std::nullopt},
      {"1,2", std::nullopt}, {"1.2.3", std::nullopt}, {"12abc", std::nullopt}, {"4mg", std::nullopt},
      {"1 2", std::nullopt}, {"100 200", std::nullopt}, {"100\n200", std::nullopt}, {".", std::nullopt},
      {"-", std::nullopt},  {"+-5", std::nullopt},   {"3e", std::nullopt},  {"e3", std::nullopt},
      {"---", std::nullopt}, {"∞", std::nullopt},   {"-∞", std::nullopt},  {"inf", std::nullopt},
      {"nan", std::nullopt}, {"Infinity", std::nullopt}, {"0x1A", std::nullopt}, {"1e400", std::nullopt},
      {"-1e400", std::nullopt}, {"１２０", std::nullopt}, {"１２", std::nullopt}, {"12\u3000", std::nullopt},
      {"\u3000" "12", std::nullopt}, {"1.2.", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> read = TypedNumber(c.text);
    EXPECT_EQ(read, c.expected) << '"' << c.text << '"';
    // What is taken reads back the same from a list cell or a file.
    if (read) {
      // Each text TypedNumber accepts must give the same value through Val.
      EXPECT_EQ(Val(c.text), *read) << '"' << c.text << '"';
    }
  }
  // As with Val, "-0" is taken as positive zero.
  EXPECT_FALSE(std::signbit(*TypedNumber("-0")));
}

// A file's number cell typed through a Japanese input method: its full-width digits and point are the number's.
TEST_F(TypedNumberTest, HalfWidthDigitsReadsFullWidthDigitsAsTheirValues) {
  // Full-width digits and the full-width point become their ASCII forms, one by one, even when
  // mixed with ASCII digits. Every other character, full-width letters and spaces included, is
  // left as it is.
  const struct {
    const char* text;
    const char* half;
  } cases[] = {
      {"１２００", "1200"}, {"０１２３４５６７８９", "0123456789"}, {"１２．５", "12.5"}, {"1２", "12"},
      {"-１", "-1"},       {" ３ ", " 3 "},                     {"12", "12"},       {"", ""},
      {"---", "---"},      {"ａｂｃ", "ａｂｃ"},                 {"１\u3000", "1\u3000"}, {"経　　口", "経　　口"},
      {"\xEF\xBC", "\xEF\xBC"},  // a cut character stays as it was
  };
  for (const auto& c : cases) EXPECT_EQ(HalfWidthDigits(c.text), c.half) << '"' << c.text << '"';
  // HalfWidthDigits followed by TypedNumber accepts a fully full-width number, but not one with
  // letters after it.
  EXPECT_EQ(TypedNumber(HalfWidthDigits("１２００")), 1200);
  EXPECT_EQ(TypedNumber(HalfWidthDigits("１２ab")), std::nullopt);
}

// Up to fifteen significant digits are kept, so 1/3 shows fifteen threes and 0.1 + 0.2 shows
// "0.3". 0.00001 stays plain while 0.000001234 takes an exponent. 123456789012345, fifteen digits,
// stays plain, while 1e15 is written "1.0e+15", an exponent form that always keeps one decimal.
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

// Values that fit in fifteen digits come back equal through Val.
TEST_F(StrTest, ReadsBackThroughVal) {
  for (double value : {5.8, 0.1, 123.456, -7.25, 1e-5, 0.000001234, 1.5e20, 6.02214076e23})
    EXPECT_DOUBLE_EQ(Val(Str(value)), value) << Str(value);
}

// Rounded to fifteen digits, the largest double would become 1.79769313486232e308, which lies past
// the range, and Val gives 0 on overflow. So such values are shown rounded down to ...231.
TEST_F(StrTest, TheLargestDoublesRoundDownSoTheyReadBack) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {kMax, "1.79769313486231e+308"},
      {-kMax, "-1.79769313486231e+308"},
      {1.7976931348623151e308, "1.79769313486231e+308"},
      {1.797693134862315e308, "1.79769313486231e+308"},  // rounds up to ...232 in 15 digits, past the range
      {1.79769313486231e308, "1.79769313486231e+308"},
      {1.7976931348623e308, "1.7976931348623e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072e-308"},
      {std::numeric_limits<double>::denorm_min(), "5.0e-324"},
      {-std::numeric_limits<double>::denorm_min(), "-5.0e-324"},
      {1e-310, "1.0e-310"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected) << c.value;
    // Each text must read back as a finite, non-zero value; an overflow or an underflow to zero
    // would fail here.
    EXPECT_TRUE(std::isfinite(Val(Str(c.value))) && Val(Str(c.value)) != 0) << c.value;
  }
}

// Str of any finite Double reads back through Val as a finite value within Str's 15 digits of it.
TEST_F(StrTest, EveryFiniteDoubleReadsBackCloseToItself) {
  // A fixed seed makes every run test the same sample.
  std::mt19937_64 random(20240609);
  std::vector<double> values;
  // Around each edge value, a thousand neighbouring doubles are added on each side; the side going
  // toward zero from denorm_min reaches 0, and those zeros are skipped below.
  for (double edge : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                      std::numeric_limits<double>::denorm_min(), 1e15, 1e-5, 0.1, 1.0 / 3.0}) {
    double v = edge;
    for (int i = 0; i < 1000; ++i, v = std::nextafter(v, 0.0)) values.push_back(v);
    v = edge;
    for (int i = 0; i < 1000; ++i, v = std::nextafter(v, kInf)) values.push_back(v);
  }
  while (values.size() < 200000) {
    // Random 64-bit patterns are read as doubles, so every exponent is reached evenly; infinities
    // and NaNs are dropped.
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) values.push_back(v);
  }
  // Extends the sample with negated values, so both signs are checked.
  for (double value : {1.0, -1.0})
    for (std::size_t i = 0, n = values.size(); i < n; ++i) values.push_back(value * values[i]);

  constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
  int failures = 0;
  for (double v : values) {
    if (!std::isfinite(v) || v == 0) continue;
    const std::string text = Str(v);
    const double back = Val(text);
    // A value counts as close when it is finite, non-zero and of the same sign, and within 1e-14
    // of itself in relative terms. The added denorm_min allows for subnormals, whose few bits
    // cannot meet a relative bound.
    const bool close = std::isfinite(back) && back != 0 && std::signbit(back) == std::signbit(v) &&
                       std::fabs(back - v) <= 1e-14 * std::fabs(v) + kDenormMin;
    // Only the first ten misses are printed; hexfloat shows the exact bits of each.
    if (!close && ++failures <= 10) ADD_FAILURE() << std::hexfloat << v << " -> \"" << text << "\" -> " << back;
  }
  EXPECT_EQ(failures, 0);
}

// Integers are written with all their digits and no exponent, including INT_MIN and values past
// the int range.
TEST_F(StrTest, IntegerGivesItsDigits) {
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(255), "255");
  EXPECT_EQ(Str(-12), "-12");
  EXPECT_EQ(Str(INT_MIN), "-2147483648");
  EXPECT_EQ(Str(static_cast<long long>(1) << 40), "1099511627776");
}

// Halves round away from zero, and NaN gives 0. Results past the int range, infinities included,
// stop at INT_MAX or INT_MIN. 0.49999999999999994, the double just below 0.5, must give 0; adding
// 0.5 to it in floating point would round to 1.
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

// Round moves halves away from zero in both directions, while Floor always goes down, so
// Floor(-2.1) is -3.
TEST_F(RoundTest, HalvesAwayFromZeroAndFloorGoesDown) {
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(Round(0.4), 0);
  EXPECT_EQ(Round(58.3333), 58);
  EXPECT_EQ(Floor(2.9), 2);
  EXPECT_EQ(Floor(-2.1), -3);
}

}  // namespace

// A list cell's number text: one number, whole, with no blanks around it.
TEST(NumbersTest, ANumberTextIsDigitsWithASignAPointAndAnExponent) {
  // A sign, a point with digits on either side, a complete exponent and leading zeros are all
  // accepted.
  for (const char* number : {"1", "255", "0", "-1", "+3", "12.5", ".5", "5.", "1e3", "2.5E-4", "007"})
    EXPECT_TRUE(IsNumberText(number)) << number;
  // Blanks at either end, a comma, a full-width digit, a lone sign or point and an exponent
  // without digits are each refused.
  for (const char* other : {"", "-", ".", "e3", "1e", "1e+", "1.2.3", "---", "1,000", " 1", "1 ", "12a", "９", "No. 1",
                            "- - - - - - - "})
    EXPECT_FALSE(IsNumberText(other)) << other;
}
