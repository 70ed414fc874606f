#pragma once
// The infusions still running in the fast curve's walk (ScheduleConcentrationFast.cpp), carried as one sum on a
// chain of their own: the elimination's rate constants and 0 (DMdl::RisingChain), until each ends. Then its terms
// are taken out of the sums and the walk places it as any row that no longer changes. Taking out is the one
// subtraction: the sums left keep the roundings of the terms taken out, so they are taken afresh from the
// infusions still running once those roundings could reach theirs.
//
// The sums are held at the walk's anchor and moved with it; what is read from them, and when they move, is the
// walk's. What the walk calls as it goes (at a dose, at an infusion's end and at every point) is inline, so that it
// is compiled into the walk; setting the chain up and taking the sums afresh are not.
#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <vector>

#include "model/Equations.h"
#include "model/ExponentialChains.h"

namespace ScheduleConcentration {
class RunningInfusions {
 public:
  // An infusion carried here: its row, the hour it began, its terms, and a grid time at or before the first at
  // which it has ended.
  struct Running {
    int row;
    double start;    // the row's DosePnt
    double settles;  // its duration: its formula changes there
    std::array<double, 3> rise;
    long long checkAt;

    double Elapsed(int tenths) const { return (tenths - 10 * start) / 10; }
  };
  // One that has ended: its row and terms, and its elapsed time where it was found ended.
  struct Ended {
    int row;
    double t;
    std::array<double, 3> rise;
  };

  // The chain of `rates`, with its maps over 0..steps grid steps of `stepTenths` where `anyRuns` (some row of the
  // schedule is an infusion).
  void Set(const DMdl::RateChain& rates, bool anyRuns, int stepTenths, int steps);

  // Whether an infusion's terms can be carried here at its elapsed time t.
  bool Carries(const DMdl::SettledTerms& terms, double t) const;

  // Carries row `row`, begun at `start` hours, at its elapsed time t at the anchor.
  void Add(int row, double start, const DMdl::SettledTerms& terms, double t);

  // The infusions that have ended at the grid time `tenths`, taken off the running ones; valid until it is asked
  // again. The walk moves the sums to `tenths` before TakeOut takes their terms out.
  const std::vector<Ended>& Ending(int tenths);
  // Takes the terms of those Ending gave out of the sums, which are at the anchor `anchor`; takes the sums afresh
  // there where what was taken out could outweigh what is left.
  void TakeOut(int anchor);

  // None carried.
  void Clear();

  bool Empty() const { return running_.empty(); }
  // Whether one of them may have ended at `tenths`, so that Ending is to be asked.
  bool Due(long long tenths) const { return tenths >= checkAt_; }
  // The carried sums, at the anchor.
  const Chain& Sums() const { return chain_; }
  const std::vector<Running>& Carried() const { return running_; }
  // The sizes of the terms taken out since the sums were last taken afresh, moved on as the sums are.
  const Chain::Matrix& TakenOut() const { return takenOut_; }

  // Moves the sums, and the sizes taken out, on by the map g.
  void Move(const Chain::Matrix& g) {
    chain_.Move(g);
    Chain::MoveTerms(takenOut_, g, chain_.used);
  }

 private:
  bool TakenOutWithinSums() const;
  void Retake(int anchor);

  Chain chain_;  // the running infusions' terms, on DMdl::RisingChain
  std::vector<Running> running_;
  std::vector<Ended> ended_;      // what Ending last gave
  Chain::Matrix takenOut_{};      // the sizes of the terms taken out of it since it was last taken afresh
  long long checkAt_ = LLONG_MAX;  // the first grid time at which one of them may end
};

// An elimination rate of 0 divides the equation's integral of its exponential, which is then 0/0 at every time: the
// equation says so at each point.
inline bool RunningInfusions::Carries(const DMdl::SettledTerms& terms, double t) const {
  if (chain_.size < chain_.count || !std::isfinite(terms.scale) || !std::isfinite(t)) return false;
  for (int n = 0; n + 1 < chain_.count; ++n)
    if (!(chain_.x[std::size_t(n)] > 0)) return false;
  for (double c : terms.rise)
    if (!(std::isfinite(c) && c >= 0)) return false;
  return true;
}

inline void RunningInfusions::Add(int row, double start, const DMdl::SettledTerms& terms, double t) {
  chain_.Add(terms.rise, t);
  // A little before its end, so that the walk's own comparison, made there, decides.
  const double end = std::floor(10 * (start + terms.settles)) - 2;
  const Running r{row, start, terms.settles, terms.rise, end < double(LLONG_MAX / 2) ? (long long)end : LLONG_MAX / 2};
  running_.push_back(r);
  checkAt_ = std::min(checkAt_, r.checkAt);
}

inline const std::vector<RunningInfusions::Ended>& RunningInfusions::Ending(int tenths) {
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

inline void RunningInfusions::TakeOut(int anchor) {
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

inline void RunningInfusions::Clear() {
  chain_.Clear();
  running_.clear();
  takenOut_ = {};
  checkAt_ = LLONG_MAX;
}

// Whether the roundings that taking terms out has left in the sums stay within the roundings of the terms still
// there: every sum of terms taken out, moved on as the sums are, no larger than the sum of those left. The map moves
// both alike with positive entries, so this holds until more is taken out.
inline bool RunningInfusions::TakenOutWithinSums() const {
  for (int j = 0; j < chain_.used; ++j)
    for (int n = 0; n <= j; ++n)
      if (!(takenOut_[j][n] <= chain_.m[j][n])) return false;
  return true;
}
}  // namespace ScheduleConcentration
