// The checks of what the user entered before it is added or committed: the first check that fails gives its
// message and puts the focus where the user mends it. An empty field is asked for first (blanks are text); then
// every number field must hold wholly a number, so that no typo ("abc", "8:30", "1,2") enters as 0 or as its
// leading part; numbers are compared only where a limit is stated, and an equal value passes.
#include "datawindow/DataWindow.h"
#include "datawindow/FieldChecks.h"
#include "model/ParameterSetFile.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"
#include "model/GraphSettings.h"

namespace {
constexpr const char* kAxisMaximumNotPositive = "Ｙ軸最大値には0より大きい数値を入力して下さい";
constexpr const char* kFirstDoseBelowOne = "計算開始の投与回には1以上の数値を設定して下さい";
constexpr const char* kLastDoseAboveCount = "計算終了の投与回が投与回数を越えています";
// A sample taken before its dose belongs to an earlier dose: entered against it, its time counts from that dose.
constexpr const char* kNegativeSampleTime = "投与後時間に負の値は入力できません。前の投与回からの時間で入力して下さい";

}  // namespace

bool DataWindow::errCheck(std::string& message, int checkType, bool appending) {
  message.clear();
  switch (checkType) {
    case 1:
      return Schedule.Check(message, appending);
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
    case 3: {
      struct Field {
        EditField* field;
        const char* missing;
      };
      const bool one = PkPanel->Value() == 0;
      EditField* const bioavailability = one ? BioAvail1 : BioAvail2;
      const std::vector<Field> before =
          one ? std::vector<Field>{{SetNameField1, "セット名を入力して下さい。"},
                                             {BodyWeight1, "体重を入力して下さい。"},
                                             {Kabsorb1, "吸収速度定数を入力して下さい。"},
                                             {Clearance1, "クリアランスを入力して下さい。"},
                                             {VolDistr1, "分布容積を入力して下さい。"},
                                             {Keliminate1, "消失速度定数を入力して下さい。"},
                                             {BioAvail1, "生物学的利用率を入力して下さい。"}}
              : std::vector<Field>{{SetNameField2, "セット名を入力して下さい。"},
                                             {BodyWeight2, "体重を入力して下さい。"},
                                             {Kabsorb2, "吸収速度定数を入力して下さい。"},
                                             {Clearance2, "クリアランスを入力して下さい。"},
                                             {VolDistr2, "分布容積を入力して下さい。"},
                                             {Rc12, "K12を入力して下さい。"},
                                             {Rc21, "K21を入力して下さい。"},
                                             {Rc10, "K10を入力して下さい。"},
                                             {BioAvail2, "生物学的利用率を入力して下さい。"}};
      const std::vector<Field> after =
          one ? std::vector<Field>{{HalfLife1, "半減期を入力して下さい。"}}
              : std::vector<Field>{{alpha, "αを入力して下さい。"}, {beta, "βを入力して下さい。"}};
      for (const Field& f : before)
        if (f.field->Text().empty()) return Fails(message, f.missing, f.field);
      // The other values are checked as numbers where the model takes the page; the limit needs this one now.
      if (FailsAsNumber(message, "生物学的利用率", bioavailability)) return true;
      if (Val(bioavailability->Text()) > 1.0)
        return Fails(message, "生物学的利用率が1.0を越えています", bioavailability);
      for (const Field& f : after)
        if (f.field->Text().empty()) return Fails(message, f.missing, f.field);
      if (appending && (one ? ParameterList1 : ParameterList2)->ListCount() >= ParameterSets::kMaxSets)
        return Fails(message, "これ以上パラメータセットを追加できません", nullptr);
      return false;
    }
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
