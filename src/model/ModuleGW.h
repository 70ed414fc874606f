#pragma once
// ModuleGW: the committed graph settings, which every drawing, estimate and report reads.
// Concentrations here are in the display unit.
#include <optional>
#include <string>

#include "base/Color.h"

namespace ModuleGW {
// Graph settings.
extern double ConvFactor;  // mg/L to the display unit: 1 μg/mL, 1000 ng/mL, 0.027 mEq/L
extern int XaxisMaxsize;   // days
extern double YaxisMaxsize;
extern std::string XaxisTitle;
extern std::string YaxisTitle;
extern int YaxisMajorCnt;
extern double RngUpLvl;
extern double RngLwLvl;
extern bool RangeSetIs;
extern Color RangeColor;
extern Color PlotColor;
extern Color OverWriteColor;
extern int CalcStrtDoseNum;
extern int CalcEndDoseNum;
extern int CalcTimeStep;  // tenths of an hour
extern bool PointToPointIs;
extern bool PlotFlag;
extern int plotphai;  // pixels
// The row of the data window's log-axis minimum popup as last seen there, for the drawings made while no data
// window is open; none until one has been seen.
extern std::optional<int> YaxisLogMinIndex;

// Returns every property above to its value at the start of the program.
void Reset();
}  // namespace ModuleGW
