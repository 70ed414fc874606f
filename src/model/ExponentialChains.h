#pragma once
// The carried sums of the curve's fast evaluation: a chain of rate constants, the divided differences of
// x ↦ e^{−x·τ} over it, and sums of terms in that form, moved on in time by a triangular map with positive entries
// (P_n(τ + h) = Σ_{i≤n} P_i(τ)·P_{i..n}(h)). Shared by the walk that carries them and by the search for the runs
// over which their sum rises or falls.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/DividedDifferences.h"
#include "model/Equations.h"

namespace ScheduleConcentration {
// A chain of up to three rate constants and the sums of its rows' terms at the anchor time:
// m[j][i] = Σ_rows c_j·P_i for i ≤ j.
struct Chain {
  using Matrix = std::array<std::array<double, 3>, 3>;  // [i][n] = P_{i..n}(h) for i ≤ n

  int count = 0;  // the chain's rate constants
  int size = 0;   // the leading ones that are finite and not negative: the rows that can be carried
  int used = 0;  // orders 0..used−1 hold the carried rows' terms; none when 0
  std::array<double, 3> x{};
  Matrix m{};
  Matrix sup{};  // [i][n]: the largest P_{i..n}(h) over h ≥ 0 (infinite when unbounded)
  std::vector<Matrix> table;  // table[n]: the map over n grid steps

  void Set(const DMdl::RateChain& rates) {
    const int k = rates.count;
    count = k;
    for (int i = 0; i < k; ++i) x[std::size_t(i)] = rates.x[std::size_t(i)];
    size = 0;
    while (size < k && std::isfinite(x[size]) && x[size] >= 0) ++size;
    // e^{−x·h} ≤ 1; a first difference is at most 1/max(a, b), the integral of one exponential over the other;
    // a second one at most 1/(largest · middle), the largest's integral times the other two's difference.
    for (int i = 0; i < size; ++i)
      for (int n = i; n < size; ++n) {
        std::array<double, 3> nodes{x[i], x[std::min(i + 1, n)], x[n]};
        std::sort(nodes.begin(), nodes.end());
        const double divisor = n == i ? 1 : n == i + 1 ? nodes[2] : nodes[2] * nodes[1];
        sup[i][n] = divisor > 0 ? 1 / divisor : HUGE_VAL;
      }
  }
  bool NaNRate(int needs) const {
    for (int i = 0; i < needs; ++i)
      if (std::isnan(x[i])) return true;
    return false;
  }
  // With `shift`, the divided difference over the rate constants less it: the same times e^{shift·t}.
  double P(int from, int to, double t, double shift = 0) const {
    if (from == to) return std::exp(-(x[from] - shift) * t);
    if (to == from + 1) return DMdl::Exp::Diff1(x[from] - shift, x[to] - shift, t);
    return DMdl::Exp::Diff2(x[from] - shift, x[from + 1] - shift, x[to] - shift, t);
  }
  Matrix Map(double h) const { return Map(h, size); }
  // The map over the first `orders` rate constants, whatever their sign: for sums that are read, not carried.
  // With `shift`, every entry times e^{shift·h}.
  Matrix Map(double h, int orders, double shift = 0) const {
    Matrix g{};
    for (int i = 0; i < orders; ++i)
      for (int n = i; n < orders; ++n) g[i][n] = P(i, n, h, shift);
    return g;
  }
  // The maps over 0..steps grid steps, each taken from the exponentials directly.
  void SetSteps(int stepTenths, int steps) {
    table.resize(std::size_t(steps) + 1);
    for (int n = 0; n <= steps; ++n) table[std::size_t(n)] = Map(double(n) * stepTenths / 10);
  }
  void Clear() {
    m = {};
    used = 0;
  }
  // Adds a row's terms c_0..c_{size−1} at its elapsed time τ.
  void Add(const std::array<double, 3>& c, double tau) {
    int order = 0;  // one past the highest term of the row
    for (int j = 0; j < size; ++j)
      if (c[j] != 0) order = j + 1;
    // A row of no terms still counts as carried, so that its chain is read.
    used = std::max({used, order, 1});
    std::array<double, 3> p{};
    for (int i = 0; i < order; ++i) p[i] = P(0, i, tau);
    for (int j = 0; j < order; ++j) {
      if (c[j] == 0) continue;
      for (int i = 0; i <= j; ++i) m[j][i] += c[j] * p[i];
    }
  }
  // Moves the sums on by the map g: m[j][n] ← Σ_{i≤n} m[j][i]·g[i][n].
  void Move(const Matrix& g) { MoveTerms(m, g, used); }
  // The same for any terms of `orders` rows in the chain's form.
  static void MoveTerms(Matrix& terms, const Matrix& g, int orders) {
    for (int j = 0; j < orders; ++j)
      for (int n = j; n >= 0; --n) {
        double sum = 0;
        for (int i = 0; i <= n; ++i) sum += terms[j][i] * g[i][n];
        terms[j][n] = sum;
      }
  }
  // The terms m of the first `orders` rows summed after the map g. Inlined, so that a caller with a constant count
  // gets the loops unrolled.
  [[gnu::always_inline]] static double ValueOf(const Matrix& m, const Matrix& g, int orders) {
    double sum = 0;
    for (int j = 0; j < orders; ++j) {
      double v = 0;
      for (int i = 0; i <= j; ++i) v += m[j][i] * g[i][j];
      sum += v;
    }
    return sum;
  }
  // The rows' terms summed after the map g.
  double Value(const Matrix& g) const { return ValueOf(m, g, used); }
  // The sum of their sizes per rate-constant order.
  double Magnitude(const Matrix& g) const {
    double magnitude = 0;
    for (int j = 0; j < used; ++j) {
      double v = 0;
      for (int i = 0; i <= j; ++i) v += m[j][i] * g[i][j];
      magnitude += std::abs(v);
    }
    return magnitude;
  }
  // At least the size of the rows' summed terms at every time from the anchor moved on by g.
  double Bound(const Matrix& g) const {
    double bound = 0;
    for (int j = 0; j < used; ++j)
      for (int n = 0; n <= j; ++n) {
        double moved = 0;
        for (int i = 0; i <= n; ++i) moved += m[j][i] * g[i][n];
        if (moved != 0) bound += std::abs(moved) * sup[n][j];
      }
    return bound;
  }
};

// ChainSums of terms in a chain's form that are read at some time after their anchor rather than carried:
// m[j][i] for i ≤ j < used, read through the map g as Σ m[j][i]·g[i][j].
struct ChainSums {
  int used = 0;
  Chain::Matrix m{};

