// The parameter-set file's text, as the data window's opening reads it. Whatever the text, each model keeps at
// most 64 sets, and what is read is written back as a sound file that reads back the same.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/TextInputStream.h"
#include "model/ParameterSetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto in = TextInputStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  const ParameterSets sets = ReadParameterSets(*in).sets;
  FUZZ_CHECK(sets.OneCompartment.size() <= std::size_t(ParameterSets::kMaxSets));
  FUZZ_CHECK(sets.TwoCompartment.size() <= std::size_t(ParameterSets::kMaxSets));

  auto again = TextInputStream::FromBytes(ParameterSetText(sets));
  const ParameterSetsRead read = ReadParameterSets(*again);
  FUZZ_CHECK(read.sound);
  const ParameterSets& reread = read.sets;
  FUZZ_CHECK(reread.OneCompartment == sets.OneCompartment);
  FUZZ_CHECK(reread.TwoCompartment == sets.TwoCompartment);
  return 0;
}
