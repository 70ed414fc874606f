#include "model/ScheduleDataFile.h"

#include <optional>
#include <string_view>

#include "base/Date.h"
#include "base/Numbers.h"
#include "base/TextInputStream.h"
#include "model/Route.h"
#include "model/ScheduleDates.h"

namespace ScheduleDataFile {
namespace {
constexpr const char* kIntervalField = "投与間隔";
constexpr const char* kDateTimeField = "投与日時";
constexpr const char* kRouteField = "投与経路";
// The mark of a dose's cell that its route does not use.
constexpr const char* kUnused = "---";

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

// What keeps a row's cells from being a row of its layout; none when they are one.
std::optional<RowFault> CellsFault(const std::vector<std::string>& fields, std::size_t cells) {
  if (fields.size() < cells) return RowFault::FewCells;
  if (fields.size() > cells) return RowFault::ManyCells;
  for (const std::string& field : fields)
    if (field.size() > kMaxCellBytes) return RowFault::LongCell;
  return std::nullopt;
}

// "2", "2.0", "2.0.1": the release numbers a version-2 first line carries.
bool IsReleaseNumber(std::string_view text) {
  return !text.empty() && text.front() == '2' &&
         text.find_first_not_of("0123456789.") == std::string_view::npos;
}

// At most `chars` characters of `text`, for a message; "…" marks a cut.
std::string Shortened(const std::string& text, std::size_t chars) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size(); ++count) {
    if (count == chars) return text.substr(0, end) + "…";
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text;
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The first `cells` of `row`'s cells, joined into one line.
void AddLine(std::string& text, const std::vector<std::string>& row, std::size_t cells) {
  static const std::string kEmpty;
  for (std::size_t c = 0; c < cells; ++c) {
    if (c > 0) text += ',';
    for (const char ch : c < row.size() ? row[c] : kEmpty)
      if (ch != '\n' && ch != '\r') text += ch;
  }
  text += '\n';
}

// A dose line as the schedule list holds it.
std::optional<RowFault> ReadDose(const std::string& line, bool version2, DMdl::ScheduleRow& row) {
  std::vector<std::string> fields = Fields(line);
  if (const auto fault = CellsFault(fields, version2 ? kScheduleCells : kScheduleCells - 1)) return fault;
  if (!version2) fields.insert(fields.begin() + 1, kNoDateVersion1);
  row = DMdl::ScheduleRow::FromCells(fields);
  return std::nullopt;
}

// A sample line as the measured list holds it: numbered afresh.
std::optional<RowFault> ReadSample(const std::string& line, int number, DMdl::MeasuredRow& row) {
  const std::vector<std::string> fields = Fields(line);
  if (const auto fault = CellsFault(fields, kMeasuredCells)) return fault;
  row = DMdl::MeasuredRow::FromCells(fields);
  row.Number = Str(number);
  return std::nullopt;
}

ReadResult Refused(Problem problem, int line, CellAt at = {}) {
  ReadResult result;
  result.problem = problem;
  result.at = std::move(at);
  result.line = line;
  return result;
}

// A number cell as the list will show it and the model read it: its full-width digits in half-width. None when it
// is still not wholly a number.
std::optional<double> ReadNumber(std::string& cell) {
  std::string half = HalfWidthDigits(cell);
  const std::optional<double> value = TypedNumber(half);
  if (value) cell = std::move(half);
  return value;
}

// The problem with a dose row's number cells and its time, if any, `field` naming the cell; the cells are left as
// the list will show them. `lastDated` is the date-time of the last row above that has one (the page dates a dose
// only against a dated row), and becomes this row's when it has one.
std::optional<Problem> DoseFault(DMdl::ScheduleRow& row, std::optional<Date>& lastDated, std::string& field) {
  using DMdl::ScheduleRow;
  // A dose of no route would be listed and yet add nothing. A name written with other spaces is listed as the
  // page writes it.
  const std::optional<DMdl::Route> named = DMdl::RouteWrittenAs(row.Route);
  if (!named) {
    field = kRouteField;
    return Problem::UnknownRoute;
  }
  row.Route = DMdl::RouteName(*named);
  const DMdl::Route route = *named;
  const bool infusion = route == DMdl::Route::Infusion;
  const struct {
    std::string ScheduleRow::*cell;
    const char* field;
    bool mayBeUnused;
  } cells[] = {
      {&ScheduleRow::Interval, kIntervalField, false},
      {&ScheduleRow::Dose, route == DMdl::Route::InitialConcentration ? "初期濃度" : "投与量", infusion},
      {&ScheduleRow::Rate, "点滴速度", !infusion},
      {&ScheduleRow::Duration, "点滴時間", !infusion},
  };
  for (const auto& c : cells) {
    std::string& cell = row.*c.cell;
    if (c.mayBeUnused && cell == kUnused) continue;
    field = c.field;
    const std::optional<double> value = ReadNumber(cell);
    if (!value) return Problem::NotANumber;
    if (*value < 0) return c.cell == &ScheduleRow::Interval ? Problem::RunsBack : Problem::NegativeAmount;
  }
  const std::optional<Date> when = ScheduleDates::ParseDateTimeText(row.DateTime);
  if (!when) return std::nullopt;
  if (lastDated && when->TotalSeconds() < lastDated->TotalSeconds()) {
    field = kDateTimeField;
    return Problem::RunsBack;
  }
  lastDated = when;
  return std::nullopt;
}

// The problem with a sample row's number cells, if any, `field` naming the cell; the dose number becomes a whole
// number.
std::optional<Problem> SampleFault(DMdl::MeasuredRow& row, std::string& field) {
  using DMdl::MeasuredRow;
  const struct {
    std::string MeasuredRow::*cell;
    const char* field;
  } cells[] = {{&MeasuredRow::DoseNum, "投与回"}, {&MeasuredRow::Time, "時間"}, {&MeasuredRow::Conc, "濃度値"}};
  for (const auto& c : cells) {
    field = c.field;
    if (!ReadNumber(row.*c.cell)) return Problem::NotANumber;
  }
  row.DoseNum = Str(ToInteger(Val(row.DoseNum)));
  return std::nullopt;
}
}  // namespace

ReadResult Read(TextInputStream& in) {
  // The line that reaches the end of a stream cut short may itself be cut: the file is larger than any of ours.
  const auto cut = [&in] { return in.Truncated() && in.Eof(); };
  int lineNumber = in.Eof() ? 0 : 1;
  const std::string header = in.ReadLine();
  if (header.empty() || header.front() != 'v' || header.size() > kMaxCellBytes || cut())
    return Refused(Problem::WrongKind, lineNumber);
  ReadResult result;
  Contents& contents = result.contents;
  contents.version2 = header.rfind("v2", 0) == 0;
  const std::size_t comma = header.find(',');
  // A version-2 line holds the release number and, optionally, the unit after ",": a unit after anything else
  // would be read as μg/mL without a word.
  const std::string_view release = std::string_view(header).substr(1, comma == std::string::npos ? comma : comma - 1);
  if (contents.version2 && !IsReleaseNumber(release)) {
    ReadResult refused = Refused(Problem::BadFirstLine, lineNumber);
    refused.firstLine = header;
    return refused;
  }
  // The levels' unit, after the release number; none named is μg/mL, as every older file is.
  if (comma != std::string::npos) {
    const std::string named = header.substr(comma + 1);
    const std::optional<DisplayUnit> unit = DisplayUnits::Named(named);
    if (!unit) {
      ReadResult refused = Refused(Problem::UnknownUnit, lineNumber);
      refused.unit = named;
      return refused;
    }
    contents.unit = *unit;
  }
  // A row that is not whole: a file whose version-2 first line was read is ours, and its row is named; any other
  // is of the wrong kind, as before.
  const auto NotWhole = [version2 = contents.version2](RowFault fault, int line, CellAt at) {
    if (!version2) return Refused(Problem::WrongKind, line);
    at.fault = fault;
    return Refused(Problem::BadRow, line, std::move(at));
  };
  bool measuredSection = false;
  std::optional<Date> lastDateTime;
  while (!in.Eof()) {
    const std::string line = in.ReadLine();
    ++lineNumber;
    if (cut()) return Refused(Problem::WrongKind, lineNumber);
    if (Blank(line)) continue;
    if (!measuredSection) {
      if (line == kMeasuredMarker) {
        measuredSection = true;
        continue;
      }
      DMdl::ScheduleRow row;
      CellAt at{false, int(contents.schedule.size()) + 1, {}};
      if (const auto fault = ReadDose(line, contents.version2, row)) return NotWhole(*fault, lineNumber, at);
      if (int(contents.schedule.size()) == DMdl::kCapacity) return Refused(Problem::TooManyDoses, lineNumber);
      if (const auto fault = DoseFault(row, lastDateTime, at.field)) return Refused(*fault, lineNumber, std::move(at));
      contents.schedule.push_back(std::move(row));
    } else {
      DMdl::MeasuredRow row;
      CellAt at{true, int(contents.measured.size()) + 1, {}};
      if (const auto fault = ReadSample(line, at.row, row)) return NotWhole(*fault, lineNumber, at);
      if (int(contents.measured.size()) == DMdl::kCapacity) return Refused(Problem::TooManySamples, lineNumber);
      if (const auto fault = SampleFault(row, at.field)) return Refused(*fault, lineNumber, std::move(at));
      contents.measured.push_back(std::move(row));
    }
  }
  result.line = lineNumber;
  return result;
}

std::string Message(const ReadResult& refused) {
  const CellAt& at = refused.at;
  const std::string row = std::string(at.measured ? "実測値" : "投与スケジュール") + "の" + Str(at.row) + "行目";
  const std::string cell = row + "の" + at.field;
  switch (refused.problem) {
    case Problem::None:
      return {};
    case Problem::WrongKind:
      return "選択したファイルはDovix Ver.1あるいはVer.2用ではありません。";
    case Problem::TooManyDoses:
      return DMdl::ScheduleFullMessage();
    case Problem::TooManySamples:
      return DMdl::MeasuredFullMessage();
    case Problem::NotANumber:
      return cell + "が数値でないため、読み込めません";
    case Problem::UnknownRoute: {
      std::string names;
      for (const DMdl::Route route : {DMdl::Route::Oral, DMdl::Route::Bolus, DMdl::Route::Infusion,
                                      DMdl::Route::InitialConcentration})
        names += (names.empty() ? "" : "・") + DMdl::RouteNameUnspaced(route);
      return cell + "が" + names + "のいずれでもないため、読み込めません";
    }
    case Problem::NegativeAmount:
      return cell + "が負の値のため、読み込めません";
    case Problem::BadRow:
      switch (at.fault) {
        case RowFault::FewCells: return row + "の項目が足りない（行が途中で切れている）ため、読み込めません";
        case RowFault::ManyCells: return row + "の項目が多すぎるため、読み込めません";
        case RowFault::LongCell: return row + "に長すぎる項目があるため、読み込めません";
      }
      return {};
    case Problem::BadFirstLine:
      return "選択したファイルの1行目「" + Shortened(refused.firstLine, 30) +
             "」は、バージョンと濃度の単位として読めないため、読み込めません";
    case Problem::UnknownUnit:
      return "選択したファイルの濃度の単位「" + refused.unit + "」は扱えないため、読み込めません";
    case Problem::RunsBack:
      return cell + (at.field == kDateTimeField ? "が前の投与より過去のため、読み込めません"
                                                : "が負の値で、前の投与より過去になるため、読み込めません");
  }
  return {};
}

std::string OverlayUnitMessage(const DisplayUnit& file, const DisplayUnit& shown) {
  return "選択したファイルの濃度の単位「" + std::string(file.name) + "」が、重ね描きモードのグラフの単位「" +
         std::string(shown.name) + "」と異なるため、読み込めません。重ね描きモードをOFFにしてから読み込んでください。";
}

std::string Text(const std::string& releaseNo, const DisplayUnit& unit, const std::vector<DMdl::ScheduleRow>& schedule,
                 const std::vector<DMdl::MeasuredRow>& measured) {
  std::string text;
  // A μg/mL file keeps the first line every reader knows.
  if (unit == DisplayUnits::kMicrogramsPerMl)
    AddLine(text, {"v" + releaseNo}, 1);
  else
    AddLine(text, {"v" + releaseNo, std::string(unit.name)}, 2);
  for (const auto& row : schedule) AddLine(text, row.Cells(), kScheduleCells);
  if (!measured.empty()) {
    AddLine(text, {kMeasuredMarker}, 1);
    for (const auto& row : measured) AddLine(text, row.Cells(), kMeasuredCells);
  }
  return text;
}

LockedRewrite::Found Seen(const std::string& bytes) { return {.there = true, .bytes = bytes, .more = false}; }

bool MayReplace(const LockedRewrite::Found& now, const LockedRewrite::Found& seen) { return !now.there || now == seen; }

namespace {
std::string Named(const std::string& path) { return "スケジュール・ファイル「" + path + "」"; }
}  // namespace

std::string ChangedElsewhereQuestion(const std::string& path, bool unreadable) {
  const std::string changed = Named(path) + "は、開いたか保存した後に、ほかのDovixか別のプログラムによって変更されて";
  if (unreadable) return changed + "いて、読み込めません。上書き保存すると、ファイルの今の内容はすべて失われます。";
  return changed + "います。上書き保存すると、その変更は失われます。";
}

std::string BusyMessage(const std::string& path) {
  return Named(path) + "を、ほかのDovixが書き込み中のため保存できませんでした。もう一度操作して下さい。";
}
}  // namespace ScheduleDataFile
