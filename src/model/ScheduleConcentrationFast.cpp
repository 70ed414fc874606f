// The curve's grid evaluated by carrying exponential terms from point to point.
//
// A row whose formula no longer changes (at a non-negative elapsed time, and past its end for an infusion) is a
// combination Σ c_j·P_j(τ) of the divided differences P_j of x ↦ e^{−x·τ} over a chain of rate constants
// x_0..x_j (signs taken so that all are positive for τ ≥ 0): its settled terms, which DMdl::DoseTerms gives from
// the same description of the route and model as the equation that the direct sum evaluates. By the product rule
// for divided differences, P_n(τ + h) = Σ_{i≤n} P_i(τ)·P_{i..n}(h): moving on by h is a fixed triangular map with
// positive entries, the same for every row of the chain, so the rows are summed into one accumulator per chain and
// moved together.
// All entries positive means no cancellation: each move adds a few roundings relative to the terms.
//
// A running infusion is carried the same way on a chain of its own until it ends (RunningInfusions.h): then its
// settled terms are added to its chain.
// Rows before their own time are evaluated by the equations at every point, as the direct sum does; so are rows
// whose rate constants are finite but negative or infinite, and running infusions whose terms are not finite or
// not all of one sign. A row whose every value is
// not finite (a volume of 0, the all-zero parameters before a commit, a rate constant that is not a number)
// makes every later sum not finite without being evaluated again. The carried sums keep their absolute
// precision as they fall among the subnormal numbers; a sum whose terms have all fallen below the smallest normal
// number is 0.
//
// Since every entry of the map is positive and bounded over all h ≥ 0, the carried sums also bound every later
// value of the dose from above: where that bound shows the rest of a dose to be 0, below the peak found so far, or
// within a pixel of the axis, those points need not be evaluated one by one.
//
// Between two changes of a row's formula a long stretch is split into the runs over which the sum rises or falls
// (MonotoneRuns.h): the peak needs only their ends, a drawing only the ends of their parts in each pixel column.
#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "model/Equations.h"
#include "model/ExponentialChains.h"
#include "model/Limits.h"
#include "model/MonotoneRuns.h"
#include "model/RunningInfusions.h"
#include "model/ScheduleConcentrationFast.h"

namespace ScheduleConcentration {
namespace {
// Grid steps between two moves of the carried sums' anchor. Every walk starts by taking the maps over 0..kReanchor
// steps from the exponentials, each at about a reading's cost (curve_bench prints a walk's start), so more steps
// cost every walk more. Fewer move the anchor more often, and each move multiplies the carried terms by the same
// rounded map, whose rounding adds up rather than cancels: about a rounding (1.1e-16) of the terms a move at most,
// 0.1 to 0.4 of one as measured. At 512 and a rounding a move, a term keeps within the 1e-12 of the terms that the
// tests hold the walk to through 4.6 million points of its life (745 h over its rate constant): every rate constant
// above 2e-3/h on a tenth-hour step (ASlowTermCarriedThroughItsWholeLifeKeepsItsPrecision), and down to some
// 4e-4/h as measured. Slower ones drift past it on their longest walks (6e-12 at 1e-4/h).
constexpr int kReanchor = 512;
// Points between two looks at the bound of the rest of a dose.
constexpr int kBoundEvery = 16;
// The margin by which the bound must clear a threshold: far above the roundings of the sums.
constexpr double kBoundMargin = 1 + 1e-9;
// Points of a stretch below which walking them costs less than finding where the sum turns.
constexpr long long kRunAtLeast = 64;
// What one reading of a sum far from its anchor is reckoned to cost, in points walked and drawn: it takes the
// exponentials afresh. curve_bench prints what the two cost and their ratio ("walk costs").
constexpr double kPointsPerReading = 16;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

unsigned long long fastSums = 0;

// What a row is at one elapsed time: carried in a chain with its terms, carried with the running infusions,
// evaluated directly, not finite from now on, or nothing.
struct Terms {
  enum Kind { Nothing, Direct, Running, Carried, NonFinite } kind = Direct;
  int chain = 0;
  std::array<double, 3> c{};
  double tau = 0;
};

bool Finite(const std::array<double, 3>& c) {
  return std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]);
}

bool AnyNaN(const std::array<double, 3>& c) { return std::isnan(c[0]) || std::isnan(c[1]) || std::isnan(c[2]); }

