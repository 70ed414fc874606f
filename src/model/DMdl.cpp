#include "model/DMdl.h"

namespace DMdl {
FixedArray<schedule, 0, 256> Sch;
FixedArray<Measure, 0, 256> MsrData;
FixedArray<Parameter, 0, 63> Prm;
FixedArray<Parameter2, 0, 63> Prm2;
FixedArray<std::string, 0, 10> RootStr;

std::optional<FolderItem> Document;
std::string SchFileName;
bool FileHasOpen = false;
bool DataHasChange = false;
bool OverWriteFlag = false;
bool GraphHasOpn = false;
bool PKSetFlag = false;
bool GraphSetFlag = false;
bool InitValSetFlag = false;
bool v2Flag = false;

int DosageNumber = 0;
int MsrDataNum = 0;

int CompMdl = 0;

double BWght = 0;
double Clr = 0;
double Kab = 0;
double VolD = 0;
double Kel = 0;
double BioA = 0;
double Thalf = 0;
double Vd = 0;

double BWght2 = 0;
double Clr2 = 0;
double Kab2 = 0;
double VolD2 = 0;
double BioA2 = 0;
double k10 = 0;
double k12 = 0;
double k21 = 0;
double alp = 0;
double bt = 0;
double Vd2 = 0;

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

std::string ScaleUnit;
int XStep = 0;
bool logscaleFlag = false;
}  // namespace DMdl
