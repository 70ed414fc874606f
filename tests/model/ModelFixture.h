#pragma once
// A clean model for each test, and parameter sets committed the way the parameter page does it: for the tests of
// what reads or writes the model's state. The concentration chain's own tests build its input (InputBuilder.h).
#include <gtest/gtest.h>

#include "InputBuilder.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"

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

inline void Commit(const TwoCompartmentSet& p) {
  DMdl::k10 = p.k10;
  DMdl::k12 = p.k12;
  DMdl::k21 = p.k21;
  DMdl::Kab2 = p.Kab2;
  DMdl::BioA2 = p.BioA2;
  DMdl::Vd2 = p.Vd2;
  const DMdl::TwoCompartmentParameters two = ParametersOf(p);
  DMdl::alp = two.alp;
  DMdl::bt = two.bt;
  CommitBoth();
}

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
