#include "model/ListsToModel.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "model/DMdl.h"

namespace DMdl {
namespace {
constexpr int kMaxRows = 255;

const std::string& CellOf(const std::vector<std::string>& row, std::size_t column) {
  static const std::string kEmpty;
  return column < row.size() ? row[column] : kEmpty;
}
}  // namespace

int RouteCode(const std::string& text) {
  for (int code = 1; code <= 4; ++code)
    if (RootStr(code) == text) return code;
  return 0;
}

void CopySchedule(const CellRows& rows) {
  const int n = std::min<int>(int(rows.size()), kMaxRows);
  for (int k = 1; k <= n; ++k) {
    const auto& row = rows[std::size_t(k - 1)];
    schedule dose;
    dose.DateTime = CellOf(row, 1);
    dose.Root = RouteCode(CellOf(row, 2));
    dose.IntTime = Val(CellOf(row, 3));
    dose.Dose = Val(CellOf(row, 4));
    dose.InfRt = Val(CellOf(row, 5));
    dose.InfSt = Val(CellOf(row, 6));
    dose.DosePnt = Sch(k - 1).DosePnt + dose.IntTime;
    Sch(k) = dose;
  }
  DosageNumber = n;
  InitValSetFlag = n >= 1 && Sch(1).Root == 4;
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
    time += Val(CellOf(row, 3));
    if (!fits(time)) return false;
    lastRoute = RouteCode(CellOf(row, 2));
    lastDuration = Val(CellOf(row, 6));
  }
  const double end = lastRoute == 3 ? (time + lastDuration) + double(SimEndDIVPnt) : time + double(SimEndPnt);
  return fits(end);
}

void CopyMeasured(const CellRows& rows) {
  const int m = std::min<int>(int(rows.size()), kMaxRows);
  for (int k = 1; k <= m; ++k) {
    const auto& row = rows[std::size_t(k - 1)];
    Measure& sample = MsrData(k);
    sample.DoseNum = ToInteger(Val(CellOf(row, 1)));
    sample.time = Val(CellOf(row, 2));
    sample.conc = Val(CellOf(row, 3));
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
