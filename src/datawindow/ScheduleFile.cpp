#include "datawindow/ScheduleFile.h"

#include <string>

#include "model/DMdl.h"
#include "base/Numbers.h"
#include "ui/TextFields.h"
#include "base/TextInputStream.h"
#include "base/TextOutputStream.h"

namespace {
constexpr int kMaxRows = 255;
const char* const kMeasuredMarker = "MeasuredData";
const char* const kNoDate = "- - - - - - - ";
const char* const kNone = "---";

std::string ScheduleLine(int k) {
  const schedule& dose = DMdl::Sch(k);
  const bool infusion = dose.Root == 3;
  const std::string route = DMdl::RootStr.InBounds(dose.Root) ? DMdl::RootStr(dose.Root) : "";
  return Str(k) + "," + (dose.DateTime.empty() ? kNoDate : dose.DateTime) + "," + route + "," + Str(dose.IntTime) +
         "," + (infusion ? kNone : Str(dose.Dose)) + "," + (infusion ? Str(dose.InfRt) : kNone) + "," +
         (infusion ? Str(dose.InfSt) : kNone);
}

std::string MeasuredLine(int k) {
  const Measure& sample = DMdl::MsrData(k);
  return Str(k) + "," + Str(sample.DoseNum) + "," + Str(sample.time) + "," + Str(sample.conc);
}

int RouteCode(const std::string& text) {
  for (int code = 1; code <= 4; ++code)
    if (DMdl::RootStr(code) == text) return code;
  return 0;
}

void ReadScheduleLine(int k, const std::string& line, bool version2) {
  const int shift = version2 ? 1 : 0;
  schedule& dose = DMdl::Sch(k);
  dose = schedule{};
  if (version2) dose.DateTime = NthField(line, ",", 2);
  dose.Root = RouteCode(NthField(line, ",", 2 + shift));
  dose.IntTime = Val(NthField(line, ",", 3 + shift));
  dose.Dose = Val(NthField(line, ",", 4 + shift));
  dose.InfRt = Val(NthField(line, ",", 5 + shift));
  dose.InfSt = Val(NthField(line, ",", 6 + shift));
  dose.DosePnt = DMdl::Sch(k - 1).DosePnt + (k == 1 ? 0 : dose.IntTime);
}

void ReadMeasuredLine(int k, const std::string& line) {
  Measure& sample = DMdl::MsrData(k);
  sample = Measure{};
  sample.DoseNum = ToInteger(Val(NthField(line, ",", 2)));
  sample.time = Val(NthField(line, ",", 3));
  sample.conc = Val(NthField(line, ",", 4));
}
}  // namespace

bool WriteScheduleFile(const FolderItem& file, bool withMeasured) {
  auto out = TextOutputStream::Create(file);
  if (!out) return false;
  out->WriteLine("v" + DMdl::releaseNo);
  for (int k = 1; k <= DMdl::DosageNumber && k <= kMaxRows; ++k) out->WriteLine(ScheduleLine(k));
  if (withMeasured && DMdl::MsrDataNum != 0) {
    out->WriteLine(kMeasuredMarker);
    for (int k = 1; k <= DMdl::MsrDataNum && k <= kMaxRows; ++k) out->WriteLine(MeasuredLine(k));
  }
  return out->Close();
}

void ReadScheduleRows(TextInputStream& in, bool version2) {
  int doses = 0;
  while (!in.Eof()) {
    const std::string line = in.ReadLine();
    if (line == kMeasuredMarker) break;
    if (doses < kMaxRows) ReadScheduleLine(++doses, line, version2);
  }
  int samples = 0;
  while (!in.Eof()) {
    const std::string line = in.ReadLine();
    if (samples < kMaxRows) ReadMeasuredLine(++samples, line);
  }
  DMdl::DosageNumber = doses;
  DMdl::MsrDataNum = samples;
  DMdl::SimEnP();
}
