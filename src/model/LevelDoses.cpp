#include "model/LevelDoses.h"

#include "base/Numbers.h"
#include "model/Limits.h"
#include "model/ListsToModel.h"

namespace DMdl {

DoseChange DoseDeleted(const std::vector<ScheduleRow>& schedule, int dose) {
  DoseChange change{.kind = DoseChange::Kind::Deleted, .dose = dose, .interval = {}};
  if (dose >= 1 && dose <= int(schedule.size())) change.interval = schedule[std::size_t(dose - 1)].Interval;
  return change;
}

DoseChange DoseInserted(int dose) { return {.kind = DoseChange::Kind::Inserted, .dose = dose, .interval = {}}; }

int LevelDose(const MeasuredRow& level) { return SampleOf(level).DoseNum; }

std::optional<MeasuredRow> LevelAfter(const DoseChange& change, const MeasuredRow& level) {
  const int dose = LevelDose(level);
  // Doses before the change keep their numbers; a cell that names no dose, or none a schedule can hold, names
  // none after.
  if (dose < change.dose || dose < 1 || dose > kCapacity) return level;
  MeasuredRow after = level;
  // Every kind is answered here, with no default, so that the compiler asks about a kind added to the list.
  switch (change.kind) {
    case DoseChange::Kind::Inserted:
      after.DoseNum = Str(dose + 1);
      return after;
    case DoseChange::Kind::Deleted:
      if (dose == change.dose) {
        if (dose == 1) return std::nullopt;
        // The same moment after the dose before; hours typed stay as typed when nothing is added.
        const double interval = Val(change.interval);
        if (interval != 0) after.Time = Str(Val(level.Time) + interval);
      }
      after.DoseNum = Str(dose - 1);
      return after;
  }
  return level;  // no kind of the list: the level is left as it was
}

LevelsAfterChange LevelsAfter(const DoseChange& change, const std::vector<MeasuredRow>& levels) {
  LevelsAfterChange result;
  result.levels.reserve(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::optional<MeasuredRow> after = LevelAfter(change, levels[i]);
    if (after) result.levels.push_back(*after);
    else if (!result.refused) result.refused = i;
    else ++result.moreRefused;
  }
  if (result.refused) result.levels = levels;
  return result;
}

std::string FirstDoseHasLevelMessage(const MeasuredRow& level, bool others) {
  return "投与1回目の" + level.Time + "時間後の実測値（No. " + level.Number + "）" + (others ? "など" : "") +
         "があるため、1回目の投与は削除できません。実測値の投与回を訂正してから削除して下さい";
}

}  // namespace DMdl
