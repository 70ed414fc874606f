/*
 * Checks how SetVersionTexts fills the DMdl version texts. The release number is major.minor, and
 * the build number is the bug number followed by the non-release number. It also sets the platform
 * name, and a stage name picked by stage code, which an unknown code leaves unchanged.
 */
#include <gtest/gtest.h>

#include "core/VersionTexts.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"

using VersionTextsTest = DovixTest;

TEST_F(VersionTextsTest, ReleaseBuildAndPlatformTexts) {
  SetVersionTexts({.MajorVersion = 2, .MinorVersion = 0, .StageCode = 3, .BugVersion = 1, .NonReleaseVersion = 12});
  EXPECT_EQ(DMdl::releaseNo, "2.0");
  EXPECT_EQ(DMdl::BuildNo, "112");
  EXPECT_EQ(DMdl::MacWinOS, "Linux");
  SetVersionTexts({.MajorVersion = 2, .MinorVersion = 10});
  EXPECT_EQ(DMdl::releaseNo, "2.10");
  EXPECT_EQ(DMdl::BuildNo, "00");
}

TEST_F(VersionTextsTest, StageCodes) {
  struct Case {
    int code;
    const char* stage;
  };
  DMdl::VerStage = "";
  // Codes 4 and -1 expect "Final" only because code 3 has just set it. The closing Beta shows that
  // a known code still takes over after them.
  for (Case c : {Case{0, "Development"}, Case{1, "Alpha"}, Case{2, "Beta"}, Case{3, "Final"}, Case{4, "Final"},
                 Case{-1, "Final"}, Case{2, "Beta"}}) {
    SetVersionTexts({.MajorVersion = 2, .StageCode = c.code});
    EXPECT_EQ(DMdl::VerStage, c.stage) << "stage code " << c.code;
  }
  DMdl::VerStage = "";
  SetVersionTexts({.MajorVersion = 2, .StageCode = 4});
  EXPECT_EQ(DMdl::VerStage, "") << "an unknown code leaves the text as it was";
}