  // A term of no size adds nothing, even where its exponential overflows.
  double Read(const Chain::Matrix& g) const {
    double sum = 0;
    for (int j = 0; j < used; ++j)
      for (int i = 0; i <= j; ++i)
        if (m[j][i] != 0) sum += m[j][i] * g[i][j];
    return sum;
  }
  // Adds terms c_0..c_{orders−1} taken at τ on the chain's rate constants.
  void Add(const Chain& chain, const std::array<double, 3>& c, int orders, double tau) {
    std::array<double, 3> p{};
    for (int i = 0; i < orders; ++i) p[i] = chain.P(0, i, tau);
    for (int j = 0; j < orders; ++j)
      for (int i = 0; i <= j; ++i) m[j][i] += c[j] * p[i];
    used = std::max(used, orders);
  }
  void AddScaled(const ChainSums& other, double factor) {
    for (int j = 0; j < other.used; ++j)
      for (int i = 0; i <= j; ++i) m[j][i] += factor * other.m[j][i];
    used = std::max(used, other.used);
  }
  // The sums whose reading is the slope in h of these: d/dh P_{i..j}(h) = −x_j·P_{i..j}(h) + P_{i..j−1}(h).
  ChainSums Slope(const Chain& chain) const {
    ChainSums d;
    d.used = used;
    for (int j = 0; j < used; ++j)
      for (int i = 0; i <= j; ++i) d.m[j][i] = -chain.x[j] * m[j][i] + (j + 1 < used ? m[j + 1][i] : 0);
    return d;
  }
  // The sums whose reading is e^{−x_0·h}·d/dh (e^{x_0·h} · the reading of these): (x_0 − x_j)·P_{i..j} + P_{i..j−1},
  // and for i = 0, P_{1..j} by the product rule for divided differences. x_0's exponential, which the factor takes
  // away, is then in none of its terms rather than in several that cancel to their roundings, which far from the
  // anchor, where every other term has fallen below them, would give the sign.
  ChainSums Turn(const Chain& chain) const {
    ChainSums d;
    d.used = used;
    for (int j = 1; j < used; ++j)
      for (int i = 1; i <= j; ++i)
        d.m[j][i] = (chain.x[0] - chain.x[j]) * m[j][i] + (j + 1 < used ? m[j + 1][i] : 0) + (i == 1 ? m[j][0] : 0);
    return d;
  }
  bool Finite() const {
    for (int j = 0; j < used; ++j)
      for (int i = 0; i <= j; ++i)
        if (!std::isfinite(m[j][i])) return false;
    return true;
  }
};
}  // namespace ScheduleConcentration
