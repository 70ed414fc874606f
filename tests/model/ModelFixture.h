#pragma once
// A clean model for each test, and parameter sets committed the way the parameter page does it: for the tests of
// what reads or writes the model's state. The concentration chain's own tests build its input (InputBuilder.h).
#include <gtest/gtest.h>

#include "InputBuilder.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"

// The committed set counts as committed for the data shown, as after a commit of the parameter page.
inline void MarkCommitted() { DMdl::PKSetFlag = true; }

// Oral doses of 100 mg every 12 h with a 24 h tail, under a one-compartment set whose peak lies between doses.
inline void ThreeOralDosesEvery12Hours() {
  DMdl::Committed.one.Kab = 1.0;
  DMdl::Committed.one.Kel = 0.1;
  DMdl::Committed.one.BioA = 0.8;
  DMdl::Committed.one.Vd = 20;
  DMdl::SimEndPnt = 24;
  for (int k = 1; k <= 3; ++k) DMdl::Sch(k) = schedule{1, 12.0 * (k - 1), 12, 100, 0, 0, ""};
  DMdl::DosageNumber = 3;
  DMdl::SimEnP();
  MarkCommitted();
}

inline void Commit(const OneCompartmentSet& p) {
  DMdl::Committed.one.Kab = p.Kab;
  DMdl::Committed.one.Kel = p.Kel;
  DMdl::Committed.one.BioA = p.BioA;
  DMdl::Committed.one.Vd = p.Vd;
  MarkCommitted();
}

inline void Commit(const TwoCompartmentSet& p) {
  DMdl::Committed.two.k10 = p.k10;
  DMdl::Committed.two.k12 = p.k12;
  DMdl::Committed.two.k21 = p.k21;
  DMdl::Committed.two.Kab2 = p.Kab2;
  DMdl::Committed.two.BioA2 = p.BioA2;
  DMdl::Committed.two.Vd2 = p.Vd2;
  const DMdl::TwoCompartmentParameters two = ParametersOf(p);
  DMdl::Committed.two.alp = two.alp;
  DMdl::Committed.two.bt = two.bt;
  MarkCommitted();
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
