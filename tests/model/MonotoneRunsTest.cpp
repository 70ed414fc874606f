// The pieces over which a sum of exponentials rises or falls, against a dense walk of the sum.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/Equations.h"
#include "model/ExponentialChains.h"
#include "model/MonotoneRuns.h"

namespace {
namespace SC = ScheduleConcentration;

struct Stretch {
  std::array<SC::Chain, 2> chains;
  std::array<SC::ChainSums, 2> values;
  std::array<SC::ChainSums, 2> slopes;  // of no size: a running infusion's rise once it has underflowed
  int step = 1;
  long long count = 0;
  std::string description;

  // The sum at grid index n, and the size of its terms there.
  std::pair<double, double> At(long long n) const {
    const double h = double(n) * step / 10;
    double sum = 0, size = 0;
    for (std::size_t k = 0; k < chains.size(); ++k) {
      const SC::ChainSums& s = values[k];
      if (s.used == 0) continue;
      const SC::Chain::Matrix g = chains[k].Map(h, s.used);
      for (int j = 0; j < s.used; ++j)
        for (int i = 0; i <= j; ++i) {
          const double term = s.m[j][i] * g[i][j];
          sum += term;
          size += std::abs(term);
        }
    }
    return {sum, size};
  }
};

// The chains of either model, on rate constants from 1e-4 to 1e3 per hour (sometimes two equal), and sums of terms
// of either sign on them, some orders exactly 0 (β's terms where β = k21), sometimes beside a rise of no size;
// stretches long enough for every exponential to fall to 0 before their end.
Stretch RandomStretch(std::mt19937_64& random) {
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto rate = [&] { return std::exp(uniform(std::log(1e-4), std::log(1e3))); };
  Stretch s;
  const bool two = uniform(0, 1) < 0.5;
  const double first = rate(), second = uniform(0, 1) < 0.1 ? first : rate(), ka = rate();
  std::array<DMdl::RateChain, 2> rates{};
  if (two) {
    rates[0] = {2, {first, second, 0}};
    rates[1] = {3, {first, ka, second}};
  } else {
    rates[0] = {2, {first, ka, 0}};
  }
  for (std::size_t k = 0; k < 2; ++k) {
    s.chains[k].Set(rates[k]);
    s.values[k].used = rates[k].count == 0 ? 0 : int(uniform(1, rates[k].count + 1));
    for (int j = 0; j < s.values[k].used; ++j) {
      const bool none = uniform(0, 1) < 0.25;
      for (int i = 0; i <= j; ++i) s.values[k].m[j][i] = none ? 0 : uniform(-1, 1) * std::pow(10, uniform(-3, 3));
    }
    if (rates[k].count > 0 && uniform(0, 1) < 0.3) s.slopes[k].used = int(uniform(1, rates[k].count + 1));
  }
  s.step = int(uniform(1, 11));
  const double slowest = std::min({first, second, ka});
  // Up to twice the time in which the slowest term falls below the smallest number, within 200,000 points.
  s.count = std::min<long long>(200000, 64 + (long long)(uniform(0, 2) * 1500 / slowest * 10 / s.step));
  std::ostringstream d;
  d.precision(17);
  d << (two ? "two" : "one") << " compartment(s), rates " << first << ", " << second << ", ka " << ka << ", step "
    << s.step << ", points " << s.count;
  s.description = d.str();
  return s;
}

// The pieces cover the stretch in order, and each rises or falls throughout as the dense walk does, to the roundings
// of its terms. Returns whether there is more than one.
bool ExpectPiecesOfTheWalk(const Stretch& s, const std::vector<SC::Piece>& pieces, const std::string& name) {
  if (pieces.empty()) {
    ADD_FAILURE() << name << ": no pieces";
    return false;
  }
  EXPECT_EQ(pieces.front()[0], 0) << name;
  EXPECT_EQ(pieces.back()[1], s.count - 1) << name;
  for (std::size_t p = 0; p + 1 < pieces.size(); ++p) EXPECT_EQ(pieces[p][1] + 1, pieces[p + 1][0]) << name;
  for (const SC::Piece& piece : pieces) {
    if (piece[0] > piece[1]) {
      ADD_FAILURE() << name << ": the piece " << piece[0] << ".." << piece[1] << " is empty";
      continue;
    }
    const double rise = s.At(piece[1]).first - s.At(piece[0]).first;
    auto before = s.At(piece[0]);
    for (long long k = piece[0] + 1; k <= piece[1]; ++k) {
      const auto here = s.At(k);
      const double roundings = 1e-12 * (here.second + before.second) + DBL_MIN;
      if ((here.first - before.first) * (rise >= 0 ? 1 : -1) < -roundings) {
        ADD_FAILURE() << name << ": the piece " << piece[0] << ".." << piece[1] << " turns at " << k;
        break;
      }
      before = here;
    }
  }
  return pieces.size() > 1;
}

TEST(MonotoneRunsTest, EveryPieceRisesOrFallsAsTheDenseWalkDoes) {
  std::mt19937_64 random(20261215);
  int split = 0, farEndUnderflowed = 0;
  for (int n = 0; n < 300; ++n) {
    const Stretch s = RandomStretch(random);
    const std::string name = "stretch " + std::to_string(n) + ": " + s.description;
    std::vector<SC::Piece> pieces;
    ASSERT_TRUE(SC::MonotonePieces(s.chains, s.values, s.slopes, s.step, s.count, pieces)) << name;
    split += ExpectPiecesOfTheWalk(s, pieces, name);
    farEndUnderflowed += s.At(s.count - 1).second == 0;
  }
  // The draws reach what the pieces are for: stretches that turn, and far ends where every term is 0.
  EXPECT_GT(split, 50);
  EXPECT_GT(farEndUnderflowed, 30);
}

// An oral dose under two compartments with β = k21, whose β term is exactly 0, while an infusion runs on whose
// terms have all underflowed: the rates of terms that are 0 do not take part in reading the signs, so the dose's
// rise is found however long the stretch, past where its terms would fall below the smallest number if they were
// read against e^{−β·h}.
TEST(MonotoneRunsTest, TermsOfNoSizeDoNotHideATurn) {
  for (const double scale : {62.7, 83.6, 125.431, 250.862, 36.3})
    for (const long long count : {20000LL, 24900LL, 25000LL, 40000LL, 200000LL}) {
      Stretch s;
      s.chains[0].Set({2, {0.3, 0.001, 0}});
      s.chains[1].Set({3, {0.3, 3.75, 0.001}});
      s.values[1].used = 2;
      s.values[1].m[1][0] = scale;  // F·D·ka/V · P_{α,ka}(h): the β term is 0
      s.count = count;
      // The infusion's rise, e^{−α·t} after 200,000 h: 0 in each order of its chain.
      s.slopes[0].used = 2;
      std::vector<SC::Piece> pieces;
      const std::string name = "scale " + std::to_string(scale) + ", points " + std::to_string(count);
      ASSERT_TRUE(SC::MonotonePieces(s.chains, s.values, s.slopes, s.step, s.count, pieces)) << name;
      EXPECT_TRUE(ExpectPiecesOfTheWalk(s, pieces, name)) << name << ": the rise is a piece of its own";
    }
}
}  // namespace
