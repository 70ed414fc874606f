// The seven single-dose concentration equations.
//
// The textbook forms divide by differences of rate constants (ka − kel, ka − α, ka − β, α − β): they give
// NaN when two constants are equal and lose digits when they are close, since the terms then cancel.
// Here every such quotient is a divided difference of e^{−x·t} over the rate constants, computed in a
// form that has the limit at equality and full precision near it; the terms that remain are all of one
// sign for a valid parameter set (β < k21 < α), so nothing cancels. Away from equality the results agree
// with the textbook forms to rounding.
//
// A rate constant that itself divides (kel, α or β of an infusion) still gives the IEEE result at 0, as do a
// zero volume and the all-zero parameters before the first commit: callers must not draw those.
#include <algorithm>
#include <cmath>

#include "model/DividedDifferences.h"
#include "model/Equations.h"

namespace DMdl {
namespace {
double e(double x) { return std::exp(x); }
}  // namespace

namespace Exp {

// (e^{−a·t} − e^{−b·t}) / (b − a): the first divided difference of x ↦ −e^{−x·t}. Symmetric in a and b;
// t·e^{−a·t} when they are equal. The smaller constant is factored out so that, for t ≥ 0, nothing
// overflows and expm1 keeps the digits that the difference of two exponentials would lose.
double Diff1(double a, double b, double t) {
  const double lo = std::min(a, b);
  const double d = std::abs(b - a);
  if (d == 0) return t * e(-lo * t);
  return e(-lo * t) * (-std::expm1(-d * t) / d);
}

// (1 − e^{−x·T}) / x: the integral of e^{−x·s} over s from 0 to T. Zero x stays 0/0, as in the
// textbook form: an infusion needs a positive elimination.
double Integral(double x, double T) { return -std::expm1(-x * T) / x; }

// The second divided difference of x ↦ e^{−x·t} over the nodes a, b, c, in any order and with any of
// them equal. Close nodes (spread × |t| < 1) use the Taylor series about their midpoint,
//   e^{−m·t} · Σ_k (−t)^{k+2} / (k+2)! · h_k(a − m, b − m, c − m),
// with h_k the complete homogeneous symmetric polynomials; the terms fall faster than 0.5^k / k!, so
// twenty of them are exact to rounding. Spread nodes use the recurrence over the outer pair, whose two
// first differences then differ enough not to cancel.
double Diff2(double a, double b, double c, double t) {
  if (std::isnan(a) || std::isnan(b) || std::isnan(c)) return std::nan("");
  double x[3] = {a, b, c};
  std::sort(x, x + 3);
  const double spread = (x[2] - x[0]) * std::abs(t);
  if (spread < 1) {
    const double m = x[0] + (x[2] - x[0]) / 2;
    const double u = -t;
    const double y0 = (x[0] - m) * u, y1 = (x[1] - m) * u, y2 = (x[2] - m) * u;
    // h_k of (y0), of (y0, y1) and of (y0, y1, y2), raised one degree per term.
    double h0 = 1, h01 = 1, h012 = 1;
    double sum = 0;
    double factorial = 2;  // (k + 2)!
    for (int k = 0; k < 20; ++k) {
      if (k > 0) {
        h0 *= y0;
        h01 = y1 * h01 + h0;
        h012 = y2 * h012 + h01;
        factorial *= k + 2;
      }
      sum += h012 / factorial;
    }
    return e(-m * t) * (t * t) * sum;
  }
  return (Diff1(x[0], x[1], t) - Diff1(x[1], x[2], t)) / (x[2] - x[0]);
}
}  // namespace Exp

using Exp::Diff1;
using Exp::Diff2;
using Exp::Integral;

// F·D·ka/V · (e^{−kel·t} − e^{−ka·t}) / (ka − kel).
double CpCalcPO(const OneCompartmentParameters& p, double D, double t) {
  return (((p.Kab * p.BioA) * D) / p.Vd) * Diff1(p.Kel, p.Kab, t);
}

double CpCalcIV(const OneCompartmentParameters& p, double D, double t) { return (D / p.Vd) * e(-p.Kel * t); }

// R/V · (1 − e^{−kel·d}) / kel · e^{−kel·(t − d)}, d the part of the infusion given by t.
double CpCalcCI(const OneCompartmentParameters& p, double R, double t, double T) {
  const double given = t < T ? t : T;
  return (R / p.Vd) * Integral(p.Kel, given) * e(-p.Kel * (t - given));
}

double CpCalcInitVal(const OneCompartmentParameters& p, double C0, double t) { return C0 * e(-p.Kel * t); }

// D/V · [(k21 − α)·e^{−α·t} − (k21 − β)·e^{−β·t}] / (β − α)
//   = D/V · [e^{−α·t} + (k21 − β) · (e^{−β·t} − e^{−α·t}) / (α − β)].
double CpCalcIV2(const TwoCompartmentParameters& p, double D, double t) {
  return (D / p.Vd2) * (e(-p.alp * t) + (p.k21 - p.bt) * Diff1(p.bt, p.alp, t));
}

// F·D·ka/V times the second divided difference of x ↦ (k21 − x)·e^{−x·t} over ka, α, β, which by the
// product rule for divided differences (taken from β) is (k21 − β)·E[ka, α, β] + (e^{−α·t} − e^{−ka·t}) / (ka − α).
double CpCalcPO2(const TwoCompartmentParameters& p, double D, double t) {
  const double d = (p.BioA2 * D) * p.Kab2;
  return (d / p.Vd2) * ((p.k21 - p.bt) * Diff2(p.Kab2, p.alp, p.bt, t) + Diff1(p.alp, p.Kab2, t));
}

// The bolus response integrated over the part d of the infusion given by t, then carried τ = t − d on:
// R/V · [K(α) + (k21 − β)·(−K[α, β])], with K(x) = e^{−x·τ}·(1 − e^{−x·d})/x and its divided difference
// −K[α, β] = e^{−α·τ}·E_d[α, β, 0] + (e^{−β·τ} − e^{−α·τ})/(α − β) · (1 − e^{−β·d})/β, all terms positive.
double CpCalcCI2(const TwoCompartmentParameters& p, double R, double t, double T) {
  const double given = t < T ? t : T;
  const double after = t - given;
  const double atAlpha = e(-p.alp * after) * Integral(p.alp, given);
  const double spread =
      e(-p.alp * after) * Diff2(p.alp, p.bt, 0, given) + Diff1(p.bt, p.alp, after) * Integral(p.bt, given);
  return (R / p.Vd2) * (atAlpha + (p.k21 - p.bt) * spread);
}
}  // namespace DMdl
