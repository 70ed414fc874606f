// The runs over which a stretch of the curve rises or falls: the signs of its slope and of its slope's turn, read on
// the grid and bisected.
#include "model/MonotoneRuns.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ScheduleConcentration {
bool MonotonePieces(const std::array<Chain, 2>& chains, const std::array<ChainSums, 2>& values,
                    std::array<ChainSums, 2> slopes, int stepTenths, long long count, std::vector<Piece>& pieces) {
  const int step = stepTenths;
  // The slope's own slope after the factor e^{x_0·h}, which every chain shares: it changes sign at most once.
  std::array<ChainSums, 2> turns;
  std::optional<double> x0;
  for (std::size_t k = 0; k < chains.size(); ++k) {
    const Chain& chain = chains[k];
    slopes[k].AddScaled(values[k].Slope(chain), 1);
    if (slopes[k].used == 0) continue;
    if (x0 && *x0 != chain.x[0]) return false;
    x0 = chain.x[0];
    turns[k] = slopes[k].Turn(chain);
    if (!slopes[k].Finite() || !turns[k].Finite()) return false;
  }
  bool lost = false;
  // A sign is read with every exponential divided by the slowest one's, e^{−c·h}: the same sign, but the terms
  // that decide it far from the anchor do not underflow to 0 when that slowest one would. Only the terms that are
  // there count: divided by a slower exponential whose every term is 0 (β's where β = k21, a running infusion's
  // once they have underflowed), the terms that are there would fall among the subnormal numbers, whose signs are
  // noise, and the far end's sign would be read from that noise.
  const auto slowest = [&](const std::array<ChainSums, 2>& sums) {
    double c = HUGE_VAL;
    for (std::size_t k = 0; k < chains.size(); ++k)
      for (int j = 0; j < sums[k].used; ++j)
        for (int i = 0; i <= j; ++i)
          if (sums[k].m[j][i] != 0)
            for (int n = i; n <= j; ++n) c = std::min(c, chains[k].x[std::size_t(n)]);
    return std::isfinite(c) ? c : 0;
  };
  const auto sign = [&](const std::array<ChainSums, 2>& sums, long long n) {
    const double h = double(n) * step / 10;
    const double c = slowest(sums);
    double v = 0;
    for (std::size_t k = 0; k < chains.size(); ++k)
      if (sums[k].used > 0) v += sums[k].Read(chains[k].Map(h, sums[k].used, c));
    if (std::isnan(v)) lost = true;
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  // Where the sum may turn: between the points on either side of a change of the slope's sign, which happens at
  // most once on each side of a change of the turn's sign.
  const auto split = [&](const std::array<ChainSums, 2>& sums, long long a, long long b,
                         std::vector<Piece>& out) {
    const int sa = sign(sums, a);
    int sb = sign(sums, b);
    // A sign lost in the roundings at the far end (every term left there is 0): the sign is read at the last
    // point that has one, and past it the sum is level to within its roundings.
    long long signed_ = b;
    if (sb == 0 && sa != 0) {
      signed_ = LastHolding(a, b, [&](long long n) { return sign(sums, n) != 0; });
      sb = sign(sums, signed_);
    }
    if (a < b && sa * sb < 0) {
      // The last point still of the first sign.
      const long long lo = LastHolding(a, signed_, [&](long long n) { return sign(sums, n) == sa; });
      out.push_back({a, lo});
      out.push_back({lo + 1, b});
    } else {
      out.push_back({a, b});
    }
  };
  std::vector<Piece> monotoneSlope;
  split(turns, 0, count - 1, monotoneSlope);
  for (const auto& part : monotoneSlope) split(slopes, part[0], part[1], pieces);
  return !lost;
}
}  // namespace ScheduleConcentration
