// The curve's grid evaluated by carrying exponential terms from point to point.
//
// A row whose formula no longer changes (at a non-negative elapsed time, and past its end for an infusion) is a
// combination Σ c_j·P_j(τ) of the divided differences P_j of x ↦ e^{−x·τ} over a chain of rate constants
// x_0..x_j (signs taken so that all are positive for τ ≥ 0). By the product rule for divided differences,
// P_n(τ + h) = Σ_{i≤n} P_i(τ)·P_{i..n}(h): moving on by h is a fixed triangular map with positive entries, the
// same for every row of the chain, so the rows are summed into one accumulator per chain and moved together.
// All entries positive means no cancellation: each move adds a few roundings relative to the terms.
//
// Everything else (rows before their own time, running infusions, routes or parameters for which the terms
// are not finite or the rate constants not non-negative) is evaluated by the equations at every point, in the
// same way as the direct sum; a point whose sum comes out non-finite, huge or vanishingly small is summed
// directly, so that non-finite values fall exactly where the direct sum has them and the subnormal tail of a
// long end span agrees to the last bit, until every row has underflowed to exactly 0.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/DividedDifferences.h"
#include "model/ScheduleConcentration.h"

namespace ScheduleConcentration {
namespace {
constexpr int kReanchor = 512;

using DMdl::Exp::Diff1;
using DMdl::Exp::Diff2;
using DMdl::Exp::Integral;

// A chain of up to three rate constants and the sums of its rows' terms at the anchor time:
// m[j][i] = Σ_rows c_j·P_i for i ≤ j.
struct Chain {
  using Matrix = std::array<std::array<double, 3>, 3>;  // [i][n] = P_{i..n}(h) for i ≤ n

  int size = 0;
  bool usable = false;  // rate constants finite and not negative: the rows can be carried
  bool empty = true;    // no row carried since the last Clear
  std::array<double, 3> x{};
  Matrix m{};
  std::vector<Matrix> table;  // table[n]: the map over n grid steps

  void Set(std::initializer_list<double> rates) {
    size = 0;
    for (double r : rates) x[size++] = r;
    usable = size > 0;
    for (int i = 0; i < size; ++i)
      if (!std::isfinite(x[i]) || x[i] < 0) usable = false;
  }
  double P(int from, int to, double t) const {
    if (from == to) return std::exp(-x[from] * t);
    if (to == from + 1) return Diff1(x[from], x[to], t);
    return Diff2(x[from], x[from + 1], x[to], t);
  }
  Matrix Map(double h) const {
    Matrix g{};
    for (int i = 0; i < size; ++i)
      for (int n = i; n < size; ++n) g[i][n] = P(i, n, h);
    return g;
  }
  // The maps over 0..steps grid steps, each taken from the exponentials directly.
  void SetSteps(int stepTenths, int steps) {
    table.resize(std::size_t(steps) + 1);
    for (int n = 0; n <= steps; ++n) table[std::size_t(n)] = Map(double(n) * stepTenths / 10);
  }
  void Clear() {
    m = {};
    empty = true;
  }
  // Adds a row's terms c_0..c_{size−1} at its elapsed time τ.
  void Add(const std::array<double, 3>& c, double tau) {
    empty = false;
    std::array<double, 3> p{};
    for (int i = 0; i < size; ++i) p[i] = P(0, i, tau);
    for (int j = 0; j < size; ++j) {
      if (c[j] == 0) continue;
      for (int i = 0; i <= j; ++i) m[j][i] += c[j] * p[i];
    }
  }
  // Moves the sums on by the map g: m[j][n] ← Σ_{i≤n} m[j][i]·g[i][n].
  void Move(const Matrix& g) {
    for (int j = 0; j < size; ++j)
      for (int n = j; n >= 0; --n) {
        double sum = 0;
        for (int i = 0; i <= n; ++i) sum += m[j][i] * g[i][n];
        m[j][n] = sum;
      }
  }
  // The rows' terms summed after the map g, and the sum of their sizes per rate-constant order.
  void Value(const Matrix& g, double& sum, double& magnitude) const {
    for (int j = 0; j < size; ++j) {
      double v = 0;
      for (int i = 0; i <= j; ++i) v += m[j][i] * g[i][j];
      sum += v;
      magnitude += std::abs(v);
    }
  }
};

// What a row is at one elapsed time: carried in a chain with its terms, evaluated directly, or nothing.
struct Terms {
  enum Kind { Nothing, Direct, Carried } kind = Direct;
  int chain = 0;
  std::array<double, 3> c{};
  double tau = 0;
};

bool Finite(const std::array<double, 3>& c) {
  return std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]);
}

