// The preferences file as found at start-up, with arbitrary bytes: loading never fails, and whatever the file
// holds, every setting ends with a usable value (numbers in their ranges, paths absolute).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/SpecialFolder.h"
#include "core/PreferencesFile.h"
#include "model/DMdl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DMdl::releaseNo = "2.0";
  SpecialFolder::SetPreferencesFolderForTests(ScratchFolder() + "/prefs");
  SpecialFolder::SetApplicationFolderForTests(ScratchFolder() + "/app");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto item = PreferencesFile::Item();
  FUZZ_CHECK(item);
  PutFile(item->AbsolutePath(), data, size);

  DMdl::DefaultSchDataFolder.clear();
  DMdl::DefaultParamFile.clear();
  const auto result = PreferencesFile::Load();
  FUZZ_CHECK(result == PreferencesFile::LoadResult::Read || result == PreferencesFile::LoadResult::ReadWithDefaults);

  using PreferencesFile::kMaxSetting;
  FUZZ_CHECK(DMdl::CScanSpeed >= 0 && DMdl::CScanSpeed <= kMaxSetting);
  FUZZ_CHECK(DMdl::SimEndPnt >= 1 && DMdl::SimEndPnt <= kMaxSetting);
  FUZZ_CHECK(DMdl::SimEndDIVPnt >= 1 && DMdl::SimEndDIVPnt <= kMaxSetting);
  FUZZ_CHECK(DMdl::ScanMaxValue >= 1 && DMdl::ScanMaxValue <= kMaxSetting);
  FUZZ_CHECK(!DMdl::DefaultSchDataFolder.empty() && DMdl::DefaultSchDataFolder.front() == '/');
  FUZZ_CHECK(!DMdl::DefaultParamFile.empty() && DMdl::DefaultParamFile.front() == '/');
  return 0;
}
