#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "base/FileLock.h"
#include "base/SpecialFolder.h"
#include "core/PrefBytes.h"
#include "core/PrefValues.h"
#include "core/PreferencesFile.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "ui/app/Beep.h"

using PreferencesFile::LoadResult;
using PreferencesFile::SaveResult;

namespace {
using Settings = DMdl::PreferenceValues;

Settings Current() { return DMdl::PreferencesNow(); }
void Apply(const Settings& s) { ApplyPreferences(s); }

// One copy of the program's preferences: its settings and what it last read from the file or wrote there. Two
// copies on one home are simulated in one process by taking turns.
struct Copy {
  Settings settings;
  std::optional<DMdl::PreferenceValues> filed;
};
Copy ThisCopy() { return {Current(), DMdl::PreferencesFiled}; }
void Become(const Copy& copy) {
  Apply(copy.settings);
  DMdl::PreferencesFiled = copy.filed;
}

class PreferencesFileTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::releaseNo = "2.0";
    SpecialFolder::SetPreferencesFolderForTests(prefs.Path());
    SpecialFolder::SetApplicationFolderForTests(app.Path());
    Apply(Prefs{.scanSpeed = 0, .folder = "", .file = "", .simEnd = 0, .simEndDiv = 0, .scanMax = 0,
                .autoInterval = false});
    ResetBeepCount();
  }
  void TearDown() override {
    SpecialFolder::SetPreferencesFolderForTests(std::nullopt);
    SpecialFolder::SetApplicationFolderForTests(std::nullopt);
    AtomicFileWriter::SimulateDiskFullForTests(false);
    DovixTest::TearDown();
  }

  std::string FilePath() const { return prefs.File("Dovix 2.0 Preferences"); }
  Settings Defaults() const {
    return Prefs{.scanSpeed = 100, .folder = app.Path(), .file = app.File("ParameterSet"), .simEnd = 48,
                 .simEndDiv = 24, .scanMax = 500, .autoInterval = false};
  }

  TempFolder prefs;
  TempFolder app;
};
}  // namespace

TEST_F(PreferencesFileTest, NameAndPlace) {
  EXPECT_EQ(PreferencesFile::Name(), "Dovix 2.0 Preferences");
  EXPECT_EQ(PreferencesFile::Item()->AbsolutePath(), FilePath());

  SpecialFolder::SetPreferencesFolderForTests(SpecialFolder::kNoFolder);
  EXPECT_EQ(PreferencesFile::Item()->AbsolutePath(), app.File("Dovix 2.0 Preferences"));

  SpecialFolder::SetApplicationFolderForTests(SpecialFolder::kNoFolder);
  EXPECT_FALSE(PreferencesFile::Item());
}

TEST_F(PreferencesFileTest, WritesTheExactImage) {
  const std::string folder = "/home/u/Schedules/ab";             // 20 bytes
  const std::string file = "/home/u/Dovix2/ParameterSet.prmx";  // 32 bytes
  Apply(Prefs{.scanSpeed = 250, .folder = folder, .file = file, .simEnd = 72, .simEndDiv = 36, .scanMax = 800,
              .autoInterval = true});
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);

  const std::string bytes = TempFolder::Get(FilePath());
  EXPECT_EQ(bytes,
            PrefImage({.scanSpeed = 250, .folder = folder, .file = file, .simEnd = 72, .simEndDiv = 36, .scanMax = 800,
                       .autoInterval = 1}));
  ASSERT_EQ(bytes.size(), 87u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x40\x6F\x40\0\0\0\0\0", 8)) << "250 as a big-endian double";
  EXPECT_EQ(bytes[86], 1);
  EXPECT_EQ(BeepCount(), 0);
}

