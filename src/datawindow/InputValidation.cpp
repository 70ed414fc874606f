// The checks of what the user entered before it is added or committed: the first check that fails gives its
// message and puts the focus where the user mends it. An empty field is asked for first (blanks are text); then
// every number field must hold wholly a number, so that no typo ("abc", "8:30", "1,2") enters as 0 or as its
// leading part; numbers are compared only where a limit is stated, and an equal value passes.
#include "datawindow/DataWindow.h"
#include "datawindow/FieldChecks.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/Route.h"
#include "model/EntryChecks.h"
#include "model/GraphSettings.h"
#include "model/ScheduleDates.h"

namespace {
constexpr const char* kAxisMaximumNotPositive = "Ｙ軸最大値には0より大きい数値を入力して下さい";
constexpr const char* kFirstDoseBelowOne = "計算開始の投与回には1以上の数値を設定して下さい";
constexpr const char* kLastDoseAboveCount = "計算終了の投与回が投与回数を越えています";
// A sample taken before its dose belongs to an earlier dose: entered against it, its time counts from that dose.
constexpr const char* kNegativeSampleTime = "投与後時間に負の値は入力できません。前の投与回からの時間で入力して下さい";
constexpr const char* kChooseDate = "投与日時の年・月・日を選択して下さい";
constexpr const char* kLastRowHasNoDate =
    "前データが日時データでないため、追加データとの投与間隔を計算できません。"
    "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。";

}  // namespace