// The carried sums are held at an anchor time and read at a point n grid steps later through the map over n
// steps, so no error builds up from point to point. The anchor moves on by a map taken from the exponentials
// directly: every kReanchor points, at each dose's first point (where the new row is taken from its equation at
// its own elapsed time) and where a row settles into its last formula. The rows already carried move with the
// sums, so a dose costs the same however many doses came before it. Only when the grid goes back in time (a
// negative typed interval) are the sums re-taken from every row.
class Stepper {
 public:
  explicit Stepper(int stepTenths) : step_(stepTenths) {
    if (DMdl::CompMdl == 0) {
      chains_[0].Set({DMdl::Kel, DMdl::Kab});
    } else {
      chains_[0].Set({DMdl::alp, DMdl::bt});
      chains_[1].Set({DMdl::alp, DMdl::Kab2, DMdl::bt});
    }
    for (Chain& chain : chains_)
      if (chain.usable) chain.SetSteps(step_, kReanchor);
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
    Settle(tenths);
  }

  double Value(int lastRow, int tenths) const {
    double sum = 0;
    double magnitude = 0;
    for (const Chain& chain : chains_)
      if (!chain.empty) chain.Value(chain.table[std::size_t(steps_)], sum, magnitude);
    for (int i : direct_) {
      const double v = DMdl::DoseContribution(i, Elapsed(i, tenths));
      sum += v;
      magnitude += std::abs(v);
    }
    // Non-finite or near overflow: the direct sum decides where it is non-finite. Vanishingly small: the
    // carried sums have fallen among the subnormals, where they keep no relative precision.
    if (!std::isfinite(sum) || std::abs(sum) > 1e300) return AtTenths(lastRow, tenths);
    if (magnitude < 1e-290) {
      // Past the time at which every carried row's exponentials have underflowed, each is exactly 0.
      if (direct_.empty() && tenths > zeroFrom_) return 0;
      return AtTenths(lastRow, tenths);
    }
    return sum;
  }

 private:
  static double Elapsed(int i, int tenths) { return (tenths - 10 * DMdl::Sch(i).DosePnt) / 10; }

  // Re-takes every sum for rows 1..lastRow at the grid time `tenths`.
  void Anchor(int lastRow, int tenths) {
    for (Chain& chain : chains_) chain.Clear();
    direct_.clear();
    zeroFrom_ = -HUGE_VAL;
    anchored_ = true;
    anchor_ = tenths;
    steps_ = 0;
    for (int i = 1; i <= lastRow; ++i) Take(i, Elapsed(i, tenths));
    taken_ = lastRow;
  }

  // Moves the carried sums from the anchor to the grid time `tenths`, not before it, which becomes the anchor.
  void MoveAnchor(int tenths) {
    const double since = double(tenths) - anchor_;
    const bool onGrid = since == double(steps_) * step_;
    for (Chain& chain : chains_)
      if (!chain.empty && since != 0) chain.Move(onGrid ? chain.table[std::size_t(steps_)] : chain.Map(since / 10));
    anchor_ = tenths;
    steps_ = 0;
  }

