// The running infusions' chain: what is carried on it, what ends, and when its sums are taken afresh.
#include "model/RunningInfusions.h"

#include <algorithm>
#include <cmath>

namespace ScheduleConcentration {
void RunningInfusions::Set(const DMdl::RateChain& rates, bool anyRuns, int stepTenths, int steps) {
  chain_.Set(rates);
  if (anyRuns && chain_.size > 0) chain_.SetSteps(stepTenths, steps);
}

// The sums taken afresh from the infusions still running, at the anchor.
void RunningInfusions::Retake(int anchor) {
  chain_.Clear();
  takenOut_ = {};
  for (const Running& r : running_) chain_.Add(r.rise, r.Elapsed(anchor));
}
}  // namespace ScheduleConcentration
