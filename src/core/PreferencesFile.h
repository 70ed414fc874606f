#pragma once
// PreferencesFile: where the seven preference settings of DMdl are kept between runs, and their
// loading at start-up and saving at the end of a run.
#include <optional>
#include <string>

#include "base/FolderItem.h"
#include "base/WriteFailure.h"

namespace PreferencesFile {
// Highest value a stored number may hold; anything above is taken as damage.
constexpr int kMaxSetting = 1'000'000;

// "Dovix <releaseNo> Preferences".
std::string Name();
// The file in the Preferences folder, else in the application's folder; empty when neither exists.
std::optional<FolderItem> Item();

enum class LoadResult {
  Read,              // every setting read from the file
  ReadWithDefaults,  // the file was damaged or short: the settings not read in full took their defaults
  Absent,            // no file yet: every setting took its default
  NoFolder,          // no place for the file, or no application folder for a default path
};
// Reads the settings into DMdl. Whatever the result, every number and flag holds a usable value;
// the paths are left as they were only with NoFolder.
LoadResult Load();

// The defaults of all seven settings. False when the application's folder cannot be formed:
// the numbers and the flag are set, the paths are left as they were.
bool SetDefaults();

enum class SaveResult {
  Written,
  NotCreated,   // the file could not be created (a beep has sounded); the old file stays
  WriteFailed,  // writing or replacing failed (a beep has sounded); the old file stays
  NoFolder,     // no place for the file; nothing was tried
};
// Writes the settings of DMdl over the file, atomically. When it is not written, `why` says why.
SaveResult Save(WriteFailure* why = nullptr);
}  // namespace PreferencesFile
