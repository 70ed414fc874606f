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
#include "ui/app/Harness.h"

namespace {

std::string OneSet(const std::string& name) { return name + "\n60\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\n"; }

std::vector<std::string> Shown() {
  std::vector<std::string> texts;
  for (const auto& m : Harness::Messages())
    if (m.Kind != "Window") texts.push_back(m.Kind + ": " + m.Text);
  return texts;
}

// The sentence of a damaged file's question that names the copy of its bytes kept beside it, the day's first.
std::string KeptAs(const std::string& name) {
  return "書き換える前に、ファイルの今の中身を同じフォルダに「" + name + " (壊れたファイル 2026-12-16 1)」として残します。";
}
// What the user is told of a file that cannot be read, at the window's opening or when a write finds it so.
std::string CannotRead(const std::string& path, bool writing) {
  return "MsgBox: 薬物動態パラメータファイル「" + GetFolderItem(path)->AbsolutePath() + "」を読み込めませんでした。" +
         (writing ? "中身を残せないため、ファイルは書き換えていません。" : "") +
         "\nファイルの場所に同じ名前のフォルダがあります。";
}

class ParameterSetFileKeeperTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    Date::SetClockForTests(Date(2026, 12, 16, 9, 30));
  }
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
  // Each names the file, and the reason it cannot be read.
  const std::string damaged = "MsgBox: 薬物動態パラメータファイル「" + GetFolderItem(folder.File("ParameterSet"))->AbsolutePath() +
                              "」が壊れています。読み込めたパラメータセットだけを表示します。"
                              "ファイルは書き換える前に確認します。";
  const std::vector<Case> cases = {
      {"sound", "2\n" + OneSet("A") + OneSet("B"), 2, {}, false},
      {"count 1 before two sets", "1\n" + OneSet("A") + OneSet("B"), 2, {damaged}, true},
      {"a folder", std::nullopt, std::nullopt, {CannotRead(folder.Path(), false)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness::Reset();
    const std::string path = c.text ? folder.File("ParameterSet") : folder.Path();
    if (c.text) TempFolder::Put(path, *c.text);
    for (std::size_t i = 0; i < c.messages.size(); ++i) Harness::AcknowledgeMsgBox();
    ParameterSetFileKeeper keeper;
    std::optional<std::size_t> ones;
    keeper.ReadSets(*GetFolderItem(path), [&](const ParameterSets& sets) {
      ones = sets.OneCompartment.size();
      EXPECT_TRUE(Shown().empty()) << "the sets are shown first";
    });
    EXPECT_EQ(ones, c.ones);
    EXPECT_EQ(Shown(), c.messages);
    EXPECT_EQ(keeper.ReadDamaged, c.damaged);
  }
}

// A write (here as the commit makes it, with no change) looks at the file the preferences name now, under the lock.
// What the lists were read from, or no file at all, is written over as it is; other bytes are read (their sets
// handed over, their damage remembered) and written back when sound, the user told, after the write, which file
// was read; a file that cannot be read is not written over, since its bytes cannot be kept, and the user is told
// why, whether it was read so or found so. A damaged file, read so or found so, is replaced only when the user
// agrees, asked once with the lock let go, by the file's name, what it would lose and where its bytes are kept.
TEST_F(ParameterSetFileKeeperTest, AWriteReadsTheFileNamedNowWhenItHoldsWhatTheListsDidNotRead) {
  const std::string damagedBy = "OkCancelWindow: 薬物動態パラメータファイル「";
  struct Case {
    const char* what;
    bool readAFolder;                 // the window opened on a folder where the file would be
    std::optional<std::string> now;   // none: nothing there; "/": a folder there
    bool written;
    std::optional<std::size_t> ones;  // the sets handed over
    bool told;                        // that the file changed since it was read
    std::vector<std::string> messages;  // after that
    bool damaged;
  };
  const std::string read = "1\n" + OneSet("A");
  const std::vector<Case> cases = {
      {"as read", false, read, true, std::nullopt, false, {}, false},
      {"removed", false, std::nullopt, true, std::nullopt, false, {}, false},
      {"the same sets in other bytes", false, "1\r\n" + OneSet("A"), true, 1, true, {}, false},
      {"a set appended", false, "2\n" + OneSet("A") + OneSet("B"), true, 2, true, {}, false},
      {"damaged, agreed to", false, "1\n" + OneSet("A") + OneSet("B"), true, 2, false,
       {"」が、読み込んだ後に変更されていて、壊れています。ファイルの今の読み込めたパラメータセットを表示します。"
        "ファイルの行はすべて読み込めたパラメータセットに当てはまりましたが、ファイルの形は正しくありません。"
        "書き換えると、ファイルは読み込めたパラメータセットだけになります。" + KeptAs("ParameterSet-4") +
        "ファイルを書き換えますが、よろしいですか？"},
       false},
      {"a folder in its place", false, "/", false, std::nullopt, false, {"folder"}, false},
      {"still the folder it was", true, "/", false, std::nullopt, false, {"folder"}, true},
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
    ParameterSets held;
    keeper.ReadSets(*GetFolderItem(path), [&](const ParameterSets& sets) { held = sets; });
    Harness::Reset();
    place(c.now);
    std::vector<std::string> messages = c.messages;
    // The question names the file.
    for (std::string& m : messages) {
      if (m.starts_with("」")) m = damagedBy + GetFolderItem(path)->AbsolutePath() + m;
      if (m == "folder") m = CannotRead(path, true);
    }
    if (c.told) {
      messages.insert(messages.begin(), "MsgBox: 薬物動態パラメータファイル「" + GetFolderItem(path)->AbsolutePath() +
                                            "」が、読み込んだ後に変更されていました。"
                                            "ファイルの今のパラメータセットを表示します。");
    }
    for (const std::string& m : messages) {
      if (m.starts_with("MsgBox")) Harness::AcknowledgeMsgBox();
      if (m.starts_with("OkCancelWindow")) Harness::PressButton("OkCancelWindow", "OkButton");
      if (m.starts_with("AlartWindow")) Harness::PressButton("AlartWindow", "OKButton");
    }
    std::optional<std::size_t> ones;
    const auto lists = [&] {
      return ParameterSetFileKeeper::Lists{held, [&](const ParameterSets& sets) {
                                             ones = sets.OneCompartment.size();
                                             held = sets;
                                           }};
    };
    using Result = ParameterSetFileKeeper::WriteResult;
    EXPECT_EQ(keeper.WriteFile(lists()), c.written ? Result::Written : Result::NotWritten);
    EXPECT_EQ(ones, c.ones);
    EXPECT_EQ(Shown(), messages);
    EXPECT_EQ(keeper.ReadDamaged, c.damaged);
    if (c.written) {
      EXPECT_EQ(TempFolder::Get(path), ParameterSetText(held));
    } else if (c.now && c.now != "/") {
      EXPECT_EQ(TempFolder::Get(path), *c.now) << "not written over";
    }
    // Once read, the file is as the lists hold it: the next write says nothing.
    Harness::Reset();
    if (c.written) {
      EXPECT_EQ(keeper.WriteFile(lists()), Result::Written);
      EXPECT_TRUE(Shown().empty());
    }
  }
}

// The commit's write against the set the page chose: a file that holds other sets than the lists read is taken by
// the lists; the commit is refused (nothing written, nothing said here: the page says it) only when the chosen set
// is changed or gone in it, and made without a word otherwise. A damaged file asks once whether to rewrite it,
// saying that the set is committed whatever the answer; declined, the file stays as it is and the commit stands.
TEST_F(ParameterSetFileKeeperTest, ACommitIsRefusedOnlyWhenTheChosenSetChangedInTheFile) {
  using In = ParameterSetFileKeeper::ChosenInFile;
  struct Case {
    const char* what;
    std::string read, now;
    std::optional<std::string> chosen;  // the one-compartment set chosen, by name, as read
    In in;
    std::size_t ones;  // the sets the lists hold after
    std::string message;  // with the question's answer: Cancel
    bool written;
  };
  const std::string sound = "1\n" + OneSet("A"), two = "2\n" + OneSet("A") + OneSet("B"),
                    damaged = "1\n" + OneSet("A") + OneSet("B");
  const std::string correctedA = "2\nA\n70\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\n" + OneSet("B");
  const std::string commitsWhatever =
      "パラメータセットは、この答えにかかわらず設定します。答えで決まるのは、ファイルを書き換えるかどうかだけです。"
      "ファイルを書き換えますが、よろしいですか？";
  const std::string allPlaced =
      "ファイルの行はすべて読み込めたパラメータセットに当てはまりましたが、ファイルの形は正しくありません。"
      "書き換えると、ファイルは読み込めたパラメータセットだけになります。";
  const std::vector<Case> cases = {
      {"changed, no set chosen", sound, two, std::nullopt, In::Unchanged, 2, "", true},
      {"a set appended after the chosen one", sound, two, "A", In::Unchanged, 2, "", true},
      {"the chosen set corrected", two, correctedA, "A", In::Changed, 2, "", false},
      {"the other set corrected", two, correctedA, "B", In::Unchanged, 2, "", true},
      {"the chosen set deleted", two, "1\n" + OneSet("B"), "A", In::Gone, 1, "", false},
      {"changed and damaged, the chosen set in it", sound, damaged, "A", In::Unchanged, 2,
       "OkCancelWindow: 」が、読み込んだ後に変更されていて、壊れています。ファイルの今の読み込めたパラメータセットを"
       "表示します。" + allPlaced + KeptAs("Commit-5") + commitsWhatever,
       false},
      {"changed and damaged, the chosen set not in it", two, "-1\n" + OneSet("B"), "A", In::Gone, 1, "", false},
      {"read damaged, declined", damaged, damaged, "A", In::Unchanged, 2,
       "OkCancelWindow: 」は壊れています。" + allPlaced + KeptAs("Commit-7") + commitsWhatever, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness::Reset();
    const std::string path = folder.File(std::string("Commit-") + std::to_string(&c - cases.data()));
    DMdl::DefaultParamFile = path;
    TempFolder::Put(path, c.read);
    ParameterSetFileKeeper keeper;
    ParameterSets held;
    if (c.read == damaged) Harness::AcknowledgeMsgBox();
    keeper.ReadSets(*GetFolderItem(path), [&](const ParameterSets& sets) { held = sets; });
    Harness::Reset();
    TempFolder::Put(path, c.now);
    ParameterSetFileKeeper::ChosenSet chosen;
    for (const NamedParameter& set : held.OneCompartment)
      if (c.chosen && set.Name == *c.chosen) chosen = set;
    std::vector<std::string> messages;
    if (!c.message.empty()) {
      const std::size_t named = c.message.find("」");
      messages.push_back(c.message.substr(0, named) + "薬物動態パラメータファイル「" +
                         GetFolderItem(path)->AbsolutePath() + c.message.substr(named));
      Harness::PressButton("OkCancelWindow", "CancelButton");
    }
    const ParameterSetFileKeeper::CommitWrite write =
        keeper.WriteForCommit({held, [&](const ParameterSets& sets) { held = sets; }}, chosen);
    EXPECT_EQ(write.chosen, c.in);
    EXPECT_EQ(write.path, GetFolderItem(path)->AbsolutePath());
    EXPECT_EQ(held.OneCompartment.size(), c.ones);
    EXPECT_EQ(Shown(), messages);
    if (c.written) {
      EXPECT_EQ(TempFolder::Get(path), ParameterSetText(held));
    } else {
      EXPECT_EQ(TempFolder::Get(path), c.now) << "not written over";
    }
  }
}

}  // namespace
