#pragma once
// Color: a 24-bit RGB colour, as the framework's Color value.
#include <cstdint>

struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;

  // The colour written #RRGGBB, as one 24-bit number.
  static constexpr Color FromRGB24(std::uint32_t rgb) {
    return Color{std::uint8_t((rgb >> 16) & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb & 0xFF)};
  }
  constexpr std::uint32_t ToRGB24() const { return (std::uint32_t(Red) << 16) | (std::uint32_t(Green) << 8) | Blue; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) { return Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}; }
