// The clearance estimators: every worked example of the tabs, compared as the tabs show them (their patterns, with
// three significant digits kept), and the inputs whose results are not estimates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Format.h"
#include "model/ClearanceEstimators.h"

namespace {
using namespace ClearanceEstimators;

// One worked example as a tab shows it. The label is printed when the case fails, and the pattern
// and expected string go to FormatKeepingDigits together.
struct Case {
  std::string example;
  // Deferred, so each estimate is computed inside the comparison loop and a wrong result is
  // reported with its own label.
  std::function<double()> eval;
  const char* pattern;
  // Compared as text. With pattern "#.000", 0.08333 is expected as "0.0833" rather than "0.083",
  // and 0.000333 as "0.000333", so small values keep three significant digits past the pattern's
  // decimals.
  std::string shown;
};

CreatinineInput Adult(double age, bool female) { return {.weightKg = 60, .ageYears = age, .serumCreatinine = 1.0, .female = female}; }
// A height is given because the paediatric equation uses one: the same child without heightCm
// gives no estimate in the last test.
const CreatinineInput kChild{.weightKg = 20, .ageYears = 5, .serumCreatinine = 0.4, .heightCm = 110};

// The equation is an index such as CockcroftGault, Jelliffe or Paediatric. Index 3 names none,
// which gives no estimate in the last test.
double CreatinineMLPerMin(int equation, const CreatinineInput& in) { return CreatinineClearance(equation, in); }
// Converts mL/min to L/hr and L/hr/kg by the patient's weight. For example, 83.333 mL/min × 60 /
// 1000 = 5.000 L/hr, and 5.000 / 60 kg = 0.0833 L/hr/kg.
CreatinineClearanceUnits CreatinineUnits(int equation, const CreatinineInput& in) {
  // A weight of 0 makes the per-kg value no estimate, as the last test checks with InUnits(80, 0).
  return InUnits(CreatinineClearance(equation, in), in.weightKg);
}

// Vancomycin with the tab's common example: creatinine clearance 6 L/hr (100 mL/min), 60 kg.
ClearanceAndVolume Vcm1(int equation) { return VancomycinOneCompartment(equation, 6, 60, 0); }
// The two-compartment equations take no age; indices 0 to 2 are used here, and −1 names none.
ClearanceAndVolume Vcm2(int equation) { return VancomycinTwoCompartment(equation, 6, 60); }
// Index 4 is the children's equation at 20 kg, with only the age varied. Ages 30 and −1 give no
// estimate, as the last test checks.
ClearanceAndVolume Child(double age) { return VancomycinOneCompartment(4, 6, 20, age); }

// The expected strings are the tabs' own worked figures. A failure means either the arithmetic or
// the display rule changed.
TEST(ClearanceEstimatorsTest, WorkedExamplesShowAsTheTabsShowThem) {
  const std::vector<Case> cases = {
      // CLcr tab: mL/min "###.000", L/hr "##.000", L/hr/kg "#.000".
      {"Cockcroft-Gault male 40 y 60 kg Scr 1.0, mL/min", [] { return CreatinineMLPerMin(CockcroftGault, Adult(40, false)); }, "###.000", "83.333"},
      {"Cockcroft-Gault male, L/hr", [] { return CreatinineUnits(CockcroftGault, Adult(40, false)).lPerHr; }, "##.000", "5.000"},
      {"Cockcroft-Gault male, L/hr/kg", [] { return CreatinineUnits(CockcroftGault, Adult(40, false)).lPerHrPerKg; }, "#.000", "0.0833"},
      {"Cockcroft-Gault female (factor 0.8)", [] { return CreatinineMLPerMin(CockcroftGault, Adult(40, true)); }, "###.000", "66.667"},
      // Not rounded to three decimals before it is shown: that left a small clearance one digit, or none.
      {"Cockcroft-Gault male 80 y 50 kg Scr 150, L/hr/kg",
       [] { return CreatinineUnits(CockcroftGault, {.weightKg = 50, .ageYears = 80, .serumCreatinine = 150}).lPerHrPerKg; },
       "#.000", "0.000333"},
      {"Jelliffe male 40 y 60 kg Scr 1.0", [] { return CreatinineMLPerMin(Jelliffe, Adult(40, false)); }, "###.000", "70.286"},
      {"Jelliffe female", [] { return CreatinineMLPerMin(Jelliffe, Adult(40, true)); }, "###.000", "63.257"},
      {"children 20 kg 110 cm Scr 0.4, BSA", [] { return BodySurfaceArea(20, 110); }, "#.000", "0.775"},
      {"children, mL/min", [] { return CreatinineMLPerMin(Paediatric, kChild); }, "###.000", "59.135"},
      {"children, L/hr", [] { return CreatinineUnits(Paediatric, kChild).lPerHr; }, "##.000", "3.548"},
      {"children, L/hr/kg", [] { return CreatinineUnits(Paediatric, kChild).lPerHrPerKg; }, "#.000", "0.177"},
      // Digoxin: 60 kg, creatinine clearance 80 mL/min.
      {"digoxin CL mL/min", [] { return Digoxin(80, 60, false).clearanceMLPerMin; }, "##.000", "128.000"},
      {"digoxin CL L/hr/kg", [] { return Digoxin(80, 60, false).clearanceLPerHrPerKg; }, "##.000", "0.128"},
      {"digoxin Vd L", [] { return Digoxin(80, 60, false).volumeL; }, "##.000", "476.000"},
      {"digoxin Vd L/kg", [] { return Digoxin(80, 60, false).volumeLPerKg; }, "##.000", "7.933"},
      {"digoxin heart failure CL mL/min", [] { return Digoxin(80, 60, true).clearanceMLPerMin; }, "##.000", "91.800"},
      {"digoxin heart failure CL L/hr/kg", [] { return Digoxin(80, 60, true).clearanceLPerHrPerKg; }, "##.000", "0.0918"},
      {"digoxin heart failure 45 kg CLcr 20.714, L/hr/kg", [] { return Digoxin(20.714, 45, true).clearanceLPerHrPerKg; }, "##.000", "0.0447"},
      {"digoxin heart failure 45 kg CLcr 20.714, L/kg", [] { return Digoxin(20.714, 45, true).volumeLPerKg; }, "##.000", "5.227"},
      {"digoxin heart failure Vd L", [] { return Digoxin(80, 60, true).volumeL; }, "##.000", "476.000"},
      // Vancomycin, one compartment, 6 L/hr and 60 kg.
      {"vancomycin 1-comp Burton CL", [] { return Vcm1(0).clearanceLPerHr; }, "##.000", "4.190"},
      {"vancomycin 1-comp Burton Vd", [] { return Vcm1(0).volumeL; }, "##.000", "28.200"},
      {"vancomycin 1-comp Burton Vd/kg", [] { return PerKg(Vcm1(0).volumeL, 60); }, "##.000", "0.470"},
      {"vancomycin 1-comp Ducharme CL", [] { return Vcm1(1).clearanceLPerHr; }, "##.000", "5.760"},
      {"vancomycin 1-comp Ducharme Vd", [] { return Vcm1(1).volumeL; }, "##.000", "41.400"},
      {"vancomycin 1-comp Matzke CL", [] { return Vcm1(2).clearanceLPerHr; }, "##.000", "4.354"},
      {"vancomycin 1-comp Matzke Vd", [] { return Vcm1(2).volumeL; }, "##.000", "52.200"},
      {"vancomycin 1-comp Uaamnuichai CL", [] { return Vcm1(3).clearanceLPerHr; }, "##.000", "2.844"},
      {"vancomycin 1-comp Uaamnuichai Vd", [] { return Vcm1(3).volumeL; }, "##.000", "28.200"},
      // The children's equation, 20 kg.
      {"vancomycin children age 1 k", [] { return VancomycinChildClearancePerKg(1); }, "##.000", "0.119"},
      {"vancomycin children age 1 CL", [] { return Child(1).clearanceLPerHr; }, "##.000", "2.380"},
      {"vancomycin children age 0.5 CL", [] { return Child(0.5).clearanceLPerHr; }, "##.000", "1.761"},
      {"vancomycin children age 11 CL", [] { return Child(11).clearanceLPerHr; }, "##.000", "1.364"},
      {"vancomycin children Vd", [] { return Child(11).volumeL; }, "##.000", "10.440"},
      {"vancomycin children Vd/kg", [] { return PerKg(Child(0.5).volumeL, 20); }, "##.000", "0.522"},
      // Vancomycin, two compartments, 6 L/hr and 60 kg.
      {"vancomycin 2-comp TDM society CL", [] { return Vcm2(0).clearanceLPerHr; }, "##.000", "4.780"},
      {"vancomycin 2-comp TDM society Vc", [] { return Vcm2(0).volumeL; }, "##.000", "17.520"},
      {"vancomycin 2-comp TDM society Vc/kg", [] { return PerKg(Vcm2(0).volumeL, 60); }, "##.000", "0.292"},
      {"vancomycin 2-comp Rodvold CL", [] { return Vcm2(1).clearanceLPerHr; }, "##.000", "4.680"},
      {"vancomycin 2-comp Rodvold Vc", [] { return Vcm2(1).volumeL; }, "##.000", "12.600"},
      {"vancomycin 2-comp Hurst CL", [] { return Vcm2(2).clearanceLPerHr; }, "##.000", "5.309"},
      {"vancomycin 2-comp Hurst Vc", [] { return Vcm2(2).volumeL; }, "##.000", "8.400"},
      // Cibenzoline and teicoplanin.
      {"cibenzoline F 0.9 CLcr 50", [] { return Cibenzoline(0.9, 50); }, "##.000", "20.718"},
      {"teicoplanin CLcr 60 50 kg", [] { return Teicoplanin(60, 50); }, "##.000", "0.512"},
      {"teicoplanin CLcr 75.16 72 kg", [] { return Teicoplanin(75.16, 72); }, "##.000", "0.681"},
      {"teicoplanin CLcr 75.16 72 kg, per kg", [] { return PerKg(Teicoplanin(75.16, 72), 72); }, "##.000", "0.00946"},
      {"teicoplanin with albumin 3", [] { return TeicoplaninWithAlbumin(60, 3, 50); }, "##.000", "0.468"},
  };
  // Comparing strings rather than doubles pins both the rounding and the digits kept, with no
  // tolerance to hide a change.
  for (const Case& c : cases) EXPECT_EQ(FormatKeepingDigits(c.eval(), c.pattern), c.shown) << c.example;
}

// With 90 kg against the 60 kg example, any weight term in this volume would change the result.
TEST(ClearanceEstimatorsTest, TheTwoCompartmentTdmSocietyVolumeIgnoresTheWeight) {
  // An exact comparison, and the same 17.52 the 60 kg case shows as "17.520".
  EXPECT_EQ(VancomycinTwoCompartment(0, 6, 90).volumeL, 17.52);
}

// The adult equations warn for ages below 18; the children's equation never warns.
TEST(ClearanceEstimatorsTest, OnlyTheAdultEquationsWarnAndOnlyBelowEighteen) {
  EXPECT_TRUE(WarnsForChildAge(CockcroftGault, 17));
  EXPECT_FALSE(WarnsForChildAge(CockcroftGault, 18));
  // 17.9 still warns, so the limit is on the age as a real number, not on whole years.
  EXPECT_TRUE(WarnsForChildAge(Jelliffe, 17.9));
  // The paediatric equation does not warn even at 5 years.
  EXPECT_FALSE(WarnsForChildAge(Paediatric, 5));
}

// What the tabs must refuse rather than show or set: nothing here is a finite positive number.
TEST(ClearanceEstimatorsTest, InputsOutsideTheEquationsGiveNoEstimate) {
  // NaN itself is listed to show that IsEstimate rejects it directly, not only results computed
  // from bad input.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Every value is computed when the array is built, before any check runs. A case that threw
  // would stop the whole test rather than fail alone.
  const struct {
    const char* example;
    double value;
  } cases[] = {
      {"children's vancomycin at 30 years", Child(30).clearanceLPerHr},
      {"children's vancomycin at 25 years", VancomycinChildClearancePerKg(25)},
      {"children's vancomycin before birth", Child(-1).clearanceLPerHr},
      {"children's creatinine clearance without a height", CreatinineClearance(Paediatric, {.weightKg = 20, .serumCreatinine = 0.4})},
      {"Cockcroft-Gault without a serum creatinine", CreatinineClearance(CockcroftGault, {.weightKg = 60, .ageYears = 40})},
      {"Cockcroft-Gault past 140 years", CreatinineClearance(CockcroftGault, {.weightKg = 60, .ageYears = 150, .serumCreatinine = 1})},
      {"children's body surface of a negative weight", BodySurfaceArea(-20, 110)},
      {"creatinine clearance per kg without a weight", InUnits(80, 0).lPerHrPerKg},
      {"per kg of a weight that is 0", PerKg(4.19, 0)},
      {"teicoplanin with an albumin of 0", TeicoplaninWithAlbumin(60, 0, 50)},
      {"an equation index that names none", VancomycinOneCompartment(5, 6, 60, 0).clearanceLPerHr},
      {"an equation index that names none, two compartments", VancomycinTwoCompartment(-1, 6, 60).volumeL},
      {"a creatinine equation index that names none", CreatinineClearance(3, Adult(40, false))},
      {"NaN", nan},
  };
  // The value is printed as well, so a case that wrongly yields a finite positive number shows
  // what it gave.
  for (const auto& c : cases) EXPECT_FALSE(IsEstimate(c.value)) << c.example << " gave " << c.value;
  // A value as small as 1e-9 still counts as an estimate, so positivity is not backed by a larger
  // lower bound.
  EXPECT_TRUE(IsEstimate(1e-9));
}

}  // namespace
