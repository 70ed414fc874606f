#pragma once
// The infusions still running in the fast curve's walk (ScheduleConcentrationFast.cpp), carried as one sum on a
// chain of their own: the elimination's rate constants and 0 (DMdl::RisingChain), until each ends. Then its terms
// are taken out of the sums and the walk places it as any row that no longer changes. Taking out is the one
// subtraction: the sums left keep the roundings of the terms taken out, so they are taken afresh from the
// infusions still running once those roundings could reach theirs.
//
// The sums are held at the walk's anchor and moved with it; what is read from them, and when they move, is the
// walk's. Inline where the walk reads them at every point.
#include <array>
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
}  // namespace ScheduleConcentration
