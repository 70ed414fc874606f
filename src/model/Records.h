#pragma once
// The plain record types of the model: one dose, one measured sample, one stored parameter set of
// each model. A new record has every number 0 and every text empty.
#include <string>

// One dose of the dosing schedule.
struct schedule {
  int Root = 0;          // route code: 1 oral, 2 IV bolus, 3 IV infusion, 4 initial concentration
  double DosePnt = 0;    // hours from the start of the schedule
  double IntTime = 0;    // hours since the previous dose
  double Dose = 0;       // mg (routes 1, 2); starting concentration in mg/L (route 4)
  double InfRt = 0;      // infusion rate, mg/hr (route 3)
  double InfSt = 0;      // infusion duration, hours (route 3)
  std::string DateTime;  // date-time text of the schedule row
};

// One measured concentration.
struct Measure {
  int DoseNum = 0;   // the dose (slot of DMdl::Sch, from 1) after which it was taken
  double time = 0;   // hours after that dose
  double conc = 0;   // measured concentration, display unit
};

// One stored one-compartment parameter set, each field as typed.
struct Parameter {
  std::string BW, BA, CL, Ka, Ke, Thlf, Vdst;
  friend bool operator==(const Parameter&, const Parameter&) = default;
};

// One stored two-compartment parameter set, each field as typed.
struct Parameter2 {
  std::string BW2, CL2, VolD2, K12, K21, K10, alpha, beta, Ka2, BA2;
  friend bool operator==(const Parameter2&, const Parameter2&) = default;
};
