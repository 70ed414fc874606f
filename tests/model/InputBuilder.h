#pragma once
// A concentration input written out by a test, with no model state read or written: the schedule's rows as the
// schedule page enters them (each its interval after the row before), the measured samples, the model and its
// parameters.
//
//   const DMdl::ConcentrationInput in = InputBuilder().Model(1).Initial(0, 5).Infusion(6, 30, 8).Oral(6, 200).Build();
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/ConcentrationInput.h"
#include "model/Records.h"
#include "model/Route.h"

struct OneCompartmentSet {
  double Kab, Kel, BioA, Vd;
};

// Two-compartment micro constants; α and β follow from them.
struct TwoCompartmentSet {
  double k10, k12, k21, Kab2, BioA2, Vd2;
};

// The parameters of the worked examples.
inline constexpr OneCompartmentSet kExampleOne{1.0, 0.1, 0.8, 20};
inline constexpr TwoCompartmentSet kExampleTwo{0.3, 0.5, 0.2, 1.2, 0.8, 20};

// What the equations use of a set.
inline DMdl::OneCompartmentParameters ParametersOf(const OneCompartmentSet& s) {
  return {s.Kab, s.BioA, s.Vd, s.Kel};
}

// α and β are the roots of x² − (k10 + k12 + k21)x + k21·k10 = 0, α the larger.
inline DMdl::TwoCompartmentParameters ParametersOf(const TwoCompartmentSet& s) {
  const double sum = s.k10 + s.k12 + s.k21;
  const double root = std::sqrt(sum * sum - 4 * s.k21 * s.k10);
  return {s.Kab2, s.BioA2, s.Vd2, s.k21, (sum + root) / 2, (sum - root) / 2};
}

class InputBuilder {
 public:
  // The example sets of both models, the one-compartment model chosen; parameters may also be written here.
  DMdl::ModelParameters parameters{0, ParametersOf(kExampleOne), ParametersOf(kExampleTwo)};

  InputBuilder& Model(int compMdl) {
    parameters.CompMdl = compMdl;
    return *this;
  }
  InputBuilder& One(const OneCompartmentSet& s) {
    parameters.one = ParametersOf(s);
    return *this;
  }
  InputBuilder& Two(const TwoCompartmentSet& s) {
    parameters.two = ParametersOf(s);
    return *this;
  }

  // The hours simulated after a last dose that is not an infusion, and after the end of a last infusion (the
  // preferences' DMdl::SimEndPnt and SimEndDIVPnt); 48 and 24 unless set.
  InputBuilder& End(int afterDose) {
    afterDose_ = afterDose;
    return *this;
  }
  InputBuilder& End(int afterDose, int afterInfusion) {
    afterInfusion_ = afterInfusion;
    return End(afterDose);
  }

  // A row `interval` hours after the previous one (which may be negative, as typed), with every field given.
  InputBuilder& Row(int route, double interval, double dose, double rate = 0, double duration = 0) {
    const double previous = rows_.empty() ? 0 : rows_.back().DosePnt;
    rows_.push_back(schedule{route, previous + interval, interval, dose, rate, duration, ""});
    return *this;
  }
  InputBuilder& Oral(double interval, double mg) { return Row(DMdl::Code(DMdl::Route::Oral), interval, mg); }
  InputBuilder& Bolus(double interval, double mg) { return Row(DMdl::Code(DMdl::Route::Bolus), interval, mg); }
  InputBuilder& Infusion(double interval, double rate, double hours) {
    return Row(DMdl::Code(DMdl::Route::Infusion), interval, 0, rate, hours);
  }
  InputBuilder& Initial(double interval, double level) {
    return Row(DMdl::Code(DMdl::Route::InitialConcentration), interval, level);
  }

  // The measured samples, replacing any given before.
  InputBuilder& Measured(const std::vector<Measure>& samples) {
    samples_ = samples;
    return *this;
  }

  // The rows 1..n, the end point in row n + 1 as DMdl::SimEnP sets it, and the samples 1..m.
  DMdl::ConcentrationInput Build() const {
    DMdl::ConcentrationInput in;
    in.parameters = parameters;
    const int n = int(rows_.size());
    if (n > 255 || samples_.size() > 255) {
      ADD_FAILURE() << "more rows than the schedule holds";
      return in;
    }
    for (int k = 1; k <= n; ++k) in.Sch(k) = rows_[std::size_t(k - 1)];
    in.DosageNumber = n;
    in.Sch(n + 1).DosePnt = DMdl::SimulationEnd(in.Sch(n), afterDose_, afterInfusion_);
    for (std::size_t i = 0; i < samples_.size(); ++i) in.MsrData(int(i) + 1) = samples_[i];
    in.MsrDataNum = int(samples_.size());
    return in;
  }

 private:
  std::vector<schedule> rows_;
  std::vector<Measure> samples_;
  int afterDose_ = 48;
  int afterInfusion_ = 24;
};
