/*
 * Reads the lists' row texts into model records and writes them into the model's Sch and MsrData
 * arrays. DoseOf and SampleOf are the only row readers here, and the fit check and the dose-number
 * popup reuse them, so they agree with what the model holds. ScheduleFitsTimeGrid replays
 * CopySchedule's accumulation without writing anything, so it can be asked before a copy.
 */
#include "model/ListsToModel.h"

#include <algorithm>
#include <cmath>

#include "base/ActionSteps.h"
#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/Route.h"

namespace DMdl {
schedule DoseOf(const ScheduleRow& row) {
  schedule dose;
  dose.DateTime = row.DateTime;
  dose.Root = RouteCodeOfName(row.Route);
  dose.IntTime = Val(row.Interval);
  dose.Dose = Val(row.Dose);
  dose.InfRt = Val(row.Rate);
  dose.InfSt = Val(row.Duration);
  return dose;
}

Measure SampleOf(const MeasuredRow& row) {
  Measure sample;
  sample.DoseNum = ToInteger(Val(row.DoseNum));
  sample.time = Val(row.Time);
  sample.conc = Val(row.Conc);
  return sample;
}

void CopySchedule(const std::vector<ScheduleRow>& rows) {
  const ActionSteps::Step step("the model");
  // Rows past kCapacity are dropped.
  const int n = std::min<int>(int(rows.size()), kCapacity);
  for (int k = 1; k <= n; ++k) {
    schedule dose = DoseOf(rows[std::size_t(k - 1)]);
    // Sch(0) holds the origin. Each dose time is the one before plus its interval: intervals 0,
    // 12, 12 from an origin of 0 give 0, 12, 24.
    dose.DosePnt = Sch(k - 1).DosePnt + dose.IntTime;
    Sch(k) = dose;
  }
  DosageNumber = n;
  // The n >= 1 test keeps an empty schedule from being flagged by whatever Sch(1) held from an
  // earlier copy.
  InitValSetFlag = n >= 1 && Sch(1).Root == Code(Route::InitialConcentration);
  SimEnP();
}

bool ScheduleFitsTimeGrid(const std::vector<ScheduleRow>& rows) {
  const auto fits = [](double hours) { return std::abs(hours) <= kMaxScheduleHours; };
  const int n = std::min<int>(int(rows.size()), kCapacity);
  // Read as CopySchedule and SimEnP read them.
  schedule last = Sch(0);
  // The origin itself must fit, since every dose time is measured from it.
  if (!fits(last.DosePnt)) return false;
  for (int k = 1; k <= n; ++k) {
    schedule dose = DoseOf(rows[std::size_t(k - 1)]);
    dose.DosePnt = last.DosePnt + dose.IntTime;
    if (!fits(dose.DosePnt)) return false;
    last = dose;
  }
  // With no rows, last is still Sch(0), so the end is computed from the origin alone.
  return fits(SimulationEnd(last));
}

void CopyMeasured(const std::vector<MeasuredRow>& rows) {
  const ActionSteps::Step step("the model");
  const int m = std::min<int>(int(rows.size()), kCapacity);
  for (int k = 1; k <= m; ++k) {
    MsrData(k) = SampleOf(rows[std::size_t(k - 1)]);
  }
  MsrDataNum = m;
}

std::vector<std::string> MsrPopItems(int doses) {
  // Zero doses still give the single item "1回目", and more than kCapacity give kCapacity.
  const int n = std::clamp(doses, 1, kCapacity);
  std::vector<std::string> items;
  items.reserve(std::size_t(n));
  for (int k = 1; k <= n; ++k) items.push_back(Str(k) + "回目");
  return items;
}

int DoseNumItem(const std::string& doseNumCell, int items) {
  // Read as CopyMeasured reads it, so the popup shows the dose the model uses.
  const int dose = ToInteger(Val(doseNumCell));
  // A cell "2.6" reads as dose 3, which is item 2 when at least 3 items are offered. A cell "0",
  // or one past the items, gives −1.
  return dose >= 1 && dose <= items ? dose - 1 : -1;
}
}  // namespace DMdl
