#include "base/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace {

constexpr int kMaxSignificantDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Length of the optional exponent at i ("e", optional sign, at least one digit), else 0.
std::size_t ExponentLength(std::string_view text, std::size_t i) {
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return 0;
  std::size_t j = i + 1;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  const std::size_t end = SkipDigits(text, j);
  return end > j ? end - i : 0;
}

// Scientific text of the value rounded to `significant` digits ("d.ddde+x").
std::string Scientific(double value, int significant) {
  char buffer[64];
  const auto result = significant > 0
      ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
      : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return std::string(buffer, result.ptr);
}

// Whether a text of Scientific reads back as a finite Double.
bool ReadsBackFinite(const std::string& text) {
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && std::isfinite(value);
}

std::string PlainText(const ShownDecimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.pointPosition <= 0) return "0." + std::string(-d.pointPosition, '0') + d.digits;
  if (d.pointPosition >= count) return d.digits + std::string(d.pointPosition - count, '0');
  return d.digits.substr(0, d.pointPosition) + "." + d.digits.substr(d.pointPosition);
}

std::string ExponentText(const ShownDecimal& d) {
  const std::string fraction = d.digits.size() > 1 ? d.digits.substr(1) : "0";
  const int exponent = d.pointPosition - 1;
  const std::string magnitude = std::to_string(std::abs(exponent));
  return d.digits.substr(0, 1) + "." + fraction + (exponent < 0 ? "e-" : "e+") +
         (magnitude.size() < 2 ? "0" : "") + magnitude;
}

}  // namespace

namespace {
// The end of the number at `start` (optional sign, digits with at most one '.', optional exponent), or none when
// no digit stands there.
std::optional<std::size_t> NumberEnd(std::string_view text, std::size_t start) {
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t end = SkipDigits(text, i);
  std::size_t digitCount = end - i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, end + 1);
    digitCount += fractionEnd - (end + 1);
    end = fractionEnd;
  }
  if (digitCount == 0) return std::nullopt;
  return end + ExponentLength(text, end);
}

// The finite value of the number text [start, end), with -0 as 0; none when it is beyond the Double range.
std::optional<double> FiniteValue(std::string_view text, std::size_t start, std::size_t end) {
  // from_chars takes no leading "+".
  if (text[start] == '+') ++start;
  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + end, value);
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value == 0.0 ? 0.0 : value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

double Val(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  const std::optional<std::size_t> end = NumberEnd(text, start);
  if (!end) return 0.0;
  return FiniteValue(text, start, *end).value_or(0.0);
}

double CDbl(std::string_view text) { return Val(text); }

std::optional<double> TypedNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const std::optional<std::size_t> end = NumberEnd(text, 0);
  if (!end || *end != text.size()) return std::nullopt;
  return FiniteValue(text, 0, *end);
}

bool IsNumberText(std::string_view text) {
  const std::optional<std::size_t> end = NumberEnd(text, 0);
  return end && *end == text.size();
}

std::string HalfWidthDigits(std::string_view text) {
  // U+FF0E and U+FF10..U+FF19 in UTF-8: EF BC 8E and EF BC 90..99.
  std::string half;
  half.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (i + 2 < text.size() && byte(i) == 0xEF && byte(i + 1) == 0xBC) {
      const unsigned char last = byte(i + 2);
      if (last >= 0x90 && last <= 0x99) {
        half += char('0' + (last - 0x90));
        i += 2;
        continue;
      }
      if (last == 0x8E) {
        half += '.';
        i += 2;
        continue;
      }
    }
    half += text[i];
  }
  return half;
}

ShownDecimal ShownDecimal::Of(double finiteValue) {
  ShownDecimal d;
  d.negative = std::signbit(finiteValue);
  if (finiteValue == 0.0) {
    d.negative = false;
    return d;
  }
  std::string text = Scientific(std::fabs(finiteValue), 0);
  auto ePos = text.find('e');
  if (ePos - (ePos > 1 ? 1 : 0) > static_cast<std::size_t>(kMaxSignificantDigits)) {
    const std::string rounded = Scientific(std::fabs(finiteValue), kMaxSignificantDigits);
    if (ReadsBackFinite(rounded)) {
      text = rounded;
    } else {
      // The largest Doubles round up past the Double range ("1.79769313486232e+308"); they are cut to their
      // first digits instead, which stays below the value and so reads back.
      text = text.substr(0, kMaxSignificantDigits + 1) + text.substr(ePos);
    }
    ePos = text.find('e');
  }
  for (std::size_t i = 0; i < ePos; ++i)
    if (text[i] != '.') d.digits += text[i];
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.pointPosition = std::atoi(text.c_str() + ePos + 1) + 1;
  return d;
}

std::string Str(double value) {
  if (!std::isfinite(value)) return "---";
  const ShownDecimal d = ShownDecimal::Of(value);
  if (d.digits.empty()) return "0";
  const bool plain = d.pointPosition > -5 && d.pointPosition <= kMaxSignificantDigits;
  return (d.negative ? "-" : "") + (plain ? PlainText(d) : ExponentText(d));
}

double Round(double value) { return std::round(value); }

double Floor(double value) { return std::floor(value); }

int ToInteger(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}