// The carried sums are held at an anchor time and read at a point n grid steps later through the map over n
// steps, so no error builds up from point to point. The anchor moves on by a map taken from the exponentials
// directly: every kReanchor points, at each dose's first point (where the new row is taken from its equation at
// its own elapsed time) and where a row settles into its last formula. The rows already carried move with the
// sums, so a dose costs the same however many doses came before it. Only when the grid goes back in time (a
// negative typed interval) are the sums re-taken from every row.
class Stepper {
 public:
  Stepper(const DMdl::ConcentrationInput& in, int stepTenths) : in_(in), step_(stepTenths) {
    const std::array<DMdl::RateChain, 2> rates = DMdl::RateChains(in.parameters);
    for (std::size_t k = 0; k < chains_.size(); ++k) {
      chains_[k].Set(rates[k]);
      if (chains_[k].size > 0) chains_[k].SetSteps(step_, kReanchor);
    }
    // Each row's terms, taken once: they do not change with the time.
    const int rows = std::clamp(in.DosageNumber, 0, DMdl::kCapacity);
    rowTerms_.reserve(std::size_t(rows) + 1);
    rowTerms_.emplace_back();
    bool rises = false;
    for (int i = 1; i <= rows; ++i) {
      rowTerms_.push_back(DMdl::DoseTerms(in.parameters, in.Sch(i)));
      rises = rises || (rowTerms_.back() && rowTerms_.back()->rises);
    }
    running_.Set(DMdl::RisingChain(in.parameters), rises, step_, kReanchor);
  }

  // The first point of a dose: rows up to `dose` are summed from here on.
  void StartDose(int dose, int tenths) {
    if (!anchored_ || tenths < anchor_) {
      Anchor(dose, tenths);
      return;
    }
    MoveAnchor(tenths);
    Settle(tenths);
    for (int i = taken_ + 1; i <= dose; ++i) Take(i, Elapsed(i, tenths));
    taken_ = std::max(taken_, dose);
  }

  // The next point of the same dose, one step on.
  void Step(int tenths) {
    if (++steps_ == kReanchor) MoveAnchor(tenths);
    if (!direct_.empty() || running_.Due(tenths)) Settle(tenths);
  }

  // The points up to the dose's last were passed over: the next move of the anchor takes its map afresh.
  void Skipped() { steps_ = -1; }

  // How many of the next points need nothing but their values, read from the maps already taken: no row is
  // evaluated by its equation or is not finite, and the anchor does not move.
  int QuietSteps() const {
    if (!direct_.empty() || !running_.Empty() || nonFinite_ > 0 || steps_ < 0) return 0;
    return kReanchor - 1 - steps_;
  }

  // The sums of the points after the current one where QuietSteps allows them, with the chains' orders U0 and U1
  // known: Value's sums, in the same order, with the loops unrolled; the carried terms and the maps held apart from
  // the stepper, where the stores of the points cannot alias them.
  template <int U0, int U1>
  struct QuietSums {
    Chain::Matrix m0, m1;
    const Chain::Matrix *g0, *g1;  // the maps of the current point

    explicit QuietSums(const Stepper& s)
        : m0(s.chains_[0].m),
          m1(s.chains_[1].m),
          g0(U0 > 0 ? s.chains_[0].table.data() + s.steps_ : nullptr),
          g1(U1 > 0 ? s.chains_[1].table.data() + s.steps_ : nullptr) {}
    // The sum n steps on from the point it was taken at.
    double At(long long n) const {
      double sum = 0;
      if constexpr (U0 > 0) sum += Chain::ValueOf(m0, g0[n], U0);
      if constexpr (U1 > 0) sum += Chain::ValueOf(m1, g1[n], U1);
      return sum;
    }
  };
  template <int U0, int U1>
  QuietSums<U0, U1> Quiet() const {
    return QuietSums<U0, U1>(*this);
  }
  // The orders the chains hold.
  std::array<int, 2> Used() const { return {chains_[0].used, chains_[1].used}; }

  // Steps on to the next point, whose sum QuietSums gave: its value, as Value gives it. Not counted in FastSums;
  // the caller counts them.
  double QuietStep(int lastRow, int tenths, double sum) {
    ++steps_;
    // Where Value has more to decide (the sum near overflow, not finite, or below the normal numbers), it decides.
    if (std::abs(sum) >= DBL_MIN && std::abs(sum) <= 1e300) [[likely]] return sum;
    return Sum(lastRow, tenths, [this](const Chain& chain) -> const Chain::Matrix& {
      return chain.table[std::size_t(steps_)];
    });
  }

