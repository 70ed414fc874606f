#pragma once
// A clean model for each test, and parameter sets committed the way the parameter page does it.
#include <gtest/gtest.h>

#include <cmath>

#include "model/DMdl.h"
#include "support/DovixTest.h"

struct OneCompartmentSet {
  double Kab, Kel, BioA, Vd;
};

// Two-compartment micro constants; α and β follow from them.
struct TwoCompartmentSet {
  double k10, k12, k21, Kab2, BioA2, Vd2;
};

// DMdl's values of both models become the committed set's, the model chosen kept, and the set counts as committed
// for the data: what a commit of each page gives.
inline void CommitBoth() {
  const int model = DMdl::Committed.CompMdl;
  DMdl::CommitModel(0);
  DMdl::CommitModel(1);
  DMdl::Committed.CompMdl = model;
  DMdl::PKSetFlag = true;
}

// Oral doses of 100 mg every 12 h with a 24 h tail, under a one-compartment set whose peak lies between doses.
inline void ThreeOralDosesEvery12Hours() {
  DMdl::Kab = 1.0;
  DMdl::Kel = 0.1;
  DMdl::BioA = 0.8;
  DMdl::Vd = 20;
  DMdl::SimEndPnt = 24;
  for (int k = 1; k <= 3; ++k) DMdl::Sch(k) = schedule{1, 12.0 * (k - 1), 12, 100, 0, 0, ""};
  DMdl::DosageNumber = 3;
  DMdl::SimEnP();
  CommitBoth();
}

inline void Commit(const OneCompartmentSet& p) {
  DMdl::Kab = p.Kab;
  DMdl::Kel = p.Kel;
  DMdl::BioA = p.BioA;
  DMdl::Vd = p.Vd;
  CommitBoth();
}

// α and β are the roots of x² − (k10 + k12 + k21)x + k21·k10 = 0, α the larger.
inline void Commit(const TwoCompartmentSet& p) {
  DMdl::k10 = p.k10;
  DMdl::k12 = p.k12;
  DMdl::k21 = p.k21;
  DMdl::Kab2 = p.Kab2;
  DMdl::BioA2 = p.BioA2;
  DMdl::Vd2 = p.Vd2;
  const double sum = p.k10 + p.k12 + p.k21;
  const double root = std::sqrt(sum * sum - 4 * p.k21 * p.k10);
  DMdl::alp = (sum + root) / 2;
  DMdl::bt = (sum - root) / 2;
  CommitBoth();
}

// The parameters of the worked examples.
inline constexpr OneCompartmentSet kExampleOne{1.0, 0.1, 0.8, 20};
inline constexpr TwoCompartmentSet kExampleTwo{0.3, 0.5, 0.2, 1.2, 0.8, 20};

class ModelTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::SimEndPnt = 48;
    DMdl::SimEndDIVPnt = 24;
    Commit(kExampleOne);
    Commit(kExampleTwo);
  }

  // Appends a dose `interval` hours after the previous one (which may be negative, as typed) and keeps the end
  // point up to date, as the schedule page does.
  static void Add(int route, double interval, double dose, double rate = 0, double duration = 0) {
    const int k = ++DMdl::DosageNumber;
    const double previous = k == 1 ? 0 : DMdl::Sch(k - 1).DosePnt;
    DMdl::Sch(k) = schedule{route, previous + interval, interval, dose, rate, duration, ""};
    ASSERT_TRUE(DMdl::SimEnP());
  }
};
