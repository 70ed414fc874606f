// The schedule data file's text: the layouts the header selects, the rows as the lists will show them, the checks
// that refuse a file whole, and the writer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "base/FolderItem.h"
#include "base/TextInputStream.h"
#include "model/ScheduleDataFile.h"
#include "support/ListRowValues.h"
#include "support/ScheduleExample.h"
#include "support/TempFolder.h"

namespace {
using ScheduleDataFile::Problem;
using ListRowValues::Doses;
using ListRowValues::Samples;

const char* const kExample = ScheduleExample::kText;

const std::string kNoDate = "- - - - - - - ";
const std::string kHyphens(29, '-');

ScheduleDataFile::ReadResult ReadText(const std::string& text) {
  auto in = TextInputStream::FromBytes(text);
  return ScheduleDataFile::Read(*in);
}

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}
}  // namespace

TEST(ScheduleDataFileTest, TheExampleReadsIntoTheListsCellsAndIsWrittenBackByteForByte) {
  const auto read = ReadText(kExample);
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_TRUE(read.contents.version2);
  EXPECT_EQ(read.contents.schedule, Doses({{"1", kNoDate, "急速静注", "0", "500", "---", "---"},
                                          {"2", kNoDate, "点滴静注", "12", "---", "250", "2"}}));
  EXPECT_EQ(read.contents.measured, Samples({{"1", "2", "1.5", "20.5"}}));
  EXPECT_EQ(ScheduleDataFile::Text("2.0", DisplayUnits::kMicrogramsPerMl, read.contents.schedule, read.contents.measured), kExample);
}

TEST(ScheduleDataFileTest, TheHeaderSelectsTheLayoutOrRefusesTheFile) {
  struct Case {
    std::string header;
    Problem problem;
    bool version2;
  };
  for (const Case& c : std::vector<Case>{{"v", Problem::None, false},
                                         {"v1.5", Problem::None, false},
                                         {"v2", Problem::None, true},
                                         {"v2.0", Problem::None, true},
                                         {"v3.1", Problem::None, false},
                                         {"V2.0", Problem::WrongKind, false},
                                         {"schedule", Problem::WrongKind, false},
                                         {" v2.0", Problem::WrongKind, false},
                                         {"", Problem::WrongKind, false}}) {
    SCOPED_TRACE(c.header);
    const auto read = ReadText(c.header + "\n");
    EXPECT_EQ(read.problem, c.problem);
    if (c.problem == Problem::None) {
      EXPECT_EQ(read.contents.version2, c.version2);
    }
  }
  EXPECT_EQ(ReadText("").problem, Problem::WrongKind);  // an empty file
}

// The levels' unit follows the release number; a file naming none is in μg/mL, and one naming a unit the program
// does not know is refused with that unit named.
TEST(ScheduleDataFileTest, TheFirstLineKeepsTheUnitTheLevelsWereTypedIn) {
  const std::string rows = "1,2024/06/01  08時00分,急速静注,0,500,---,---\nMeasuredData\n1,1,2,1.6\n";
  struct Case {
    std::string header;
    std::optional<std::string_view> unit;  // none: refused
    bool version2 = true;
  };
  for (const Case& c : std::vector<Case>{{"v2.0", "μg/mL"},
                                         {"v2.0,μg/mL", "μg/mL"},
                                         {"v2.0,ng/mL", "ng/mL"},
                                         {"v2.0,mEq/L", "mEq/L"},
                                         {"v2.0,mg/dL", std::nullopt},
                                         {"v2.0,", std::nullopt},
                                         {"v2.0,ng/mL,μg/mL", std::nullopt},
                                         {"v2.0,NG/ML", std::nullopt}}) {
    SCOPED_TRACE(c.header);
    const auto read = ReadText(c.header + "\n" + rows);
    if (!c.unit) {
      EXPECT_EQ(read.problem, Problem::UnknownUnit);
      EXPECT_EQ(read.line, 1);
      EXPECT_EQ(ScheduleDataFile::Message(read),
                "選択したファイルの濃度の単位「" + c.header.substr(5) + "」は扱えないため、読み込めません");
      EXPECT_TRUE(read.contents.measured.empty());
      continue;
    }
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents.unit.name, *c.unit);
    EXPECT_EQ(read.contents.measured, Samples({{"1", "1", "2", "1.6"}}));
  }
  // The older layout takes a unit the same way.
  const auto older = ReadText("v1.0,ng/mL\n1,急速静注,0,500,---,---\n");
  ASSERT_EQ(older.problem, Problem::None);
  EXPECT_FALSE(older.contents.version2);
  EXPECT_EQ(older.contents.unit.name, "ng/mL");

  // Written: every unit but μg/mL is named, and each comes back as written; a μg/mL file is as it always was.
  for (const DisplayUnit& unit : DisplayUnits::kAll) {
    SCOPED_TRACE(std::string(unit.name));
    const std::string text = ScheduleDataFile::Text("2.0", unit, {}, Samples({{"1", "1", "2", "1.6"}}));
    const std::string first = text.substr(0, text.find('\n'));
    EXPECT_EQ(first, unit == DisplayUnits::kMicrogramsPerMl ? "v2.0" : "v2.0," + std::string(unit.name));
    const auto back = ReadText(text);
    ASSERT_EQ(back.problem, Problem::None);
    EXPECT_EQ(back.contents.unit, unit);
  }
}

