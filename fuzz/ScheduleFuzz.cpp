// The schedule data file's text, as opening a file reads it: the whole text is checked before anything is used.
// Whatever the bytes, a text that is taken has the cells of its layout in every row and at most 255 rows in
// each section, no cell longer than any of ours, every cell the model reads as a number wholly a number (a dose's
// unused cell may be "---") and none of a dose's below 0, and writing those rows again gives a text that reads
// back as the same rows. A text refused for a cell names its row.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/Numbers.h"
#include "base/TextInputStream.h"
#include "model/ListColumns.h"
#include "model/ScheduleDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto in = TextInputStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  const ScheduleDataFile::ReadResult read = ScheduleDataFile::Read(*in);
  if (read.problem != ScheduleDataFile::Problem::None) {
    FUZZ_CHECK(read.contents.schedule.empty() && read.contents.measured.empty());
    using ScheduleDataFile::Problem;
    if (read.problem == Problem::NotANumber || read.problem == Problem::NegativeAmount ||
        read.problem == Problem::RunsBack) {
      FUZZ_CHECK(read.at.row >= 1 && read.at.row <= ScheduleDataFile::kMaxRows && !read.at.field.empty());
      FUZZ_CHECK(!ScheduleDataFile::CellMessage(read).empty());
    }
    return 0;
  }
  const ScheduleDataFile::Contents& contents = read.contents;
  FUZZ_CHECK(contents.schedule.size() <= std::size_t(ScheduleDataFile::kMaxRows));
  FUZZ_CHECK(contents.measured.size() <= std::size_t(ScheduleDataFile::kMaxRows));
  for (const auto& row : contents.schedule) FUZZ_CHECK(row.size() == ScheduleDataFile::kScheduleCells);
  for (const auto& row : contents.measured) FUZZ_CHECK(row.size() == ScheduleDataFile::kMeasuredCells);
  for (const auto* rows : {&contents.schedule, &contents.measured})
    for (const auto& row : *rows)
      for (const auto& cell : row) FUZZ_CHECK(cell.size() <= ScheduleDataFile::kMaxCellBytes);

  // The list shows the numbers the model computes with.
  for (const auto& row : contents.schedule) {
    for (const int column : {DMdl::ScheduleColumn::Interval, DMdl::ScheduleColumn::Dose, DMdl::ScheduleColumn::Rate,
                             DMdl::ScheduleColumn::Duration}) {
      const std::string& cell = row[std::size_t(column)];
      const auto value = TypedNumber(cell);
      if (value)
        FUZZ_CHECK(*value >= 0 && Val(cell) == *value);
      else
        FUZZ_CHECK(cell == "---" && column != DMdl::ScheduleColumn::Interval);
    }
  }
  for (const auto& row : contents.measured)
    for (const int column : {DMdl::MeasuredColumn::DoseNum, DMdl::MeasuredColumn::Time, DMdl::MeasuredColumn::Conc})
      FUZZ_CHECK(TypedNumber(row[std::size_t(column)]).has_value());

  // What the lists would hold, written and read again, is the same.
  auto again = TextInputStream::FromBytes(ScheduleDataFile::Text("2.0", contents.schedule, contents.measured));
  const ScheduleDataFile::ReadResult reread = ScheduleDataFile::Read(*again);
  FUZZ_CHECK(reread.problem == ScheduleDataFile::Problem::None);
  FUZZ_CHECK(reread.contents.version2);
  FUZZ_CHECK(reread.contents.measured == contents.measured);
  FUZZ_CHECK(reread.contents.schedule == contents.schedule);
  return 0;
}
