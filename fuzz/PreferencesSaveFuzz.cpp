// The preferences file as another copy of the program left it at this copy's quit, with arbitrary bytes: the quit
// reads it again and writes it whole, keeping this copy's own change; whatever the file held, what is written
// reads back whole, every setting with a usable value.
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
  // This copy started from the defaults, then its user changed one setting.
  FUZZ_CHECK(PreferencesFile::SetDefaults());
  FUZZ_CHECK(PreferencesFile::Save() == PreferencesFile::SaveResult::Written);
  FUZZ_CHECK(PreferencesFile::Load() == PreferencesFile::LoadResult::Read);
  constexpr int kChosen = 4321;
  DMdl::ScanMaxValue = kChosen;

  PutFile(item->AbsolutePath(), data, size);
  FUZZ_CHECK(PreferencesFile::Save() == PreferencesFile::SaveResult::Written);

  ClearPreferences();
  FUZZ_CHECK(PreferencesFile::Load() == PreferencesFile::LoadResult::Read);
  FUZZ_CHECK(DMdl::ScanMaxValue == kChosen);
  CheckPreferencesUsable();
  return 0;
}