TEST_F(PreferencesFileTest, RoundTripKeepsEverySettingAndPathsByteForByte) {
  const Settings written = Prefs{.scanSpeed = 0, .folder = "/home/利用者/スケジュール", .file = "/データ/" + std::string(200, 'p'),
                                 .simEnd = 24, .simEndDiv = 1000, .scanMax = 100, .autoInterval = true};
  Apply(written);
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  Apply(Prefs{.scanSpeed = 0, .folder = "", .file = "", .simEnd = 0, .simEndDiv = 0, .scanMax = 0,
              .autoInterval = false});
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::Read);
  EXPECT_EQ(Current(), written);
}

TEST_F(PreferencesFileTest, AbsentFileGivesTheDefaultsAndWritesNothing) {
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::Absent);
  EXPECT_EQ(Current(), Defaults());
  EXPECT_FALSE(FolderItem(FilePath()).Exists());
}

TEST_F(PreferencesFileTest, EmptyPathsTakeTheirDefaultPaths) {
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 7, .folder = "", .file = "", .simEnd = 30, .simEndDiv = 40, .scanMax = 120,
                             .autoInterval = 1}));
  ASSERT_EQ(TempFolder::Get(FilePath()).size(), 35u);
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::ReadWithDefaults);
  EXPECT_EQ(Current(),
            Settings(Prefs{.scanSpeed = 7, .folder = app.Path(), .file = app.File("ParameterSet"), .simEnd = 30,
                           .simEndDiv = 40, .scanMax = 120, .autoInterval = true}));
}