// A version-2 first line holds its release number and, after ",", a unit: a unit after any other separator, or
// anything else there, is refused with the line named, never read as μg/mL. An older first line is read as before.
TEST(ScheduleDataFileTest, AVersion2FirstLineHoldsNothingButTheReleaseAndItsUnit) {
  const std::string rows = "1,2024/06/01  08時00分,急速静注,0,500,---,---\nMeasuredData\n1,1,2,12.345\n";
  for (const std::string header :
       {"v2.0;ng/mL", "v2.0\tng/mL", "v2.0 ng/mL", "v2.0 ", "v2.0\xFF", "v2.0x", "v2-0", "v2.0/ng/mL", "v2 ,ng/mL"}) {
    SCOPED_TRACE(header);
    const auto read = ReadText(header + "\n" + rows);
    EXPECT_EQ(read.problem, Problem::BadFirstLine);
    EXPECT_EQ(read.line, 1);
    EXPECT_TRUE(read.contents.measured.empty());
    // The stream shows a byte that is no text as U+FFFD, and so does the message.
    const std::string shown = header == "v2.0\xFF" ? "v2.0\uFFFD" : header;
    EXPECT_EQ(ScheduleDataFile::Message(read),
              "選択したファイルの1行目「" + shown + "」は、バージョンと濃度の単位として読めないため、読み込めません");
  }
  // A long line is named by its start.
  const auto longLine = ReadText("v2.0;" + std::string(100, 'x') + "\n");
  EXPECT_EQ(ScheduleDataFile::Message(longLine),
            "選択したファイルの1行目「v2.0;" + std::string(25, 'x') + "…」は、バージョンと濃度の単位として読めないため、読み込めません");
  for (const std::string header : {"v2", "v2.0", "v2.0.1", "v2.0,ng/mL", "v1.0;ng/mL", "v1.0 ng/mL", "v3 x"}) {
    SCOPED_TRACE(header);
    const auto read = ReadText(header + "\n" + rows.substr(rows.find('\n') + 1));
    EXPECT_EQ(read.problem, Problem::None);
  }
  EXPECT_EQ(ReadText("v1.0;ng/mL\n").contents.unit, DisplayUnits::kMicrogramsPerMl);
}

// In overlay mode a file in another unit is refused naming both units and the way to open it.
TEST(ScheduleDataFileTest, TheOverlayRefusalNamesBothUnits) {
  EXPECT_EQ(ScheduleDataFile::OverlayUnitMessage(*DisplayUnits::Named("ng/mL"), *DisplayUnits::Named("mEq/L")),
            "選択したファイルの濃度の単位「ng/mL」が、重ね描きモードのグラフの単位「mEq/L」と異なるため、読み込めません。"
            "重ね描きモードをOFFにしてから読み込んでください。");
}

