// The schedule data file's text, as opening a file reads it: the whole text is checked before anything is used.
// Whatever the bytes, a text that is taken has the cells of its layout in every row and at most 255 rows in
// each section, no cell longer than any of ours, every dose's route one of the route names, every cell the model
// reads as a number wholly a number (a dose's unused cell may be "---") and none of a dose's below 0, and writing
// those rows again gives a text that reads back as the same rows. A text refused for a cell names its row; every
// refusal has its message and its line.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/Numbers.h"
#include "base/TextInputStream.h"
#include "model/Route.h"
#include "model/ScheduleDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto in = TextInputStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  const ScheduleDataFile::ReadResult read = ScheduleDataFile::Read(*in);
  // The reading stops on one of the text's lines; a text without a line (empty, or a byte-order mark alone) is no
  // file of ours.
  FUZZ_CHECK(read.line >= 0 && std::size_t(read.line) <= size);
  FUZZ_CHECK(read.line >= 1 || read.problem == ScheduleDataFile::Problem::WrongKind);
  if (read.problem != ScheduleDataFile::Problem::None) {
    FUZZ_CHECK(read.contents.schedule.empty() && read.contents.measured.empty());
    FUZZ_CHECK(!ScheduleDataFile::Message(read).empty());
    using ScheduleDataFile::Problem;
    if (read.problem == Problem::NotANumber || read.problem == Problem::UnknownRoute ||
        read.problem == Problem::NegativeAmount || read.problem == Problem::RunsBack)
      FUZZ_CHECK(read.at.row >= 1 && read.at.row <= DMdl::kCapacity && !read.at.field.empty());
    // A row not whole is named as the row after those read, which may be one past the lists' capacity.
    if (read.problem == Problem::BadRow) FUZZ_CHECK(read.at.row >= 1 && read.at.row <= DMdl::kCapacity + 1);
    return 0;
  }
  const ScheduleDataFile::Contents& contents = read.contents;
  FUZZ_CHECK(contents.schedule.size() <= std::size_t(DMdl::kCapacity));
  FUZZ_CHECK(contents.measured.size() <= std::size_t(DMdl::kCapacity));
  // A sample has no estimate or difference until the graph writes them.
  for (const auto& row : contents.measured) FUZZ_CHECK(row.Estimate.empty() && row.Difference.empty());
  for (const auto& row : contents.schedule)
    for (const auto& cell : row.Cells()) FUZZ_CHECK(cell.size() <= ScheduleDataFile::kMaxCellBytes);
  for (const auto& row : contents.measured)
    for (const auto& cell : row.Cells()) FUZZ_CHECK(cell.size() <= ScheduleDataFile::kMaxCellBytes);

  // Every dose has a route, listed under its own name; the list shows the numbers the model computes with.
  for (const auto& row : contents.schedule) {
    FUZZ_CHECK(DMdl::RouteCodeOfName(row.Route) != 0);
    for (const std::string* cell : {&row.Interval, &row.Dose, &row.Rate, &row.Duration}) {
      const auto value = TypedNumber(*cell);
      if (value)
        FUZZ_CHECK(*value >= 0 && Val(*cell) == *value);
      else
        FUZZ_CHECK(*cell == "---" && cell != &row.Interval);
    }
  }
  for (const auto& row : contents.measured)
    for (const std::string* cell : {&row.DoseNum, &row.Time, &row.Conc}) FUZZ_CHECK(TypedNumber(*cell).has_value());

  // What the lists would hold, written and read again, is the same.
  auto again = TextInputStream::FromBytes(ScheduleDataFile::Text("2.0", contents.unit, contents.schedule, contents.measured));
  const ScheduleDataFile::ReadResult reread = ScheduleDataFile::Read(*again);
  FUZZ_CHECK(reread.problem == ScheduleDataFile::Problem::None);
  FUZZ_CHECK(reread.contents.version2);
  FUZZ_CHECK(reread.contents.unit == contents.unit);
  FUZZ_CHECK(reread.contents.measured == contents.measured);
  FUZZ_CHECK(reread.contents.schedule == contents.schedule);
  return 0;
}
