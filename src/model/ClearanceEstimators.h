#pragma once
// ClearanceEstimators: the population equations of the clearance-estimator tabs, as pure functions of the
// patient's numbers. Units are those the tabs show: body weight kg, age years, serum creatinine mg/dL, height cm,
// creatinine clearance mL/min or L/hr as each function says, albumin g/dL, clearance L/hr (digoxin mL/min), volume L.
//
// Nothing is checked here: a zero body weight or serum creatinine, a negative entry or an age outside an equation's
// range gives whatever the arithmetic gives (0, a negative number, an infinity or NaN). IsEstimate tells the callers
// which results may be shown and set as a parameter.
//
// Beside an equation stands the caption its tab shows for it, where it shows one.
#include <array>

namespace ClearanceEstimators {

// A result that may be shown and used as a parameter: a finite number above zero.
bool IsEstimate(double value);

// A value per kilogram of body weight.
double PerKg(double value, double weightKg);

// ---- creatinine clearance ----
// The equations of the CLcr tab, by the index of its equation menu.
enum CreatinineEquation { CockcroftGault = 0, Jelliffe = 1, Paediatric = 2 };

struct CreatinineInput {
  double weightKg = 0;
  double ageYears = 0;
  double serumCreatinine = 0;  // mg/dL
  double heightCm = 0;         // the paediatric equation only
  bool female = false;         // the adult equations only
};

// The adult equations are not for children: true when the caller should warn (age below 18, adult equation).
bool WarnsForChildAge(int equation, double ageYears);

// Body surface area in m² from weight and height.
double BodySurfaceArea(double weightKg, double heightCm);

// Creatinine clearance in mL/min by `equation`; 0 for an index that names no equation.
double CreatinineClearance(int equation, const CreatinineInput& input);

// The creatinine clearance in the tab's three units, unrounded: the per-kg value becomes a clearance parameter, and
// three decimals would leave a small one with one or two digits (0.0004 L/hr/kg as 0).
struct CreatinineClearanceUnits {
  double mLPerMin = 0;
  double lPerHr = 0;
  double lPerHrPerKg = 0;
};
CreatinineClearanceUnits InUnits(double mLPerMin, double weightKg);

// ---- digoxin ----
struct DigoxinEstimate {
  double clearanceMLPerMin = 0;
  double clearanceLPerHrPerKg = 0;
  double volumeL = 0;
  double volumeLPerKg = 0;
};
DigoxinEstimate Digoxin(double creatinineClearanceMLPerMin, double weightKg, bool heartFailure);

// ---- vancomycin ----
struct ClearanceAndVolume {
  double clearanceLPerHr = 0;
  double volumeL = 0;  // the central volume for the two-compartment equations
};
// The one-compartment equations by the index of their menu (0 Burton, 1 Ducharme, 2 Matzke, 3 Uaamnuichai,
// 4 Japanese children by age and weight); {0, 0} for an index that names none. The creatinine clearance is in L/hr.
ClearanceAndVolume VancomycinOneCompartment(int equation, double creatinineClearanceLPerHr, double weightKg,
                                            double ageYears);
// Their captions, by the same index. The blanks before "Vd" differ from caption to caption, and caption 3 has a
// full-width blank after "×".
inline constexpr std::array<const char*, 5> kVancomycinOneCompartmentCaptions = {
    "CL(L/hr) = 0.69 × CLcr(L/hr) + 0.05    Vd=0.47(L/kg)",
    "CL(mL/min) = 0.771 × Clcr(mL/min) + 18.9   Vd=0.69(L/kg)",
    "CL(mL/min) = 0.689 × Clcr(mL/min) + 3.66   Vd=0.87(L/kg)",
    "CL(mL/min/kg) = 0.0075 ×\u3000Cl(mL/min/kg) + 0.04  Vd=0.47(L/kg)",
    "CL(L/hr) = 年齢と体重にて計算   Vd=0.522(L/kg)",
};
// The children's clearance per kilogram (L/hr/kg) at an age in years; it reaches zero a little after 24 years.
double VancomycinChildClearancePerKg(double ageYears);
// The two-compartment equations (0 the Japanese TDM society's adults, 1 Rodvold, 2 Hurst); {0, 0} for an index
// that names none. The creatinine clearance is in L/hr.
ClearanceAndVolume VancomycinTwoCompartment(int equation, double creatinineClearanceLPerHr, double weightKg);

// ---- cibenzoline and teicoplanin (two-compartment model), clearance in L/hr ----
double Cibenzoline(double bioavailability, double creatinineClearanceMLPerMin);
inline constexpr const char* kCibenzolineCaption = "CL(L/hr) = F × (6.77 + 0.325 × CLcr)";
double Teicoplanin(double creatinineClearanceMLPerMin, double weightKg);
inline constexpr const char* kTeicoplaninCaption = "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重";
double TeicoplaninWithAlbumin(double creatinineClearanceMLPerMin, double albumin, double weightKg);
inline constexpr const char* kTeicoplaninWithAlbuminCaption =
    "CL(L/hr) = 0.0117 × Clcr(mL/min)/Alb値 + 0.00468 × 体重";

}  // namespace ClearanceEstimators
