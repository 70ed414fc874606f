#pragma once
// The dose a measured level is counted from, kept through the schedule's deletions and insertions. A level is
// taken a number of hours after one dose; when doses are deleted or inserted, the level stays with that dose: its
// number follows the dose's new place, and a level counted from a deleted dose is counted from the dose before it,
// with the hours between the two doses added, so that it keeps its moment. Nothing comes before the first dose, so
// a level counted from it stops the first dose's deletion.
#include <optional>
#include <string>
#include <vector>

#include "model/ScheduleRows.h"

namespace DMdl {

// A dose deleted from the schedule or inserted into it.
struct DoseChange {
  enum class Kind { Deleted, Inserted };
  Kind kind = Kind::Deleted;
  // 1-based: the dose deleted, or the number the inserted dose takes (the dose it goes in front of).
  int dose = 1;
  // Deleted only: the hours from the dose before to the deleted one, as the deleted row's interval cell holds
  // them. The model places each dose by these cells, in date mode too, where they are measured from the
  // date-times; so a level moved onto the dose before keeps its moment in the model.
  std::string interval;
};

// Dose `dose` (1-based) of `schedule` deleted; its interval is taken from its row. A dose outside the rows gives
// an empty interval.
DoseChange DoseDeleted(const std::vector<ScheduleRow>& schedule, int dose);
// A dose inserted in front of dose `dose` (1-based; one past the last appends).
DoseChange DoseInserted(int dose);

// The dose number a sample's cell names, as the model reads it (SampleOf).
int LevelDose(const MeasuredRow& level);

// `level` after `change`: renumbered when counted from a later dose; moved onto the dose before with the interval
// added to its hours when counted from the deleted dose (its hours' text as Str writes their sum; kept as it is
// when the interval is 0). None when it is counted from a deleted first dose. A cell that names no dose (0, a
// text that is no number) names none after; one past the schedule stays past it. Every other cell is kept.
std::optional<MeasuredRow> LevelAfter(const DoseChange& change, const MeasuredRow& level);

// Every level of a measured list after `change`, or, when the change cannot be followed, the index of the first
// level counted from the deleted first dose, how many later levels count from it too, and the levels unchanged.
struct LevelsAfterChange {
  std::vector<MeasuredRow> levels;
  std::optional<std::size_t> refused;
  std::size_t moreRefused = 0;
};
LevelsAfterChange LevelsAfter(const DoseChange& change, const std::vector<MeasuredRow>& levels);

// Why the first dose cannot be deleted: `level` is counted from it (and, with `others`, more levels are). The level
// is named as the measured page reads it: its dose, its hours and its number in the list.
std::string FirstDoseHasLevelMessage(const MeasuredRow& level, bool others);

}  // namespace DMdl