  // The walk goes on at the grid time `tenths`, past the points of a split stretch.
  void JumpTo(int tenths) {
    MoveAnchor(tenths);
    Settle(tenths);
  }

  // Splits the points from the current one, `from`, `step` apart up to `end`, into runs over which the sum of rows
  // 1..lastRow only rises or only falls (or stays level), in order, with their ends' values; and, where the sum
  // stops being finite, a run of points none of which is finite. `end` is the last point up to `last` before a
  // row's equation changes (an infusion ends), whether or not the stretch is split. Not split: a stretch of fewer
  // than kRunAtLeast points, one whose sums or rate constants are not finite, or one that is not finite at first
  // and finite at its end.
  //
  // The equations stop being finite by a 0/0 (a rate constant of 0 where it divides), at every time, or by an
  // exponential that overflows, which it then does at every later time: where neither end of the stretch is finite,
  // no point of it is, and where only the end is not, the points from the first that is not on are not.
  struct Run {
    int first, last;
    double firstConc, lastConc;
  };
  bool Split(int lastRow, int from, int last, int step, std::vector<Run>& runs, int& end) {
    end = last;
    for (int i : direct_) end = BeforeChange(i, from, end, step);
    for (const RunningInfusions::Running& r : running_.Carried())
      if (r.checkAt <= last) end = BeforeChange(r.row, from, end, step);
    long long count = ((long long)end - from) / step + 1;
    if (nonFinite_ > 0 || count < kRunAtLeast) return false;
    // A dose off the grid starts a little before its time, where its terms grow as e^{x·|τ|} and its sums cancel
    // to noise: the stretch is tried from the next point, where every row has begun.
    for (int i : direct_)
      if (Elapsed(i, from) < 0) {
        end = from;
        return false;
      }
    MoveAnchor(from);
    const auto at = [&](long long n) { return ValueAt(lastRow, int(from + n * step)); };
    runs.clear();
    const double atFrom = at(0), atEnd = at(count - 1);
    if (!std::isfinite(atEnd)) {
      if (!std::isfinite(atFrom)) {
        runs.push_back({from, end, atFrom, atEnd});
        return true;
      }
      count = LastHolding(0, count - 1, [&](long long n) { return std::isfinite(at(n)); }) + 1;
    } else if (!std::isfinite(atFrom)) {
      return false;
    }
    std::vector<Piece> pieces;
    if (!Pieces(from, step, count, pieces)) return false;
    for (const auto& piece : pieces) {
      Run run{int(from + piece[0] * step), int(from + piece[1] * step), 0, 0};
      run.firstConc = piece[0] == 0 ? atFrom : at(piece[0]);
      run.lastConc = piece[1] == piece[0] ? run.firstConc : run.last == end ? atEnd : at(piece[1]);
      if (!std::isfinite(run.firstConc) || !std::isfinite(run.lastConc)) return false;
      runs.push_back(run);
    }
    if (int(from + (count - 1) * step) < end) {
      const int first = int(from + count * step);
      runs.push_back({first, end, first == end ? atEnd : ValueAt(lastRow, first), atEnd});
    }
    return true;
  }
  // Whether a row is evaluated by its equation at each point.
  bool EvaluatesRows() const { return !direct_.empty(); }

  // The sum at the current point.
  double Value(int lastRow, int tenths) const {
    ++fastSums;
    return Sum(lastRow, tenths, [this](const Chain& chain) -> const Chain::Matrix& {
      return chain.table[std::size_t(steps_)];
    });
  }

  // The sum at a later grid time of the same dose, with no row settling in between.
  double ValueAt(int lastRow, int tenths) const {
    ++fastSums;
    const double since = (double(tenths) - anchor_) / 10;
    std::array<Chain::Matrix, 2> maps{};
    for (std::size_t k = 0; k < chains_.size(); ++k)
      if (chains_[k].used > 0) maps[k] = chains_[k].Map(since);
    const Chain& running = running_.Sums();
    const Chain::Matrix runningMap = running.used > 0 ? running.Map(since) : Chain::Matrix{};
    return Sum(lastRow, tenths, [&](const Chain& chain) -> const Chain::Matrix& {
      return &chain == &running ? runningMap : maps[std::size_t(&chain - chains_.data())];
    });
  }

