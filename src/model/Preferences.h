#pragma once
// Preferences: the settings kept between runs in the preferences file, as one table in the file's order. A row names
// the model's variable, its kind (which says how the file keeps it), the values the file may give it and its default;
// the file's reader and writer, the merge of what copies of the program changed, the defaults and the file's largest
// size are loops over the rows. A setting is its variable, its row and the preferences dialog's control.
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/BinaryStream.h"

namespace DMdl {
// The settings, defined with the rest of the model's state.
extern int CScanSpeed;    // the concentration scan's speed, as the graph window's slider left it
extern int ScanMaxValue;  // the top of that slider
extern int SimEndPnt;     // hours simulated after a last dose that is not an infusion
extern int SimEndDIVPnt;  // hours simulated after the end of a last infusion
extern bool IntAutoSet;   // an infusion's dose interval typed in from its duration
extern std::string DefaultSchDataFolder;
extern std::string DefaultParamFile;

// Highest value a stored number may hold; anything above is taken as damage.
inline constexpr int kMaxPreferenceNumber = 1'000'000;
// The preferences file keeps each path behind a one-byte length.
inline constexpr std::size_t kMaxPreferencePathBytes = BinaryStream::kMaxPStringBytes;
inline bool PreferencePathKept(std::string_view path) { return path.size() <= kMaxPreferencePathBytes; }

// The kinds of setting. Each gives its default (none when it cannot be formed) and whether the file can keep a value.
// A whole number: one outside lowest..highest in the file is damage.
struct NumberPreference {
  using Value = int;
  int* setting;
  std::string_view name;  // as the user knows it, for the messages that refuse a value the file cannot keep
  int lowest;
  int initial;
  int highest = kMaxPreferenceNumber;
  std::optional<int> Default() const { return initial; }
  bool Kept(int value) const { return lowest <= value && value <= highest; }
};
// An absolute path; an empty or relative one in the file names nothing.
struct PathPreference {
  using Value = std::string;
  std::string* setting;
  std::optional<std::string> (*initial)();
  std::optional<std::string> Default() const { return initial(); }
  bool Kept(const std::string& path) const { return PreferencePathKept(path); }
};
struct FlagPreference {
  using Value = bool;
  bool* setting;
  bool initial;
  std::optional<bool> Default() const { return initial; }
  bool Kept(bool) const { return true; }
};

// The defaults of the paths: the application's folder, and the parameter-set file in it; none without the folder.
std::optional<std::string> ApplicationFolderPath();
std::optional<std::string> ApplicationParameterSetFile();

// The settings, in the file's order.
inline constexpr std::tuple kPreferences{
    NumberPreference{.setting = &CScanSpeed, .name = "濃度スキャン速度", .lowest = 0, .initial = 100},
    PathPreference{.setting = &DefaultSchDataFolder, .initial = ApplicationFolderPath},
    PathPreference{.setting = &DefaultParamFile, .initial = ApplicationParameterSetFile},
    NumberPreference{
        .setting = &SimEndPnt, .name = "最終投与からのシミュレーション終了時間", .lowest = 1, .initial = 48},
    NumberPreference{
        .setting = &SimEndDIVPnt, .name = "点滴終了後のシミュレーション終了時間", .lowest = 1, .initial = 24},
    NumberPreference{
        .setting = &ScanMaxValue, .name = "濃度スキャン速度コントロール最大値", .lowest = 1, .initial = 500},
    FlagPreference{.setting = &IntAutoSet, .initial = false},
};
inline constexpr std::size_t kPreferenceCount = std::tuple_size_v<decltype(kPreferences)>;

// Calls `each(row, index)` for every row in the file's order; `index` is a std::integral_constant, for std::get on
// the values below.
template <class Each>
constexpr void ForEachPreference(Each&& each) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (each(std::get<I>(kPreferences), std::integral_constant<std::size_t, I>{}), ...);
  }(std::make_index_sequence<kPreferenceCount>{});
}

template <class Table>
struct ValuesOfRows;
template <class... Row>
struct ValuesOfRows<const std::tuple<Row...>> {
  using type = std::tuple<typename Row::Value...>;
};
// One value of every setting, in the file's order.
using PreferenceValues = ValuesOfRows<decltype(kPreferences)>::type;

// The settings as the model holds them now.
PreferenceValues PreferencesNow();

// The preferences as this run last read them from the preferences file (with the defaults it took where the file
// gave none) or wrote them there; none before. A preference that differs from it was changed in this run: only such
// a one is written over what another copy of the program may have written since.
extern std::optional<PreferenceValues> PreferencesFiled;

// Some of the rows, by their places in the file's order.
using PreferenceRows = std::bitset<kPreferenceCount>;

// The number row of the model's variable `setting`; none when no number row keeps it.
const NumberPreference* NumberPreferenceOf(const int* setting);

// A folder or file (`what`) chosen in the preferences dialog whose path the file cannot keep.
std::string PreferencePathTooLongMessage(std::string_view what);
// A number chosen in the preferences dialog outside the values its row keeps.
std::string PreferenceNumberOutOfRangeMessage(const NumberPreference& row);
// A save that kept the file's values for those of the rows `notKept`, which this run chose and the file cannot keep.
std::string PreferencesNotKeptMessage(const PreferenceRows& notKept);
}  // namespace DMdl
