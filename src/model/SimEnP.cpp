// The end of the simulation: the time up to which the last dose's interval runs.
#include "model/DMdl.h"
#include "model/Route.h"

namespace DMdl {
double SimulationEnd(const schedule& last, int afterDose, int afterInfusion) {
  if (last.Root == Code(Route::Infusion)) return (last.DosePnt + last.InfSt) + double(afterInfusion);
  return last.DosePnt + double(afterDose);
}

double SimulationEnd(const schedule& last) { return SimulationEnd(last, SimEndPnt, SimEndDIVPnt); }

bool SimEnP() {
  const int n = DosageNumber;
  // The end goes into slot n + 1; a count that leaves no such slot must not reach past the array.
  if (n < 0 || !Sch.InBounds(n + 1)) return false;
  Sch(n + 1).DosePnt = SimulationEnd(Sch(n));
  return true;
}
}  // namespace DMdl