TEST_F(PreferencesFileTest, ShortFileGivesDefaultsForTheValuesNotReadInFull) {
  const std::string full = PrefImage({.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 40,
                                      .scanMax = 120, .autoInterval = 1});
  const Settings d = Defaults();
  const std::string folder = app.Path(), file = app.File("ParameterSet");
  struct Case {
    std::size_t length;
    Settings expected;
  };
  const Case cases[] = {
      {0, d},
      {5, d},
      {8,
       Prefs{.scanSpeed = 7, .folder = folder, .file = file, .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},
      {10,
       Prefs{.scanSpeed = 7, .folder = folder, .file = file, .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},  // the folder's length byte says 2, only 1 is there
      {13,
       Prefs{.scanSpeed = 7, .folder = "/f", .file = file, .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},
      {14,
       Prefs{.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},
      {21,
       Prefs{.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},
      {22,
       Prefs{.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},
      {38,
       Prefs{.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 40, .scanMax = 120,
             .autoInterval = false}},
      {39,
       Prefs{.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 40, .scanMax = 120,
             .autoInterval = true}},
  };
  for (const Case& c : cases) {
    TempFolder::Put(FilePath(), full.substr(0, c.length));
    Apply(Prefs{.scanSpeed = 0, .folder = "", .file = "", .simEnd = 0, .simEndDiv = 0, .scanMax = 0,
                .autoInterval = true});
    const LoadResult result = PreferencesFile::Load();
    EXPECT_EQ(Current(), c.expected) << "cut at " << c.length;
    EXPECT_EQ(result, c.length == full.size() ? LoadResult::Read : LoadResult::ReadWithDefaults) << c.length;
  }
}

TEST_F(PreferencesFileTest, UnusableValuesTakeTheirDefaultsAlone) {
  struct Case {
    std::string bytes;
    Settings expected;
  };
  const Case cases[] = {
      {PrefImage({.scanSpeed = NAN, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 40, .scanMax = 120,
                  .autoInterval = 1}),
       Prefs{.scanSpeed = 100, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 40, .scanMax = 120,
             .autoInterval = true}},
      {PrefImage({.scanSpeed = -1, .folder = "/f", .file = "/p", .simEnd = -INFINITY, .simEndDiv = 40, .scanMax = 120,
                  .autoInterval = 1}),
       Prefs{.scanSpeed = 100, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 40, .scanMax = 120,
             .autoInterval = true}},
      {PrefImage({.scanSpeed = 0, .folder = "/f", .file = "/p", .simEnd = 0, .simEndDiv = 1e300, .scanMax = 0,
                  .autoInterval = 1}),
       Prefs{.scanSpeed = 0, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = true}},
      {PrefImage({.scanSpeed = 5, .folder = "/f", .file = "/p", .simEnd = 1, .simEndDiv = 1, .scanMax = 1,
                  .autoInterval = 0}),
       Prefs{.scanSpeed = 5, .folder = "/f", .file = "/p", .simEnd = 1, .simEndDiv = 1, .scanMax = 1,
             .autoInterval = false}},
      {PrefImage({.scanSpeed = 5, .folder = "/f", .file = "/p", .simEnd = 1000001, .simEndDiv = 29.5,
                  .scanMax = 1000000, .autoInterval = 0}),
       Prefs{.scanSpeed = 5, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 30, .scanMax = 1000000,
             .autoInterval = false}},
      {PrefImage({.scanSpeed = 5, .folder = "relative", .file = "\x01\xFF", .simEnd = 30, .simEndDiv = 40,
                  .scanMax = 120, .autoInterval = 2}),
       Prefs{.scanSpeed = 5, .folder = app.Path(), .file = app.File("ParameterSet"), .simEnd = 30, .simEndDiv = 40,
             .scanMax = 120, .autoInterval = false}},
  };
  for (const Case& c : cases) {
    TempFolder::Put(FilePath(), c.bytes);
    PreferencesFile::Load();
    EXPECT_EQ(Current(), c.expected) << testing::PrintToString(c.expected);
  }
}

TEST_F(PreferencesFileTest, UnreadableFileGivesAllDefaults) {
  std::filesystem::create_directory(FilePath());
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::ReadWithDefaults);
  EXPECT_EQ(Current(), Defaults());
}

// A path too long for its length byte never replaces what the file holds: the file keeps its own value for that
// setting, or where it holds none the default, which the reader would take; this run's other changes are written,
// and the save says that the path was not kept. The path stays this run's change, so the next save says so again.
TEST_F(PreferencesFileTest, APathTooLongToKeepLeavesTheFilesValueAndIsReported) {
  const std::string longPath = "/" + std::string(299, 'x');  // 300 bytes: a wrapped length would be 44
  struct Case {
    const char* what;
    std::optional<std::string> file;  // none: no file
    std::string written;
  };
  const Case cases[] = {
      {"the file holds a folder",
       PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/ward/A.prm", .simEnd = 48, .simEndDiv = 24,
                  .scanMax = 500, .autoInterval = 0}),
       PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/p", .simEnd = 72, .simEndDiv = 24, .scanMax = 500,
                  .autoInterval = 0})},
      {"no file", std::nullopt,
       PrefImage({.scanSpeed = 100, .folder = app.Path(), .file = "/p", .simEnd = 72, .simEndDiv = 24, .scanMax = 500,
                  .autoInterval = 0})},
      {"the file holds no usable folder",
       PrefImage({.scanSpeed = 100, .folder = "relative", .file = "/ward/A.prm", .simEnd = 48, .simEndDiv = 24,
                  .scanMax = 500, .autoInterval = 0}),
       PrefImage({.scanSpeed = 100, .folder = app.Path(), .file = "/p", .simEnd = 72, .simEndDiv = 24, .scanMax = 500,
                  .autoInterval = 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(FilePath());
    if (c.file) TempFolder::Put(FilePath(), *c.file);
    PreferencesFile::Load();
    Apply(Prefs{.scanSpeed = 100, .folder = longPath, .file = "/p", .simEnd = 72, .simEndDiv = 24, .scanMax = 500,
                .autoInterval = false});
    ResetBeepCount();
    EXPECT_EQ(PreferencesFile::Save(), SaveResult::NotKept);
    EXPECT_EQ(TempFolder::Get(FilePath()), c.written);
    EXPECT_EQ(DMdl::DefaultSchDataFolder, longPath) << "this run's setting is left as it is";
    EXPECT_EQ(BeepCount(), 0);

    EXPECT_EQ(PreferencesFile::Save(), SaveResult::NotKept) << "still not kept";
    EXPECT_EQ(TempFolder::Get(FilePath()), c.written);
  }
}

// Two copies: one chooses a schedule folder and quits; the other, whose folder is too long to keep, quits after it.
// The first copy's choice stays in the file, with the second's other change.
TEST_F(PreferencesFileTest, APathTooLongToKeepLeavesAnotherCopysChoice) {
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/ward/A.prm", .simEnd = 48, .simEndDiv = 24,
                             .scanMax = 500, .autoInterval = 0}));
  ASSERT_EQ(PreferencesFile::Load(), LoadResult::Read);
  Copy first = ThisCopy();
  ASSERT_EQ(PreferencesFile::Load(), LoadResult::Read);
  Copy second = ThisCopy();

  SettingOf<&DMdl::DefaultSchDataFolder>(first.settings) = "/ward/B";
  SettingOf<&DMdl::DefaultSchDataFolder>(second.settings) = "/" + std::string(300, 'y');
  SettingOf<&DMdl::ScanMaxValue>(second.settings) = 600;
  Become(first);
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  Become(second);
  EXPECT_EQ(PreferencesFile::Save(), SaveResult::NotKept);
  EXPECT_EQ(TempFolder::Get(FilePath()),
            PrefImage({.scanSpeed = 100, .folder = "/ward/B", .file = "/ward/A.prm", .simEnd = 48, .simEndDiv = 24,
                       .scanMax = 600, .autoInterval = 0}));
}

namespace {
// The file's bytes for one value of every setting, spelled out by hand.
std::string ImageOf(Settings s) {
  return PrefImage({.scanSpeed = static_cast<double>(SettingOf<&DMdl::CScanSpeed>(s)),
                    .folder = SettingOf<&DMdl::DefaultSchDataFolder>(s),
                    .file = SettingOf<&DMdl::DefaultParamFile>(s),
                    .simEnd = static_cast<double>(SettingOf<&DMdl::SimEndPnt>(s)),
                    .simEndDiv = static_cast<double>(SettingOf<&DMdl::SimEndDIVPnt>(s)),
                    .scanMax = static_cast<double>(SettingOf<&DMdl::ScanMaxValue>(s)),
                    .autoInterval = static_cast<unsigned char>(SettingOf<&DMdl::IntAutoSet>(s) ? 1 : 0)});
}

// Calls `each(row, i)` for every number of the preferences' table.
template <class Each>
void ForEachNumber(Each&& each) {
  DMdl::ForEachPreference([&](const auto& row, auto i) {
    if constexpr (std::is_same_v<std::decay_t<decltype(row)>, DMdl::NumberPreference>) each(row, i);
  });
}
}  // namespace

// A number outside the values its row keeps (it would be read back as damage) never replaces what the file holds:
// the file keeps its own value, or where it holds none the default, which the reader would take; this run's other
// change is written and the save says that a value was not kept. The number stays this run's, so the next save
// says so again. Every number of the table, just past either end.
TEST_F(PreferencesFileTest, ANumberOutsideItsBoundsLeavesTheFilesValueAndIsReported) {
  const Settings inFile = Prefs{.scanSpeed = 150, .folder = "/ward", .file = "/ward/A.prm", .simEnd = 60,
                                .simEndDiv = 30, .scanMax = 700, .autoInterval = false};
  ForEachNumber([&](const DMdl::NumberPreference& row, auto i) {
    for (const int chosen : {row.highest + 1, row.lowest - 1}) {
      for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(chosen) + (fileThere ? " over the file" : " no file"));
        std::filesystem::remove(FilePath());
        if (fileThere) TempFolder::Put(FilePath(), ImageOf(inFile));
        PreferencesFile::Load();
        Settings expected = Current();
        SettingOf<&DMdl::IntAutoSet>(expected) = true;
        Settings now = expected;
        std::get<i>(now) = chosen;
        Apply(now);
        ResetBeepCount();
        EXPECT_EQ(PreferencesFile::Save(), SaveResult::NotKept);
        EXPECT_EQ(TempFolder::Get(FilePath()), ImageOf(expected));
        EXPECT_EQ(*row.setting, chosen) << "this run's setting is left as it is";
        EXPECT_EQ(BeepCount(), 0);

        EXPECT_EQ(PreferencesFile::Save(), SaveResult::NotKept) << "still not kept";
        EXPECT_EQ(TempFolder::Get(FilePath()), ImageOf(expected));
        EXPECT_EQ(PreferencesFile::Load(), LoadResult::Read);
        EXPECT_EQ(Current(), expected) << "read back whole, no damage";
      }
    }
  });
}

