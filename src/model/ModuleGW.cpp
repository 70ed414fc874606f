#include "model/ModuleGW.h"

namespace ModuleGW {
// Every property, listed once: its definition and Reset both come from this list, so that a new property cannot
// be left out of Reset. Each starts value-initialised (zero, false, empty), as the program does.
#define MODULEGW_STATE(X) \
  X(DisplayUnit, Unit) \
  X(int, XaxisMaxsize) \
  X(double, YaxisMaxsize) \
  X(std::string, XaxisTitle) \
  X(std::string, YaxisTitle) \
  X(int, YaxisMajorCnt) \
  X(double, RngUpLvl) \
  X(double, RngLwLvl) \
  X(bool, RangeSetIs) \
  X(Color, RangeColor) \
  X(Color, PlotColor) \
  X(Color, OverWriteColor) \
  X(int, CalcStrtDoseNum) \
  X(int, CalcEndDoseNum) \
  X(int, CalcTimeStep) \
  X(bool, PointToPointIs) \
  X(bool, PlotFlag) \
  X(int, plotphai) \
  X(std::optional<int>, YaxisLogMinIndex)

#define MODULEGW_DEFINE(type, name) type name{};
MODULEGW_STATE(MODULEGW_DEFINE)

std::string YaxisTitleWithUnit() { return YaxisTitle + "(" + std::string(Unit.name) + ")"; }

void Reset() {
#define MODULEGW_RESET(type, name) name = type{};
  MODULEGW_STATE(MODULEGW_RESET)
}
}  // namespace ModuleGW
