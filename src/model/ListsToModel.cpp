#include "model/ListsToModel.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/Route.h"

namespace DMdl {
namespace {
constexpr int kMaxRows = 255;

const std::string& CellOf(const std::vector<std::string>& row, int column) {
  static const std::string kEmpty;
  return std::size_t(column) < row.size() ? row[column] : kEmpty;
}
}  // namespace

int RouteCode(const std::string& text) { return RouteCodeOfName(text); }

void CopySchedule(const CellRows& rows) {
  const int n = std::min<int>(int(rows.size()), kMaxRows);
  for (int k = 1; k <= n; ++k) {
    const auto& row = rows[std::size_t(k - 1)];
    schedule dose;
    dose.DateTime = CellOf(row, ScheduleColumn::DateTime);
    dose.Root = RouteCode(CellOf(row, ScheduleColumn::Route));
    dose.IntTime = Val(CellOf(row, ScheduleColumn::Interval));
    dose.Dose = Val(CellOf(row, ScheduleColumn::Dose));
    dose.InfRt = Val(CellOf(row, ScheduleColumn::Rate));
    dose.InfSt = Val(CellOf(row, ScheduleColumn::Duration));
    dose.DosePnt = Sch(k - 1).DosePnt + dose.IntTime;
    Sch(k) = dose;
  }
  DosageNumber = n;
  InitValSetFlag = n >= 1 && Sch(1).Root == Code(Route::InitialConcentration);
  SimEnP();
}

bool ScheduleFitsTimeGrid(const CellRows& rows) {
  const auto fits = [](double hours) { return std::abs(hours) <= kMaxScheduleHours; };
  const int n = std::min<int>(int(rows.size()), kMaxRows);
  // Read as CopySchedule and SimEnP read them.
  double time = Sch(0).DosePnt;
  if (!fits(time)) return false;
  int lastRoute = Sch(0).Root;
  double lastDuration = Sch(0).InfSt;
  for (int k = 1; k <= n; ++k) {
    const auto& row = rows[std::size_t(k - 1)];
    time += Val(CellOf(row, ScheduleColumn::Interval));
    if (!fits(time)) return false;
    lastRoute = RouteCode(CellOf(row, ScheduleColumn::Route));
    lastDuration = Val(CellOf(row, ScheduleColumn::Duration));
  }
  const double end = lastRoute == Code(Route::Infusion) ? (time + lastDuration) + double(SimEndDIVPnt) : time + double(SimEndPnt);
  return fits(end);
}

void CopyMeasured(const CellRows& rows) {
  const int m = std::min<int>(int(rows.size()), kMaxRows);
  for (int k = 1; k <= m; ++k) {
    const auto& row = rows[std::size_t(k - 1)];
    Measure& sample = MsrData(k);
    sample.DoseNum = ToInteger(Val(CellOf(row, MeasuredColumn::DoseNum)));
    sample.time = Val(CellOf(row, MeasuredColumn::Time));
    sample.conc = Val(CellOf(row, MeasuredColumn::Conc));
  }
  MsrDataNum = m;
}

std::vector<std::string> MsrPopItems(int doses) {
  const int n = std::clamp(doses, 1, kMaxRows);
  std::vector<std::string> items;
  items.reserve(std::size_t(n));
  for (int k = 1; k <= n; ++k) items.push_back(Str(k) + "回目");
  return items;
}

int DoseNumItem(const std::string& doseNumCell, int items) {
  // Read as CopyMeasured reads it, so the popup shows the dose the model uses.
  const int dose = ToInteger(Val(doseNumCell));
  return dose >= 1 && dose <= items ? dose - 1 : -1;
}
}  // namespace DMdl