// Two copies: one sets a number to the highest its row keeps and quits; the other, which stepped the same number one
// past it, quits after it. The first copy's choice stays in the file, with the second's other change.
TEST_F(PreferencesFileTest, ANumberOutsideItsBoundsLeavesAnotherCopysChoice) {
  const Settings inFile = Prefs{.scanSpeed = 150, .folder = "/ward", .file = "/ward/A.prm", .simEnd = 60,
                                .simEndDiv = 30, .scanMax = 700, .autoInterval = false};
  ForEachNumber([&](const DMdl::NumberPreference& row, auto i) {
    SCOPED_TRACE(i);
    TempFolder::Put(FilePath(), ImageOf(inFile));
    ASSERT_EQ(PreferencesFile::Load(), LoadResult::Read);
    Copy first = ThisCopy();
    ASSERT_EQ(PreferencesFile::Load(), LoadResult::Read);
    Copy second = ThisCopy();

    std::get<i>(first.settings) = row.highest;
    std::get<i>(second.settings) = row.highest + 1;
    SettingOf<&DMdl::IntAutoSet>(second.settings) = true;
    Become(first);
    ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
    Become(second);
    EXPECT_EQ(PreferencesFile::Save(), SaveResult::NotKept);
    Settings expected = inFile;
    std::get<i>(expected) = row.highest;
    SettingOf<&DMdl::IntAutoSet>(expected) = true;
    EXPECT_EQ(TempFolder::Get(FilePath()), ImageOf(expected));
  });
}

