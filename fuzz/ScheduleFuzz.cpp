// The schedule data file's text, as opening a file reads it: the header line decides the layout, then the
// rows fill the model. Whatever the text, at most 255 doses and 255 samples are taken and nothing is written
// outside the model's arrays.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/TextInputStream.h"
#include "datawindow/ScheduleFile.h"
#include "model/DMdl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // What the data window sets up before any file is read.
  DMdl::RootStr(1) = "経　　口";
  DMdl::RootStr(2) = "急速静注";
  DMdl::RootStr(3) = "点滴静注";
  DMdl::RootStr(4) = "初期濃度";
  DMdl::releaseNo = "2.0";
  DMdl::SimEndPnt = 48;
  DMdl::SimEndDIVPnt = 24;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto in = TextInputStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  const std::string header = in->ReadLine();
  if (header.empty() || header.front() != 'v') return 0;
  ReadScheduleRows(*in, header.rfind("v2", 0) == 0);

  FUZZ_CHECK(DMdl::DosageNumber >= 0 && DMdl::DosageNumber <= 255);
  FUZZ_CHECK(DMdl::MsrDataNum >= 0 && DMdl::MsrDataNum <= 255);
  for (int k = 1; k <= DMdl::DosageNumber; ++k) FUZZ_CHECK(DMdl::Sch(k).Root >= 0 && DMdl::Sch(k).Root <= 4);
  return 0;
}
