#include "core/PreferencesFile.h"

#include "core/SmartPrefClass.h"
#include "model/DMdl.h"
#include "base/BinaryStream.h"
#include "base/SpecialFolder.h"

namespace PreferencesFile {
namespace {
constexpr int kDefaultCScanSpeed = 100;
constexpr int kDefaultSimEndPnt = 48;
constexpr int kDefaultSimEndDIVPnt = 24;
constexpr int kDefaultScanMaxValue = 500;
constexpr bool kDefaultIntAutoSet = false;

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

// Collects the outcome of reading the fields one by one.
struct Reading {
  SmartPrefClass pref;
  bool defaultsTaken = false;
  bool defaultPathMissing = false;

  void Number(int& setting, int lowest, int fallback) {
    int status = SmartPrefClass::kDone;
    const int value = pref.ReadSmartPrefByInteger(status);
    const bool usable = status == SmartPrefClass::kDone && value >= lowest && value <= kMaxSetting;
    setting = usable ? value : fallback;
    defaultsTaken |= !usable;
  }

  // An empty or relative path names no folder or file: it takes the default.
  void Path(std::string& setting, std::optional<std::string> (*fallback)()) {
    int status = SmartPrefClass::kDone;
    std::string value = pref.ReadSmartPrefByString(status);
    if (status == SmartPrefClass::kDone && !value.empty() && value.front() == '/') {
      setting = std::move(value);
      return;
    }
    defaultsTaken = true;
    if (auto path = fallback()) {
      setting = *path;
    } else {
      defaultPathMissing = true;
    }
  }

  void Flag(bool& setting, bool fallback) {
    int status = SmartPrefClass::kDone;
    const bool value = pref.ReadSmartPrefByBoolean(status);
    setting = status == SmartPrefClass::kDone ? value : fallback;
    defaultsTaken |= status != SmartPrefClass::kDone;
  }
};

LoadResult Read(const FolderItem& item) {
  Reading r;
  int status = SmartPrefClass::kDone;
  r.pref.OpenSmartPref(status, item);
  r.Number(DMdl::CScanSpeed, 0, kDefaultCScanSpeed);
  r.Path(DMdl::DefaultSchDataFolder, DefaultSchDataFolder);
  r.Path(DMdl::DefaultParamFile, DefaultParamFile);
  r.Number(DMdl::SimEndPnt, 1, kDefaultSimEndPnt);
  r.Number(DMdl::SimEndDIVPnt, 1, kDefaultSimEndDIVPnt);
  r.Number(DMdl::ScanMaxValue, 1, kDefaultScanMaxValue);
  r.Flag(DMdl::IntAutoSet, kDefaultIntAutoSet);
  if (r.defaultPathMissing) return LoadResult::NoFolder;
  return r.defaultsTaken ? LoadResult::ReadWithDefaults : LoadResult::Read;
}

// A path that does not fit its length byte is replaced by the default, so that no wrapped length
// ever reaches the file. When even that does not fit, the empty text makes the reader take the default.
std::string StorablePath(const std::string& path, std::optional<std::string> (*fallback)()) {
  if (path.size() <= BinaryStream::kMaxPStringBytes) return path;
  auto other = fallback();
  if (other && other->size() <= BinaryStream::kMaxPStringBytes) return *other;
  return {};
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
  auto item = Item();
  if (!item) {
    SetDefaults();
    return LoadResult::NoFolder;
  }
  if (!item->Exists()) return SetDefaults() ? LoadResult::Absent : LoadResult::NoFolder;
  return Read(*item);
}

SaveResult Save(WriteFailure* why) {
  WriteFailure unused = WriteFailure::None;
  WriteFailure& failure = why ? *why : unused;
  failure = WriteFailure::None;
  auto item = Item();
  if (!item) return SaveResult::NoFolder;
  SmartPrefClass pref;
  int status = SmartPrefClass::kDone;
  pref.CreateSmartPref(status, *item, "pref");
  failure = pref.Why;
  if (status == SmartPrefClass::kNotCreated) return SaveResult::NotCreated;
  pref.WriteSmartPrefByInteger(status, DMdl::CScanSpeed);
  pref.WriteSmartPrefByString(status, StorablePath(DMdl::DefaultSchDataFolder, DefaultSchDataFolder));
  pref.WriteSmartPrefByString(status, StorablePath(DMdl::DefaultParamFile, DefaultParamFile));
  pref.WriteSmartPrefByInteger(status, DMdl::SimEndPnt);
  pref.WriteSmartPrefByInteger(status, DMdl::SimEndDIVPnt);
  pref.WriteSmartPrefByInteger(status, DMdl::ScanMaxValue);
  pref.WriteSmartPrefByBoolean(status, DMdl::IntAutoSet);
  // A failed write leaves the stream failed, so the close reports it.
  pref.CloseSmartPref(status);
  failure = pref.Why;
  return status == SmartPrefClass::kDone ? SaveResult::Written : SaveResult::WriteFailed;
}
}  // namespace PreferencesFile
