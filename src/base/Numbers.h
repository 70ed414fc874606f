#pragma once
// Numbers: the conversions between numbers and text that the program uses everywhere
// (Val, CDbl, Str, Round, Floor) and the one Double-to-Integer conversion (ToInteger).
// All of them are locale-independent: the decimal point is always ".".
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// The number at the start of a text: leading blanks and tabs skipped, an optional sign, digits
// with at most one ".", and an optional exponent ("1.5e-3"). 0 when the text starts with no
// number ("---", "", "abc"), so "1,5" gives 1. Never throws; "inf", "nan" and hex are not numbers,
// and a value beyond the Double range also gives 0 rather than an infinity.
double Val(std::string_view text);
// The same reading as Val: the program reads every number the same way, whatever the locale.
double CDbl(std::string_view text);

// A number the user typed, checked whole: blanks or tabs around it, an optional sign, digits with at most one
// ".", at least one digit, an optional exponent, and nothing else ("12", " 12 ", "+5", "-0" as 0, ".5", "1e3").
// None for any other text: empty, "abc", "8:30", "1,2", "1.2.3", "1 2", "inf", "nan", "∞", full-width digits
// ("１２０", which a Japanese input method types; the field asks for half-width ones), and a value beyond the
// Double range ("1e400"). Val is for reading files; an entry check uses this, so that no typo becomes 0 or its
// leading part. A text it takes reads with Val as the same value, so a list cell that keeps the typed text gives
// the model the number that was checked.
std::optional<double> TypedNumber(std::string_view text);

// Whether the whole text is one number as TypedNumber reads it, with no blanks around it, whatever its size: a
// list cell's text that is drawn whole as a number.
bool IsNumberText(std::string_view text);

// The text with its full-width digits ("１２００", U+FF10 to U+FF19) and full-width full stops ("．") as the
// half-width ones, every other character as it was: a number typed through a Japanese input method, read as the
// number it is. A file's number cell is read through this before TypedNumber.
std::string HalfWidthDigits(std::string_view text);

// The default text of a Double: the shortest text that reads back as the same value, with at most
// 15 significant digits (5.8 -> "5.8", 24 -> "24", 0.1 + 0.2 -> "0.3", -0 -> "0").
// Magnitudes from 1e-5 up to below 1e15 are written without exponent; others as "1.5e+20" or
// "2.0e-07" (Val reads both forms back). A non-finite value gives "---", which Val reads as 0.
std::string Str(double value);
// The digits of a whole number, with "-" in front when negative.
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string Str(T value) {
  return std::to_string(value);
}

// The nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double Round(double value);
// The largest whole number not above the value.
double Floor(double value);

// Every implicit Double-to-Integer conversion: rounds to the nearest whole number (halves away from
// zero), gives 0 for NaN and saturates at the Integer range (so +inf gives the largest Integer).
int ToInteger(double value);

// A Double as the decimal number that Str shows (at most 15 significant digits); Format rounds this
// number, so what the user sees is what gets rounded (2.675 with two decimals gives 2.68).
// The value is digits x 10^(pointPosition - digits.size()); zero has no digits.
struct ShownDecimal {
  bool negative = false;
  std::string digits;     // significant digits, without leading or trailing zeros
  int pointPosition = 0;  // digits before the decimal point (negative for small fractions)

  static ShownDecimal Of(double finiteValue);
};
