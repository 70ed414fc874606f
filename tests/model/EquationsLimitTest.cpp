// The equations at and near equal rate constants, against the textbook forms evaluated in 113-bit arithmetic,
// and away from them against the textbook forms in double.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/Equations.h"

namespace {
using EquationsLimitTest = testing::Test;

// Both worked examples, the one-compartment model chosen.
DMdl::ModelParameters Examples() { return InputBuilder().parameters; }

// The textbook forms in double, grouped as they were first written: away from equal constants the
// equations must agree with them to rounding.
struct TextbookDouble {
  DMdl::OneCompartmentParameters one;
  DMdl::TwoCompartmentParameters two;

  static double e(double x) { return std::exp(x); }
  double PO(double D, double t) const {
    const auto& [Kab, BioA, Vd, Kel] = one;
    return ((Kab * BioA) * D) / (Vd * (Kab - Kel)) * (e(-Kel * t) - e(-Kab * t));
  }
  double CI(double R, double t, double T) const {
    const auto& [Kab, BioA, Vd, Kel] = one;
    if (t < T) return (R / (Vd * Kel)) * (1 - e(-Kel * t));
    return ((R / (Vd * Kel)) * (1 - e(-Kel * T))) * e(-Kel * (t - T));
  }
  double IV2(double D, double t) const {
    const auto& [Kab2, BioA2, Vd2, k21, alp, bt] = two;
    return (D * (k21 - alp)) / (Vd2 * (bt - alp)) * e(-alp * t) + (D * (k21 - bt)) / (Vd2 * (alp - bt)) * e(-bt * t);
  }
  double PO2(double D, double t) const {
    const auto& [Kab2, BioA2, Vd2, k21, alp, bt] = two;
    const double d = (BioA2 * D) * Kab2;
    const double p = -((d * (Kab2 - k21)) / ((Vd2 * (alp - Kab2)) * (bt - Kab2)));
    const double q = (d * (k21 - alp)) / ((Vd2 * (Kab2 - alp)) * (bt - alp));
    const double s = (d * (k21 - bt)) / ((Vd2 * (Kab2 - bt)) * (alp - bt));
    return (p * e(-Kab2 * t) + q * e(-alp * t)) + s * e(-bt * t);
  }
  double CI2(double R, double t, double T) const {
    const auto& [Kab2, BioA2, Vd2, k21, alp, bt] = two;
    if (t < T)
      return ((R * (k21 - alp)) / ((Vd2 * alp) * (alp - bt))) * (e(-alp * t) - 1) +
             ((R * (bt - k21)) / ((Vd2 * bt) * (alp - bt))) * (e(-bt * t) - 1);
    return (((R * (k21 - alp)) * (e(-alp * T) - 1)) / ((Vd2 * alp) * (alp - bt))) * e(-alp * (t - T)) +
           (((R * (bt - k21)) * (e(-bt * T) - 1)) / ((Vd2 * bt) * (alp - bt))) * e(-bt * (t - T));
  }
};

TEST_F(EquationsLimitTest, AwayFromEqualConstantsTheTextbookFormsAgree) {
  const std::vector<std::pair<OneCompartmentSet, TwoCompartmentSet>> sets = {
      {kExampleOne, kExampleTwo},
      {{2.5, 0.35, 1.0, 45}, {0.9, 0.15, 0.6, 0.4, 0.6, 8}},
      {{0.05, 0.25, 0.5, 3.5}, {0.12, 1.1, 0.35, 3.0, 1.0, 60}},
      {{0.8, 0.693 / 6, 0.9, 140}, {0.05, 0.3, 0.08, 0.9, 0.75, 12}},
  };
  for (const auto& [oneSet, twoSet] : sets) {
    const TextbookDouble textbook{ParametersOf(oneSet), ParametersOf(twoSet)};
    const auto& [one, two] = textbook;
    for (double t : {0.5, 1.0, 2.0, 3.7, 12.0, 48.0, 200.0}) {
      using namespace DMdl;
      const std::string at = "Kab " + std::to_string(oneSet.Kab) + ", t " + std::to_string(t);
      EXPECT_NEAR(CpCalcPO(one, 100, t), textbook.PO(100, t), 1e-12 * textbook.PO(100, t)) << at;
      EXPECT_NEAR(CpCalcIV2(two, 100, t), textbook.IV2(100, t), 1e-12 * textbook.IV2(100, t)) << at;
      EXPECT_NEAR(CpCalcPO2(two, 100, t), textbook.PO2(100, t), 1e-12 * textbook.PO2(100, t)) << at;
      for (double T : {0.5, 2.0, 30.0}) {
        EXPECT_NEAR(CpCalcCI(one, 50, t, T), textbook.CI(50, t, T), 1e-12 * textbook.CI(50, t, T))
            << at << ", T " << T;
        EXPECT_NEAR(CpCalcCI2(two, 50, t, T), textbook.CI2(50, t, T), 1e-12 * textbook.CI2(50, t, T))
            << at << ", T " << T;
      }
    }
  }
}

#ifdef __SIZEOF_FLOAT128__
using Quad = __float128;

// ln 2 to 113 bits, from ln 2 = Σ 1 / (k · 2^k).
Quad Ln2() {
  Quad sum = 0, power = 1;
  for (int k = 1; k < 130; ++k) {
    power /= 2;
    sum += power / k;
  }
  return sum;
}

// e^x in 113-bit arithmetic: x = n · ln 2 + r with |r| ≤ ln 2 / 2, the Taylor series of e^r, then n exact
// doublings or halvings (squaring instead would multiply the rounding error).
Quad ExpQ(Quad x) {
  static const Quad ln2 = Ln2();
  const long n = std::lround(double(x / ln2));
  const Quad r = x - Quad(n) * ln2;
  Quad term = 1, sum = 1;
  for (int k = 1; k < 40; ++k) {
    term = term * r / k;
    sum += term;
  }
  for (long i = 0; i < n; ++i) sum *= 2;
  for (long i = 0; i > n; --i) sum /= 2;
  return sum;
}

// The model's parameters, read once into 113-bit numbers; a rate may then be moved by less than a double can.
struct QuadModel {
  explicit QuadModel(const DMdl::ModelParameters& p)
      : Kab(p.one.Kab), Kel(p.one.Kel), BioA(p.one.BioA), Vd(p.one.Vd), Kab2(p.two.Kab2), BioA2(p.two.BioA2),
        k21(p.two.k21), alp(p.two.alp), bt(p.two.bt), Vd2(p.two.Vd2) {}