  // Whether every later point of the dose is not finite, or no larger in size than `limit` (mg/L); a limit below
  // the smallest normal number counts as that number, under which a sum is 0.
  bool RestWithin(double limit) const {
    if (nonFinite_ > 0) return true;
    if (!direct_.empty() || !running_.Empty()) return false;
    // From the current point on: the sums moved to it, as Value reads them.
    double bound = 0;
    for (const Chain& chain : chains_)
      if (chain.used > 0) bound += chain.Bound(chain.table[std::size_t(steps_)]);
    return bound * kBoundMargin <= std::max(limit, DBL_MIN);
  }

 private:
  double Elapsed(int i, int tenths) const { return (tenths - 10 * in_.Sch(i).DosePnt) / 10; }

  // The last point from `from`, `step` apart and up to `last`, before row i's equation changes: an infusion that
  // runs at `from` ends. `last` when it does not change by then.
  int BeforeChange(int i, int from, int last, int step) const {
    const std::optional<DMdl::SettledTerms>& row = rowTerms_[std::size_t(i)];
    const auto before = [&](long long k) { return Elapsed(i, int(from + k * step)) < row->settles; };
    if (!row || !row->rises || !before(0)) return last;
    const long long end = ((long long)last - from) / step;
    if (before(end)) return last;
    return int(from + LastHolding(0, end, before) * step);
  }

  // The points 0..count−1 from the anchor, `from`, `step` apart, as pieces over which the sum rises or falls
  // throughout (grid indices, in order). False where the sums of the sum and of its slope are not finite, or a sign
  // read from them is not a number.
  bool Pieces(int from, int step, long long count, std::vector<Piece>& pieces) const {
    // The sum over the stretch, and its slope, as sums at `from` on each chain.
    std::array<ChainSums, 2> values, slopes;
    for (std::size_t k = 0; k < chains_.size(); ++k) {
      values[k].used = chains_[k].used;
      values[k].m = chains_[k].m;
    }
    const auto add = [&](int i) {
      const std::optional<DMdl::SettledTerms>& row = rowTerms_[std::size_t(i)];
      if (!row) return true;
      const Chain& chain = chains_[std::size_t(row->chain)];
      const double t = Elapsed(i, from);
      if (row->needs > chain.count || !std::isfinite(row->scale) || !std::isfinite(t)) return false;
      for (int n = 0; n < row->needs; ++n)
        if (!std::isfinite(chain.x[std::size_t(n)])) return false;
      if (row->rises && t < row->settles)
        slopes[std::size_t(row->chain)].Add(chain, row->slope, row->needs, t);
      else
        values[std::size_t(row->chain)].Add(chain, row->c, row->needs, t - row->settles);
      return true;
    };
    for (int i : direct_)
      if (!add(i)) return false;
    // The running infusions carried add to the slope alone.
    for (const RunningInfusions::Running& r : running_.Carried())
      if (!add(r.row)) return false;
    return MonotonePieces(chains_, values, slopes, step, count, pieces);
  }

  template <typename MapOf>
  double Sum(int lastRow, int tenths, MapOf mapOf) const {
    // The direct sum holds the same term, so it is not finite either.
    if (nonFinite_ > 0) return kNaN;
    double sum = 0;
    for (const Chain& chain : chains_)
      if (chain.used > 0) sum += chain.Value(mapOf(chain));
    const Chain& running = running_.Sums();
    if (running.used > 0) sum += running.Value(mapOf(running));
    double directMagnitude = 0;
    if (!direct_.empty() && !AddDirect(tenths, sum, directMagnitude)) return kNaN;
    // Finite terms near overflow: the direct sum decides whether their sum is finite.
    if (!std::isfinite(sum) || std::abs(sum) > 1e300) return AtTenths(in_, lastRow, tenths);
    if (std::abs(sum) < DBL_MIN) {
      // Every term has fallen below the normal numbers: what is left of them is 0.
      double magnitude = directMagnitude;
      for (const Chain& chain : chains_)
        if (chain.used > 0) magnitude += chain.Magnitude(mapOf(chain));
      if (running.used > 0) magnitude += running.Magnitude(mapOf(running));
      if (magnitude < DBL_MIN) return 0;
    }
    return sum;
  }

  // Adds the rows evaluated directly and their sizes; false when one is not finite.
  bool AddDirect(int tenths, double& sum, double& magnitude) const {
    bool finite = true;
    for (int i : direct_) {
      const double v = DMdl::DoseContribution(in_, i, Elapsed(i, tenths));
      finite = finite && std::isfinite(v);
      sum += v;
      magnitude += std::abs(v);
    }
    return finite;
  }

