#include "core/PreferencesFile.h"

#include "base/BinaryStream.h"
#include "base/FileBytes.h"
#include "base/LockedRewrite.h"
#include "base/SpecialFolder.h"
#include "core/SmartPrefClass.h"
#include "model/DMdl.h"
#include "model/Preferences.h"
#include "ui/Beep.h"

namespace PreferencesFile {
namespace {
constexpr int kDefaultCScanSpeed = 100;
constexpr int kDefaultSimEndPnt = 48;
constexpr int kDefaultSimEndDIVPnt = 24;
constexpr int kDefaultScanMaxValue = 500;
constexpr bool kDefaultIntAutoSet = false;
// The longest file the seven fields make: four doubles, a flag and two texts of a length byte and up to 255 bytes.
constexpr std::size_t kMaxFileBytes = 4 * 8 + 1 + 2 * (1 + BinaryStream::kMaxPStringBytes);

using Values = DMdl::PreferenceValues;

std::optional<std::string> DefaultSchDataFolder() {
  auto folder = SpecialFolder::ApplicationFolder();
  if (!folder) return std::nullopt;
  return folder->AbsolutePath();
}

std::optional<std::string> DefaultParamFile() {
  auto folder = SpecialFolder::ApplicationFolder();
  if (!folder) return std::nullopt;
  return folder->Child("ParameterSet").AbsolutePath();
}

Values InModel() {
  return {DMdl::CScanSpeed,   DMdl::DefaultSchDataFolder, DMdl::DefaultParamFile, DMdl::SimEndPnt,
          DMdl::SimEndDIVPnt, DMdl::ScanMaxValue,         DMdl::IntAutoSet};
}

// What a preferences file holds of each setting: none where it holds no value the program can use.
struct Filed {
  std::optional<int> CScanSpeed;
  std::optional<std::string> DefaultSchDataFolder;
  std::optional<std::string> DefaultParamFile;
  std::optional<int> SimEndPnt;
  std::optional<int> SimEndDIVPnt;
  std::optional<int> ScanMaxValue;
  std::optional<bool> IntAutoSet;
};

std::optional<int> Number(SmartPrefClass& pref, int lowest) {
  int status = SmartPrefClass::kDone;
  const int value = pref.ReadSmartPrefByInteger(status);
  if (status != SmartPrefClass::kDone || value < lowest || value > kMaxSetting) return std::nullopt;
  return value;
}

// An empty or relative path names no folder or file.
std::optional<std::string> Path(SmartPrefClass& pref) {
  int status = SmartPrefClass::kDone;
  std::string value = pref.ReadSmartPrefByString(status);
  if (status != SmartPrefClass::kDone || value.empty() || value.front() != '/') return std::nullopt;
  return value;
}

std::optional<bool> Flag(SmartPrefClass& pref) {
  int status = SmartPrefClass::kDone;
  const bool value = pref.ReadSmartPrefByBoolean(status);
  if (status != SmartPrefClass::kDone) return std::nullopt;
  return value;
}

// The settings of a file's bytes, in the file's order; none of them without bytes.
Filed Parse(const std::optional<std::string>& bytes) {
  SmartPrefClass pref;
  if (bytes) pref.B = BinaryStream::Reading(*bytes);
  Filed filed;
  filed.CScanSpeed = Number(pref, 0);
  filed.DefaultSchDataFolder = Path(pref);
  filed.DefaultParamFile = Path(pref);
  filed.SimEndPnt = Number(pref, 1);
  filed.SimEndDIVPnt = Number(pref, 1);
  filed.ScanMaxValue = Number(pref, 1);
  filed.IntAutoSet = Flag(pref);
  return filed;
}

// Takes the settings a file holds into DMdl, and the defaults for those it does not.
LoadResult Take(const Filed& filed) {
  bool defaultsTaken = false;
  bool defaultPathMissing = false;
  const auto number = [&](int& setting, const std::optional<int>& value, int fallback) {
    setting = value.value_or(fallback);
    defaultsTaken |= !value;
  };
  const auto path = [&](std::string& setting, const std::optional<std::string>& value,
                        std::optional<std::string> (*fallback)()) {
    defaultsTaken |= !value;
    if (auto taken = value ? value : fallback()) {
      setting = *taken;
    } else {
      defaultPathMissing = true;
    }
  };
  number(DMdl::CScanSpeed, filed.CScanSpeed, kDefaultCScanSpeed);
  path(DMdl::DefaultSchDataFolder, filed.DefaultSchDataFolder, DefaultSchDataFolder);
  path(DMdl::DefaultParamFile, filed.DefaultParamFile, DefaultParamFile);
  number(DMdl::SimEndPnt, filed.SimEndPnt, kDefaultSimEndPnt);
  number(DMdl::SimEndDIVPnt, filed.SimEndDIVPnt, kDefaultSimEndDIVPnt);
  number(DMdl::ScanMaxValue, filed.ScanMaxValue, kDefaultScanMaxValue);
  DMdl::IntAutoSet = filed.IntAutoSet.value_or(kDefaultIntAutoSet);
  defaultsTaken |= !filed.IntAutoSet;
  if (defaultPathMissing) return LoadResult::NoFolder;
  return defaultsTaken ? LoadResult::ReadWithDefaults : LoadResult::Read;
}

// A setting this run changed goes in as it is now; any other is the file's as it is now (another copy may have
// chosen it since), or where the file holds no usable value, this run's.
template <class T>
T Merged(const T& now, const T* filedBefore, const std::optional<T>& filedNow) {
  return filedBefore && now == *filedBefore && filedNow ? *filedNow : now;
}

// What goes into the file; what this run has as filed once it is written (its own settings, but for a path the
// file did not keep: what the file holds for it, so that it stays this run's change); and whether a path this run
// chose could not go in.
struct Merge {
  Values written;
  Values filed;
  bool pathNotKept = false;
};

// A path the file cannot keep never replaces the file's: the file's own stays, or where it holds none the default
// goes in (the empty text when even that does not fit, from which the reader takes the default again). Only this
// run's change is reported: a default too long to keep was never the user's choice.
std::string MergedPath(const std::string& now, const std::string* filedBefore,
                       const std::optional<std::string>& filedNow, std::optional<std::string> (*fallback)(),
                       std::string& filed, bool& notKept) {
  std::string merged = Merged(now, filedBefore, filedNow);
  if (DMdl::PreferencePathKept(merged)) return merged;
  if (filedNow) {
    merged = *filedNow;
  } else {
    auto other = fallback();
    merged = other && DMdl::PreferencePathKept(*other) ? *other : std::string();
  }
  if (!filedBefore || now != *filedBefore) {
    notKept = true;
    filed = merged;
  }
  return merged;
}

Merge Merged(const Values& now, const std::optional<Values>& before, const Filed& file) {
  const Values* b = before ? &*before : nullptr;
  Merge merge;
  merge.filed = now;
  merge.written = {
      Merged(now.CScanSpeed, b ? &b->CScanSpeed : nullptr, file.CScanSpeed),
      MergedPath(now.DefaultSchDataFolder, b ? &b->DefaultSchDataFolder : nullptr, file.DefaultSchDataFolder,
                 DefaultSchDataFolder, merge.filed.DefaultSchDataFolder, merge.pathNotKept),
      MergedPath(now.DefaultParamFile, b ? &b->DefaultParamFile : nullptr, file.DefaultParamFile, DefaultParamFile,
                 merge.filed.DefaultParamFile, merge.pathNotKept),
      Merged(now.SimEndPnt, b ? &b->SimEndPnt : nullptr, file.SimEndPnt),
      Merged(now.SimEndDIVPnt, b ? &b->SimEndDIVPnt : nullptr, file.SimEndDIVPnt),
      Merged(now.ScanMaxValue, b ? &b->ScanMaxValue : nullptr, file.ScanMaxValue),
      Merged(now.IntAutoSet, b ? &b->IntAutoSet : nullptr, file.IntAutoSet)};
  return merge;
}

// The file's whole text for the settings.
std::string Image(const Values& values) {
  SmartPrefClass pref;
  pref.B = BinaryStream::Writing();
  int status = SmartPrefClass::kDone;
  pref.WriteSmartPrefByInteger(status, values.CScanSpeed);
  pref.WriteSmartPrefByString(status, values.DefaultSchDataFolder);
  pref.WriteSmartPrefByString(status, values.DefaultParamFile);
  pref.WriteSmartPrefByInteger(status, values.SimEndPnt);
  pref.WriteSmartPrefByInteger(status, values.SimEndDIVPnt);
  pref.WriteSmartPrefByInteger(status, values.ScanMaxValue);
  pref.WriteSmartPrefByBoolean(status, values.IntAutoSet);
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
  DMdl::CScanSpeed = kDefaultCScanSpeed;
  DMdl::SimEndPnt = kDefaultSimEndPnt;
  DMdl::SimEndDIVPnt = kDefaultSimEndDIVPnt;
  DMdl::ScanMaxValue = kDefaultScanMaxValue;
  DMdl::IntAutoSet = kDefaultIntAutoSet;
  auto folder = DefaultSchDataFolder();
  auto file = DefaultParamFile();
  if (!folder || !file) return false;
  DMdl::DefaultSchDataFolder = *folder;
  DMdl::DefaultParamFile = *file;
  return true;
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
  DMdl::PreferencesFiled = InModel();
  return result;
}

SaveResult Save(WriteFailure* why, std::chrono::milliseconds wait) {
  WriteFailure unused = WriteFailure::None;
  WriteFailure& failure = why ? *why : unused;
  failure = WriteFailure::None;
  auto item = Item();
  if (!item) return SaveResult::NoFolder;
  const Values now = InModel();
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
    // Left as it is by this save's own decision, which declines only a file that holds what it would write (today
    // it never declines): as good as written.
    case LockedRewrite::Result::Declined:
      // The settings taken from the file stay as this run has them: they are not this run's changes, and the
      // next save takes them from the file again.
      DMdl::PreferencesFiled = merge.filed;
      return merge.pathNotKept ? SaveResult::PathTooLong : SaveResult::Written;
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
