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

// The file's fields by name, in the file's order: the numbers as the doubles the file holds, the flag as its byte.
struct PrefFields {
  double scanSpeed;
  std::string folder;
  std::string file;
  double simEnd;
  double simEndDiv;
  double scanMax;
  unsigned char autoInterval;
};

inline std::string PrefImage(const PrefFields& f) {
  return DoubleBytes(f.scanSpeed) + PStringBytes(f.folder) + PStringBytes(f.file) + DoubleBytes(f.simEnd) +
         DoubleBytes(f.simEndDiv) + DoubleBytes(f.scanMax) + std::string(1, static_cast<char>(f.autoInterval));
}
