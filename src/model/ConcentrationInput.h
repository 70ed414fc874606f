#pragma once
// What the concentration chain reads, as one value: the schedule's rows, the measured samples, the model chosen and
// the committed set's parameters. The chain (the equations of Equations.h, ScheduleConcentration, Estimates and the scan's
// read-out) takes this value and reads no model state, so that a drawing, its estimates and its read-outs come from
// the same numbers. CommittedInput is the one place where it is built from the model's state.
#include "model/FixedArray.h"
#include "model/Limits.h"
#include "model/Records.h"

namespace DMdl {
// The committed one-compartment parameters that the equations use: ka (1/hr), F, the total volume (L), kel (1/hr).
struct OneCompartmentParameters {
  double Kab = 0, BioA = 0, Vd = 0, Kel = 0;
};

// The committed two-compartment parameters that the equations use: ka (1/hr), F, the central volume (L), and k21,
// α and β (1/hr).
struct TwoCompartmentParameters {
  double Kab2 = 0, BioA2 = 0, Vd2 = 0, k21 = 0, alp = 0, bt = 0;
};

// The model chosen and the parameters of both models.
struct ModelParameters {
  int CompMdl = 0;  // 0 one-compartment, any other two-compartment
  OneCompartmentParameters one;
  TwoCompartmentParameters two;
};

struct ConcentrationInput {
  ModelParameters parameters;
  // The schedule's slots as DMdl::Sch holds them: the doses 1..DosageNumber and the end point after the last.
  FixedArray<schedule, 0, kCapacity + 1> Sch;
  int DosageNumber = 0;
  // The measured samples 1..MsrDataNum.
  FixedArray<Measure, 0, kCapacity + 1> MsrData;
  int MsrDataNum = 0;
};

// The end of the simulation after the last dose `last` (Sch(0) for an empty schedule): `afterInfusion` hours after
// the end of a last infusion, `afterDose` hours after any other last dose. What the end point slot holds.
double SimulationEnd(const schedule& last, int afterDose, int afterInfusion);

struct ParameterSet;

// What the equations use of a whole parameter set.
ModelParameters ParametersOf(const ParameterSet& set);

// The schedule and the measured samples as DMdl holds them now, with the model and parameters of the set last
// committed (DMdl::Committed), never the values a page stores as typed.
ConcentrationInput CommittedInput();
}  // namespace DMdl
