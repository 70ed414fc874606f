#include "model/ScheduleDataFile.h"

#include "base/Numbers.h"
#include "base/TextInputStream.h"

namespace ScheduleDataFile {
namespace {
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

bool CellsFit(const std::vector<std::string>& fields) {
  for (const std::string& field : fields)
    if (field.size() > kMaxCellBytes) return false;
  return true;
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

void AddLine(std::string& text, const std::vector<std::string>& row, std::size_t cells) {
  static const std::string kEmpty;
  for (std::size_t c = 0; c < cells; ++c) {
    if (c > 0) text += ',';
    for (const char ch : c < row.size() ? row[c] : kEmpty)
      if (ch != '\n' && ch != '\r') text += ch;
  }
  text += '\n';
}

// A dose line's cells as the schedule list holds them.
bool ScheduleRow(const std::string& line, bool version2, std::vector<std::string>& row) {
  std::vector<std::string> fields = Fields(line);
  if (fields.size() != (version2 ? kScheduleCells : kScheduleCells - 1) || !CellsFit(fields)) return false;
  if (!version2) fields.insert(fields.begin() + 1, kNoDateVersion1);
  row = std::move(fields);
  return true;
}

// A sample line's cells as the measured list holds them: numbered afresh, the dose a whole number.
bool MeasuredRow(const std::string& line, int number, std::vector<std::string>& row) {
  std::vector<std::string> fields = Fields(line);
  if (fields.size() != kMeasuredCells || !CellsFit(fields)) return false;
  fields[0] = Str(number);
  fields[1] = Str(ToInteger(Val(fields[1])));
  row = std::move(fields);
  return true;
}

ReadResult Refused(Problem problem) {
  ReadResult result;
  result.problem = problem;
  return result;
}
}  // namespace

ReadResult Read(TextInputStream& in) {
  // The line that reaches the end of a stream cut short may itself be cut: the file is larger than any of ours.
  const auto cut = [&in] { return in.Truncated() && in.Eof(); };
  const std::string header = in.ReadLine();
  if (header.empty() || header.front() != 'v' || header.size() > kMaxCellBytes || cut())
    return Refused(Problem::WrongKind);
  ReadResult result;
  Contents& contents = result.contents;
  contents.version2 = header.rfind("v2", 0) == 0;
  bool measuredSection = false;
  while (!in.Eof()) {
    const std::string line = in.ReadLine();
    if (cut()) return Refused(Problem::WrongKind);
    if (Blank(line)) continue;
    std::vector<std::string> row;
    if (!measuredSection) {
      if (line == kMeasuredMarker) {
        measuredSection = true;
        continue;
      }
      if (!ScheduleRow(line, contents.version2, row)) return Refused(Problem::WrongKind);
      if (int(contents.schedule.size()) == kMaxRows) return Refused(Problem::TooManyDoses);
      contents.schedule.push_back(std::move(row));
    } else {
      if (!MeasuredRow(line, int(contents.measured.size()) + 1, row)) return Refused(Problem::WrongKind);
      if (int(contents.measured.size()) == kMaxRows) return Refused(Problem::TooManySamples);
      contents.measured.push_back(std::move(row));
    }
  }
  return result;
}

std::string Text(const std::string& releaseNo, const DMdl::CellRows& schedule, const DMdl::CellRows& measured) {
  std::string text;
  AddLine(text, {"v" + releaseNo}, 1);
  for (const auto& row : schedule) AddLine(text, row, kScheduleCells);
  if (!measured.empty()) {
    AddLine(text, {kMeasuredMarker}, 1);
    for (const auto& row : measured) AddLine(text, row, kMeasuredCells);
  }
  return text;
}
}  // namespace ScheduleDataFile
