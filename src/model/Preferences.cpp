#include "model/Preferences.h"

#include <type_traits>

#include "base/Numbers.h"
#include "base/SpecialFolder.h"

namespace DMdl {
namespace {
// A Japanese character takes three bytes of a path.
std::string Limit() {
  return "（パスは半角" + Str(static_cast<int>(kMaxPreferencePathBytes)) + "文字、日本語ではおよそ" +
         Str(static_cast<int>(kMaxPreferencePathBytes / 3)) + "文字まで）";
}

// The values a number row keeps.
std::string Span(const NumberPreference& row) { return Str(row.lowest) + "から" + Str(row.highest) + "まで"; }
std::string Range(const NumberPreference& row) { return "（" + Span(row) + "）"; }
}  // namespace

std::optional<std::string> ApplicationFolderPath() {
  auto folder = SpecialFolder::ApplicationFolder();
  if (!folder) return std::nullopt;
  return folder->AbsolutePath();
}

std::optional<std::string> ApplicationParameterSetFile() {
  auto folder = SpecialFolder::ApplicationFolder();
  if (!folder) return std::nullopt;
  return folder->Child("ParameterSet").AbsolutePath();
}

PreferenceValues PreferencesNow() {
  PreferenceValues values;
  ForEachPreference([&](const auto& row, auto i) { std::get<i>(values) = *row.setting; });
  return values;
}

std::string PreferencePathTooLongMessage(std::string_view what) {
  return "選択した" + std::string(what) + "のパスが長過ぎるため、環境設定に保存できません" + Limit();
}

const NumberPreference* NumberPreferenceOf(const int* setting) {
  const NumberPreference* found = nullptr;
  ForEachPreference([&](const auto& row, auto) {
    if constexpr (std::is_same_v<std::decay_t<decltype(row)>, NumberPreference>) {
      if (row.setting == setting) found = &row;
    }
  });
  return found;
}

std::string PreferenceNumberOutOfRangeMessage(const NumberPreference& row) {
  return std::string(row.name) + "の値が範囲外のため、環境設定に保存できません" + Range(row);
}

namespace {
// What a save that kept some rows says of them, gathered by the rows' kinds. A kind with no Add of its own does not
// compile, so a new kind cannot fall into another's words.
struct NotKeptRows {
  bool path = false;
  std::string numbers;

  void Add(const NumberPreference& row) {
    numbers += (numbers.empty() ? "" : "、") + std::string(row.name) + "は" + Span(row);
  }
  void Add(const PathPreference&) { path = true; }
  void Add(const FlagPreference&) {}  // the file keeps either value of a flag
  template <class Row>
  void Add(const Row&) = delete;
};
}  // namespace

std::string PreferencesNotKeptMessage(const PreferenceRows& notKept) {
  NotKeptRows rows;
  ForEachPreference([&](const auto& row, auto i) {
    if (notKept[i]) rows.Add(row);
  });
  std::string message;
  if (rows.path) message += "パスが長過ぎるため、初期設定ファイルに保存できなかった設定があります" + Limit() + "。";
  if (!rows.numbers.empty()) {
    message += "値が範囲外のため、初期設定ファイルに保存できなかった設定があります（" + rows.numbers + "）。";
  }
  return message + "ほかの設定は保存しました。";
}
}  // namespace DMdl