TEST(ScheduleDataFileTest, TheOlderLayoutGetsTheHyphensForItsMissingDateTime) {
  const auto read = ReadText("v1.0\n1,急速静注,0,500,---,---\nMeasuredData\n1,1,2,30\n");
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_EQ(read.contents.schedule, Doses({{"1", kHyphens, "急速静注", "0", "500", "---", "---"}}));
  EXPECT_EQ(read.contents.measured, Samples({{"1", "1", "2", "30"}}));
}

TEST(ScheduleDataFileTest, EmptySectionsAndBlankLinesGiveNoRows) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t doses, samples;
  };
  const std::string dose = "1,- - - - - - - ,経　　口,0,500,---,---\n";
  for (const Case& c : std::vector<Case>{
           {"header only", "v2.0\n", 0, 0},
           {"header without a line ending", "v2.0", 0, 0},
           {"marker at the end", "v2.0\n" + dose + "MeasuredData\n", 1, 0},
           {"marker alone", "v2.0\nMeasuredData\n", 0, 0},
           {"blank lines in both sections", "v2.0\n\n" + dose + "  \n\nMeasuredData\n\n1,1,1,1\n\n", 1, 1},
           {"CR CR LF endings", "v2.0\r\r\n1,- - - - - - - ,経　　口,0,500,---,---\r\r\nMeasuredData\r\n1,1,1,1\r\r\n",
            1, 1},
           {"old CR endings", "v2.0\r" + std::string("1,- - - - - - - ,経　　口,0,500,---,---\r"), 1, 0},
       }) {
    SCOPED_TRACE(c.what);
    const auto read = ReadText(c.text);
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents.schedule.size(), c.doses);
    EXPECT_EQ(read.contents.measured.size(), c.samples);
  }
}