  Quad Kab, Kel, BioA, Vd;
  Quad Kab2, BioA2, k21, alp, bt, Vd2;

  // The textbook forms: exact arithmetic would give these; 113 bits keep far more digits than the
  // cancellation near equal constants takes away.
  Quad PO(Quad D, Quad t) const {
    return ((Kab * BioA) * D) / (Vd * (Kab - Kel)) * (ExpQ(-Kel * t) - ExpQ(-Kab * t));
  }
  Quad IV2(Quad D, Quad t) const {
    return (D * (k21 - alp)) / (Vd2 * (bt - alp)) * ExpQ(-alp * t) +
           (D * (k21 - bt)) / (Vd2 * (alp - bt)) * ExpQ(-bt * t);
  }
  Quad PO2(Quad D, Quad t) const {
    const Quad d = (BioA2 * D) * Kab2;
    const Quad p = -((d * (Kab2 - k21)) / ((Vd2 * (alp - Kab2)) * (bt - Kab2)));
    const Quad q = (d * (k21 - alp)) / ((Vd2 * (Kab2 - alp)) * (bt - alp));
    const Quad s = (d * (k21 - bt)) / ((Vd2 * (Kab2 - bt)) * (alp - bt));
    return (p * ExpQ(-Kab2 * t) + q * ExpQ(-alp * t)) + s * ExpQ(-bt * t);
  }
  Quad CI2(Quad R, Quad t, Quad T) const {
    if (t < T)
      return ((R * (k21 - alp)) / ((Vd2 * alp) * (alp - bt))) * (ExpQ(-alp * t) - 1) +
             ((R * (bt - k21)) / ((Vd2 * bt) * (alp - bt))) * (ExpQ(-bt * t) - 1);
    return (((R * (k21 - alp)) * (ExpQ(-alp * T) - 1)) / ((Vd2 * alp) * (alp - bt))) * ExpQ(-alp * (t - T)) +
           (((R * (bt - k21)) * (ExpQ(-bt * T) - 1)) / ((Vd2 * bt) * (alp - bt))) * ExpQ(-bt * (t - T));
  }
};

// Which constants are brought together, and how the 113-bit reference is told apart at exact equality:
// there the textbook form divides by zero, so the reference moves one constant by 1e-18 of itself, below a
// double's resolution and far above the 113-bit rounding.
struct Pairing {
  std::string what;
  std::function<void(DMdl::ModelParameters&, double relative)> bring;  // sets the double constants `relative` apart
  std::function<void(QuadModel&)> split;       // separates equal constants in the reference
};

const Quad kSplit = Quad(1) / Quad(1e18);

std::vector<Pairing> Pairings() {
  return {
      {"ka = kel", [](DMdl::ModelParameters& p, double r) { p.one.Kab = p.one.Kel * (1 + r); },
       [](QuadModel& q) { q.Kab *= 1 + kSplit; }},
      {"ka2 = alpha", [](DMdl::ModelParameters& p, double r) { p.two.Kab2 = p.two.alp * (1 + r); },
       [](QuadModel& q) { q.Kab2 *= 1 + kSplit; }},
      {"ka2 = beta", [](DMdl::ModelParameters& p, double r) { p.two.Kab2 = p.two.bt * (1 - r); },
       [](QuadModel& q) { q.Kab2 *= 1 - kSplit; }},
      {"alpha = beta", [](DMdl::ModelParameters& p, double r) { p.two.bt = p.two.alp * (1 - r); },
       [](QuadModel& q) { q.bt *= 1 - kSplit; }},
  };
}

TEST_F(EquationsLimitTest, EqualAndNearlyEqualConstantsMatchAHighPrecisionReference) {
  for (const Pairing& pairing : Pairings()) {
    for (double relative : {0.0, 1e-3, 1e-5, 1e-7, 1e-9, 1e-11, 1e-12}) {
      DMdl::ModelParameters p = Examples();
      pairing.bring(p, relative);
      QuadModel q(p);
      if (relative == 0) pairing.split(q);
      for (double t : {0.1, 1.0, 2.5, 10.0, 36.0}) {
        const std::string at = pairing.what + ", apart " + std::to_string(relative) + ", t " + std::to_string(t);
        auto expect = [&](const std::string& name, double value, Quad reference) {
          const double ref = double(reference);
          ASSERT_TRUE(std::isfinite(value)) << name << " " << at;
          EXPECT_NEAR(value, ref, 1e-13 * std::abs(ref)) << name << " " << at;
        };
        expect("CpCalcPO", DMdl::CpCalcPO(p.one, 100, t), q.PO(100, t));
        expect("CpCalcIV2", DMdl::CpCalcIV2(p.two, 100, t), q.IV2(100, t));
        expect("CpCalcPO2", DMdl::CpCalcPO2(p.two, 100, t), q.PO2(100, t));
        for (double T : {0.5, 2.0, 30.0})
          expect("CpCalcCI2 T " + std::to_string(T), DMdl::CpCalcCI2(p.two, 50, t, T), q.CI2(50, t, T));
      }
    }
  }
}

// All three constants of the oral two-compartment form together: each pair is then near equality, and the
// reference, split by 1e-11 and 2e-11, holds about ten digits.
TEST_F(EquationsLimitTest, AbsorptionAlphaAndBetaAllEqual) {
  DMdl::ModelParameters p = Examples();
  p.two = ParametersOf(TwoCompartmentSet{0.25, 0, 0.25, 0.25, 0.9, 15});  // k12 = 0 and k10 = k21 give α = β
  ASSERT_EQ(p.two.alp, p.two.bt);
  // The second k21 makes no model of its own, and its curve goes below zero.
  for (double k21 : {0.25, 0.1}) {
    p.two.k21 = k21;
    QuadModel q(p);
    q.Kab2 *= 1 + Quad(1e-11);
    q.bt *= 1 - Quad(2e-11);
    for (double t : {0.1, 1.0, 5.0, 24.0}) {
      const double ref = double(q.PO2(100, t));
      EXPECT_NEAR(DMdl::CpCalcPO2(p.two, 100, t), ref, 1e-9 * std::abs(ref)) << "k21 " << k21 << ", t " << t;
    }
  }
}
#endif

// Two closed limits: ka = kel gives F·D·k/V · t·e^{−k·t}; α = β gives D/V · e^{−α·t} · (1 + (k21 − α)·t).
TEST_F(EquationsLimitTest, ClosedLimitsAtEquality) {
  DMdl::ModelParameters p = Examples();
  p.one.Kab = p.one.Kel = 0.3;
  p.two.alp = p.two.bt = 0.45;
  for (double t : {0.0, 0.1, 1.0, 8.0, 72.0}) {
    const double k = 0.3, a = 0.45;
    const double po = p.one.BioA * 100 * k / p.one.Vd * t * std::exp(-k * t);
    const double iv2 = 100 / p.two.Vd2 * std::exp(-a * t) * (1 + (p.two.k21 - a) * t);
    EXPECT_NEAR(DMdl::CpCalcPO(p.one, 100, t), po, 1e-15 * (1 + po)) << t;
    EXPECT_NEAR(DMdl::CpCalcIV2(p.two, 100, t), iv2, 1e-15 * (1 + iv2)) << t;
  }
}
}  // namespace