  // Carries the rows evaluated directly so far that have just settled into their last formula.
  void Settle(int tenths) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < direct_.size(); ++k) {
      const int i = direct_[k];
      const Terms terms = Classify(i, Elapsed(i, tenths));
      if (terms.kind != Terms::Carried) {
        direct_[kept++] = i;
        continue;
      }
      if (steps_ != 0) MoveAnchor(tenths);
      Carry(i, terms);
    }
    direct_.resize(kept);
  }

  void Take(int i, double t) {
    const Terms terms = Classify(i, t);
    if (terms.kind == Terms::Carried)
      Carry(i, terms);
    else if (terms.kind == Terms::Direct)
      direct_.push_back(i);
  }

  // Adds a row to its chain and moves on the time from which its every exponential underflows to 0: past
  // e^{−760}, well beyond the smallest subnormal, whatever rounding the elapsed time has.
  void Carry(int i, const Terms& terms) {
    const Chain& chain = chains_[terms.chain];
    chains_[terms.chain].Add(terms.c, terms.tau);
    double slowest = HUGE_VAL;
    for (int n = 0; n < chain.size; ++n) slowest = std::min(slowest, chain.x[n]);
    const schedule& s = DMdl::Sch(i);
    const double zero = slowest > 0 ? 10 * s.DosePnt + 10 * (s.Root == 3 ? s.InfSt : 0) + 7600 / slowest : HUGE_VAL;
    zeroFrom_ = std::max(zeroFrom_, std::isnan(zero) ? HUGE_VAL : zero);
  }

  Terms Classify(int i, double t) const {
    const schedule& s = DMdl::Sch(i);
    Terms terms;
    if (s.Root < 1 || s.Root > 4) {
      terms.kind = Terms::Nothing;
      return terms;
    }
    // Before the row's own time, and while an infusion runs, the formula may still change: direct.
    if (!(t >= 0)) return terms;
    if (s.Root == 3 && t < s.InfSt) return terms;
    terms.tau = s.Root == 3 ? t - s.InfSt : t;
    if (DMdl::CompMdl == 0) {
      using namespace DMdl;
      terms.chain = 0;
      switch (s.Root) {
        case 1: terms.c = {0, ((Kab * BioA) * s.Dose) / Vd, 0}; break;
        case 2: terms.c = {s.Dose / Vd, 0, 0}; break;
        case 3: terms.c = {(s.InfRt / Vd) * Integral(Kel, s.InfSt), 0, 0}; break;
        default: terms.c = {s.Dose, 0, 0}; break;
      }
    } else {
      using namespace DMdl;
      const double spread = k21 - bt;
      switch (s.Root) {
        case 1: {
          terms.chain = 1;
          const double a = ((BioA2 * s.Dose) * Kab2) / Vd2;
          terms.c = {0, a, a * spread};
          break;
        }
        case 3: {
          terms.chain = 0;
          const double r = s.InfRt / Vd2;
          terms.c = {r * (Integral(alp, s.InfSt) + spread * Diff2(alp, bt, 0, s.InfSt)),
                     r * (spread * Integral(bt, s.InfSt)), 0};
          break;
        }
        default: {
          terms.chain = 0;
          const double a = (s.Root == 2 ? s.Dose : s.Dose * Vd2) / Vd2;
          terms.c = {a, a * spread, 0};
          break;
        }
      }
    }
    const Chain& chain = chains_[terms.chain];
    if (!chain.usable || !Finite(terms.c) || !std::isfinite(terms.tau)) {
      terms.kind = Terms::Direct;
      return terms;
    }
    terms.kind = Terms::Carried;
    return terms;
  }

  int step_;
  std::array<Chain, 2> chains_{};
  std::vector<int> direct_;
  bool anchored_ = false;
  int anchor_ = 0;   // grid time of the anchor, tenths
  int steps_ = 0;    // grid steps since the anchor
  int taken_ = 0;    // rows 1..taken_ are carried, direct or nothing
  double zeroFrom_ = -HUGE_VAL;  // grid time in tenths
};
}  // namespace

void ForEachCurvePointFast(const CurveGrid& grid, const std::function<void(const CurvePoint&)>& point) {
  const DoseRange range = Doses(grid.firstDose, grid.lastDose);
  if (range.Empty()) return;
  const int step = std::max(grid.stepTenths, 1);
  const int origin = grid.pointToPoint ? ToInteger(10 * DMdl::Sch(range.first).DosePnt) : 0;
  Stepper stepper(step);
  for (int dose = range.first; dose <= range.last; ++dose) {
    const double next = 10 * DMdl::Sch(dose + 1).DosePnt;
    bool first = true;
    for (int T = ToInteger(10 * DMdl::Sch(dose).DosePnt); T <= next;) {
      if (!grid.pointToPoint && grid.axisEndHours < T / 10.0) return;
      if (first)
        stepper.StartDose(dose, T);
      else
        stepper.Step(T);
      first = false;
      CurvePoint p;
      p.dose = dose;
      p.tenths = T;
      p.axisHours = (double(T) - origin) / 10;
      p.conc = stepper.Value(dose, T);
      p.shown = p.conc * grid.unitFactor;
      p.plotted = grid.logMinimum > 0 && p.shown < grid.logMinimum ? grid.logMinimum : p.shown;
      point(p);
      if (T > INT_MAX - step) break;
      T += step;
    }
  }
}
}  // namespace ScheduleConcentration