// A file whose version-2 first line shows it is ours names the row that is not whole (a file cut short ends
// inside one); any other file with such a row is of the wrong kind.
TEST(ScheduleDataFileTest, ARowWithoutTheCellsOfItsLayoutRefusesTheWholeFile) {
  using namespace std::string_literals;
  const std::string dose = "1,- - - - - - - ,経　　口,0,500,---,---\n";
  struct Case {
    std::string text;
    Problem problem;
    std::string message;  // for a row named
  };
  const std::vector<Case> cases = {
      {"v2.0\n1,急速静注,0,500,---,---\n", Problem::BadRow,  // six cells where seven belong
       "投与スケジュールの1行目の項目が足りない（行が途中で切れている）ため、読み込めません"},
      {"v2.0\n" + dose + dose + "3,- - - - - - - ,経　　口,24,5", Problem::BadRow,  // cut inside row 3
       "投与スケジュールの3行目の項目が足りない（行が途中で切れている）ため、読み込めません"},
      {"v2.0,ng/mL\n" + dose + "2,- - - -", Problem::BadRow,
       "投与スケジュールの2行目の項目が足りない（行が途中で切れている）ため、読み込めません"},
      {"v2.0\n1,- - - - - - - ,急速静注,0,500,---,---,x\n", Problem::BadRow,  // eight
       "投与スケジュールの1行目の項目が多すぎるため、読み込めません"},
      {"v2.0\nMeasuredData\n1,2,1.5\n", Problem::BadRow,  // a sample of three
       "実測値の1行目の項目が足りない（行が途中で切れている）ため、読み込めません"},
      {"v2.0\n" + dose + "MeasuredData\n1,1,1,1\n1,2,1.5,20.5,0\n", Problem::BadRow,  // of five
       "実測値の2行目の項目が多すぎるため、読み込めません"},
      {"v2.0\nMeasuredData\nMeasuredData\n", Problem::BadRow,  // the marker twice
       "実測値の1行目の項目が足りない（行が途中で切れている）ため、読み込めません"},
      {"v2.0\n1,- - - - - - - ,急速静注,0," + std::string(1025, '5') + ",---,---\n", Problem::BadRow,
       "投与スケジュールの1行目に長すぎる項目があるため、読み込めません"},  // longer than any number
      {"v2.0\nMeasuredData\n1,1,0." + std::string(1024, '1') + ",20.5\n", Problem::BadRow,
       "実測値の1行目に長すぎる項目があるため、読み込めません"},
      {"v1.0\n1,- - - - - - - ,急速静注,0,500,---,---\n", Problem::WrongKind, ""},  // seven in the older layout
      {"v1.0\n1,急速静注,0,500\n", Problem::WrongKind, ""},
      {"v\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"s, Problem::WrongKind, ""},  // a picture that begins with "v"
      {"version notes\nnothing to see here\n", Problem::WrongKind, ""},
      {"v" + std::string(1024, '2') + "\n", Problem::WrongKind, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const auto read = ReadText(c.text);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_TRUE(read.contents.schedule.empty() && read.contents.measured.empty());
    if (c.problem == Problem::BadRow) {
      EXPECT_EQ(ScheduleDataFile::Message(read), c.message);
    }
  }
}

// The dose number and the date-time are the list's and are taken as they stand; a number keeps the text it was
// written with.
TEST(ScheduleDataFileTest, WithinItsLayoutACellIsTakenAsItStands) {
  const auto read = ReadText("v2.0\n7,どこか,急速静注,3,.5,---,---\nMeasuredData\n9,2.6,0.25,.5\n9, 1 ,-1.5,1e2\n");
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_EQ(read.contents.schedule, Doses({{"7", "どこか", "急速静注", "3", ".5", "---", "---"}}));
  // Samples are numbered afresh and their dose is a whole number; time and concentration keep their texts.
  EXPECT_EQ(read.contents.measured, Samples({{"1", "3", "0.25", ".5"}, {"2", "1", "-1.5", "1e2"}}));
  // "---" where the route has no value, as the page writes it.
  const auto infusion = ReadText("v2.0\n1,- - - - - - - ,点滴静注,0,---,1,190000000\n");
  ASSERT_EQ(infusion.problem, Problem::None);
  EXPECT_EQ(infusion.contents.schedule, Doses({{"1", kNoDate, "点滴静注", "0", "---", "1", "190000000"}}));
}

// Digits a Japanese input method typed are the number they show: the list is given them in half-width, so that it
// shows what the model computes with. Before, "１２００" was listed as it stood and the model read it as 0.
TEST(ScheduleDataFileTest, FullWidthDigitsAreReadAsTheirValuesAndListedInHalfWidth) {
  const auto read = ReadText(
      "v2.0\n1,- - - - - - - ,急速静注,０,１２００,---,---\n2,- - - - - - - ,点滴静注,１２．５,---,２５０,２\n"
      "MeasuredData\n1,２,１．５,２０．５\n");
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_EQ(read.contents.schedule, Doses({{"1", kNoDate, "急速静注", "0", "1200", "---", "---"},
                                          {"2", kNoDate, "点滴静注", "12.5", "---", "250", "2"}}));
  EXPECT_EQ(read.contents.measured, Samples({{"1", "2", "1.5", "20.5"}}));
}

// A cell the model reads as a number and that is none would be listed as one thing and computed as another (0, or
// its leading part): the file is refused, naming the row and the cell. "---" is a number cell's text only where the
// dose's route leaves it unused, as the page writes it.
TEST(ScheduleDataFileTest, ANumberCellThatIsNoNumberRefusesTheFileNamingItsRow) {
  const std::string first = "1,- - - - - - - ,経　　口,0,100,---,---\n";
  const std::string schedule = "投与スケジュールの";
  const std::string samples = "実測値の";
  const std::string notANumber = "が数値でないため、読み込めません";
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"v2.0\n1,- - - - - - - ,経　　口,0,12abc,---,---\n", schedule + "1行目の投与量" + notANumber},
      {"v2.0\n" + first + "2,- - - - - - - ,経　　口,abc,100,---,---\n", schedule + "2行目の投与間隔" + notANumber},
      {"v2.0\n" + first + "2,- - - - - - - ,経　　口,,100,---,---\n", schedule + "2行目の投与間隔" + notANumber},
      {"v2.0\n" + first + "2,- - - - - - - ,急速静注,12,---,---,---\n", schedule + "2行目の投与量" + notANumber},
      {"v2.0\n" + first + "2,- - - - - - - ,点滴静注,12,---,---,2\n", schedule + "2行目の点滴速度" + notANumber},
      {"v2.0\n" + first + "2,- - - - - - - ,点滴静注,12,---,250,2h\n", schedule + "2行目の点滴時間" + notANumber},
      {"v2.0\n" + first + "2,- - - - - - - ,経　　口,12,100,,---\n", schedule + "2行目の点滴速度" + notANumber},
      {"v2.0\n1,- - - - - - - ,初期濃度,0,,---,---\n", schedule + "1行目の初期濃度" + notANumber},
      {"v2.0\n1,- - - - - - - ,経　　口,0,１２ｍｇ,---,---\n", schedule + "1行目の投与量" + notANumber},
      {"v2.0\n1,- - - - - - - ,経　　口,0,1e400,---,---\n", schedule + "1行目の投与量" + notANumber},
      {"v1.0\n1,経　　口,0,100,---,---\n2,経　　口,8:30,100,---,---\n", schedule + "2行目の投与間隔" + notANumber},
      {"v2.0\n" + first + "MeasuredData\n1,1,1.5,20\n1,x,1.5,20\n", samples + "2行目の投与回" + notANumber},
      {"v2.0\n" + first + "MeasuredData\n1,1,,20\n", samples + "1行目の時間" + notANumber},
      {"v2.0\n" + first + "MeasuredData\n1,1,1.5,２０\u3000\n", samples + "1行目の濃度値" + notANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadText(c.text);
    EXPECT_EQ(read.problem, Problem::NotANumber);
    EXPECT_EQ(ScheduleDataFile::Message(read), c.message);
    EXPECT_TRUE(read.contents.schedule.empty() && read.contents.measured.empty());
  }
}

