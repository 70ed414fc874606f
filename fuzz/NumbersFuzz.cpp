// Val, TypedNumber, HalfWidthDigits, Str and Format on arbitrary text: Val gives a finite number, a text
// TypedNumber takes is a finite number that Val reads the same, full-width digits are made half-width once, Str of
// a finite number reads back as (nearly) the same finite number, and Format never fails on any pattern.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "base/Format.h"
#include "base/Numbers.h"

namespace {
void CheckReadsBack(double value) {
  const std::string text = Str(value);
  if (!std::isfinite(value)) {
    FUZZ_CHECK(text == "---");
    return;
  }
  const double back = Val(text);
  FUZZ_CHECK(std::isfinite(back));
  FUZZ_CHECK(std::fabs(back - value) <= 1e-14 * std::fabs(value) || std::fabs(back - value) < 1e-300);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The text up to the first newline is read as a number; what follows is a Format pattern.
  const std::size_t newline = bytes.find('\n');
  const std::string_view number = bytes.substr(0, newline);
  const std::string_view pattern = newline == std::string_view::npos ? "" : bytes.substr(newline + 1);

  const double value = Val(number);
  FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(CDbl(number) == value);
  CheckReadsBack(value);
  if (const auto typed = TypedNumber(number)) {
    FUZZ_CHECK(std::isfinite(*typed));
    FUZZ_CHECK(*typed == value);
  }
  // Full-width digits become half-width ones once, and nothing grows.
  const std::string half = HalfWidthDigits(number);
  FUZZ_CHECK(half.size() <= number.size());
  FUZZ_CHECK(HalfWidthDigits(half) == half);
  const std::string shown = Format(value, pattern.substr(0, 64));
  (void)ToInteger(value);

  // The first eight bytes as a Double too, so that infinities, NaNs and subnormals are tried.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckReadsBack(raw);
    const std::string rawShown = Format(raw, pattern.substr(0, 64));
    if (!std::isfinite(raw)) FUZZ_CHECK(rawShown == "---");
    (void)ToInteger(raw);
    (void)Round(raw);
    (void)Floor(raw);
  }
  return 0;
}
