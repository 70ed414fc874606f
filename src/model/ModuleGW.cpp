#include "model/ModuleGW.h"

namespace ModuleGW {
double ConvFactor = 0;
int XaxisMaxsize = 0;
double YaxisMaxsize = 0;
std::string XaxisTitle;
std::string YaxisTitle;
int YaxisMajorCnt = 0;
double RngUpLvl = 0;
double RngLwLvl = 0;
bool RangeSetIs = false;
Color RangeColor;
Color PlotColor;
Color OverWriteColor;
int CalcStrtDoseNum = 0;
int CalcEndDoseNum = 0;
int CalcTimeStep = 0;
bool PointToPointIs = false;
bool PlotFlag = false;
int plotphai = 0;

int Ht = 0;
int Wd = 0;
bool ScanToggle = false;
double ScanStep = 0;
std::shared_ptr<Picture> OffBuff;
}  // namespace ModuleGW