// A dose whose route cell names no route would be listed and add nothing to any curve: before, 「IV」 opened
// without a word and the estimate read 0. The file is refused, naming the row. A name spaced otherwise, 「経口」 as
// one might type it, is that route and is listed as the page writes it.
TEST(ScheduleDataFileTest, ARouteCellThatNamesNoRouteRefusesTheFileNamingItsRow) {
  const std::string oral = "1,- - - - - - - ,経口,0,500,---,---\n";
  const std::string noRoute = "の投与経路が経口・急速静注・点滴静注・初期濃度のいずれでもないため、読み込めません";
  struct Case {
    std::string text;
    int row;
  };
  const std::vector<Case> cases = {
      {"v2.0\n" + oral + "2,- - - - - - - ,IV,12,500,---,---\n", 2},
      {"v2.0\n1,- - - - - - - ,,0,500,---,---\n", 1},
      {"v2.0\n1,- - - - - - - ,　,0,500,---,---\n", 1},
      {"v2.0\n" + oral + oral + "3,- - - - - - - ,経口薬,12,500,---,---\n", 3},
      {"v2.0\n1,- - - - - - - ,点滴,0,---,250,2\n", 1},
      // The route comes before the cells it gives a meaning to: 「---」 in the dose is no reason of its own.
      {"v2.0\n1,- - - - - - - ,どこか,0,---,---,---\n", 1},
      {"v1.0\n1,急速静注,0,500,---,---\n2,bolus,12,500,---,---\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadText(c.text);
    EXPECT_EQ(read.problem, Problem::UnknownRoute);
    EXPECT_EQ(ScheduleDataFile::Message(read), "投与スケジュールの" + std::to_string(c.row) + "行目" + noRoute);
    EXPECT_TRUE(read.contents.schedule.empty() && read.contents.measured.empty());
  }
  const auto read = ReadText("v2.0\n" + oral + "2,- - - - - - - ,急速 静注,12,500,---,---\n" +
                             "3,- - - - - - - ,\u3000点滴静注,12,---,250,2\nMeasuredData\n1,1,2,30\n");
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_EQ(read.contents.schedule, Doses({{"1", kNoDate, "経　　口", "0", "500", "---", "---"},
                                          {"2", kNoDate, "急速静注", "12", "500", "---", "---"},
                                          {"3", kNoDate, "点滴静注", "12", "---", "250", "2"}}));
  const auto initial = ReadText("v1\n1,初期 濃度,0,12.5,---,---\n");
  ASSERT_EQ(initial.problem, Problem::None);
  EXPECT_EQ(initial.contents.schedule, Doses({{"1", kHyphens, "初期濃度", "0", "12.5", "---", "---"}}));
}

// A schedule runs forward. Before, "-500" was read as a negative dose, and with an interval of -12 dose 3 lay
// before dose 2. An interval of 0 (two doses at one moment) and equal date-times are taken.
TEST(ScheduleDataFileTest, ANegativeAmountOrADoseBeforeTheOneAboveRefusesTheFile) {
  const std::string doses = "1,- - - - - - - ,経　　口,0,100,---,---\n2,- - - - - - - ,経　　口,12,100,---,---\n";
  // An oral dose on 1 or 2 June 2024 at the hour given.
  const auto dated = [](const std::string& number, const std::string& dayAndHour, const std::string& interval) {
    return number + ",2024/06/0" + dayAndHour + "時00分,経　　口," + interval + ",100,---,---\n";
  };
  struct Case {
    std::string text;
    Problem problem;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"v2.0\n1,- - - - - - - ,経　　口,0,-500,---,---\n", Problem::NegativeAmount,
       "投与スケジュールの1行目の投与量が負の値のため、読み込めません"},
      {"v2.0\n1,- - - - - - - ,初期濃度,0,-5,---,---\n", Problem::NegativeAmount,
       "投与スケジュールの1行目の初期濃度が負の値のため、読み込めません"},
      {"v2.0\n" + doses + "3,- - - - - - - ,点滴静注,12,---,-250,2\n", Problem::NegativeAmount,
       "投与スケジュールの3行目の点滴速度が負の値のため、読み込めません"},
      {"v1\n1,点滴静注,0,---,250,-0.5\n", Problem::NegativeAmount,
       "投与スケジュールの1行目の点滴時間が負の値のため、読み込めません"},
      {"v2.0\n" + doses + "3,- - - - - - - ,経　　口,-12,100,---,---\n", Problem::RunsBack,
       "投与スケジュールの3行目の投与間隔が負の値で、前の投与より過去になるため、読み込めません"},
      {"v2.0\n" + dated("1", "2  08", "0") + dated("2", "1  20", "0"), Problem::RunsBack,
       "投与スケジュールの2行目の投与日時が前の投与より過去のため、読み込めません"},
      // A dose entered without a date between them does not hide the order of the dated ones.
      {"v2.0\n" + dated("1", "2  08", "0") + "2,- - - - - - - ,経　　口,12,100,---,---\n" + dated("3", "1  20", "12"),
       Problem::RunsBack, "投与スケジュールの3行目の投与日時が前の投与より過去のため、読み込めません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadText(c.text);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(ScheduleDataFile::Message(read), c.message);
    EXPECT_TRUE(read.contents.schedule.empty() && read.contents.measured.empty());
  }
  // Zero is no negative, a dose may share its moment with the one before, and a sample may precede its dose.
  const auto read = ReadText("v2.0\n" + dated("1", "1  08", "0") + dated("2", "1  08", "0") +
                             "3,- - - - - - - ,経　　口,-0,0,---,---\nMeasuredData\n1,2,-1.5,0\n");
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_EQ(read.contents.schedule.size(), 3u);
  EXPECT_EQ(read.contents.measured, Samples({{"1", "2", "-1.5", "0"}}));
}

TEST(ScheduleDataFileTest, EachSectionHoldsAt255Rows) {
  const std::string dose = "1,- - - - - - - ,経　　口,0,500,---,---";
  const std::string sample = "1,1,1,1";
  struct Case {
    int doses, samples;
    Problem problem;
  };
  for (const Case& c : std::vector<Case>{{255, 255, Problem::None},
                                         {256, 0, Problem::TooManyDoses},
                                         {0, 256, Problem::TooManySamples},
                                         {1000, 1000, Problem::TooManyDoses}}) {
    SCOPED_TRACE(std::to_string(c.doses) + " doses, " + std::to_string(c.samples) + " samples");
    const auto read = ReadText("v2.0\n" + Lines(c.doses, dose) + "MeasuredData\n" + Lines(c.samples, sample));
    EXPECT_EQ(read.problem, c.problem);
    if (c.problem == Problem::None) {
      EXPECT_EQ(read.contents.schedule.size(), std::size_t(c.doses));
      EXPECT_EQ(read.contents.measured.size(), std::size_t(c.samples));
    } else {
      EXPECT_TRUE(read.contents.schedule.empty() && read.contents.measured.empty());
    }
  }
}

// The reading says on which line of the file it stopped, the header being line 1: the line it refused, or the last
// line of a file it took. Blank lines count, as an editor shows them.
TEST(ScheduleDataFileTest, TheReadingSaysOnWhichLineItStopped) {
  const std::string dose = "1,- - - - - - - ,経　　口,0,500,---,---\n";
  struct Case {
    const char* what;
    std::string text;
    Problem problem;
    int line;
  };
  const std::vector<Case> cases = {
      {"an empty file", "", Problem::WrongKind, 0},
      {"a byte-order mark alone", "\xEF\xBB\xBF", Problem::WrongKind, 0},
      {"another header", "schedule\n" + dose, Problem::WrongKind, 1},
      {"a header alone", "v2.0\n", Problem::None, 1},
      {"a file taken, ending with a blank line", "v2.0\n" + dose + dose + "\n", Problem::None, 4},
      {"a dose of six cells after blank lines", "v2.0\n\n" + dose + "\n1,経　　口,0,500,---,---\n" + dose,
       Problem::BadRow, 5},
      {"a dose that is no number", "v2.0\r\n" + dose + "2,- - - - - - - ,経　　口,x,500,---,---\r\n", Problem::NotANumber,
       3},
      {"a sample that is no number", "v2.0\n" + dose + "MeasuredData\n1,1,1,1\n1,1,1,x\n", Problem::NotANumber, 5},
      {"the 256th dose", "v2.0\n" + Lines(256, dose.substr(0, dose.size() - 1)), Problem::TooManyDoses, 257},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadText(c.text);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.line, c.line);
    // A refused file says why; a file taken has nothing to say.
    EXPECT_EQ(ScheduleDataFile::Message(read).empty(), c.problem == Problem::None);
  }
}

