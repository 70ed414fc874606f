// The curve's grid evaluated by carrying exponential terms from point to point.
//
// A row whose formula no longer changes (at a non-negative elapsed time, and past its end for an infusion) is a
// combination Σ c_j·P_j(τ) of the divided differences P_j of x ↦ e^{−x·τ} over a chain of rate constants
// x_0..x_j (signs taken so that all are positive for τ ≥ 0). By the product rule for divided differences,
// P_n(τ + h) = Σ_{i≤n} P_i(τ)·P_{i..n}(h): a step is a fixed triangular map with positive entries, the same
// for every row of the chain, so the rows are summed into one accumulator per chain and stepped together. All
// entries positive means no cancellation: each step adds a few roundings relative to the terms, and the sums
// are re-taken from the equations at each dose's first point and every kReanchor points.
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

// A chain of up to three rate constants and the sums of its rows' terms: m[j][i] = Σ_rows c_j·P_i for i ≤ j.
struct Chain {
  int size = 0;
  std::array<double, 3> x{};
  std::array<std::array<double, 3>, 3> g{};  // g[i][n] = P_{i..n}(step)
  std::array<std::array<double, 3>, 3> m{};

  void Set(std::initializer_list<double> rates) {
    size = 0;
    for (double r : rates) x[size++] = r;
  }
  bool Usable() const {
    for (int i = 0; i < size; ++i)
      if (!std::isfinite(x[i]) || x[i] < 0) return false;
    return true;
  }
  double P(int from, int to, double t) const {
    if (from == to) return std::exp(-x[from] * t);
    if (to == from + 1) return Diff1(x[from], x[to], t);
    return Diff2(x[from], x[from + 1], x[to], t);
  }
  void SetStep(double h) {
    for (int i = 0; i < size; ++i)
      for (int n = i; n < size; ++n) g[i][n] = P(i, n, h);
  }
  void Clear() { m = {}; }
  // Adds a row's terms c_0..c_{size−1} at its elapsed time τ.
  void Add(const std::array<double, 3>& c, double tau) {
    std::array<double, 3> p{};
    for (int i = 0; i < size; ++i) p[i] = P(0, i, tau);
    for (int j = 0; j < size; ++j) {
      if (c[j] == 0) continue;
      for (int i = 0; i <= j; ++i) m[j][i] += c[j] * p[i];
    }
  }
  void Step() {
    for (int j = 0; j < size; ++j)
      for (int n = j; n >= 0; --n) {
        double sum = 0;
        for (int i = 0; i <= n; ++i) sum += m[j][i] * g[i][n];
        m[j][n] = sum;
      }
  }
  double Value() const {
    double sum = 0;
    for (int j = 0; j < size; ++j) sum += m[j][j];
    return sum;
  }
  double Magnitude() const {
    double sum = 0;
    for (int j = 0; j < size; ++j) sum += std::abs(m[j][j]);
    return sum;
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

class Stepper {
 public:
  explicit Stepper(double stepHours) {
    if (DMdl::CompMdl == 0) {
      chains_[0].Set({DMdl::Kel, DMdl::Kab});
    } else {
      chains_[0].Set({DMdl::alp, DMdl::bt});
      chains_[1].Set({DMdl::alp, DMdl::Kab2, DMdl::bt});
    }
    for (Chain& chain : chains_)
      if (chain.size > 0 && chain.Usable()) chain.SetStep(stepHours);
  }

  // Re-takes every sum for rows 1..lastRow at the grid time `tenths`.
  void Anchor(int lastRow, int tenths) {
    for (Chain& chain : chains_) chain.Clear();
    direct_.clear();
    zeroFrom_ = -HUGE_VAL;
    for (int i = 1; i <= lastRow; ++i) Take(i, Elapsed(i, tenths));
  }

  // Moves the carried sums one step on and takes up the rows that have just settled into their last formula.
  void Step(int tenths) {
    for (Chain& chain : chains_)
      if (chain.size > 0) chain.Step();
    std::size_t kept = 0;
    for (const int i : direct_) {
      const Terms terms = Classify(i, Elapsed(i, tenths));
      if (terms.kind == Terms::Carried)
        Carry(i, terms);
      else
        direct_[kept++] = i;
    }
    direct_.resize(kept);
  }

  double Value(int lastRow, int tenths) const {
    double sum = 0;
    double magnitude = 0;
    for (const Chain& chain : chains_)
      if (chain.size > 0) {
        sum += chain.Value();
        magnitude += chain.Magnitude();
      }
    for (int i : direct_) {
      const double v = DMdl::DoseContribution(i, Elapsed(i, tenths));
      sum += v;
      magnitude += std::abs(v);
    }
    // Non-finite or near overflow: the direct sum decides where it is non-finite. Vanishingly small: the
    // carried sums have fallen among the subnormals, where a step keeps no relative precision.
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
    if (chain.size == 0 || !chain.Usable() || !Finite(terms.c) || !std::isfinite(terms.tau)) {
      terms.kind = Terms::Direct;
      return terms;
    }
    terms.kind = Terms::Carried;
    return terms;
  }

  std::array<Chain, 2> chains_{};
  std::vector<int> direct_;
  double zeroFrom_ = -HUGE_VAL;  // grid time in tenths
};
}  // namespace

void ForEachCurvePointFast(const CurveGrid& grid, const std::function<void(const CurvePoint&)>& point) {
  const DoseRange range = Doses(grid.firstDose, grid.lastDose);
  if (range.Empty()) return;
  const int step = std::max(grid.stepTenths, 1);
  const int origin = grid.pointToPoint ? ToInteger(10 * DMdl::Sch(range.first).DosePnt) : 0;
  Stepper stepper(step / 10.0);
  for (int dose = range.first; dose <= range.last; ++dose) {
    const double next = 10 * DMdl::Sch(dose + 1).DosePnt;
    int sinceAnchor = 0;
    for (int T = ToInteger(10 * DMdl::Sch(dose).DosePnt); T <= next;) {
      if (!grid.pointToPoint && grid.axisEndHours < T / 10.0) return;
      if (sinceAnchor == 0)
        stepper.Anchor(dose, T);
      else
        stepper.Step(T);
      if (++sinceAnchor == kReanchor) sinceAnchor = 0;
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
