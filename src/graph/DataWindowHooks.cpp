/*
 * Keeps one Hooks set and forwards each operation to its member. A member left empty gives a
 * neutral answer instead: false, no index, an empty string or vector, or nothing done.
 */
#include "graph/DataWindowHooks.h"

#include <utility>

namespace DataWindowHooks {
namespace {
// The function-local static is built on its first use, so a call made during another file's
// start-up never meets an unbuilt set.
Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

// The whole set is replaced, so a member missing from the new set becomes empty and its operation
// falls back to the neutral answer.
void SetHooks(Hooks hooks) { Installed() = std::move(hooks); }

// The && checks that IsOpen is set before calling it, since calling an empty std::function throws.
bool IsOpen() { return Installed().IsOpen && Installed().IsOpen(); }

std::optional<int> LogMinimumIndex() {
  return Installed().LogMinimumIndex ? Installed().LogMinimumIndex() : std::nullopt;
}

std::string SetName(bool twoCompartment) {
  return Installed().SetName ? Installed().SetName(twoCompartment) : std::string();
}

void ShowEstimates(const std::optional<Estimates::SampleEstimates>& result) {
  if (Installed().ShowEstimates) Installed().ShowEstimates(result);
}

std::vector<DMdl::ScheduleRow> ScheduleRows(int rows) {
  return Installed().ScheduleRows ? Installed().ScheduleRows(rows) : std::vector<DMdl::ScheduleRow>{};
}

std::vector<DMdl::MeasuredRow> MeasuredRows(int rows) {
  return Installed().MeasuredRows ? Installed().MeasuredRows(rows) : std::vector<DMdl::MeasuredRow>{};
}

std::string ShownFileName() { return Installed().ShownFileName ? Installed().ShownFileName() : std::string(); }

std::string ParameterText(Scan::Row row) {
  return Installed().ParameterText ? Installed().ParameterText(row) : std::string();
}

void SetParameterText(Scan::Row row, const std::string& text) {
  if (Installed().SetParameterText) Installed().SetParameterText(row, text);
}

void RenewPeak() {
  if (Installed().RenewPeak) Installed().RenewPeak();
}

}  // namespace DataWindowHooks