// A default path too long for the file (an application folder deep in the tree) is no change of this run: it is
// written as the empty text, from which the reader takes the default again, and nothing is said.
TEST_F(PreferencesFileTest, ADefaultPathTooLongToKeepIsWrittenAsNoneWithoutAWord) {
  std::string deep = app.Path();
  while (deep.size() <= 300) deep += "/" + std::string(100, 'd');
  SpecialFolder::SetApplicationFolderForTests(deep);
  ASSERT_EQ(PreferencesFile::Load(), LoadResult::Absent);
  ASSERT_EQ(DMdl::DefaultSchDataFolder, deep);
  DMdl::SimEndPnt = 72;
  EXPECT_EQ(PreferencesFile::Save(), SaveResult::Written);
  EXPECT_EQ(TempFolder::Get(FilePath()),
            PrefImage({.scanSpeed = 100, .folder = "", .file = "", .simEnd = 72, .simEndDiv = 24, .scanMax = 500,
                       .autoInterval = 0}));
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::ReadWithDefaults);
  EXPECT_EQ(DMdl::DefaultSchDataFolder, deep);
  EXPECT_EQ(DMdl::DefaultParamFile, deep + "/ParameterSet");
}

TEST_F(PreferencesFileTest, FailedWriteKeepsTheOldFileAndIsReported) {
  TempFolder::Put(FilePath(), "old preferences");
  Apply(Defaults());
  AtomicFileWriter::SimulateDiskFullForTests(true);
  EXPECT_EQ(PreferencesFile::Save(), SaveResult::WriteFailed);
  EXPECT_EQ(TempFolder::Get(FilePath()), "old preferences");
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prefs.Path()), {}), 1) << "no temporary file left";
}

