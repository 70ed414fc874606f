#pragma once
// ModuleGW: the committed graph settings, which every drawing, estimate and report reads.
// Concentrations here are in the display unit.
#include <optional>
#include <string>

#include "base/Color.h"
#include "model/DisplayUnit.h"

namespace ModuleGW {
// Graph settings.
// The display unit, committed with the other settings; μg/mL until then.
extern DisplayUnit Unit;
extern int XaxisMaxsize;   // days
extern double YaxisMaxsize;
extern std::string XaxisTitle;
// The y-axis title as typed; the axis shows it with the unit (YaxisTitleWithUnit).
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

// The y-axis title as drawn: the typed title and the committed unit, "Cp(μg/mL)".
std::string YaxisTitleWithUnit();

// Returns every property above to its value at the start of the program.
void Reset();
}  // namespace ModuleGW
