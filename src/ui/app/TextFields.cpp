/*
 * Splits texts at a separator and takes character ranges of UTF-8 text. The character functions
 * share CharOffsets, a table of the byte offset where each character starts followed by the text's
 * size, so character k spans offsets[k] up to offsets[k + 1]; CharRange clamps the asked positions
 * into that table before cutting bytes. NthField, CountFields and Replace compare bytes only.
 */
#include "ui/app/TextFields.h"

#include <algorithm>
#include <vector>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the character starting at i; an invalid sequence counts as a single byte.
std::size_t CharLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  // A length of 0 marks a byte that cannot start a character; it counts as one byte, as does a
  // sequence cut off by the text's end or by a missing continuation byte.
  if (length == 0 || i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
  return length;
}

// Byte offset of every character, followed by the text's size.
std::vector<std::size_t> CharOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  // Each step moves at least one byte, so the loop always ends.
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) offsets.push_back(i);
  offsets.push_back(text.size());
  return offsets;
}

// Characters [first, first + count) clamped to the text.
std::string CharRange(std::string_view text, long first, long count) {
  const auto offsets = CharOffsets(text);
  const long chars = static_cast<long>(offsets.size()) - 1;
  const long begin = std::clamp(first, 0L, chars);
  // Example: 5 characters, first 3, count 10: begin 3, end clamped from 13 to 5, giving characters
  // 3 and 4; a negative count gives an empty range.
  const long end = std::clamp(first + std::max(count, 0L), begin, chars);
  return std::string(text.substr(offsets[begin], offsets[end] - offsets[begin]));
}

}  // namespace

std::string NthField(std::string_view text, std::string_view separator, int n) {
  if (n < 1) return "";
  if (separator.empty()) return n == 1 ? std::string(text) : "";
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t found = text.find(separator, start);
    if (found == std::string_view::npos) return "";
    start = found + separator.size();
  }
  // For the last field find gives npos and substr clamps the length to the rest; for "a,b,c" with
  // "," and n 2, start is 2 and the field is "b".
  return std::string(text.substr(start, text.find(separator, start) - start));
}

int CountFields(std::string_view text, std::string_view separator) {
  if (text.empty()) return 0;
  if (separator.empty()) return 1;
  int fields = 1;
  for (std::size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, found + separator.size()))
    ++fields;
  return fields;
}

int Len(std::string_view text) { return static_cast<int>(CharOffsets(text).size()) - 1; }

std::string Left(std::string_view text, int count) { return CharRange(text, 0, count); }

std::string Right(std::string_view text, int count) {
  const long length = Len(text);
  const long take = std::min<long>(std::max(count, 0), length);
  return CharRange(text, length - take, take);
}

std::string Mid(std::string_view text, int start, int count) {
  const long first = static_cast<long>(start) - 1;
  // Start counts from 1, so 0 or less gives ""; a negative count becomes Len(text), which
  // CharRange clamps to the rest.
  if (first < 0) return "";
  return CharRange(text, first, count < 0 ? Len(text) : count);
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
  const std::size_t found = find.empty() ? std::string_view::npos : text.find(find);
  if (found == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, found));
  result += replacement;
  result += text.substr(found + find.size());
  return result;
}