bool DataWindow::errCheck(std::string& message, int checkType, bool appending) {
  message.clear();
  switch (checkType) {
    case 1: {
      const bool dateMode = DateIpt->Value();
      // The interval is typed only in interval mode; a field the user cannot reach never blocks an entry.
      const auto usable = [&](EditField* f) { return f->Enabled() && !(dateMode && f == DoseInt); };
      const auto empty = [&](EditField* f) { return usable(f) && f->Text().empty(); };
      switch (RootMenu->ListIndex()) {
        case DMdl::PopupItem(DMdl::Route::Oral):
        case DMdl::PopupItem(DMdl::Route::Bolus):
          if (empty(Dose)) return Fails(message, "投与量を入力して下さい", Dose);
          if (empty(DoseInt)) return Fails(message, "投与間隔を入力して下さい", DoseInt);
          break;
        case DMdl::PopupItem(DMdl::Route::Infusion):
          if (empty(DoseInt)) return Fails(message, "投与間隔を入力して下さい", DoseInt);
          if (empty(DoseRate)) return Fails(message, "点滴速度を入力して下さい", DoseRate);
          if (empty(InfTime)) return Fails(message, "点滴時間を入力して下さい", InfTime);
          break;
        default:
          break;
      }
      for (EditField* f : {DoseInt, Dose, DoseRate, InfTime})
        if (usable(f) && FailsAsCell(message, f)) return true;
      // The dose field holds the starting concentration for that route.
      const char* const doseLabel = RootMenu->ListIndex() == DMdl::PopupItem(DMdl::Route::InitialConcentration) ? "初期濃度" : "投与量";
      for (const auto& [f, label] : {std::pair<EditField*, const char*>{Dose, doseLabel},
                                     {DoseInt, "投与間隔"}, {DoseRate, "点滴速度"}, {InfTime, "点滴時間"}})
        if (usable(f) && FailsAsNumber(message, label, f)) return true;
      if (!dateMode) return false;
      const std::optional<Date> entered = PopupDateTime();
      if (!entered) {
        PopupMenu* caption = YearPM->ListIndex() < 1 ? YearPM : MonthPM->ListIndex() < 1 ? MonthPM : DayPM;
        return Fails(message, kChooseDate, caption);
      }
      // Only an Append is judged here, against the list's last row; a correction or an insertion checks its
      // own neighbours.
      const int rows = ScheduleListBox->ListCount();
      if (!appending || rows == 0) return false;
      const std::optional<Date> last = DateTimeStrConv(ScheduleListBox->Cell(rows - 1, DMdl::ScheduleColumn::DateTime));
      if (!last) return Fails(message, kLastRowHasNoDate, nullptr);
      OldDT = last;
      NewDT = entered;
      if (NewDT->TotalSeconds() < OldDT->TotalSeconds())
        return Fails(message, "入力した日時が、前回より過去です", YearPM);
      return false;
    }
    case 2: {
      const auto empty = [](EditField* f) { return f->Enabled() && f->Text().empty(); };
      if (empty(time)) return Fails(message, "時間を入力して下さい", time);
      if (empty(conc)) return Fails(message, "濃度値を入力して下さい", conc);
      for (EditField* f : {time, conc})
        if (f->Enabled() && FailsAsCell(message, f)) return true;
      for (const auto& [f, label] : {std::pair<EditField*, const char*>{time, "時間"}, {conc, "濃度値"}})
        if (f->Enabled() && FailsAsNumber(message, label, f)) return true;
      if (time->Enabled() && Val(time->Text()) < 0) return Fails(message, kNegativeSampleTime, time);
      return false;
    }
    case 3:
      return Parameters.Check(message, appending);
    case 4:
      if (Yaxis->Text().empty()) return Fails(message, "Ｙ軸最大値が入力されていません", Yaxis);
      if (FailsAsNumber(message, "Ｙ軸最大値", Yaxis)) return true;
      // The axis is scaled by its maximum: 0 or less gives no graph.
      if (!GraphSettings::AxisMaximumUsable(Yaxis->Text())) return Fails(message, kAxisMaximumNotPositive, Yaxis);
      if (XaxisEditField->Text().empty()) return Fails(message, "Ｘ軸タイトルが入力されていません", XaxisEditField);
      if (YaxisEditField->Text().empty()) return Fails(message, "Ｙ軸タイトルが入力されていません", YaxisEditField);
      if (RangeSet->Value()) {
        if (UpLvl->Text().empty()) return Fails(message, "Upper Levelの設定値を入力して下さい。", UpLvl);
        if (LwLvl->Text().empty()) return Fails(message, "Lower Levelの設定値を入力して下さい。", LwLvl);
        if (FailsAsNumber(message, "Upper Level", UpLvl) || FailsAsNumber(message, "Lower Level", LwLvl)) return true;
        if (Val(Yaxis->Text()) < Val(UpLvl->Text()))
          return Fails(message, "濃度範囲表示のUpper LevelがＹ軸最大値を越えています。", UpLvl);
        if (Val(UpLvl->Text()) < Val(LwLvl->Text()))
          return Fails(message, "濃度範囲表示のLower LevelはUpper Level以上の数値は設定できません", LwLvl);
      }
      if (PointToPoint->Value()) {
        if (DosageTo->Text().empty()) return Fails(message, "計算終了の投与回を入力し下さい", DosageTo);
        if (DosageFrom->Text().empty()) return Fails(message, "計算開始の投与回を入力して下さい。", DosageFrom);
        if (FailsAsNumber(message, "計算終了の投与回", DosageTo) || FailsAsNumber(message, "計算開始の投与回", DosageFrom))
          return true;
        // The graph draws only doses of the schedule.
        switch (GraphSettings::CheckDoseRange(DosageFrom->Text(), DosageTo->Text(), DMdl::DosageNumber)) {
          case GraphSettings::DoseRangeFault::FirstBelowOne:
            return Fails(message, kFirstDoseBelowOne, DosageFrom);
          case GraphSettings::DoseRangeFault::LastAboveCount:
            return Fails(message, kLastDoseAboveCount, DosageTo);
          case GraphSettings::DoseRangeFault::None:
            break;
        }
        if (Val(DosageTo->Text()) < Val(DosageFrom->Text()))
          return Fails(message, "投与回範囲指定の計算開始回は、計算終了回以上の数値を設定できません", DosageTo);
      }
      return false;
    default:
      return false;
  }
}
