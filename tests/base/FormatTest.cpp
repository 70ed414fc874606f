/*
 * Pins down how Format turns a number into text through a pattern: each '#' is a digit place that
 * drops trailing zeros, each '0' a place that is always shown, other characters are kept in place,
 * and halves round away from zero. Non-finite values show as "---", which Val reads back as 0.
 * FormatKeepingDigits widens a pattern's decimals until the text keeps three significant digits,
 * and KeptDecimals reports how many decimals that text was rounded to. Several tests read the text
 * back through Val to show that it stands for the value it rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/Format.h"
#include "base/Numbers.h"
#include "support/DovixTest.h"

using FormatTest = DovixTest;

namespace {

// One row of a table test: the value, the pattern it is shown with, and the exact text expected.
struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// Each mismatch names its value and pattern, so one failing row is told apart from the others in a
// long list.
void ExpectFormats(std::initializer_list<FormatCase> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
}

TEST_F(FormatTest, TwoDigitTimePattern) {
  // "00" pads to at least two digits but never cuts a wider whole number, so 123 stays "123".
  ExpectFormats({{0, "00", "00"}, {5, "00", "05"}, {23, "00", "23"}, {55, "00", "55"}, {123, "00", "123"}});
}

// Optional places drop trailing zeros and the point with them: 24 gives "24", and 0.00004 gives
// "0", with no minus sign for -0.00004. 0.693 / 0.0866 is about 8.0023, and "###.00" still shows
// both decimals as "8.00".
TEST_F(FormatTest, RateConstantsAndHalfLives) {
  ExpectFormats({
      {0.25, "##.####", "0.25"},
      {0.1, "##.####", "0.1"},
      {0.12345, "##.####", "0.1235"},
      {0.0866, "##.####", "0.0866"},
      {1.0 / 3.0, "##.####", "0.3333"},
      {24, "##.####", "24"},
      {123.45678, "##.####", "123.4568"},
      {0, "##.####", "0"},
      {0.00004, "##.####", "0"},
      {0.00005, "##.####", "0.0001"},
      {-0.25, "##.####", "-0.25"},
      {-0.00004, "##.####", "0"},
      {0.693 / 0.1, "###.00", "6.93"},
      {0.693 / 0.0866, "###.00", "8.00"},
      {0, "###.00", "0.00"},
      {1234.5, "###.00", "1234.50"},
      {0.1234, "###.####", "0.1234"},
      {7, "###.####", "7"},
  });
}

// Each '0' after the point is filled even when the value has fewer digits: 3 with "#.00" gives
// "3.00", and 1.26 with "#.0" rounds to "1.3".
TEST_F(FormatTest, RequiredDecimals) {
  ExpectFormats({
      {1.2, "##.0000", "1.2000"},
      {0.36, "##.0000", "0.3600"},
      {0.693, "##.000", "0.693"},
      {12.3456, "##.000", "12.346"},
      {-1.5, "##.000", "-1.500"},
      {0, "##.000", "0.000"},
      {0, "####.0000", "0.0000"},
      {12.345678, "####.0000", "12.3457"},
      {4.56789, "#.000", "4.568"},
      {0.5, "#.00", "0.50"},
      {3, "#.00", "3.00"},
      {1.26, "#.0", "1.3"},
      {0, "#.0", "0.0"},
      {0, "#.00", "0.00"},
      {12.25, "####.0", "12.3"},
      {1.5, "##.00", "1.50"},
      {0.45, "###.000", "0.450"},
  });
}

// A '0' after '#' places makes every place up to it required: "#.##00 " always shows four
// decimals, so 1.5 gives "1.5000 ", while a '#' after the '0', as in "#.#0#", stays optional. The
// trailing space is a literal kept at the end.
TEST_F(FormatTest, AZeroPlaceIsRequiredAtItsOwnPosition) {
  ExpectFormats({
      {1.5, "#.##00 ", "1.5000 "},
      {1.25, "#.##00 ", "1.2500 "},
      {1.2345678, "#.##00 ", "1.2346 "},
      {1.234, "#.##00 ", "1.2340 "},
      {1500, "#.##00 ", "1500.0000 "},
      {1.5 * 0.027, "#.##00 ", "0.0405 "},
      {0, "#.##00 ", "0.0000 "},
      {1.5, "#.## ", "1.5 "},
      {1.0, "#.## ", "1 "},
      {0, "#.## ", "0 "},
      {0.004, "#.## ", "0 "},
      {12.5, "###.#0", "12.50"},
      {12, "###.#0", "12.00"},
      {12.345, "###.#0", "12.35"},
      {31.1, "###.#0", "31.10"},
      {35.571, "#.##00 ", "35.5710 "},
      {0.5, "#.#0#", "0.50"},
      {0.567, "#.#0#", "0.567"},
  });
}

// Every pattern the program shows numbers with: a value below 1 keeps the digit before its point, and the text
// reads back as the value it shows.
TEST_F(FormatTest, EveryPatternInUseShowsTheLeadingZero) {
  // One row per pattern in use, each with a value below 1, so that a dropped leading zero shows up
  // as a mismatch.
  ExpectFormats({
      {0.47, "##.####", "0.47"},     {0.47, "##.0000", "0.4700"},  {0.47, "###.00", "0.47"},
      {0.47, "###.####", "0.47"},    {0.47, "####.0", "0.5"},      {0.47, "###.#0", "0.47"},
      {0.4, "###.#0", "0.40"},       {0.47, "##.000", "0.470"},    {0.47, "#.000", "0.470"},
      {0.47, "##.00", "0.47"},       {0.47, "####.0000", "0.4700"}, {0.47, "#.##00 ", "0.4700 "},
      {0.47, "#.## ", "0.47 "},      {-0.47, "##.000", "-0.470"},  {0.47, "00", "00"},
  });
  // Every pattern is run over small values, checking that the text starts with no bare point, that
  // no "-." appears, and that Val reads it back within 0.05; 0.05 is the largest rounding error,
  // reached by "####.0", which shows 0.05 as "0.1".
  for (const char* pattern : {"##.####", "##.0000", "###.00", "###.####", "####.0", "###.#0", "##.000", "#.000",
                              "##.00", "####.0000", "#.##00 ", "#.## "})
    for (double value : {0.0, 0.05, 0.5, 0.99, -0.5}) {
      const std::string shown = Format(value, pattern);
      EXPECT_NE(shown.front(), '.') << shown;
      EXPECT_EQ(shown.find("-."), std::string::npos) << shown;
      EXPECT_NEAR(Val(shown), value, 0.05) << value << " with \"" << pattern << '"';
    }
}

TEST_F(FormatTest, RoundsTheShownDecimalHalfAwayFromZero) {
  ExpectFormats({
      {2.675, "#.##", "2.68"},
      {1.005, "#.##", "1.01"},
      {-2.675, "#.##", "-2.68"},
      {0.125, "#.##", "0.13"},
      {2.5, "00", "03"},
      {-2.5, "00", "-03"},
      {0.05, "#.0", "0.1"},
      {9.96, "#.0", "10.0"},
      {99.995, "##.00", "100.00"},
      {0.1 + 0.2, "#.####", "0.3"},
      {1e15 + 0.3, "#.0", "1000000000000000.0"},
  });
}

// Infinity of either sign and NaN give "---" whatever the pattern; no digits or sign are shown.
TEST_F(FormatTest, NotFiniteShowsDashes) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (const char* pattern : {"##.####", "###.00", "#.##00 ", "00"}) {
    EXPECT_EQ(Format(inf, pattern), "---");
    EXPECT_EQ(Format(-inf, pattern), "---");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), pattern), "---");
  }
  // "---" reads back as 0, so the dashes never turn into a number on a later read.
  EXPECT_EQ(Val(Format(inf, "##.####")), 0);
}

// Large values are written out in full with the pattern's decimals rather than switched to
// exponent form.
TEST_F(FormatTest, HugeValuesKeepAllTheirDigits) {
  EXPECT_EQ(Format(1e20, "##.00"), "100000000000000000000.00");
  EXPECT_EQ(Format(-1.5e17, "####.0"), "-150000000000000000.0");
}

// A sign goes right before the first digit, after any leading literal, so -0.5 with "(#.0)" gives
// "(-0.5)".
TEST_F(FormatTest, LiteralsStayInPlace) {
  ExpectFormats({{5, "00分", "05分"}, {1.5, "約#.0 h", "約1.5 h"}, {-1.5, "約#.0", "約-1.5"}, {-0.5, "(#.0)", "(-0.5)"}});
}

// Reading the text back gives exactly Round applied at three decimals, so Format rounds the same
// way as Round.
TEST_F(FormatTest, ResultReadsBackAsTheRoundedValue) {
  for (double value : {0.0866, 12.3456, 0.693, 1234.5678, -3.14159})
    EXPECT_DOUBLE_EQ(Val(Format(value, "##.000")), Round(value * 1000) / 1000) << value;
}

// A computed value that a parameter is read from keeps three significant digits where its pattern would drop them.
TEST_F(FormatTest, KeepingDigitsWidensOnlyWhereThePatternShowsFewerThanThree) {
  // 0.681 / 72 is about 0.0094583; "##.000" would show "0.009", one significant digit, so two
  // decimals are added, giving "0.00946". An added place copies the kind of the pattern's last
  // place: with "##.####", 0.003204 rounds to 0.00320 and its optional zero drops, giving
  // "0.0032". 0.09995 needs four decimals, rounds to 0.1000, and is then counted from 0.1, which
  // needs three, giving "0.100".
  constexpr double inf = std::numeric_limits<double>::infinity();
  const FormatCase cases[] = {
      // Fewer than three: the decimals three need, the kind of the last place added.
      {0.681 / 72, "##.000", "0.00946"},  // teicoplanin 0.681 L/hr for 72 kg
      {0.04466, "##.000", "0.0447"},
      {0.0759, "##.000", "0.0759"},
      {0.0367, "##.000", "0.0367"},
      {0.0918, "##.000", "0.0918"},
      {0.0003214, "##.####", "0.000321"},
      {0.003204, "##.####", "0.0032"},
      {0.5, "###.00", "0.500"},
      {0.0512, "###.00", "0.0512"},
      {0.0012345, "#.##00 ", "0.00123 "},
      {0.5, "###", "0.5"},
      {-0.00946, "##.000", "-0.00946"},
      {1.234e-9, "##.000", "0.00000000123"},
      {3e-7, "##.0000", "0.000000300"},
      // Rounding up across a decade counts from the decade reached.
      {0.009996, "##.000", "0.0100"},
      {0.0009996, "#.000", "0.00100"},
      {0.009996, "##.####", "0.01"},
      {0.09996, "##.000", "0.100"},
      {0.9996, "##.000", "1.000"},
      {0.0995, "##.000", "0.0995"},
      {0.09995, "##.000", "0.100"},
      // Three or more already: Format's text.
      {0.47, "##.000", "0.470"},
      {0.0787, "##.0000", "0.0787"},
      {5.227, "##.000", "5.227"},
      {80.5, "##.00", "80.50"},
      {0.128, "##.000", "0.128"},
      {2.772, "###.00", "2.77"},
      {0.25, "##.####", "0.25"},
      {1234.5, "###.00", "1234.50"},
      {-5.227, "##.000", "-5.227"},
      {1.5e17, "####.0", "150000000000000000.0"},
      {1e20, "##.00", "100000000000000000000.00"},
      // Nothing to keep: Format's text.
      {0, "##.000", "0.000"},
      {0, "##.####", "0"},
      {inf, "##.000", "---"},
      {-inf, "###.00", "---"},
      {std::numeric_limits<double>::quiet_NaN(), "##.####", "---"},
  };
  // Same message layout as ExpectFormats, since this list is checked against FormatKeepingDigits
  // instead.
  for (const auto& c : cases)
    EXPECT_EQ(FormatKeepingDigits(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
}

// Values step by a factor of 1.0137 from 1e-12 to 1e6, about three thousand per pattern. Three
// significant digits keep the error within half a unit of the third, which is at most 0.5 in 100,
// so half a percent.
TEST_F(FormatTest, KeepingDigitsReadsBackWithinHalfAPercent) {
  for (const char* pattern : {"##.000", "##.0000", "##.####", "###.00", "#.000"})
    for (double value = 1e-12; value < 1e6; value *= 1.0137) {
      const double shown = Val(FormatKeepingDigits(value, pattern));
      EXPECT_LT(std::abs(shown - value), 0.005 * value) << value << " with \"" << pattern << '"';
      // Ends the whole test at the first miss, so one bad range reports one line rather than
      // thousands.
      if (std::abs(shown - value) >= 0.005 * value) return;
    }
}

// The decimals a kept text is rounded to: the pattern's, or those three digits need, counted after the carry; the
// text then lies within half a unit of the last of them, which is what a reader of such texts may allow.
TEST_F(FormatTest, KeptDecimalsAreThoseTheTextIsRoundedTo) {
  // Rows: 0.009458 with "##.000" needs 5 decimals; 12 with "###" needs 1, giving "12.0"; and 0 or
  // infinity keep the pattern's own count, since there is nothing to keep.
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* pattern;
    int decimals;
  } cases[] = {
      {0.009458, "##.000", 5}, {0.009996, "##.####", 4}, {0.0995, "##.000", 4}, {0.09995, "##.000", 3},
      {5.227, "##.000", 3},    {0.25, "##.####", 4},     {1234.5, "###.00", 2}, {-0.001234, "##.####", 5},
      {0, "##.####", 4},       {inf, "###.00", 2},       {12, "###", 1},        {0.5, "###", 3},
  };
  // Each row prints its value and pattern on failure.
  for (const auto& c : cases) EXPECT_EQ(KeptDecimals(c.value, c.pattern), c.decimals) << c.value << " " << c.pattern;
  for (const char* pattern : {"##.000", "##.####", "###.00"})
    for (double value = 1e-9; value < 1e6; value *= 1.0137) {
      // Half a unit in the last kept decimal is the most that the shown text may differ from the
      // value.
      const double half = 0.5 * std::pow(10.0, -KeptDecimals(value, pattern));
      const double shown = Val(FormatKeepingDigits(value, pattern));
      // The bound is loosened by a relative 1e-9 and by 1e-13 of the value, to allow for the
      // rounding in pow and in Val.
      ASSERT_LE(std::abs(shown - value), half * (1 + 1e-9) + 1e-13 * value) << value << " with \"" << pattern << '"';
    }
}

}  // namespace
