#pragma once
// Helpers that spell out preferences-file bytes by hand, independently of the writer.
#include <bit>
#include <cstdint>
#include <string>

inline std::string DoubleBytes(double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  std::string bytes;
  for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
  return bytes;
}

inline std::string PStringBytes(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }

inline std::string PrefImage(double scanSpeed, const std::string& folder, const std::string& file, double simEnd,
                             double simEndDiv, double scanMax, unsigned char flag) {
  return DoubleBytes(scanSpeed) + PStringBytes(folder) + PStringBytes(file) + DoubleBytes(simEnd) +
         DoubleBytes(simEndDiv) + DoubleBytes(scanMax) + std::string(1, static_cast<char>(flag));
}
