// The text input stream over arbitrary bytes: every line comes back as valid UTF-8 without line endings, the
// stream ends after at most one line per byte, and ReadAll gives the same lines.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/TextInputStream.h"

namespace {
bool ValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  auto lines = TextInputStream::FromBytes(bytes);
  FUZZ_CHECK(lines);
  std::string joined;
  std::size_t count = 0;
  while (!lines->Eof()) {
    const std::string line = lines->ReadLine();
    FUZZ_CHECK(++count <= size);
    FUZZ_CHECK(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
    FUZZ_CHECK(ValidUtf8(line));
    joined += line + "\n";
  }
  FUZZ_CHECK(lines->ReadLine().empty());

  auto whole = TextInputStream::FromBytes(bytes);
  const std::string all = whole->ReadAll();
  FUZZ_CHECK(whole->Eof());
  FUZZ_CHECK(ValidUtf8(all));
  // ReadAll keeps a missing final line ending missing; the line reader cannot tell.
  FUZZ_CHECK(all == joined || all + "\n" == joined);
  return 0;
}
