#include "model/Preferences.h"

#include "base/Numbers.h"
#include "base/SpecialFolder.h"

namespace DMdl {
namespace {
// A Japanese character takes three bytes of a path.
std::string Limit() {
  return "（パスは半角" + Str(static_cast<int>(kMaxPreferencePathBytes)) + "文字、日本語ではおよそ" +
         Str(static_cast<int>(kMaxPreferencePathBytes / 3)) + "文字まで）";
}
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

std::string PreferencePathNotKeptMessage() {
  return "パスが長過ぎるため、初期設定ファイルに保存できなかった設定があります" + Limit() + "。ほかの設定は保存しました。";
}
}  // namespace DMdl
