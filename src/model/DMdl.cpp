#include "model/DMdl.h"

namespace DMdl {
FixedArray<schedule, 0, 256> Sch;
FixedArray<Measure, 0, 256> MsrData;
FixedArray<Parameter, 0, 63> Prm;
FixedArray<Parameter2, 0, 63> Prm2;
FixedArray<std::string, 0, 10> RootStr;

int CScanSpeed = 0;
int ScanMaxValue = 0;
int SimEndPnt = 0;
int SimEndDIVPnt = 0;
bool IntAutoSet = false;
std::string DefaultSchDataFolder;
std::string DefaultParamFile;

std::string releaseNo;
std::string VerStage;
std::string BuildNo;
std::string MacWinOS;
}  // namespace DMdl
