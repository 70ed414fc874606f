// The parameter-set file's keeper on its own, with no window: what a read hands the page and when it speaks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/FolderItem.h"
#include "datawindow/ParameterSetFileKeeper.h"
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

}  // namespace
