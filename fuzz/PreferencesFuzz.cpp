// The preferences file as found at start-up, with arbitrary bytes: loading never fails, and whatever the file
// holds, every setting ends with a usable value (numbers in their ranges, paths absolute).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "PreferencesChecks.h"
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

  ClearPreferences();
  const auto result = PreferencesFile::Load();
  FUZZ_CHECK(result == PreferencesFile::LoadResult::Read || result == PreferencesFile::LoadResult::ReadWithDefaults);

  CheckPreferencesUsable();
  return 0;
}
