#include "base/Format.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace {

bool IsPlace(char c) { return c == '#' || c == '0'; }

int CountPlaces(std::string_view section) {
  return static_cast<int>(std::count_if(section.begin(), section.end(), IsPlace));
}

// Rounds the decimal, halves away from zero, to `decimals` places after the point.
ShownDecimal RoundedTo(ShownDecimal d, int decimals) {
  const long keep = static_cast<long>(d.pointPosition) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return d;
  if (keep < 0) return ShownDecimal{};
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = static_cast<int>(keep) - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPosition;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.negative = false;
  return d;
}

// The digit at decimal position `place` (0 = first digit before the point, 1 = next to the left,
// -1 = first after the point), '0' outside the significant digits.
char DigitAt(const ShownDecimal& d, int place) {
  const long index = static_cast<long>(d.pointPosition) - 1 - place;
  return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[index] : '0';
}

// The integer part right-aligned into the '#'/'0' places of `section`.
std::string IntegerPart(const ShownDecimal& d, std::string_view section, bool showZero) {
  const int places = CountPlaces(section);
  int required = 0;  // digits that '0' places force, counted from the point
  for (int k = 0, position = places; k < static_cast<int>(section.size()); ++k)
    if (IsPlace(section[k])) {
      if (section[k] == '0') required = std::max(required, position);
      --position;
    }
  const int width = std::max({d.pointPosition, required, showZero ? 1 : 0});

  std::string out;
  int position = places;
  for (char c : section) {
    if (!IsPlace(c)) {
      out += c;
      continue;
    }
    if (position == places)
      for (int p = width; p > places; --p) out += DigitAt(d, p - 1);
    if (position <= width) out += DigitAt(d, position - 1);
    --position;
  }
  if (places == 0)
    for (int p = width; p > 0; --p) out += DigitAt(d, p - 1);
  return out;
}

// The decimals shown: rounded to every place, trailing zeros dropped down to the last '0' place, which is
// required at its own position ("#.#0" shows two decimals, not one).
std::string FractionDigits(const ShownDecimal& d, std::string_view section) {
  const int places = CountPlaces(section);
  int required = 0;
  for (int k = 0, place = 0; k < static_cast<int>(section.size()); ++k)
    if (IsPlace(section[k])) {
      ++place;
      if (section[k] == '0') required = place;
    }
  std::string digits;
  for (int k = 1; k <= places; ++k) digits += DigitAt(d, -k);
  while (static_cast<int>(digits.size()) > required && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string FractionPart(const std::string& digits, std::string_view section) {
  std::string out = digits.empty() ? "" : ".";
  std::size_t next = 0;
  for (char c : section) {
    if (!IsPlace(c))
      out += c;
    else if (next < digits.size())
      out += digits[next++];
  }
  return out;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return "---";
  const std::size_t point = pattern.find('.');
  const std::string_view integerSection = pattern.substr(0, point);
  const std::string_view fractionSection =
      point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

  const ShownDecimal d = RoundedTo(ShownDecimal::Of(value), CountPlaces(fractionSection));
  const std::string fraction = FractionDigits(d, fractionSection);
  const bool hasPlaces = CountPlaces(integerSection) + CountPlaces(fractionSection) > 0;
  // A naked decimal point (".47") is misread as a whole number: a value below 1 shows its leading zero.
  std::string integer = IntegerPart(d, integerSection, hasPlaces);

  if (d.negative) {
    const auto first = std::find_if(integer.begin(), integer.end(), [](char c) { return c >= '0' && c <= '9'; });
    integer.insert(first, '-');
  }
  return integer + FractionPart(fraction, fractionSection);
}

namespace {
constexpr int kKeptDigits = 3;

// The decimal places `pattern` shows.
int PatternDecimals(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  return point == std::string_view::npos ? 0 : CountPlaces(pattern.substr(point + 1));
}

// `pattern` with `extra` more decimal places, put after its last decimal place (or a new point after its last place).
std::string WithMoreDecimals(std::string_view pattern, int extra) {
  std::string widened(pattern);
  const std::size_t point = widened.find('.');
  const std::size_t afterPoint = point == std::string::npos ? widened.size() : point + 1;
  const std::size_t lastDecimal = widened.find_last_of("#0");
  char kind = '#';
  std::size_t at = afterPoint;
  if (point != std::string::npos && lastDecimal != std::string::npos && lastDecimal > point) {
    kind = widened[lastDecimal];
    at = lastDecimal + 1;
  } else if (point == std::string::npos) {
    at = lastDecimal == std::string::npos ? widened.size() : lastDecimal + 1;
    widened.insert(at++, 1, '.');
  }
  widened.insert(at, static_cast<std::size_t>(extra), kind);
  return widened;
}
}  // namespace

int KeptDecimals(double value, std::string_view pattern) {
  const int shown = PatternDecimals(pattern);
  if (!std::isfinite(value) || value == 0) return shown;
  const ShownDecimal d = ShownDecimal::Of(value);
  // Rounded to three digits first, so that a carry into the next decade (0.009996 to 0.0100) counts from there.
  const ShownDecimal kept = RoundedTo(d, kKeptDigits - d.pointPosition);
  return std::max(shown, kKeptDigits - kept.pointPosition);
}

std::string FormatKeepingDigits(double value, std::string_view pattern) {
  const int shown = PatternDecimals(pattern);
  const int decimals = KeptDecimals(value, pattern);
  return decimals > shown ? Format(value, WithMoreDecimals(pattern, decimals - shown)) : Format(value, pattern);
}