  // Re-takes every sum for rows 1..lastRow at the grid time `tenths`.
  void Anchor(int lastRow, int tenths) {
    for (Chain& chain : chains_) chain.Clear();
    running_.Clear();
    direct_.clear();
    nonFinite_ = 0;
    anchored_ = true;
    anchor_ = tenths;
    steps_ = 0;
    for (int i = 1; i <= lastRow; ++i) Take(i, Elapsed(i, tenths));
    taken_ = lastRow;
  }

  // Moves the carried sums from the anchor to the grid time `tenths`, not before it, which becomes the anchor.
  void MoveAnchor(int tenths) {
    const double since = double(tenths) - anchor_;
    const bool onGrid = steps_ >= 0 && since == double(steps_) * step_;
    for (Chain& chain : chains_)
      if (chain.used > 0 && since != 0) chain.Move(onGrid ? chain.table[std::size_t(steps_)] : chain.Map(since / 10));
    const Chain& running = running_.Sums();
    if (running.used > 0 && since != 0)
      running_.Move(onGrid ? running.table[std::size_t(steps_)] : running.Map(since / 10));
    anchor_ = tenths;
    steps_ = 0;
  }

  // Carries the rows evaluated directly so far, and the running infusions, that have just settled into their
  // last formula; and the rows evaluated directly that have begun running.
  void Settle(int tenths) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < direct_.size(); ++k) {
      const int i = direct_[k];
      const Terms terms = Classify(i, Elapsed(i, tenths));
      if (terms.kind == Terms::NonFinite) {
        ++nonFinite_;
      } else if (terms.kind == Terms::Carried || terms.kind == Terms::Running) {
        if (steps_ != 0) MoveAnchor(tenths);
        Place(i, terms);
      } else {
        direct_[kept++] = i;
      }
    }
    direct_.resize(kept);
    if (running_.Due(tenths)) SettleRunning(tenths);
  }

  // Places the running infusions that have ended as what their terms now are.
  void SettleRunning(int tenths) {
    const std::vector<RunningInfusions::Ended>& ended = running_.Ending(tenths);
    if (ended.empty()) return;
    if (steps_ != 0) MoveAnchor(tenths);
    running_.TakeOut(anchor_);
    for (const RunningInfusions::Ended& e : ended) Place(e.row, Classify(e.row, e.t));
  }

  // Row i from the anchor on, as Classify found it there.
  void Place(int i, const Terms& terms) {
    switch (terms.kind) {
      case Terms::Carried: chains_[terms.chain].Add(terms.c, terms.tau); break;
      case Terms::Running: running_.Add(i, in_.Sch(i).DosePnt, *rowTerms_[std::size_t(i)], terms.tau); break;
      case Terms::Direct: direct_.push_back(i); break;
      case Terms::NonFinite: ++nonFinite_; break;
      case Terms::Nothing: break;
    }
  }

  void Take(int i, double t) { Place(i, Classify(i, t)); }

  Terms Classify(int i, double t) const {
    const std::optional<DMdl::SettledTerms>& row = rowTerms_[std::size_t(i)];
    Terms terms;
    if (!row) {
      terms.kind = Terms::Nothing;
      return terms;
    }
    // Before the row's own time the formula may still change: direct. A running infusion is carried with the
    // others running where its terms are finite and of one sign, else evaluated directly.
    if (!(t >= 0)) return terms;
    if (t < row->settles) {
      if (row->rises && running_.Carries(*row, t)) {
        terms.kind = Terms::Running;
        terms.tau = t;
      }
      return terms;
    }
    terms.tau = t - row->settles;
    terms.chain = row->chain;
    terms.c = row->c;
    const double scale = row->scale;
    const int needs = row->needs;
    const Chain& chain = chains_[terms.chain];
    // The equation multiplies the same factors: a factor of no finite size, or one that is not a number, leaves
    // no later value finite.
    if (!std::isfinite(scale) || AnyNaN(terms.c) || chain.NaNRate(needs)) {
      terms.kind = Terms::NonFinite;
      return terms;
    }
    if (needs > chain.size || !Finite(terms.c) || !std::isfinite(terms.tau)) {
      terms.kind = Terms::Direct;
      return terms;
    }
    terms.kind = Terms::Carried;
    return terms;
  }

  const DMdl::ConcentrationInput& in_;
  int step_;
  std::vector<std::optional<DMdl::SettledTerms>> rowTerms_;  // [row]; none for an unknown route
  std::array<Chain, 2> chains_{};
  std::vector<int> direct_;
  RunningInfusions running_;
  int nonFinite_ = 0;  // rows taken that are not finite from their time on
  bool anchored_ = false;
  int anchor_ = 0;   // grid time of the anchor, tenths
  int steps_ = 0;    // grid steps since the anchor; −1 once points were passed over
  int taken_ = 0;    // rows 1..taken_ are carried, direct, not finite or nothing
};