TEST_F(PreferencesFileTest, AWriteThatFailsOnTheDeviceKeepsTheOldFileAndIsReported) {
  Apply(Defaults());
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  const std::string before = TempFolder::Get(FilePath());
  Apply(Prefs{.scanSpeed = 250, .folder = "/elsewhere", .file = "/elsewhere/ParameterSet", .simEnd = 72,
              .simEndDiv = 12, .scanMax = 900, .autoInterval = true});
  for (rlim_t limit : FileSizeLimit::kLimits) {
    ResetBeepCount();
    SaveResult result;
    {
      FileSizeLimit fsize(limit);
      result = PreferencesFile::Save();
    }
    EXPECT_EQ(result, SaveResult::WriteFailed) << limit;
    EXPECT_EQ(BeepCount(), 1) << limit;
    EXPECT_EQ(TempFolder::Get(FilePath()), before) << limit;
    EXPECT_EQ(EntriesIn(prefs.Path()), 1) << "no temporary file is left";
  }
}

TEST_F(PreferencesFileTest, FileThatCannotBeCreatedIsReported) {
  std::filesystem::create_directory(FilePath());
  WriteFailure why = WriteFailure::None;
  EXPECT_EQ(PreferencesFile::Save(&why), SaveResult::NotCreated);
  EXPECT_EQ(why, WriteFailure::FolderInPlace);
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(PreferencesFileTest, WithoutAnyFolderNumbersStillTakeTheirDefaults) {
  SpecialFolder::SetPreferencesFolderForTests(SpecialFolder::kNoFolder);
  SpecialFolder::SetApplicationFolderForTests(SpecialFolder::kNoFolder);
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::NoFolder);
  EXPECT_EQ(Current(),
            Settings(Prefs{.scanSpeed = 100, .folder = "", .file = "", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
                           .autoInterval = false}));
  EXPECT_EQ(PreferencesFile::Save(), SaveResult::NoFolder);
  EXPECT_EQ(BeepCount(), 0);
}

TEST_F(PreferencesFileTest, WithoutPreferencesFolderTheApplicationFolderKeepsTheFile) {
  SpecialFolder::SetPreferencesFolderForTests(SpecialFolder::kNoFolder);
  Apply(Defaults());
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  EXPECT_TRUE(FolderItem(app.File("Dovix 2.0 Preferences")).Exists());
  EXPECT_EQ(PreferencesFile::Load(), LoadResult::Read);
}

// ---------------------------------------------------------------- copies sharing the file

// Two copies read the file at their start; each changes some settings; a third writer changes others meanwhile.
// Whichever quits last, the file keeps every copy's change: a setting one copy changed is its own, a setting both
// changed is the later quitter's (its explicit choice), and a setting neither changed keeps what the file holds
// when each quits.
TEST_F(PreferencesFileTest, CopiesQuittingInEitherOrderKeepEachOthersChanges) {
  const std::string wardA = "/ward/WardA.prm", wardB = "/ward/WardB.prm";
  for (const bool firstQuitsFirst : {true, false}) {
    SCOPED_TRACE(firstQuitsFirst ? "the copy that changed the file quits first" : "it quits last");
    TempFolder::Put(FilePath(),
                    PrefImage({.scanSpeed = 100, .folder = "/ward", .file = wardA, .simEnd = 48, .simEndDiv = 24,
                               .scanMax = 500, .autoInterval = 0}));
    ASSERT_EQ(PreferencesFile::Load(), LoadResult::Read);
    Copy first = ThisCopy();
    ASSERT_EQ(PreferencesFile::Load(), LoadResult::Read);
    Copy second = ThisCopy();

    SettingOf<&DMdl::DefaultParamFile>(first.settings) = wardB;  // the preferences dialog's parameter file
    SettingOf<&DMdl::ScanMaxValue>(first.settings) = 700;
    SettingOf<&DMdl::SimEndPnt>(second.settings) = 72;
    SettingOf<&DMdl::ScanMaxValue>(second.settings) = 600;
    // A third copy quits in between, having changed the scan speed and the interval setting alone.
    TempFolder::Put(FilePath(),
                    PrefImage({.scanSpeed = 250, .folder = "/ward", .file = wardA, .simEnd = 48, .simEndDiv = 24,
                               .scanMax = 500, .autoInterval = 1}));

    for (Copy* copy : firstQuitsFirst ? std::vector{&first, &second} : std::vector{&second, &first}) {
      Become(*copy);
      ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
      *copy = ThisCopy();
    }
    EXPECT_EQ(TempFolder::Get(FilePath()),
              PrefImage({.scanSpeed = 250, .folder = "/ward", .file = wardB, .simEnd = 72, .simEndDiv = 24,
                         .scanMax = firstQuitsFirst ? 600.0 : 700.0, .autoInterval = 1}));
    EXPECT_EQ(SettingOf<&DMdl::CScanSpeed>(first.settings), 100)
        << "a copy's own settings stay as its user left them";
    EXPECT_EQ(SettingOf<&DMdl::DefaultParamFile>(second.settings), wardA);
  }
}

