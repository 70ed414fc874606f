#pragma once
// Where a sum of exponentials turns, found without walking its points.
//
// Between two changes of a row's formula (a dose's start, an infusion's end) the schedule's sum is a combination of
// at most three exponentials and a constant, so it turns at most twice. Its slope is again a sum in the chains' form
// (d/dh P_{i..j} = −x_j·P_{i..j} + P_{i..j−1}, and a running infusion rises at its rate times the bolus response),
// and multiplied by e^{x_0·h} the slope has a slope of two exponentials, which changes sign at most once. Bisecting
// the signs of the two on the grid splits a long stretch into pieces over which the sum only rises or only falls.
// Where the signs are lost in the roundings the sum is level to within them.
//
// The halving is the one every search of a long stretch uses (LastHolding): where a sign changes, where an
// infusion's formula changes, where the sum stops being finite.
#include <array>
#include <vector>

#include "model/ExponentialChains.h"

namespace ScheduleConcentration {
// Grid indices first..last of a stretch, inclusive.
using Piece = std::array<long long, 2>;

// The last grid index of first..last at which `holds` is true, given that it is at `first` and is not at `last`,
// found by halving: about log2(last − first) readings. Where it changes once between them, the last index before
// the change; where more often, the last before one of the changes.
template <typename Holds>
long long LastHolding(long long first, long long last, const Holds& holds) {
  long long lo = first, hi = last;
  while (hi - lo > 1) {
    const long long mid = lo + (hi - lo) / 2;
    (holds(mid) ? lo : hi) = mid;
  }
  return lo;
}

// The points 0..count−1, `stepTenths` tenths of an hour apart from the sums' anchor, as the pieces over which the
// sum read from `values` rises or falls throughout, in order. The slope is that of `values` plus `slopes` (the rise
// of rows whose formula is not `values`' own: a running infusion). False where the sums are not finite, the chains
// in use do not share their first rate constant, or a sign read from them is not a number.
bool MonotonePieces(const std::array<Chain, 2>& chains, const std::array<ChainSums, 2>& values,
                    std::array<ChainSums, 2> slopes, int stepTenths, long long count, std::vector<Piece>& pieces);
}  // namespace ScheduleConcentration