// A file far larger than any of ours is refused after reading no more than one of ours can hold: the stream is
// cut at that size, and the reading says what it found before the cut, or that the file is not ours.
TEST(ScheduleDataFileTest, AHugeFileIsRefusedFromItsFirstPart) {
  const std::string dose = "1,- - - - - - - ,経　　口,0,500,---,---\n";
  struct Case {
    const char* what;
    std::string start, fill;  // the file's first part: its start, then the fill repeated past the size read
    Problem problem;
  };
  const std::vector<Case> cases = {
      {"one dose of endless digits", "v2.0\n1,- - - - - - - ,経　　口,0,", "5", Problem::WrongKind},
      {"endless blank lines", "v2.0\n" + dose, "\n", Problem::WrongKind},
      {"millions of doses", "v2.0\n", dose, Problem::TooManyDoses},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.File("huge.dxs");
    std::string bytes = c.start;
    while (bytes.size() < ScheduleDataFile::kMaxFileBytes + 4096) bytes += c.fill;
    TempFolder::Put(path, bytes);
    // 64 MB in all, the rest a hole of zero bytes that a reader must never reach.
    ASSERT_EQ(::truncate(path.c_str(), off_t(64) << 20), 0);
    auto in = TextInputStream::Open(FolderItem(path), ScheduleDataFile::kMaxFileBytes);
    ASSERT_TRUE(in);
    EXPECT_TRUE(in->Truncated());
    const auto read = ScheduleDataFile::Read(*in);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_TRUE(read.contents.schedule.empty() && read.contents.measured.empty());
  }
}