// A copy that saves twice still writes only what it changed: the settings it took from the file the first time are
// not its changes the second time, and another copy's choice made in between is kept.
TEST_F(PreferencesFileTest, ASecondSaveStillTakesTheOtherCopysSettingsFromTheFile) {
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/ward/WardA.prm", .simEnd = 48,
                             .simEndDiv = 24, .scanMax = 500, .autoInterval = 0}));
  PreferencesFile::Load();
  DMdl::SimEndPnt = 72;
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/ward/WardB.prm", .simEnd = 48,
                             .simEndDiv = 24, .scanMax = 500, .autoInterval = 0}));
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  // Another copy chooses again, keeping this one's span as every copy does.
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/ward/WardC.prm", .simEnd = 72,
                             .simEndDiv = 24, .scanMax = 500, .autoInterval = 0}));
  DMdl::ScanMaxValue = 800;
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  EXPECT_EQ(TempFolder::Get(FilePath()),
            PrefImage({.scanSpeed = 100, .folder = "/ward", .file = "/ward/WardC.prm", .simEnd = 72, .simEndDiv = 24,
                       .scanMax = 800, .autoInterval = 0}));
  EXPECT_EQ(DMdl::DefaultParamFile, "/ward/WardA.prm") << "this run keeps the file it works with";
}

// A file missing or damaged at the start: the settings this copy took as defaults are not its changes, so another
// copy's file written since keeps them; a file that is still damaged at the quit gets this copy's settings where
// it holds none, as before.
TEST_F(PreferencesFileTest, SettingsTakenAsDefaultsAreNoChangeOfThisCopy) {
  const std::string sound = PrefImage({.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 30, .simEndDiv = 40,
                                       .scanMax = 120, .autoInterval = 1});
  struct Case {
    const char* what;
    std::optional<std::string> atStart;  // none: no file
    std::string atQuit;
    std::string written;
  };
  const Case cases[] = {
      {"missing, then written by another copy", std::nullopt, sound, sound},
      {"damaged, then written by another copy", sound.substr(0, 14), sound, sound},
      {"damaged, and still at the quit", sound.substr(0, 14), sound.substr(0, 14),
       PrefImage({.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
                  .autoInterval = 0})},
      {"missing, and damaged at the quit", std::nullopt, sound.substr(0, 14),
       PrefImage({.scanSpeed = 7, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
                  .autoInterval = 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(FilePath());
    if (c.atStart) TempFolder::Put(FilePath(), *c.atStart);
    PreferencesFile::Load();
    TempFolder::Put(FilePath(), c.atQuit);
    ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
    EXPECT_EQ(TempFolder::Get(FilePath()), c.written);
  }
}

// Another copy holds the lock past the wait: nothing is written, no beep, and this copy's changes are still its
// own, so the next save writes them.
TEST_F(PreferencesFileTest, AFileAnotherCopyKeepsLockedIsNotWrittenAndSaysSo) {
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 100, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24,
                             .scanMax = 500, .autoInterval = 0}));
  PreferencesFile::Load();
  DMdl::SimEndPnt = 72;
  {
    const FileLock other(FilePath(), std::chrono::milliseconds(0));
    ASSERT_TRUE(other.Held());
    WriteFailure why = WriteFailure::Other;
    EXPECT_EQ(PreferencesFile::Save(&why, std::chrono::milliseconds(50)), SaveResult::Busy);
    EXPECT_EQ(why, WriteFailure::None);
  }
  EXPECT_EQ(TempFolder::Get(FilePath()),
            PrefImage({.scanSpeed = 100, .folder = "/f", .file = "/p", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
                       .autoInterval = 0}));
  EXPECT_EQ(BeepCount(), 0);
  TempFolder::Put(FilePath(),
                  PrefImage({.scanSpeed = 100, .folder = "/f", .file = "/other", .simEnd = 48, .simEndDiv = 24,
                             .scanMax = 500, .autoInterval = 0}));
  ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
  EXPECT_EQ(TempFolder::Get(FilePath()),
            PrefImage({.scanSpeed = 100, .folder = "/f", .file = "/other", .simEnd = 72, .simEndDiv = 24,
                       .scanMax = 500, .autoInterval = 0}));
}

