#include "core/PreferencesFile.h"

#include "base/BinaryStream.h"
#include "base/FileBytes.h"
#include "base/LockedRewrite.h"
#include "base/SpecialFolder.h"
#include "core/SmartPrefClass.h"
#include "model/DMdl.h"
#include "model/Preferences.h"
#include "ui/app/Beep.h"

namespace PreferencesFile {
namespace {
using DMdl::FlagPreference;
using DMdl::NumberPreference;
using DMdl::PathPreference;
using Values = DMdl::PreferenceValues;

// How the file keeps each kind: a number as an 8-byte double, a path behind a length byte, a flag as a byte.
constexpr std::size_t MostBytes(const NumberPreference&) { return sizeof(double); }
constexpr std::size_t MostBytes(const PathPreference&) { return 1 + DMdl::kMaxPreferencePathBytes; }
constexpr std::size_t MostBytes(const FlagPreference&) { return 1; }

// The longest file the settings make.
constexpr std::size_t kMaxFileBytes = [] {
  std::size_t bytes = 0;
  DMdl::ForEachPreference([&](const auto& row, auto) { bytes += MostBytes(row); });
  return bytes;
}();

std::optional<int> Read(SmartPrefClass& pref, const NumberPreference& row) {
  int status = SmartPrefClass::kDone;
  const int value = pref.ReadSmartPrefByInteger(status);
  if (status != SmartPrefClass::kDone || value < row.lowest || value > row.highest) return std::nullopt;
  return value;
}

std::optional<std::string> Read(SmartPrefClass& pref, const PathPreference&) {
  int status = SmartPrefClass::kDone;
  std::string value = pref.ReadSmartPrefByString(status);
  if (status != SmartPrefClass::kDone || value.empty() || value.front() != '/') return std::nullopt;
  return value;
}

std::optional<bool> Read(SmartPrefClass& pref, const FlagPreference&) {
  int status = SmartPrefClass::kDone;
  const bool value = pref.ReadSmartPrefByBoolean(status);
  if (status != SmartPrefClass::kDone) return std::nullopt;
  return value;
}

void Write(SmartPrefClass& pref, int& status, const NumberPreference&, int value) {
  pref.WriteSmartPrefByInteger(status, value);
}
void Write(SmartPrefClass& pref, int& status, const PathPreference&, const std::string& value) {
  pref.WriteSmartPrefByString(status, value);
}
void Write(SmartPrefClass& pref, int& status, const FlagPreference&, bool value) {
  pref.WriteSmartPrefByBoolean(status, value);
}

template <class... Value>
std::tuple<std::optional<Value>...> Unfilled(const std::tuple<Value...>&);
// What a preferences file holds of each setting, in the file's order: none where it holds no value the program can
// use.
using Filed = decltype(Unfilled(std::declval<Values>()));

// The settings of a file's bytes, in the file's order; none of them without bytes.
Filed Parse(const std::optional<std::string>& bytes) {
  SmartPrefClass pref;
  if (bytes) pref.B = BinaryStream::Reading(*bytes);
  Filed filed;
  DMdl::ForEachPreference([&](const auto& row, auto i) { std::get<i>(filed) = Read(pref, row); });
  return filed;
}

// Takes the settings a file holds into DMdl, and the defaults for those it does not.
LoadResult Take(const Filed& filed) {
  bool defaultsTaken = false;
  bool defaultMissing = false;
  DMdl::ForEachPreference([&](const auto& row, auto i) {
    if (const auto& value = std::get<i>(filed)) {
      *row.setting = *value;
      return;
    }
    defaultsTaken = true;
    if (const auto fallback = row.Default()) {
      *row.setting = *fallback;
    } else {
      defaultMissing = true;
    }
  });
  if (defaultMissing) return LoadResult::NoFolder;
  return defaultsTaken ? LoadResult::ReadWithDefaults : LoadResult::Read;
}

// What goes into the file; what this run has as filed once it is written (its own settings, but for a value the
// file did not keep: what the file holds for it, so that it stays this run's change); and whether a value this run
// chose could not go in.
struct Merge {
  Values written;
  Values filed;
  DMdl::PreferenceRows notKept;
};

// A setting this run changed goes in as it is now; any other is the file's as it is now (another copy may have
// chosen it since), or where the file holds no usable value, this run's. A value the file cannot keep never
// replaces the file's: the file's own stays, or where it holds none the default goes in (the empty value when even
// that cannot be kept, from which the reader takes the default again). Only this run's change is reported: a
// default the file cannot keep was never the user's choice.
template <class Row>
typename Row::Value Merged(const Row& row, const typename Row::Value& now, const typename Row::Value* filedBefore,
                           const std::optional<typename Row::Value>& filedNow, typename Row::Value& filed,
                           bool& notKept) {
  using Value = typename Row::Value;
  const bool changed = !filedBefore || now != *filedBefore;
  Value merged = !changed && filedNow ? *filedNow : now;
  if (row.Kept(merged)) return merged;
  if (filedNow) {
    merged = *filedNow;
  } else {
    const auto fallback = row.Default();
    merged = fallback && row.Kept(*fallback) ? *fallback : Value{};
  }
  if (changed) {
    notKept = true;
    filed = merged;
  }
  return merged;
}

Merge Merged(const Values& now, const std::optional<Values>& before, const Filed& file) {
  Merge merge{.written = now, .filed = now, .notKept = {}};
  DMdl::ForEachPreference([&](const auto& row, auto i) {
    bool notKept = false;
    std::get<i>(merge.written) = Merged(row, std::get<i>(now), before ? &std::get<i>(*before) : nullptr,
                                        std::get<i>(file), std::get<i>(merge.filed), notKept);
    merge.notKept[i] = notKept;
  });
  return merge;
}

// The file's whole text for the settings.
std::string Image(const Values& values) {
  SmartPrefClass pref;
  pref.B = BinaryStream::Writing();
  int status = SmartPrefClass::kDone;
  DMdl::ForEachPreference([&](const auto& row, auto i) { Write(pref, status, row, std::get<i>(values)); });
  return pref.B->Bytes();
}
}  // namespace

std::string Name() {
  const std::string pattern = "Dovix * Preferences";
  const auto star = pattern.find('*');
  return pattern.substr(0, star) + DMdl::releaseNo + pattern.substr(star + 1);
}

std::optional<FolderItem> Item() {
  for (auto folder : {SpecialFolder::Preferences(), SpecialFolder::ApplicationFolder()}) {
    if (folder) {
      if (auto item = GetFolderItem(folder->Child(Name()).AbsolutePath())) return item;
    }
  }
  return std::nullopt;
}

bool SetDefaults() {
  bool all = true;
  DMdl::ForEachPreference([&](const auto& row, auto) {
    if (const auto value = row.Default()) {
      *row.setting = *value;
    } else {
      all = false;
    }
  });
  return all;
}

LoadResult Load() {
  LoadResult result = LoadResult::NoFolder;
  auto item = Item();
  if (!item) {
    SetDefaults();
  } else if (!item->Exists()) {
    result = SetDefaults() ? LoadResult::Absent : LoadResult::NoFolder;
  } else {
    bool more = false;
    result = Take(Parse(ReadFileBytes(*item, kMaxFileBytes, more)));
  }
  // What this run starts from: a setting that differs from it at the end was changed here.
  DMdl::PreferencesFiled = DMdl::PreferencesNow();
  return result;
}

SaveResult Save(WriteFailure* why, std::chrono::milliseconds wait, DMdl::PreferenceRows* notKept) {
  WriteFailure unused = WriteFailure::None;
  WriteFailure& failure = why ? *why : unused;
  failure = WriteFailure::None;
  if (notKept) notKept->reset();
  auto item = Item();
  if (!item) return SaveResult::NoFolder;
  const Values now = DMdl::PreferencesNow();
  // Read again under the lock every copy takes: another copy may have written its own choices since this one read
  // the file. A file that cannot be read holds nothing to keep, as at the start. The whole file is always written.
  Merge merge;
  const LockedRewrite::Outcome outcome = LockedRewrite::Rewrite(
      item->AbsolutePath(), {.wait = wait, .maxBytes = kMaxFileBytes},
      [&](const LockedRewrite::Found& found) -> std::optional<std::string> {
        merge = Merged(now, DMdl::PreferencesFiled, Parse(found.bytes));
        return Image(merge.written);
      });
  failure = outcome.failure;
  switch (outcome.result) {
    case LockedRewrite::Result::Written:
    // Not reached: the decision above always gives the whole file. Named so that the switch covers every result.
    case LockedRewrite::Result::Declined:
      // The settings taken from the file stay as this run has them: they are not this run's changes, and the
      // next save takes them from the file again.
      DMdl::PreferencesFiled = merge.filed;
      if (notKept) *notKept = merge.notKept;
      return merge.notKept.any() ? SaveResult::NotKept : SaveResult::Written;
    case LockedRewrite::Result::Busy:
      return SaveResult::Busy;
    case LockedRewrite::Result::LockFailed:
    case LockedRewrite::Result::NotCreated:
      Beep();
      return SaveResult::NotCreated;
    case LockedRewrite::Result::WriteFailed:
      Beep();
      return SaveResult::WriteFailed;
  }
  return SaveResult::WriteFailed;
}
}  // namespace PreferencesFile
