/*
 * Reads a file's bytes, whole or up to a limit, and keeps both the raw bytes and a normalized
 * copy. The copy is valid UTF-8 with every line ending as "\n". ReadLine and ReadAll walk that
 * copy with a single position. Only Open with a limit can mark the stream truncated.
 */
#include "base/TextInputStream.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/FileBytes.h"

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one (overlong forms,
// surrogates and code points past U+10FFFF included).
std::size_t SequenceAt(const std::string& s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t length;
  // low and high bound the second byte, which rules out overlong forms (after E0 and F0),
  // surrogates (after ED) and code points past U+10FFFF (after F4). Later bytes need only be
  // continuation bytes.
  unsigned char low = 0x80, high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) length = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end is invalid, so only its lead byte becomes U+FFFD and the bytes
  // after it are checked one by one.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

// Valid UTF-8 with every line ending as "\n": one leading byte-order mark is dropped, and each byte that
// starts no valid sequence becomes U+FFFD.
std::string Normalized(const std::string& bytes, bool& replaced) {
  std::size_t i = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  std::string text;
  text.reserve(bytes.size() - i);
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r') {
      text += '\n';
      // "\r\n" gives one "\n": "a\r\nb" becomes "a\nb", while "a\r\rb" gives two line endings.
      i += (i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    const std::size_t length = SequenceAt(bytes, i);
    if (length == 0) {
      text += kReplacement;
      replaced = true;
      // One byte is replaced per step, so each stray continuation byte gets its own U+FFFD.
      ++i;
    } else {
      text.append(bytes, i, length);
      i += length;
    }
  }
  return text;
}
}  // namespace

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& item) {
  auto bytes = ReadFileBytes(item);
  return bytes ? FromBytes(std::move(*bytes)) : nullptr;
}

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& item, std::size_t maxBytes) {
  bool more = false;
  auto bytes = ReadFileBytes(item, maxBytes, more);
  if (!bytes) return nullptr;
  auto stream = FromBytes(std::move(*bytes));
  stream->truncated_ = more;
  return stream;
}

std::unique_ptr<TextInputStream> TextInputStream::FromBytes(std::string bytes) {
  std::unique_ptr<TextInputStream> stream(new TextInputStream());
  stream->text_ = Normalized(bytes, stream->replaced_);
  stream->bytes_ = std::move(bytes);
  return stream;
}

std::string TextInputStream::ReadLine() {
  if (Eof()) return {};
  std::size_t end = text_.find('\n', position_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(position_, end - position_);
  lineEnded_ = end < text_.size();
  // After a final "\n" the position reaches the end, so no empty line follows: "a\n" reads "a" and
  // then Eof.
  position_ = std::min(end + 1, text_.size());
  return line;
}

std::string TextInputStream::ReadAll() {
  if (Eof()) return {};
  std::string rest = text_.substr(position_);
  position_ = text_.size();
  return rest;
}
