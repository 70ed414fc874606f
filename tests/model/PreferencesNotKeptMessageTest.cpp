// What a save that could not keep some of the settings says of them: each row in the words of its own kind.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "model/Preferences.h"

namespace {
// The rows of the table that keep the given variables.
DMdl::PreferenceRows RowsOf(std::initializer_list<const void*> variables) {
  DMdl::PreferenceRows rows;
  DMdl::ForEachPreference([&](const auto& row, auto i) {
    for (const void* variable : variables) {
      if (row.setting == variable) rows.set(i);
    }
  });
  return rows;
}

const std::string kPaths =
    "パスが長過ぎるため、初期設定ファイルに保存できなかった設定があります（パスは半角255文字、日本語ではおよそ85文字まで）。";
const std::string kRest = "ほかの設定は保存しました。";
}  // namespace

TEST(PreferencesNotKeptMessageTest, SaysEachRowInTheWordsOfItsKind) {
  struct Case {
    DMdl::PreferenceRows notKept;
    std::string message;
  };
  const Case cases[] = {
      {RowsOf({}), kRest},
      {RowsOf({&DMdl::DefaultSchDataFolder}), kPaths + kRest},
      {RowsOf({&DMdl::DefaultSchDataFolder, &DMdl::DefaultParamFile}), kPaths + kRest},
      {RowsOf({&DMdl::SimEndPnt}),
       "値が範囲外のため、初期設定ファイルに保存できなかった設定があります（最終投与からのシミュレーション終了時間は1から"
       "1000000まで）。" +
           kRest},
      {RowsOf({&DMdl::ScanMaxValue, &DMdl::DefaultParamFile, &DMdl::CScanSpeed}),
       kPaths +
           "値が範囲外のため、初期設定ファイルに保存できなかった設定があります（濃度スキャン速度は0から1000000まで、"
           "濃度スキャン速度コントロール最大値は1から1000000まで）。" +
           kRest},
      // The file keeps either value of a flag; a flag among the rows is no path and no number.
      {RowsOf({&DMdl::IntAutoSet}), kRest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notKept.to_string());
    EXPECT_EQ(DMdl::PreferencesNotKeptMessage(c.notKept), c.message);
  }
}