enum class Next { Point, RestOfDose, Stop };

// A point given to the visitor, and what the visitor said of it.
struct Given {
  CurvePoint point;
  Next next = Next::Point;
};

// Off only for the tests that compare the quiet stretches with the walk of every point by itself.
bool quietStretches = true;

// Calls f with the chains' orders as constants: the first chain holds at most two, the second three.
template <typename F>
auto WithOrders(const std::array<int, 2>& used, const F& f) {
  using std::integral_constant;
  const auto second = [&](auto u0) {
    switch (used[1]) {
      case 0: return f(u0, integral_constant<int, 0>{});
      case 1: return f(u0, integral_constant<int, 1>{});
      case 2: return f(u0, integral_constant<int, 2>{});
      default: return f(u0, integral_constant<int, 3>{});
    }
  };
  switch (used[0]) {
    case 0: return second(integral_constant<int, 0>{});
    case 1: return second(integral_constant<int, 1>{});
    default: return second(integral_constant<int, 2>{});
  }
}

// How many points after the one at `tenths` need nothing but their values: up to where the walk has more to decide
// (the next row, the axis's end, the next stretch to try) and as far as the stepper's maps reach without a row
// evaluated by its equation or a move of the anchor.
long long QuietPoints(int tenths, int step, double next, long long axisEnd, long long tryAt, const Stepper& stepper) {
  const double nextFloor = std::floor(next);
  long long limit = std::min<long long>(nextFloor < double(INT_MAX) ? (long long)nextFloor : INT_MAX, axisEnd);
  if (tryAt != LLONG_MIN) limit = std::min(limit, tryAt - 1);
  const long long steps = limit > tenths ? (limit - tenths) / step : 0;
  return std::min<long long>(steps, stepper.QuietSteps());
}

// Gives the visitor the `count` points after `from` (QuietPoints), as the walk would one by one, until it says
// anything but Next::Point; returns the last point given, or `from` when there is none. In a loop of its own, with
// the chains' orders U0 and U1 constants so that the sums are unrolled, and on its own copies of what it reads and
// writes, which the stores of the points could otherwise alias: the walk's points cost a few nanoseconds each
// (curve_bench prints how many), and most of them are here.
template <int U0, int U1, typename Visit>
Given WalkQuietStretch(const CurveGrid& grid, int origin, int dose, int step, const Given& from, long long count,
                       Stepper& stepper, Visit& visit) {
  const auto sums = stepper.template Quiet<U0, U1>();
  Given last = from;
  int t = from.point.tenths;
  long long n = 0;
  while (n < count) {
    t += step;
    ++n;
    last.point = MakePoint(grid, origin, dose, t, stepper.QuietStep(dose, t, sums.At(n)));
    last.next = visit.TakePoint(last.point, stepper);
    if (last.next != Next::Point) break;
  }
  fastSums += (unsigned long long)n;
  return last;
}

// Gives the visitor the runs a stretch was split into (Stepper::Split); false when it says to stop.
template <typename Visit>
bool GiveRuns(const CurveGrid& grid, int origin, int dose, int step, const std::vector<Stepper::Run>& runs,
              const Stepper& stepper, Visit& visit) {
  // What a run's points are read from, behind one pointer: a std::function holds that without allocating.
  const struct {
    const CurveGrid& grid;
    int origin, dose;
    const Stepper& stepper;
  } reading{grid, origin, dose, stepper};
  for (const Stepper::Run& run : runs) {
    const CurveRun r{dose,
                     run.first,
                     run.last,
                     step,
                     origin,
                     MakePoint(grid, origin, dose, run.first, run.firstConc),
                     MakePoint(grid, origin, dose, run.last, run.lastConc),
                     [at = &reading](int tenths) {
                       return MakePoint(at->grid, at->origin, at->dose, tenths,
                                        at->stepper.ValueAt(at->dose, tenths));
                     }};
    if (visit.TakeRun(r) == Next::Stop) return false;
  }
  return true;
}

