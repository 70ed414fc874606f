#pragma once
// ListsToModel: the data window's two lists, as rows of cell texts, copied into the model's arrays that every
// computation reads. Each copy rebuilds the whole model copy from the rows.
#include <string>
#include <vector>

#include "model/Limits.h"
#include "model/Records.h"
#include "model/ScheduleRows.h"

namespace DMdl {
// The dose a row holds as the model reads it: the route's code (0 for a name that is no route, so that the dose
// adds nothing), each number the number its cell begins with (0 for none), the date-time text as it stands. The
// dose time is left at 0: it accumulates along the schedule.
schedule DoseOf(const ScheduleRow& row);
// The sample a row holds as the model reads it: the dose number to the nearest whole number, the time and the
// concentration the numbers their cells begin with.
Measure SampleOf(const MeasuredRow& row);

// Schedule rows into Sch(1..n): dose times accumulate from the intervals, starting at Sch(0). Sets DosageNumber, InitValSetFlag (the first dose is an initial
// concentration) and the end of the simulation. At most kCapacity rows are taken, the end point needing the slot after.
void CopySchedule(const std::vector<ScheduleRow>& rows);

// Whether the curve's time grid holds the schedule that CopySchedule would make of `rows`: every dose time and the
// end of the simulation within kMaxScheduleHours (Limits.h) of the origin, either way.
bool ScheduleFitsTimeGrid(const std::vector<ScheduleRow>& rows);

// Measured rows into MsrData(1..m), at most kCapacity, and MsrDataNum.
void CopyMeasured(const std::vector<MeasuredRow>& rows);

// ---- the dose numbers a measured sample may name
// The choices of the measured page's dose-number popup for a schedule of `doses` rows: "1回目" to "N回目", at least
// one (samples may be entered before the schedule) and at most the kCapacity doses a schedule holds.
std::vector<std::string> MsrPopItems(int doses);
// The popup item (dose number - 1) for a sample's dose-number cell when the popup offers `items` doses; -1 when
// the cell names no dose among them (a dose since deleted, or a file's stray number).
int DoseNumItem(const std::string& doseNumCell, int items);
}  // namespace DMdl
