/*
 * Tests where SpecialFolder finds the preferences, application and resources folders. It reads
 * XDG_CONFIG_HOME and XDG_DATA_HOME when they are absolute, falls back to HOME otherwise, and
 * creates each folder when it is asked for. Environment variables are changed only through
 * ScopedEnv, so each test puts them back as they were. The test-only setters replace a folder,
 * kNoFolder removes it, and std::nullopt brings back the lookup from the environment. ResourcesFor
 * turns an executable path into a share/dovix folder under its prefix, or into the source tree's
 * resources.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "base/SpecialFolder.h"
#include "support/DovixTest.h"

using SpecialFolderTest = DovixTest;

namespace {
// Sets or clears an environment variable for one test and puts back the old value afterwards.
class ScopedEnv {
 public:
  // The old value is copied into a std::string before setenv runs, because the pointer getenv
  // returned may not stay valid once the environment changes.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was unset before is unset again rather than set to an empty value.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};
}  // namespace

TEST_F(SpecialFolderTest, XdgFoldersAreHonouredAndCreated) {
  TempFolder tmp;
  // The "cfg/deep" folder does not exist yet, so the Directory check below shows that Preferences
  // creates intermediate folders.
  const std::string config = tmp.File("cfg/deep");
  const std::string data = tmp.File("data");
  ScopedEnv c("XDG_CONFIG_HOME", config.c_str());
  ScopedEnv d("XDG_DATA_HOME", data.c_str());

  auto prefs = SpecialFolder::Preferences();
  ASSERT_TRUE(prefs);
  EXPECT_EQ(prefs->AbsolutePath(), config);
  EXPECT_TRUE(prefs->Directory());

  auto app = SpecialFolder::ApplicationFolder();
  ASSERT_TRUE(app);
  EXPECT_EQ(app->AbsolutePath(), data + "/Dovix");
  EXPECT_TRUE(app->Directory());
}

TEST_F(SpecialFolderTest, HomeIsUsedWhenXdgIsUnsetOrRelative) {
  TempFolder tmp;
  ScopedEnv h("HOME", tmp.Path().c_str());
  // A relative XDG value counts as unset, so HOME/.config is expected.
  ScopedEnv c("XDG_CONFIG_HOME", "relative/config");
  ScopedEnv d("XDG_DATA_HOME", nullptr);

  EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), tmp.File(".config"));
  EXPECT_EQ(SpecialFolder::ApplicationFolder()->AbsolutePath(), tmp.File(".local/share/Dovix"));
  EXPECT_TRUE(FolderItem(tmp.File(".local/share/Dovix")).Directory());
}

TEST_F(SpecialFolderTest, NoFolderWithoutAnyBase) {
  ScopedEnv h("HOME", nullptr);
  ScopedEnv c("XDG_CONFIG_HOME", nullptr);
  ScopedEnv d("XDG_DATA_HOME", nullptr);
  EXPECT_FALSE(SpecialFolder::Preferences());
  EXPECT_FALSE(SpecialFolder::ApplicationFolder());
}

TEST_F(SpecialFolderTest, FolderThatCannotBeCreatedGivesNone) {
  TempFolder tmp;
  TempFolder::Put(tmp.File("plainfile"), "x");
  // A path below a plain file cannot become a directory, so Preferences gives no folder rather
  // than a path that is not there.
  const std::string underFile = tmp.File("plainfile/cfg");
  ScopedEnv c("XDG_CONFIG_HOME", underFile.c_str());
  EXPECT_FALSE(SpecialFolder::Preferences());
}

TEST_F(SpecialFolderTest, OverridesReplaceOrRemoveEachFolder) {
  TempFolder tmp;
  SpecialFolder::SetPreferencesFolderForTests(tmp.File("p/"));
  SpecialFolder::SetApplicationFolderForTests(tmp.File("a"));
  SpecialFolder::SetResourcesFolderForTests(tmp.Path());

  // The trailing slash given to the override is gone from AbsolutePath.
  EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), tmp.File("p"));
  EXPECT_TRUE(FolderItem(tmp.File("p")).Directory());
  EXPECT_EQ(SpecialFolder::ApplicationFolder()->AbsolutePath(), tmp.File("a"));
  EXPECT_EQ(SpecialFolder::Resources()->AbsolutePath(), tmp.Path());

  SpecialFolder::SetPreferencesFolderForTests(SpecialFolder::kNoFolder);
  SpecialFolder::SetApplicationFolderForTests(SpecialFolder::kNoFolder);
  // A resources override that names a folder which is not there gives no folder.
  SpecialFolder::SetResourcesFolderForTests(tmp.File("missing"));
  EXPECT_FALSE(SpecialFolder::Preferences());
  EXPECT_FALSE(SpecialFolder::ApplicationFolder());
  EXPECT_FALSE(SpecialFolder::Resources());

  SpecialFolder::SetPreferencesFolderForTests(std::nullopt);
  SpecialFolder::SetApplicationFolderForTests(std::nullopt);
  SpecialFolder::SetResourcesFolderForTests(std::nullopt);
  ScopedEnv c("XDG_CONFIG_HOME", tmp.File("back").c_str());
  EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), tmp.File("back"));
}

TEST_F(SpecialFolderTest, InstalledProgramFindsResourcesUnderItsPrefix) {
  TempFolder prefix;
  std::filesystem::create_directories(prefix.File("bin"));
  std::filesystem::create_directories(prefix.File("share/dovix"));
  EXPECT_EQ(SpecialFolder::ResourcesFor(prefix.File("bin/dovix"))->AbsolutePath(), prefix.File("share/dovix"));
}

TEST_F(SpecialFolderTest, BuildTreeProgramFindsTheSourceResources) {
  TempFolder build;
  const std::string source = DOVIX_RESOURCES_DIR;
  // An empty executable path also falls back to the source tree's resources.
  for (const std::string& executable : {build.File("src/dovix"), std::string()}) {
    auto folder = SpecialFolder::ResourcesFor(executable);
    ASSERT_TRUE(folder) << executable;
    EXPECT_EQ(folder->AbsolutePath(), source);
    EXPECT_TRUE(folder->Child("Dovix2logo.png").Exists());
  }
  // The running test program is in the build tree too.
  EXPECT_EQ(SpecialFolder::Resources()->AbsolutePath(), source);
}
