// The end of the simulation: the time up to which the last dose's interval runs.
#include "model/DMdl.h"
#include "model/Route.h"

namespace DMdl {
bool SimEnP() {
  const int n = DosageNumber;
  // The end goes into slot n + 1; a count that leaves no such slot must not reach past the array.
  if (n < 0 || !Sch.InBounds(n + 1)) return false;
  const schedule& last = Sch(n);
  if (last.Root == Code(Route::Infusion))
    Sch(n + 1).DosePnt = (last.DosePnt + last.InfSt) + double(SimEndDIVPnt);
  else
    Sch(n + 1).DosePnt = last.DosePnt + double(SimEndPnt);
  return true;
}
}  // namespace DMdl
