#pragma once
// PreferencesFile: where the preference settings of DMdl (model/Preferences.h, in the file's order) are kept
// between runs, and their loading at start-up and saving at the end of a run. Copies of the program share the file:
// each writes into it only the settings it changed, so that one copy's quitting never undoes another's choice.
#include <chrono>
#include <optional>
#include <string>

#include "base/FolderItem.h"
#include "base/WriteFailure.h"
#include "model/Preferences.h"

namespace PreferencesFile {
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
// Reads the settings into DMdl, and remembers them as read (DMdl::PreferencesFiled). Whatever the result, every
// number and flag holds a usable value; the paths are left as they were only with NoFolder.
LoadResult Load();

// The defaults of every setting. False when the application's folder cannot be formed:
// the numbers and the flag are set, the paths are left as they were.
bool SetDefaults();

enum class SaveResult {
  Written,
  NotKept,      // written, but for a value this run chose that the file cannot keep the file keeps its own
  NotCreated,   // the lock every copy takes, or the file, could not be made (a beep has sounded); the old file stays
  WriteFailed,  // writing or replacing failed (a beep has sounded); the old file stays
  NoFolder,     // no place for the file; nothing was tried
  Busy,         // another copy of the program kept the file locked past the wait; the old file stays
};
// How long a save waits while another copy of the program writes the file.
constexpr std::chrono::milliseconds kLockWait{3000};
// Replaces the file, atomically, under the lock every copy of the program takes: it is read again there, and the
// settings of DMdl that differ from those last read or written (changed in this run) replace the file's; the
// others keep what the file holds now, where it holds a usable value. A value this run chose that the file cannot
// keep (a path too long, a number outside its row's bounds) replaces nothing: the file keeps its own (NotKept), and
// `notKept` names the rows. DMdl itself is left as it is. When it is not written, `why` says why.
SaveResult Save(WriteFailure* why = nullptr, std::chrono::milliseconds wait = kLockWait,
                DMdl::PreferenceRows* notKept = nullptr);
}  // namespace PreferencesFile
