/*
 * Builds the refusal messages from the limits in Limits.h, so their numbers follow kCapacity and
 * kMaxScheduleHours.
 */
#include "model/Limits.h"

#include "base/Numbers.h"

namespace DMdl {
namespace {
std::string Hours() { return "（" + Str(ToInteger(kMaxScheduleHours)) + "時間まで）"; }
}  // namespace

// kCapacity + 1 is the first count refused: 256 for a capacity of 255.
std::string ScheduleFullMessage() { return Str(kCapacity + 1) + "回以上のスケジュールは入力できません"; }
std::string MeasuredFullMessage() { return Str(kCapacity + 1) + "回以上の入力はできません"; }
std::string ScheduleTooLongMessage() { return "投与スケジュールの期間が長過ぎます" + Hours() + "。投与間隔を確認して下さい"; }
std::string ScheduleTooLongToOpenMessage() { return "投与スケジュールの期間が長過ぎるため、読み込めません" + Hours(); }
}  // namespace DMdl
