#pragma once
// DMdl: the shared model state of the current document and the concentration equations.
#include <string>

#include "model/FixedArray.h"
#include "model/Records.h"

namespace DMdl {
// Arrays, fixed slots.
extern FixedArray<schedule, 0, 256> Sch;
extern FixedArray<Measure, 0, 256> MsrData;
extern FixedArray<Parameter, 0, 63> Prm;
extern FixedArray<Parameter2, 0, 63> Prm2;
extern FixedArray<std::string, 0, 10> RootStr;

// Preferences (kept in the preferences file).
extern int CScanSpeed;
extern int ScanMaxValue;
extern int SimEndPnt;
extern int SimEndDIVPnt;
extern bool IntAutoSet;
extern std::string DefaultSchDataFolder;
extern std::string DefaultParamFile;

// Version texts, set once at start-up.
extern std::string releaseNo;
extern std::string VerStage;
extern std::string BuildNo;
extern std::string MacWinOS;
}  // namespace DMdl