// Walks the grid's points in order. `visit.TakePoint` gets each point and says whether to go on, to pass over the
// rest of its dose (after `visit.TakeRestOfDose` has had the dose's last point's time), or to stop. A long stretch
// over which the sum rises or falls throughout comes as runs, in `visit.TakeRun`, instead of its points, when
// `visit.WantsRuns` wants the stretch from a point to the dose's last split; a stretch is tried at a dose's first
// point and where a row's equation changes, until the visitor declines one. After each point evaluated by itself,
// the quiet stretch that follows it is given by WalkQuietStretch.
template <typename Visit>
void Walk(const DMdl::ConcentrationInput& in, const CurveGrid& grid, Visit& visit) {
  const DoseRange range = Doses(in, grid.firstDose, grid.lastDose);
  if (range.Empty()) return;
  const int step = std::max(grid.stepTenths, 1);
  const int origin = OriginTenths(in, grid, range);
  Stepper stepper(in, step);
  const long long axisEnd = AxisEndTenths(grid);
  std::vector<Stepper::Run> runs;
  for (int dose = range.first; dose <= range.last; ++dose) {
    const double next = 10 * in.Sch(dose + 1).DosePnt;
    bool first = true, jumped = false;
    long long tryAt = LLONG_MIN;  // where a stretch is next tried
    for (int T = ToInteger(10 * in.Sch(dose).DosePnt); T <= next;) {
      if (T > axisEnd) return;
      if (first)
        stepper.StartDose(dose, T);
      else if (jumped)
        stepper.JumpTo(T);
      else
        stepper.Step(T);
      first = jumped = false;
      if (T >= tryAt) {
        const int last = LastOfDose(grid, T, step, next);
        int end = T;
        if (!visit.WantsRuns(T, last, step, origin, stepper.EvaluatesRows())) {
          // A shorter stretch later in the dose costs no less to split, point for point.
          tryAt = LLONG_MAX;
        } else if (stepper.Split(dose, T, last, step, runs, end)) {
          if (!GiveRuns(grid, origin, dose, step, runs, stepper, visit)) return;
          if (end > INT_MAX - step) break;
          T = end + step;
          jumped = true;
          continue;
        } else {
          tryAt = (long long)end + step;
        }
      }
      Given given{MakePoint(grid, origin, dose, T, stepper.Value(dose, T))};
      given.next = visit.TakePoint(given.point, stepper);
      if (given.next == Next::Point && quietStretches) {
        const long long quiet = QuietPoints(T, step, next, axisEnd, tryAt, stepper);
        if (quiet > 0) {
          given = WithOrders(stepper.Used(), [&](auto u0, auto u1) {
            return WalkQuietStretch<u0(), u1()>(grid, origin, dose, step, given, quiet, stepper, visit);
          });
          T = given.point.tenths;
        }
      }
      if (given.next == Next::Stop) return;
      if (given.next == Next::RestOfDose) {
        const int last = LastOfDose(grid, T, step, next);
        if (last > T) {
          visit.TakeRestOfDose(given.point, last, step, stepper, [&](int tenths, double conc) {
            return MakePoint(grid, origin, dose, tenths, conc);
          });
          stepper.Skipped();
          T = last;
        }
      }
      if (T > INT_MAX - step) break;
      T += step;
    }
  }
}

// Points on their way to the caller's function, some at a time.
class PointBuffer {
 public:
  explicit PointBuffer(PointSink sink) : sink_(sink) {}
  [[gnu::always_inline]] void Add(const CurvePoint& p) {
    points_[count_++] = p;
    if (count_ == points_.size()) Flush();
  }
  void Flush() {
    if (count_ > 0) sink_(points_.data(), count_);
    count_ = 0;
  }

 private:
  PointSink sink_;
  std::array<CurvePoint, 128> points_;
  std::size_t count_ = 0;
};

// Every point, the rest of a dose that is 0 or not finite given without evaluating it again.
struct EveryPoint {
  PointBuffer& out;
  int sinceLook = 0;

  bool WantsRuns(int, int, int, int, bool) const { return false; }
  Next TakeRun(const CurveRun&) { return Next::Point; }

