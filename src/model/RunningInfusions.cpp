// The running infusions' chain: what is carried on it, what ends, and when its sums are taken afresh.
#include "model/RunningInfusions.h"

#include <algorithm>
#include <cmath>

namespace ScheduleConcentration {
void RunningInfusions::Set(const DMdl::RateChain& rates, bool anyRuns, int stepTenths, int steps) {
  chain_.Set(rates);
  if (anyRuns && chain_.size > 0) chain_.SetSteps(stepTenths, steps);
}

// An elimination rate of 0 divides the equation's integral of its exponential, which is then 0/0 at every time: the
// equation says so at each point.
bool RunningInfusions::Carries(const DMdl::SettledTerms& terms, double t) const {
  if (chain_.size < chain_.count || !std::isfinite(terms.scale) || !std::isfinite(t)) return false;
  for (int n = 0; n + 1 < chain_.count; ++n)
    if (!(chain_.x[std::size_t(n)] > 0)) return false;
  for (double c : terms.rise)
    if (!(std::isfinite(c) && c >= 0)) return false;
  return true;
}

void RunningInfusions::Add(int row, double start, const DMdl::SettledTerms& terms, double t) {
  chain_.Add(terms.rise, t);
  // A little before its end, so that the walk's own comparison, made there, decides.
  const double end = std::floor(10 * (start + terms.settles)) - 2;
  const Running r{row, start, terms.settles, terms.rise, end < double(LLONG_MAX / 2) ? (long long)end : LLONG_MAX / 2};
  running_.push_back(r);
  checkAt_ = std::min(checkAt_, r.checkAt);
}

const std::vector<RunningInfusions::Ended>& RunningInfusions::Ending(int tenths) {
  ended_.clear();
  std::size_t kept = 0;
  for (std::size_t k = 0; k < running_.size(); ++k) {
    Running r = running_[k];
    if (r.checkAt <= tenths) {
      // Its formula changes where its elapsed time reaches its duration.
      const double t = r.Elapsed(tenths);
      if (!(t < r.settles)) {
        ended_.push_back({r.row, t, r.rise});
        continue;
      }
      r.checkAt = (long long)tenths + 1;
    }
    running_[kept++] = r;
  }
  running_.resize(kept);
  checkAt_ = LLONG_MAX;
  for (const Running& r : running_) checkAt_ = std::min(checkAt_, r.checkAt);
  return ended_;
}

void RunningInfusions::TakeOut(int anchor) {
  if (ended_.empty()) return;
  for (const Ended& e : ended_) {
    std::array<double, 3> p{};
    for (int n = 0; n < chain_.used; ++n) p[n] = chain_.P(0, n, e.t);
    for (int j = 0; j < chain_.used; ++j)
      for (int n = 0; n <= j; ++n) {
        const double term = e.rise[j] * p[n];
        chain_.m[j][n] -= term;
        takenOut_[j][n] += std::abs(term);
      }
  }
  if (running_.empty())
    Clear();
  else if (!TakenOutWithinSums())
    Retake(anchor);
}

void RunningInfusions::Clear() {
  chain_.Clear();
  running_.clear();
  takenOut_ = {};
  checkAt_ = LLONG_MAX;
}

// Whether the roundings that taking terms out has left in the sums stay within the roundings of the terms still
// there: every sum of terms taken out, moved on as the sums are, no larger than the sum of those left. The map moves
// both alike with positive entries, so this holds until more is taken out.
bool RunningInfusions::TakenOutWithinSums() const {
  for (int j = 0; j < chain_.used; ++j)
    for (int n = 0; n <= j; ++n)
      if (!(takenOut_[j][n] <= chain_.m[j][n])) return false;
  return true;
}

// The sums taken afresh from the infusions still running, at the anchor.
void RunningInfusions::Retake(int anchor) {
  chain_.Clear();
  takenOut_ = {};
  for (const Running& r : running_) chain_.Add(r.rise, r.Elapsed(anchor));
}
}  // namespace ScheduleConcentration