TEST(ScheduleDataFileTest, TheWriterJoinsTheCellsAndWritesNoMarkerWithoutSamples) {
  const auto schedule = Doses({{"1", "2024/06/01  08時00分", "点滴静注", "0", "---", "500", "1"}});
  EXPECT_EQ(ScheduleDataFile::Text("2.0", DisplayUnits::kMicrogramsPerMl, schedule, {}), "v2.0\n1,2024/06/01  08時00分,点滴静注,0,---,500,1\n");
  EXPECT_EQ(ScheduleDataFile::Text("2.3", DisplayUnits::kMicrogramsPerMl, {}, {}), "v2.3\n");
  // A line break in a cell would end its line and make the file unreadable: it is left out.
  EXPECT_EQ(ScheduleDataFile::Text("2.0", DisplayUnits::kMicrogramsPerMl, Doses({{"1", kNoDate, "経　　口", "0", "5\n00", "---", "---"}}),
                                   Samples({{"1", "1", "1.5\r", "2"}})),
            "v2.0\n1,- - - - - - - ,経　　口,0,500,---,---\nMeasuredData\n1,1,1.5,2\n");
  // What is written reads back as the same rows, also the date-time cell of date mode.
  const auto read = ReadText(ScheduleDataFile::Text("2.0", DisplayUnits::kMicrogramsPerMl, schedule, Samples({{"1", "1", "0.5", "12.25"}})));
  ASSERT_EQ(read.problem, Problem::None);
  EXPECT_EQ(read.contents.schedule, schedule);
  EXPECT_EQ(read.contents.measured, Samples({{"1", "1", "0.5", "12.25"}}));
}

