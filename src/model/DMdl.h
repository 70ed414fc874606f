#pragma once
// DMdl: the shared model state of the current document.
// Every window reads and writes these properties directly; a change takes effect when a reader next runs.
#include <optional>
#include <string>

#include "model/FixedArray.h"
#include "model/Limits.h"
#include "model/Records.h"
#include "base/FolderItem.h"

namespace DMdl {
// Arrays, fixed slots.
extern FixedArray<schedule, 0, kCapacity + 1> Sch;
extern FixedArray<Measure, 0, kCapacity + 1> MsrData;
extern FixedArray<Parameter, 0, 63> Prm;
extern FixedArray<Parameter2, 0, 63> Prm2;
extern FixedArray<std::string, 0, 10> RootStr;

// Document state.
extern std::optional<FolderItem> Document;  // the schedule data file; empty when the document has none
extern std::string SchFileName;
extern bool FileHasOpen;
extern bool DataHasChange;
extern bool OverWriteFlag;
extern bool GraphHasOpn;
extern bool PKSetFlag;
extern bool GraphSetFlag;
extern bool InitValSetFlag;
extern bool v2Flag;

// Counts: Sch(1..DosageNumber) and MsrData(1..MsrDataNum) hold the records, at most kCapacity each.
extern int DosageNumber;
extern int MsrDataNum;

// Model choice: 0 one-compartment, 1 two-compartment.
extern int CompMdl;

// One-compartment parameters as the page last stored them (kg, L/hr/kg, 1/hr, L/kg, 1/hr, fraction, hr, L).
extern double BWght;
extern double Clr;
extern double Kab;
extern double VolD;
extern double Kel;
extern double BioA;
extern double Thalf;
extern double Vd;

// Two-compartment parameters as the page last stored them (kg, L/hr/kg, 1/hr, L/kg, fraction, 1/hr x5, L).
extern double BWght2;
extern double Clr2;
extern double Kab2;
extern double VolD2;
extern double BioA2;
extern double k10;
extern double k12;
extern double k21;
extern double alp;
extern double bt;
extern double Vd2;

// Every value of both models' parameters and the model chosen, in the units above.
struct ParameterSet {
  int CompMdl = 0;
  double BWght = 0, Clr = 0, Kab = 0, VolD = 0, Kel = 0, BioA = 0, Thalf = 0, Vd = 0;
  double BWght2 = 0, Clr2 = 0, Kab2 = 0, VolD2 = 0, BioA2 = 0, k10 = 0, k12 = 0, k21 = 0, alp = 0, bt = 0, Vd2 = 0;
};

// The set last committed from a parameter page, as the parameter scan has stepped it since: what is drawn,
// estimated, read out and printed. The pages' recomputations and the model buttons write the values above as the
// user types; only a commit copies them here, so that no number shown mixes a typed value with a committed one.
extern ParameterSet Committed;

// The values above of one model (0 one-compartment, else two) become the committed set's, and that model the one
// drawn; the other model's committed values stay as they were.
void CommitModel(int model);

// Preferences (kept in the preferences file).
extern int CScanSpeed;
extern int ScanMaxValue;
extern int SimEndPnt;     // hours simulated after a last dose that is not an infusion
extern int SimEndDIVPnt;  // hours simulated after the end of a last infusion
extern bool IntAutoSet;
extern std::string DefaultSchDataFolder;
extern std::string DefaultParamFile;

// Version texts, set once at start-up.
extern std::string releaseNo;
extern std::string VerStage;
extern std::string BuildNo;
extern std::string MacWinOS;

// Graph settings.
extern std::string ScaleUnit;
extern int XStep;
extern bool logscaleFlag;

// Returns every property above to its value at the start of the program.
void Reset();

// The end of the simulation after the last dose `last` (Sch(0) for an empty schedule) with the preferences' spans:
// SimEndDIVPnt hours after the end of a last infusion, SimEndPnt hours after any other last dose.
double SimulationEnd(const schedule& last);

// Sets the end of the simulation in Sch(DosageNumber + 1).DosePnt. Returns false, writing nothing,
// when DosageNumber is outside 0..255, since the end would not fit in the array.
bool SimEnP();
}  // namespace DMdl
