// The parameter-set file's text, as the data window's opening reads it. Whatever the text, each model keeps at
// most 64 sets, and what is read is written back as a sound file that reads back the same. The file's bytes as a
// write reads them again give the same sets, and a read that counts the sets it left out counts none in a sound
// file. A file read as sound is the one the writer makes of what was read, line ends and a byte-order mark aside.
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "base/TextInputStream.h"
#include "model/ParameterSetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto in = TextInputStream::FromBytes(bytes);
  const ParameterSetsRead first = ReadParameterSets(*in);
  const ParameterSets& sets = first.sets;
  const std::string written = ParameterSetText(sets);
  if (first.sound) {
    FUZZ_CHECK(first.unread == std::optional<std::size_t>(0));
    std::string lines = TextInputStream::FromBytes(bytes)->ReadAll();
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    FUZZ_CHECK(lines.empty() || lines == written);
  }
  const ParameterSetsRead asBytes = ReadParameterSets(bytes, false);
  FUZZ_CHECK(asBytes.sound == first.sound && asBytes.unread == first.unread);
  FUZZ_CHECK(asBytes.sets.OneCompartment == sets.OneCompartment);
  FUZZ_CHECK(asBytes.sets.TwoCompartment == sets.TwoCompartment);
  FUZZ_CHECK(sets.OneCompartment.size() <= std::size_t(ParameterSets::kMaxSets));
  FUZZ_CHECK(sets.TwoCompartment.size() <= std::size_t(ParameterSets::kMaxSets));

  auto again = TextInputStream::FromBytes(written);
  const ParameterSetsRead read = ReadParameterSets(*again);
  FUZZ_CHECK(read.sound && read.unread == std::optional<std::size_t>(0));
  const ParameterSets& reread = read.sets;
  FUZZ_CHECK(reread.OneCompartment == sets.OneCompartment);
  FUZZ_CHECK(reread.TwoCompartment == sets.TwoCompartment);
  return 0;
}