// A save writes over the file as it is found under the lock only when nothing there would be lost: the bytes the
// window last saw there, exactly, or no file at all. Anything else (other bytes, the same bytes with more after
// them, a file that cannot be read, one where none was seen) waits for the user.
TEST(ScheduleDataFileTest, ASaveReplacesOnlyTheFileAsLastSeenOrNoFile) {
  using Found = LockedRewrite::Found;
  const Found seen = ScheduleDataFile::Seen(kExample);
  const Found unreadable{.there = true, .bytes = std::nullopt, .more = false};
  struct Case {
    const char* what;
    Found now;
    Found seen;
    bool replace;
  };
  const std::vector<Case> cases = {
      {"as seen", ScheduleDataFile::Seen(kExample), seen, true},
      {"deleted", Found{}, seen, true},
      {"nothing there, none seen", Found{}, Found{}, true},
      {"other bytes", ScheduleDataFile::Seen(std::string(kExample) + "2,3,1,1\n"), seen, false},
      {"line ends changed", ScheduleDataFile::Seen("v2.0\r\n"), ScheduleDataFile::Seen("v2.0\n"), false},
      {"the bytes seen, and more past the read", Found{.there = true, .bytes = kExample, .more = true}, seen, false},
      {"cannot be read", unreadable, seen, false},
      {"still unreadable as asked about", unreadable, unreadable, true},
      {"a file where none was seen", seen, Found{}, false},
      {"empty, where bytes were seen", ScheduleDataFile::Seen(""), seen, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ScheduleDataFile::MayReplace(c.now, c.seen), c.replace) << c.what;
}

TEST(ScheduleDataFileTest, TheQuestionAndTheBusyMessageNameTheFile) {
  EXPECT_EQ(ScheduleDataFile::ChangedElsewhereQuestion("/cases/patient.dxs", false),
            "スケジュール・ファイル「/cases/patient.dxs」は、開いたか保存した後に、ほかのDovixか別のプログラムによって"
            "変更されています。上書き保存すると、その変更は失われます。");
  EXPECT_EQ(ScheduleDataFile::ChangedElsewhereQuestion("/cases/patient.dxs", true),
            "スケジュール・ファイル「/cases/patient.dxs」は、開いたか保存した後に、ほかのDovixか別のプログラムによって"
            "変更されていて、読み込めません。上書き保存すると、ファイルの今の内容はすべて失われます。");
  EXPECT_EQ(ScheduleDataFile::BusyMessage("/cases/patient.dxs"),
            "スケジュール・ファイル「/cases/patient.dxs」を、ほかのDovixが書き込み中のため保存できませんでした。"
            "もう一度操作して下さい。");
}
