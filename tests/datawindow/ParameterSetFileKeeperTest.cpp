// The parameter-set file's keeper on its own, with no window: what a read hands the page and when it speaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/FolderItem.h"
#include "datawindow/ParameterSetFileKeeper.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"
#include "ui/Harness.h"

namespace {

std::string OneSet(const std::string& name) { return name + "\n60\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\n"; }

std::vector<std::string> Shown() {
  std::vector<std::string> texts;
  for (const auto& m : Harness::Messages()) texts.push_back(m.Kind + ": " + m.Text);
  return texts;
}

class ParameterSetFileKeeperTest : public DovixTest {
 protected:
  TempFolder folder;
};

// The sets that could be read reach the page before the user is told the file is damaged, so the lists hold them
// while the message is up; a file that cannot be opened hands over nothing. Either way a file not read whole is
// not replaced unasked.
TEST_F(ParameterSetFileKeeperTest, AReadHandsOverWhatItReadBeforeSayingTheFileIsDamaged) {
  struct Case {
    const char* what;
    std::optional<std::string> text;  // none: a folder stands where the file would be
    std::optional<std::size_t> ones;  // none: `show` is not called
    std::vector<std::string> messages;
    bool damaged;
  };
  const std::string damaged = "MsgBox: 薬物動態パラメータファイルが壊れています。読み込めたパラメータセットだけを表示します。"
                              "ファイルは書き換える前に確認します。";
  const std::vector<Case> cases = {
      {"sound", "2\n" + OneSet("A") + OneSet("B"), 2, {}, false},
      {"count -1 before two sets", "-1\n" + OneSet("A") + OneSet("B"), 2, {damaged}, true},
      {"a folder", std::nullopt, std::nullopt, {"MsgBox: 薬物動態パラメータファイルを読み込めませんでした。"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness::Reset();
    const std::string path = c.text ? folder.File("ParameterSet") : folder.Path();
    if (c.text) TempFolder::Put(path, *c.text);
    for (std::size_t i = 0; i < c.messages.size(); ++i) Harness::AcknowledgeMsgBox();
    ParameterSetFileKeeper keeper;
    std::optional<std::size_t> ones;
    keeper.PKFileRead(*GetFolderItem(path), [&](const ParameterSets& sets) {
      ones = sets.OneCompartment.size();
      EXPECT_TRUE(Shown().empty()) << "the sets are shown first";
    });
    EXPECT_EQ(ones, c.ones);
    EXPECT_EQ(Shown(), c.messages);
    EXPECT_EQ(keeper.PKFileDamaged, c.damaged);
  }
}

// Before a write the keeper looks at the file the preferences name now. What the lists were read from, or no file
// at all, is written over as it is; other bytes are read (the user told, the sets handed over, their damage
// remembered); a file that can no longer be read is not to be written over.
TEST_F(ParameterSetFileKeeperTest, BeforeAWriteTheFileNamedNowIsReadWhenItHoldsWhatTheListsDidNotRead) {
  const std::string changed =
      "MsgBox: 薬物動態パラメータファイルが、読み込んだ後に変更されています。"
      "ファイルの今のパラメータセットを読み込んでから書き込みます。";
  const std::string cannotRead = "MsgBox: 薬物動態パラメータファイルを読み込めませんでした。";
  using Reread = ParameterSetFileKeeper::Reread;
  struct Case {
    const char* what;
    bool readAFolder;                 // the window opened on a folder where the file would be
    std::optional<std::string> now;   // none: nothing there; "/": a folder there
    Reread result;
    std::optional<std::size_t> ones;  // the sets handed over
    std::vector<std::string> messages;
    bool damaged;
  };
  const std::string read = "1\n" + OneSet("A");
  const std::vector<Case> cases = {
      {"as read", false, read, Reread::AsListed, std::nullopt, {}, false},
      {"removed", false, std::nullopt, Reread::AsListed, std::nullopt, {}, false},
      {"the same sets in other bytes", false, "1\r\n" + OneSet("A"), Reread::ReadAgain, 1, {changed}, false},
      {"a set appended", false, "2\n" + OneSet("A") + OneSet("B"), Reread::ReadAgain, 2, {changed}, false},
      {"damaged", false, "-1\n" + OneSet("A") + OneSet("B"), Reread::ReadAgain, 2,
       {changed, "MsgBox: 薬物動態パラメータファイルが壊れています。読み込めたパラメータセットだけを表示します。"
                 "ファイルは書き換える前に確認します。"},
       true},
      {"a folder in its place", false, "/", Reread::Unreadable, std::nullopt, {cannotRead}, false},
      {"still the folder it was", true, "/", Reread::AsListed, std::nullopt, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness::Reset();
    const std::string path = folder.File(std::string("ParameterSet-") + std::to_string(&c - cases.data()));
    const auto place = [&](const std::optional<std::string>& text) {
      std::filesystem::remove_all(path);
      if (text == "/") {
        std::filesystem::create_directory(path);
      } else if (text) {
        TempFolder::Put(path, *text);
      }
    };
    DMdl::DefaultParamFile = path;
    ParameterSetFileKeeper keeper;
    place(c.readAFolder ? std::optional<std::string>("/") : read);
    if (c.readAFolder) Harness::AcknowledgeMsgBox();
    keeper.PKFileRead(*GetFolderItem(path), [](const ParameterSets&) {});
    Harness::Reset();
    place(c.now);
    for (std::size_t i = 0; i < c.messages.size(); ++i) Harness::AcknowledgeMsgBox();
    std::optional<std::size_t> ones;
    EXPECT_EQ(keeper.PKFileReread([&](const ParameterSets& sets) { ones = sets.OneCompartment.size(); }), c.result);
    EXPECT_EQ(ones, c.ones);
    EXPECT_EQ(Shown(), c.messages);
    EXPECT_EQ(keeper.PKFileDamaged, c.damaged);
    // Once read, the file is as the lists hold it.
    Harness::Reset();
    if (c.result == Reread::ReadAgain) {
      EXPECT_EQ(keeper.PKFileReread([](const ParameterSets&) {}), Reread::AsListed);
    }
  }
}

}  // namespace