// ---------------------------------------------------------------- files of the previous release

namespace {
std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}
}  // namespace

// Files written by the previous release (committed as they came): each reads to the settings it was written from,
// and those settings write it again to the byte, whether into no file or over the file itself.
TEST_F(PreferencesFileTest, FilesOfThePreviousReleaseReadAndWriteToTheByte) {
  struct Case {
    const char* file;
    Settings settings;
  };
  const Case cases[] = {
      {"defaults",
       Prefs{.scanSpeed = 100, .folder = "/home/user/.local/share/Dovix",
             .file = "/home/user/.local/share/Dovix/ParameterSet", .simEnd = 48, .simEndDiv = 24, .scanMax = 500,
             .autoInterval = false}},
      {"changed",
       Prefs{.scanSpeed = 250, .folder = "/home/nurse/Schedules", .file = "/home/nurse/Ward 3/Vancomycin.prm",
             .simEnd = 72, .simEndDiv = 36, .scanMax = 800, .autoInterval = true}},
      {"long-paths",
       Prefs{.scanSpeed = 0, .folder = "/" + std::string(254, 'x'), .file = "/data/" + std::string(249, 'p'),
             .simEnd = 1, .simEndDiv = 1000000, .scanMax = 1, .autoInterval = true}},
      {"japanese-paths",
       Prefs{.scanSpeed = 120, .folder = "/home/薬剤部/スケジュール", .file = "/home/薬剤部/パラメータ/バンコマイシン.prm", .simEnd = 24,
             .simEndDiv = 1000, .scanMax = 100, .autoInterval = false}},
      {"japanese-long-paths",
       Prefs{.scanSpeed = 1000000, .folder = "/" + Repeated("あ", 84) + "ab", .file = "/" + Repeated("薬", 84) + ".p",
             .simEnd = 999, .simEndDiv = 1, .scanMax = 1000000, .autoInterval = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = TempFolder::Get(std::string(DOVIX_PREFERENCES_FILES_DIR) + "/" + c.file);
    ASSERT_FALSE(bytes.empty());
    const Settings& s = c.settings;
    EXPECT_EQ(bytes, ImageOf(s))
        << "the layout as spelt out by hand";

    TempFolder::Put(FilePath(), bytes);
    Apply(Prefs{.scanSpeed = 0, .folder = "", .file = "", .simEnd = 0, .simEndDiv = 0, .scanMax = 0,
                .autoInterval = false});
    EXPECT_EQ(PreferencesFile::Load(), LoadResult::Read);
    EXPECT_EQ(Current(), s);
    ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
    EXPECT_EQ(TempFolder::Get(FilePath()), bytes) << "saved over itself unchanged";

    std::filesystem::remove(FilePath());
    DMdl::PreferencesFiled = std::nullopt;
    Apply(s);
    ASSERT_EQ(PreferencesFile::Save(), SaveResult::Written);
    EXPECT_EQ(TempFolder::Get(FilePath()), bytes) << "written into no file";
  }
}