  [[gnu::always_inline]] Next TakePoint(const CurvePoint& p, const Stepper& stepper) {
    out.Add(p);
    if (++sinceLook < kBoundEvery) return Next::Point;
    sinceLook = 0;
    return stepper.RestWithin(0) ? Next::RestOfDose : Next::Point;
  }
  template <typename Make>
  void TakeRestOfDose(const CurvePoint& p, int last, int step, const Stepper&, const Make& make) {
    // The rest is 0, or not finite, as this point is.
    for (int T = p.tenths + step; T <= last; T += step) {
      out.Add(make(T, p.conc));
      if (T > INT_MAX - step) break;
    }
  }
};

// The points for drawing: the rest of a dose that stays within `flat` of 0 is given by its last point only.
struct DrawnPoints {
  PointBuffer& out;
  const std::function<void(const CurveRun&)>& run;
  double flatMgPerL;
  DrawingColumns columns;
  int sinceLook = 0;

  // Finding the runs reads about four points per halving of the stretch, and drawing them reads up to a few in
  // each pixel column of the picture they cross, though mostly fewer, since a run's points that land on its end's
  // row stop there: a stretch that crosses few columns for its points is cheaper walked. A row evaluated by its
  // equation makes every point walked cost about as much as a reading: such a stretch is split.
  bool WantsRuns(int from, int last, int step, int origin, bool evaluatesRows) const {
    if (!run) return false;
    if (evaluatesRows || !(columns.hoursPerColumn > 0) || columns.count <= 0) return true;
    const double count = (double(last) - from) / step + 1;
    const auto column = [&](int tenths) {
      return std::clamp((double(tenths) - origin) / 10 / columns.hoursPerColumn, 0.0, double(columns.count));
    };
    const double crossed = column(last) - column(from) + 1;
    return count > kPointsPerReading * (4 * std::log2(count) + crossed + 8);
  }
  Next TakeRun(const CurveRun& r) {
    // The points before it first, in order.
    out.Flush();
    run(r);
    return Next::Point;
  }

  [[gnu::always_inline]] Next TakePoint(const CurvePoint& p, const Stepper& stepper) {
    out.Add(p);
    if (++sinceLook < kBoundEvery) return Next::Point;
    sinceLook = 0;
    return stepper.RestWithin(flatMgPerL) ? Next::RestOfDose : Next::Point;
  }
  template <typename Make>
  void TakeRestOfDose(const CurvePoint& p, int last, int, const Stepper& stepper, const Make& make) {
    out.Add(make(last, stepper.ValueAt(p.dose, last)));
  }
};

// The largest value; the rest of a dose is passed over once it cannot beat it.
struct LargestValue {
  double peak = 0;
  bool finite = true;
  int sinceLook = 0;

  // A run rises or falls throughout: its largest value is at one of its ends.
  bool WantsRuns(int, int, int, int, bool) const { return true; }
  Next TakeRun(const CurveRun& r) {
    for (const CurvePoint& p : {r.first, r.last}) {
      if (!std::isfinite(p.conc)) {
        finite = false;
        return Next::Stop;
      }
      if (peak < p.conc) peak = p.conc;
    }
    return Next::Point;
  }

  [[gnu::always_inline]] Next TakePoint(const CurvePoint& p, const Stepper& stepper) {
    if (!std::isfinite(p.conc)) {
      finite = false;
      return Next::Stop;
    }
    if (peak < p.conc) peak = p.conc;
    if (++sinceLook < kBoundEvery) return Next::Point;
    sinceLook = 0;
    return stepper.RestWithin(peak) ? Next::RestOfDose : Next::Point;
  }
  template <typename Make>
  void TakeRestOfDose(const CurvePoint&, int, int, const Stepper&, const Make&) {}
};
}  // namespace

void ForEachCurvePointFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid, PointSink points) {
  PointBuffer out(points);
  EveryPoint visit{out};
  Walk(in, grid, visit);
  out.Flush();
}

void ForEachDrawnPointFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid, double flat, PointSink points,
                           const std::function<void(const CurveRun&)>& run, const DrawingColumns& columns) {
  const double factor = std::abs(grid.unitFactor);
  PointBuffer out(points);
  DrawnPoints visit{out, run, flat > 0 && factor > 0 ? flat / factor : 0, columns};
  Walk(in, grid, visit);
  out.Flush();
}

unsigned long long FastSums() { return fastSums; }

void SetQuietStretchesForTests(bool on) { quietStretches = on; }

double PeakFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid) {
  LargestValue visit;
  Walk(in, grid, visit);
  return visit.finite ? visit.peak : kNaN;
}
}  // namespace ScheduleConcentration
