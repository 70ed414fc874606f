// The parameter-set file shared with other copies of the program, and with another file the preferences name,
// between the read and the write: a change or a commit is made to the file as it is when written, so that no copy
// loses another's sets; one copy writes at a time, under the lock, which none holds while the user reads or
// answers; a damaged file is asked about once, whoever damaged it; a commit whose chosen set another copy
// corrected is not made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/FileLock.h"
#include "datawindow/DataWindow.h"
#include "datawindow/ParameterSetListFixture.h"
#include "graph/Report.h"
#include "model/DMdl.h"
#include "support/AnotherCopy.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"
#include "ui/window/Window.h"

namespace {

class ParameterSetFileSharingTest : public ParameterSetListTest {
 protected:
  // What the user is told once the lists took the file at `path` as it is now, after the write: the file named, and
  // whether the change went into it (saved), could not be made to its sets (not saved), or there was none (a commit,
  // said only when the preferences name another file than the lists were read from, which is then said instead).
  enum class Since { Saved, NotSaved, Shown };
  static std::string ChangedSince(const std::string& path, Since since, bool another = false) {
    const std::string changed =
        another ? "MsgBox: 環境設定で別の薬物動態パラメータファイル「" + path + "」が指定されています。"
                : "MsgBox: 薬物動態パラメータファイル「" + path + "」が、読み込んだ後に変更されていました。";
    switch (since) {
      case Since::Saved: return changed + "ファイルの今のパラメータセットに変更を加えて保存しました。";
      case Since::NotSaved: return changed + "変更は保存せずに、ファイルの今のパラメータセットを表示します。";
      case Since::Shown: break;
    }
    return changed + "ファイルの今のパラメータセットを表示します。";
  }
  // Said when the file, changed since the question was asked, is damaged: it is left as it is.
  static std::string DamagedSince(const std::string& path) {
    return "MsgBox: 薬物動態パラメータファイル「" + path +
           "」が、読み込んだ後に変更されていて、壊れています。変更は保存せずに、ファイルの今の読み込めたパラメータセットを表示します。";
  }
  // The one message of a correction or deletion whose chosen set `name` the file at `path` no longer holds under
  // its name: the file as the write found it (the same file, another the preferences name, or the same file
  // damaged since), what was not done, and that the page shows the set as chosen (with the values typed).
  enum class Where { Same, Another, Damaged };
  static std::string ChosenGone(const std::string& path, Where where, const std::string& name, const char* notMade,
                                bool typed) {
    const std::string set = "選択したパラメータセット「" + name + "」";
    const std::string file = "薬物動態パラメータファイル「" + path + "」";
    std::string text = "MsgBox: ";
    switch (where) {
      case Where::Same:
        text += set + "は、読み込んだ後に、ほかのDovixか別のプログラムによって" + file + "から削除されたか、名前を変えられていました。";
        break;
      case Where::Another: text += "環境設定で別の" + file + "が指定されています。" + set + "は、そのファイルにありません。"; break;
      case Where::Damaged:
        text += file + "が、読み込んだ後に変更されていて、壊れています。" + set + "は、読み込めたパラメータセットの中にありません。";
        break;
    }
    return text + notMade + "ページには、選択したときの「" + name + "」の値" + (typed ? "と入力した値" : "") +
           "をそのまま表示しています。";
  }
  static constexpr const char* kNoCorrection = "修正は保存していません。";
  static constexpr const char* kNoDeletion = "削除していません。";
  // A file that cannot be read is not replaced, its bytes not kept; the reason said on the second line.
  static std::string CannotReadFile(const std::string& path, const std::string& reason) {
    return "MsgBox: 薬物動態パラメータファイル「" + path + "」を読み込めませんでした。中身を残せないため、ファイルは書き換えていません。" +
           "変更は保存していません。\n" + reason;
  }
  inline static const std::string kBusy =
      "AlartWindow: 薬物動態パラメータファイルを、ほかのDovixが書き込み中のため保存できませんでした。"
      "もう一度操作して下さい。";

  // Another copy appending the set `name` (as OneSetLines(name, "60", "0.5")) to the file as it is.
  static void AnotherCopyAppends(const std::string& path, const std::string& name) {
    AnotherCopyWrites(path, [&] {
      ParameterSets sets = ReadParameterSets(TempFolder::Get(path), false).sets;
      sets.OneCompartment.push_back(
          {name, {.BW = "60", .BA = "0.8", .CL = "0.05", .Ka = "1.2", .Ke = "0.1", .Thlf = "6.93", .Vdst = "0.5"}});
      TempFolder::Put(path, ParameterSetText(sets));
    });
  }

  // The file of A, B, C and T opened, B chosen (its weight typed over when `typed`), nothing committed; then another
  // writer leaves `written` in the file. The count of the messages shown so far.
  std::size_t ChooseBThenAnotherWriterWrites(bool typed, const std::string& written) {
    Open(kABC);
    DMdl::PKSetFlag = false;
    w->Parameters.ParameterList1->SetListIndex(1);
    if (typed) w->Parameters.BodyWeight1->SetText("72");
    AnotherCopyPuts(DMdl::DefaultParamFile, written);
    return MessageTexts().size();
  }

  enum class SetChange { Append, Edit, Delete, Commit };

  // The one-compartment row `chosen` chosen, then the change made as the user makes it: Append after New, and Append
  // and Edit with the name "B2" and the weight 72 typed; Edit and Delete agreed to; the change's button pressed.
  // `before` runs before the press, to answer the message boxes it is to show.
  static void ChangeAfter(DataWindow& window, SetChange change, int chosen, const std::function<void()>& before) {
    ParameterPage& p = window.Parameters;
    p.ParameterList1->SetListIndex(chosen);
    if (change == SetChange::Append) {
      ASSERT_TRUE(Harness::Click(*p.NewButton1));
    }
    if (change == SetChange::Append || change == SetChange::Edit) {
      p.SetNameField1->SetText("B2");
      p.BodyWeight1->SetText("72");
    }
    if (change == SetChange::Edit || change == SetChange::Delete) Harness::PressButton("OkCancelWindow", "OkButton");
    before();
    PushButton* const button = change == SetChange::Append ? p.PKSet1AppendButton
                               : change == SetChange::Edit ? p.PKSet1EditButton
                               : change == SetChange::Delete ? p.PKSet1KillButton
                                                             : p.PkPrmSetEndBtn;
    ASSERT_TRUE(Harness::Click(*button));
  }
  // The change made with `answers` message boxes to show, and the write's warning when `warned`.
  static void MakeChange(DataWindow& window, SetChange change, int chosen, int answers,
                         const std::function<void()>& whileFirstShown = nullptr, bool warned = false) {
    ChangeAfter(window, change, chosen, [&] {
      for (int i = 0; i < answers; ++i) Harness::AcknowledgeMsgBox(i == 0 ? whileFirstShown : nullptr);
      if (warned) Harness::PressButton("AlartWindow", "OKButton");
    });
  }
  // The change made with the message boxes of `shown` to answer, the question it asks first among them.
  static void MakeChangeShowing(DataWindow& window, SetChange change, int chosen, const Texts& shown) {
    MakeChange(window, change, chosen, int(shown.size() - AskedFirst(change).size()));
  }
  // A set change with `answer` pressed in the damaged file's question.
  static void ChangeAnswering(DataWindow& window, SetChange change, int chosen, const char* answer) {
    ChangeAfter(window, change, chosen, [&] { Harness::PressButton("OkCancelWindow", answer); });
  }
  // The question a change asks before its write, if any.
  static Texts AskedFirst(SetChange change) {
    return change == SetChange::Edit ? Texts{kAskEdit} : change == SetChange::Delete ? Texts{kAskDelete} : Texts{};
  }

  // A file of 70 one-compartment sets, as another writer may leave it: A, B, C and s3 to s69. A list holds 64.
  static std::string SeventySets() {
    std::string text = "70\n" + kA + kB + kC;
    for (int i = 3; i < 70; ++i) text += OneSetLines("s" + std::to_string(i), "60", "0.5");
    return text;
  }
  // The first 64 of them with `first` in place of A, B and C, as a list holds them and the file once written.
  static std::string SixtyFourOf(const std::string& first, int count) {
    std::string text = std::to_string(count) + "\n" + first;
    for (int i = 3; i < 64; ++i) text += OneSetLines("s" + std::to_string(i), "60", "0.5");
    return text;
  }
  static Texts SixtyFourNames(const Texts& first) {
    Texts names = first;
    for (int i = 3; i < 64; ++i) names.push_back("s" + std::to_string(i));
    return names;
  }
};

// ================================================================ the file as it is when a change is written

// The preferences window stores another parameter file at once, while a data window lists the sets of the first.
// A set change or a commit then goes to the file named now, as it is: the lists take its sets first (the user is
// told) and the change is made to them, so that neither file loses a set. A correction or a deletion finds its set
// by what the list held, wherever the other file has it, and is refused when that file does not hold it.
TEST_F(ParameterSetFileSharingTest, AChangeAfterAnotherFileIsChosenIsMadeToThatFileAsItIs) {
  const std::string kX = OneSetLines("X", "50", "0.4");
  const std::string kY = OneSetLines("Y", "55", "0.45");
  const std::string kU = TwoSetLines("U", "40");
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  // B two rows further down than in the first file, and sets of its own.
  const std::string other = AbcWith(kX + kY + kB, 3, kU, 1);
  const std::string first = DMdl::DefaultParamFile;
  const std::string second = folder.File("Other.prmt");
  // The file now in use is named: the user learns where the set went.
  const std::string saved = ChangedSince(second, Since::Saved, true);
  struct Case {
    const char* what;
    SetChange change;
    int chosen;
    std::string file;
    Texts ones;
    Texts messages;
  };
  const std::vector<Case> cases = {
      {"append", SetChange::Append, 1, AbcWith(kX + kY + kB + b2, 4, kU, 1), {"X", "Y", "B", "B2"}, {saved}},
      {"correction of a set the other file holds elsewhere", SetChange::Edit, 1, AbcWith(kX + kY + b2, 3, kU, 1),
       {"X", "Y", "B2"}, {kAskEdit, saved}},
      {"deletion of a set the other file holds elsewhere", SetChange::Delete, 1, AbcWith(kX + kY, 2, kU, 1),
       {"X", "Y"}, {kAskDelete, saved}},
      {"correction of a set the other file lacks", SetChange::Edit, 0, other, {"X", "Y", "B"},
       {kAskEdit, ChosenGone(second, Where::Another, "A", kNoCorrection, true)}},
      {"deletion of a set the other file lacks", SetChange::Delete, 2, other, {"X", "Y", "B"},
       {kAskDelete, ChosenGone(second, Where::Another, "C", kNoDeletion, false)}},
      {"commit of a set the other file holds elsewhere", SetChange::Commit, 1, other, {"X", "Y", "B"},
       {ChangedSince(second, Since::Shown, true)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::DefaultParamFile = first;
    Open(kABC);
    TempFolder::Put(second, other);
    DMdl::DefaultParamFile = second;  // as the preferences window stores it
    const std::size_t shown = MessageTexts().size();
    MakeChangeShowing(*w, c.change, c.chosen, c.messages);
    EXPECT_EQ(MessagesSince(shown), c.messages);
    EXPECT_EQ(TempFolder::Get(first), kABC) << "the first file keeps its sets";
    EXPECT_EQ(TempFolder::Get(second), c.file);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), c.ones);
    EXPECT_EQ(Rows(w->Parameters.ParameterList2), Texts{"U"});
    const ParameterSets listed = w->Parameters.StoredSets();
    EXPECT_EQ(ParameterSetText(listed), c.file) << "the lists hold what the file holds";
    EXPECT_EQ(w->Parameters.OneCompartmentSets(int(c.ones.size())), NamedParameter{}) << "no set behind the list";
    EXPECT_EQ(Harness::PendingAnswers(), 0u);

    // The next change goes to the file as the lists now hold it, without a word.
    const std::size_t before = MessageTexts().size();
    w->Parameters.ParameterList1->SetListIndex(0);
    ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
    w->Parameters.SetNameField1->SetText("Z");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
    EXPECT_TRUE(MessagesSince(before).empty());
    EXPECT_EQ(Rows(w->Parameters.ParameterList1).back(), "Z");
    EXPECT_EQ(TempFolder::Get(second), ParameterSetText(w->Parameters.StoredSets()));
    EXPECT_EQ(TempFolder::Get(first), kABC);
  }
}

// Another copy of the program with the same parameter file has written it since this window read it. A change made
// here is made to the file as the other copy left it, so that each keeps the other's sets; a correction finds its
// set where the other copy's deletion moved it.
TEST_F(ParameterSetFileSharingTest, AChangeAfterAnotherCopyWroteTheFileKeepsWhatThatCopyWrote) {
  const std::string kD = OneSetLines("D", "90", "0.8");
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  const std::string saved = ChangedSince(DMdl::DefaultParamFile, Since::Saved);
  struct Case {
    const char* what;
    std::string written;  // by the other copy
    SetChange change;
    int chosen;
    std::string file;
    Texts ones;
    Texts messages;
  };
  const std::vector<Case> cases = {
      {"the other copy appended, this one appends", AbcWith(kA + kB + kC + kD, 4, kT, 1), SetChange::Append, 1,
       AbcWith(kA + kB + kC + kD + b2, 5, kT, 1), {"A", "B", "C", "D", "B2"}, {saved}},
      {"the other copy deleted A, this one corrects B", AbcWith(kB + kC, 2, kT, 1), SetChange::Edit, 1,
       AbcWith(b2 + kC, 2, kT, 1), {"B2", "C"}, {kAskEdit, saved}},
      {"the other copy deleted B, this one deletes it", AbcWith(kA + kC, 2, kT, 1), SetChange::Delete, 1,
       AbcWith(kA + kC, 2, kT, 1), {"A", "C"},
       {kAskDelete, ChosenGone(DMdl::DefaultParamFile, Where::Same, "B", kNoDeletion, false)}},
      {"the other copy appended, this one commits", AbcWith(kA + kB + kC + kD, 4, kT, 1), SetChange::Commit, 1,
       AbcWith(kA + kB + kC + kD, 4, kT, 1), {"A", "B", "C", "D"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kABC);
    TempFolder::Put(DMdl::DefaultParamFile, c.written);
    const std::size_t shown = MessageTexts().size();
    MakeChangeShowing(*w, c.change, c.chosen, c.messages);
    EXPECT_EQ(MessagesSince(shown), c.messages);
    EXPECT_EQ(File(), c.file);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), c.ones);
    EXPECT_EQ(ParameterSetText(w->Parameters.StoredSets()), c.file);
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
  // A correction stays chosen at the row its set has now, as after any correction.
  Open(kABC);
  TempFolder::Put(DMdl::DefaultParamFile, AbcWith(kB + kC, 2, kT, 1));
  MakeChange(*w, SetChange::Edit, 1, 1);
  EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), 0);
  EXPECT_EQ(OnePage(), (Texts{"B2", "72", "1.2", "0.06", "0.6", "0.1", "0.8", "6.93"}));
  EXPECT_EQ(Buttons1(), "10111");
}

// A file that holds what the lists read is written as before, without a word: rewritten with the same bytes by
// another copy, or another file of the same bytes chosen in the preferences.
TEST_F(ParameterSetFileSharingTest, AFileThatHoldsWhatTheListsReadIsWrittenWithoutAWord) {
  for (const SetChange change : {SetChange::Append, SetChange::Edit, SetChange::Delete, SetChange::Commit}) {
    for (const bool another : {false, true}) {
      SCOPED_TRACE(std::to_string(int(change)) + (another ? ", another file" : ", the same file"));
      DMdl::DefaultParamFile = folder.File("ParameterSet");
      Open(kABC);
      if (another) DMdl::DefaultParamFile = folder.File("Copy.prmt");
      TempFolder::Put(DMdl::DefaultParamFile, kABC);
      const std::size_t shown = MessageTexts().size();
      MakeChange(*w, change, 1, 0);
      const Texts asked = change == SetChange::Edit     ? Texts{kAskEdit}
                          : change == SetChange::Delete ? Texts{kAskDelete}
                                                        : Texts{};
      EXPECT_EQ(MessagesSince(shown), asked);
      const std::string b2 = OneSetLines("B2", "72", "0.6");
      EXPECT_EQ(File(), change == SetChange::Append   ? AbcWith(kA + kB + kC + b2, 4, kT, 1)
                        : change == SetChange::Edit   ? AbcWith(kA + b2 + kC, 3, kT, 1)
                        : change == SetChange::Delete ? AbcWith(kA + kC, 2, kT, 1)
                                                      : kABC);
      EXPECT_EQ(TempFolder::Get(folder.File("ParameterSet")), another ? kABC : File());
      std::filesystem::remove(folder.File("Copy.prmt"));
    }
  }
}

// ================================================================ one writer at a time

// Another copy wrote the file since this window read it, so the change here is made to the file as it is and the
// user told once it is written. While that message is up, the other copy appends a set of its own: it is kept,
// beside this copy's change, and this window's next change takes it.
TEST_F(ParameterSetFileSharingTest, ASetAnotherCopyAppendsWhileTheMessageIsUpIsKept) {
  const std::string kD = OneSetLines("D", "90", "0.8");
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  const std::string theirs = OneSetLines("A while B asks", "60", "0.5");
  const std::string path = DMdl::DefaultParamFile;
  struct Case {
    const char* what;
    SetChange change;
    std::string ones;  // what this copy's change leaves of the one-compartment sets
    int count;
    Texts messages;
  };
  const std::vector<Case> cases = {
      {"append", SetChange::Append, kA + kB + kC + kD + b2, 5, {ChangedSince(path, Since::Saved)}},
      {"correction", SetChange::Edit, kA + b2 + kC + kD, 4, {kAskEdit, ChangedSince(path, Since::Saved)}},
      {"deletion", SetChange::Delete, kA + kC + kD, 3, {kAskDelete, ChangedSince(path, Since::Saved)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kABC);
    TempFolder::Put(path, AbcWith(kA + kB + kC + kD, 4, kT, 1));  // the other copy's first append
    const std::size_t shown = MessageTexts().size();
    MakeChange(*w, c.change, 1, 1, [&] { AnotherCopyAppends(path, "A while B asks"); });
    EXPECT_EQ(MessagesSince(shown), c.messages);
    EXPECT_EQ(File(), AbcWith(c.ones + theirs, c.count + 1, kT, 1)) << "both copies' sets are in the file";
    EXPECT_EQ(ParameterSetText(w->Parameters.StoredSets()), AbcWith(c.ones, c.count, kT, 1))
        << "the lists hold what this copy wrote";

    // The next change here reads the other copy's set and keeps it.
    w->Parameters.ParameterList1->SetListIndex(0);
    ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
    w->Parameters.SetNameField1->SetText("Z");
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
    const std::string z = OneSetLines("Z", "60", "0.5");
    EXPECT_EQ(File(), AbcWith(c.ones + theirs + z, c.count + 2, kT, 1));
    EXPECT_EQ(ParameterSetText(w->Parameters.StoredSets()), File());
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
}

// The question before a damaged file is replaced is asked with the lock let go, and the file is read again for the
// write. While it is up, another copy replaces the file: the write then meets the file as that copy left it and
// never writes over it unread. A sound file takes the change; a damaged one, or one that cannot be read, keeps what
// the other copy wrote and the change is not made, the user told once and not asked again. A file still as the
// user was asked about is replaced.
TEST_F(ParameterSetFileSharingTest, AFileReplacedWhileTheDamagedFilesQuestionIsUpIsNotWrittenOverUnread) {
  const std::string damaged = "1\n" + kA + kB;
  const std::string kD = OneSetLines("D", "90", "0.8");
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  const std::string path = DMdl::DefaultParamFile;
  enum class Other { Nothing, Sound, Damaged, Unreadable };
  struct Case {
    const char* what;
    SetChange change;
    Other other;
    std::optional<std::string> file;  // none: the folder the other copy left there
    Texts ones;
    Texts messages;  // after the question
    bool damagedAfter;
  };
  const std::string sound = AbcWith(kC + kA + kB, 3, kT, 1);
  const std::string otherDamaged = "1\n" + kA + kD;
  const std::vector<Case> cases = {
      {"append to the file asked about", SetChange::Append, Other::Nothing, AbcWith(kA + kB + b2, 3, "", 0),
       {"A", "B", "B2"}, {}, false},
      {"append to a sound file", SetChange::Append, Other::Sound, AbcWith(kC + kA + kB + b2, 4, kT, 1),
       {"C", "A", "B", "B2"}, {ChangedSince(path, Since::Saved)}, false},
      {"correction in a sound file", SetChange::Edit, Other::Sound, AbcWith(kC + kA + b2, 3, kT, 1),
       {"C", "A", "B2"}, {ChangedSince(path, Since::Saved)}, false},
      {"deletion from a sound file", SetChange::Delete, Other::Sound, AbcWith(kC + kA, 2, kT, 1), {"C", "A"},
       {ChangedSince(path, Since::Saved)}, false},
      {"commit to a sound file", SetChange::Commit, Other::Sound, sound, {"C", "A", "B"}, {}, false},
      {"append to a damaged file", SetChange::Append, Other::Damaged, otherDamaged, {"A", "D"},
       {DamagedSince(path)}, true},
      {"correction in a damaged file", SetChange::Edit, Other::Damaged, otherDamaged, {"A", "D"},
       {ChosenGone(path, Where::Damaged, "B", kNoCorrection, true)}, true},
      {"append to a file that cannot be read", SetChange::Append, Other::Unreadable, std::nullopt, {"A", "B"},
       {CannotReadFile(path, "ファイルの場所に同じ名前のフォルダがあります。")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    RemoveKeptCopies();
    Harness::AcknowledgeMsgBox();
    Open(damaged);
    ASSERT_TRUE(w->Parameters.SetFile.ReadDamaged);
    ParameterPage& p = w->Parameters;
    const std::size_t shown = MessageTexts().size();
    ChangeAfter(*w, c.change, 1, [&] {
      Harness::Answer("OkCancelWindow", [&](Window& question) {
        AnotherCopyWrites(path, [&] {
          switch (c.other) {
            case Other::Nothing: break;
            case Other::Sound: TempFolder::Put(path, sound); break;
            case Other::Damaged: TempFolder::Put(path, otherDamaged); break;
            case Other::Unreadable:
              std::filesystem::remove(path);
              std::filesystem::create_directory(path);
              break;
          }
        });
        question.FindControl("OkButton")->Press();
      });
      for (std::size_t i = 0; i < c.messages.size(); ++i) Harness::AcknowledgeMsgBox();
    });
    Texts asked = MessagesSince(shown);
    if (c.change == SetChange::Edit || c.change == SetChange::Delete) asked.erase(asked.begin());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), AskReplacing(path, Found::AsRead, 0, c.change == SetChange::Commit ? Asking::Commit : Asking::Change)) << "asked first";
    EXPECT_EQ(Texts(asked.begin() + 1, asked.end()), c.messages);
    if (c.file) {
      EXPECT_EQ(File(), *c.file);
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(path));
    }
    EXPECT_EQ(Rows(p.ParameterList1), c.ones);
    EXPECT_EQ(p.SetFile.ReadDamaged, c.damagedAfter);
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
  std::filesystem::remove_all(path);
}

// ================================================================ a damaged file asked about once

// A damaged parameter file meets a change of a list once: one question names the file, says how the write found
// it and how many sets its replacement would lose (or that this is not known); agreed to, that one press stores the
// change, and nothing more is said. The file damaged from the start, by a hand edit after the read, by another
// writer that left more sets than a list holds, or the one the preferences now name.
TEST_F(ParameterSetFileSharingTest, ADamagedFileIsAskedAboutOnceByNameAndOnePressStoresTheChange) {
  const std::string first = DMdl::DefaultParamFile;
  const std::string second = folder.File("Ward.prm");
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  struct Case {
    const char* what;
    std::string opened;
    std::optional<std::string> later;  // written after the window read the file
    bool another;                      // to the file the preferences then name
    SetChange change;
    Found found;
    std::optional<std::size_t> unread;
    std::string file;
    Texts ones;
  };
  const std::vector<Case> cases = {
      {"a count of fewer sets from the start, append", "1\n" + kA + kB, std::nullopt, false, SetChange::Append,
       Found::AsRead, 0, AbcWith(kA + kB + b2, 3, "", 0), {"A", "B", "B2"}},
      {"70 sets from the start, correction", SeventySets(), std::nullopt, false, SetChange::Edit, Found::AsRead, 6,
       SixtyFourOf(kA + b2 + kC, 64), SixtyFourNames({"A", "B2", "C"})},
      {"a hand edit after the read, deletion", kABC, "1\n" + kA + kB + kC + "1\n" + kT, false, SetChange::Delete,
       Found::Changed, 0, AbcWith(kA + kC, 2, kT, 1), {"A", "C"}},
      {"70 sets another writer left after the read, correction", kABC, SeventySets(), false, SetChange::Edit,
       Found::Changed, 6, SixtyFourOf(kA + b2 + kC, 64), SixtyFourNames({"A", "B2", "C"})},
      {"a hand edit cut the file short, append", kABC, "3\n" + kA + kB + "C\n60\n", false, SetChange::Append,
       Found::Changed, std::nullopt, AbcWith(kA + kB + b2, 3, "", 0), {"A", "B", "B2"}},
      {"the preferences name another file of 70 sets, deletion", kABC, SeventySets(), true, SetChange::Delete,
       Found::Another, 6, SixtyFourOf(kA + kC, 63), SixtyFourNames({"A", "C"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::DefaultParamFile = first;
    if (!c.later) Harness::AcknowledgeMsgBox();  // the damaged file's message at opening
    Open(c.opened);
    const std::string path = c.another ? second : first;
    if (c.later) TempFolder::Put(path, *c.later);
    DMdl::DefaultParamFile = path;
    const std::size_t shown = MessageTexts().size();
    ChangeAnswering(*w, c.change, 1, "OkButton");
    Texts asked = AskedFirst(c.change);
    asked.push_back(AskReplacing(path, c.found, c.unread));
    EXPECT_EQ(MessagesSince(shown), asked);
    EXPECT_EQ(File(), c.file);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), c.ones);
    EXPECT_EQ(ParameterSetText(w->Parameters.StoredSets()), c.file);
    EXPECT_FALSE(w->Parameters.SetFile.ReadDamaged);
    if (c.another) {
      EXPECT_EQ(TempFolder::Get(first), c.opened) << "the file read first keeps its sets";
    }
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
    std::filesystem::remove(second);
    RemoveKeptCopies();
  }
}

// Declined, the one question stores nothing and leaves the file as it is; the lists show the sets that could be
// read of it. The next press asks once, about the file as the lists now hold it, and stores its change when agreed
// to. An append that a file found full could not take is not asked about: nothing could be stored.
TEST_F(ParameterSetFileSharingTest, ADeclinedReplacementStoresNothingAndTheNextPressAsksOnceMore) {
  const std::string path = DMdl::DefaultParamFile;
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  for (const SetChange change : {SetChange::Edit, SetChange::Delete}) {
    SCOPED_TRACE(change == SetChange::Edit ? "correction" : "deletion");
    Open(kABC);
    TempFolder::Put(path, SeventySets());
    std::size_t shown = MessageTexts().size();
    ChangeAnswering(*w, change, 1, "CancelButton");
    Texts asked = AskedFirst(change);
    asked.push_back(AskReplacing(path, Found::Changed, 6));
    EXPECT_EQ(MessagesSince(shown), asked);
    EXPECT_EQ(File(), SeventySets());
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), SixtyFourNames({"A", "B", "C"}));
    EXPECT_TRUE(w->Parameters.SetFile.ReadDamaged);

    shown = MessageTexts().size();
    ChangeAnswering(*w, change, 1, "OkButton");
    asked = AskedFirst(change);
    asked.push_back(AskReplacing(path, Found::AsRead, 6));
    EXPECT_EQ(MessagesSince(shown), asked);
    EXPECT_EQ(File(), change == SetChange::Edit ? SixtyFourOf(kA + b2 + kC, 64) : SixtyFourOf(kA + kC, 63));
    EXPECT_FALSE(w->Parameters.SetFile.ReadDamaged);
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
    RemoveKeptCopies();
  }

  Open(kABC);
  TempFolder::Put(path, SeventySets());
  const std::size_t shown = MessageTexts().size();
  MakeChange(*w, SetChange::Append, 1, 2);
  EXPECT_EQ(MessagesSince(shown),
            (Texts{DamagedSince(path), "MsgBox: これ以上パラメータセットを追加できません"}));
  EXPECT_EQ(File(), SeventySets());
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), SixtyFourNames({"A", "B", "C"}));
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// Another copy holds the lock (it is writing the file): a change here waits for it a while, then gives up, says
// so, and changes nothing, neither the file nor the lists; a commit to the model stands. Once the other copy lets
// go, as when it ends or is killed, the same change goes through.
TEST_F(ParameterSetFileSharingTest, AChangeWhileAnotherCopyHoldsTheLockIsNotWrittenAndTheUserTold) {
  const std::string b2 = OneSetLines("B2", "72", "0.6");
  struct Case {
    const char* what;
    SetChange change;
    std::string file;  // once the lock is free
  };
  const std::vector<Case> cases = {
      {"append", SetChange::Append, AbcWith(kA + kB + kC + b2, 4, kT, 1)},
      {"correction", SetChange::Edit, AbcWith(kA + b2 + kC, 3, kT, 1)},
      {"deletion", SetChange::Delete, AbcWith(kA + kC, 2, kT, 1)},
      {"commit", SetChange::Commit, kABC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kABC);
    w->Parameters.SetFile.LockWait = std::chrono::milliseconds(50);
    std::optional<FileLock> other;
    other.emplace(DMdl::DefaultParamFile, std::chrono::milliseconds(0));
    ASSERT_TRUE(other->Held());
    std::filesystem::remove(DMdl::DefaultParamFile);  // the other copy is about to write it anew
    DMdl::PKSetFlag = false;
    const ParameterSets listed = w->Parameters.StoredSets();
    const std::size_t shown = MessageTexts().size();
    MakeChange(*w, c.change, 1, 0, nullptr, true);
    const Texts asked = c.change == SetChange::Edit     ? Texts{kAskEdit, kBusy}
                        : c.change == SetChange::Delete ? Texts{kAskDelete, kBusy}
                                                        : Texts{kBusy};
    EXPECT_EQ(MessagesSince(shown), asked);
    EXPECT_FALSE(std::filesystem::exists(DMdl::DefaultParamFile)) << "nothing written";
    EXPECT_EQ(ParameterSetText(w->Parameters.StoredSets()), ParameterSetText(listed));
    EXPECT_EQ(DMdl::PKSetFlag, c.change == SetChange::Commit);

    // Let go: the change is made, to the file the lists hold, which the write makes again.
    other.reset();
    w->Parameters.ParameterList1->SetListIndex(-1);  // chosen again, as the user would, so the commit is enabled
    MakeChange(*w, c.change, 1, 0);
    EXPECT_EQ(File(), c.file);
    EXPECT_EQ(ParameterSetText(w->Parameters.StoredSets()), c.file);
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
}

// ================================================================ a commit over a file changed elsewhere

// What the user is told of a commit not made because another writer changed the chosen set `name`, or deleted or
// renamed it: the set and the file named, and what the page shows, with the values typed over it where they were.
std::string ChosenSetChanged(const std::string& name, bool typed) {
  return "MsgBox: 選択したパラメータセット「" + name + "」は、読み込んだ後に、ほかのDovixか別のプログラムによって" +
         "薬物動態パラメータファイル「" + DMdl::DefaultParamFile + "」の中で変更されていました。" +
         "パラメータセットは設定していません。ページには、ファイルの今の「" + name + "」の値を表示しています。" +
         (typed ? "入力した値は、その上にそのまま残しています。" : "");
}
std::string ChosenSetGone(const std::string& name, bool typed) {
  return "MsgBox: 選択したパラメータセット「" + name + "」は、読み込んだ後に、ほかのDovixか別のプログラムによって" +
         "薬物動態パラメータファイル「" + DMdl::DefaultParamFile + "」から削除されたか、名前を変えられていました。" +
         "パラメータセットは設定していません。ページには、選択したときの「" + name + "」の値" +
         (typed ? "と入力した値" : "") + "をそのまま表示しています。";
}

// Another writer changed the file elsewhere than the chosen set: a set appended, another corrected or deleted, the
// other model's set corrected. The commit is made at the first press without a word, the chosen set drawn and
// printed under its name (marked where typed over); the lists show the file's sets, the chosen set still chosen at
// its row, and the page keeps what it showed.
TEST_F(ParameterSetFileSharingTest, ACommitAfterAnotherWriterChangedAnotherSetIsMadeWithoutAWord) {
  struct Case {
    const char* what;
    std::string written;
    Texts ones;
    int row;  // B's, after
  };
  const std::vector<Case> cases = {
      {"a set appended", AbcWith(kA + kB + kC + OneSetLines("D", "90", "0.8"), 4, kT, 1), {"A", "B", "C", "D"}, 1},
      {"another set corrected", AbcWith(kA + kB + OneSetLines("C", "85", "0.7"), 3, kT, 1), {"A", "B", "C"}, 1},
      {"the set before it deleted", AbcWith(kB + kC, 2, kT, 1), {"B", "C"}, 0},
      {"the other model's set corrected", AbcWith(kA + kB + kC, 3, TwoSetLines("T", "55"), 1), {"A", "B", "C"}, 1},
  };
  for (const Case& c : cases) {
    for (const bool typed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (typed ? ", the weight typed over" : ", as chosen"));
      const std::size_t shown = ChooseBThenAnotherWriterWrites(typed, c.written);
      ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
      EXPECT_EQ(MessagesSince(shown), Texts{});
      EXPECT_TRUE(DMdl::PKSetFlag);
      EXPECT_EQ(DMdl::Committed.one.BWght, typed ? 72 : 70);
      EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, typed ? "B (edited)" : "B");
      EXPECT_EQ(File(), c.written);
      EXPECT_EQ(Rows(w->Parameters.ParameterList1), c.ones);
      EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), c.row);
      Texts page = kPageB;
      if (typed) page[1] = "72";
      EXPECT_EQ(OnePage(), page);
      EXPECT_EQ(Buttons1(), "10110");
      EXPECT_EQ(Harness::PendingAnswers(), 0u);
    }
  }
}

// Another writer corrected the chosen set after this window read the file: the commit is not made, the lists and
// the page show the set as the file holds it (the value typed over it stays), one message says so, and the next
// commit draws and prints the file's values, marked where typed over.
TEST_F(ParameterSetFileSharingTest, ACommitAfterAnotherWriterCorrectedTheChosenSetIsNotMade) {
  const std::string corrected = "3\nA\n60\n1.2\n0.1\n0.5\n0.2\n0.8\n3.47\n" + kB + kC + "1\n" + kT;
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "the weight typed over" : "as chosen");
    Open(kABC);
    DMdl::Committed = {};
    DMdl::PKSetFlag = false;
    w->Parameters.ParameterList1->SetListIndex(0);
    if (typed) w->Parameters.BodyWeight1->SetText("72");
    AnotherCopyPuts(DMdl::DefaultParamFile, corrected);
    const std::size_t shown = MessageTexts().size();
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    EXPECT_EQ(MessagesSince(shown), Texts{ChosenSetChanged("A", typed)});
    EXPECT_FALSE(DMdl::PKSetFlag);
    EXPECT_EQ(DMdl::Committed.one.Clr, 0);
    EXPECT_EQ(File(), corrected);
    EXPECT_EQ(OnePage(), (Texts{"A", typed ? "72" : "60", "1.2", "0.1", "0.5", "0.2", "0.8", "3.47"}));
    EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), 0);
    EXPECT_EQ(Buttons1(), "10111");

    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    EXPECT_EQ(MessagesSince(shown), Texts{ChosenSetChanged("A", typed)});
    EXPECT_TRUE(DMdl::PKSetFlag);
    EXPECT_EQ(DMdl::Committed.one.Clr, 0.1);
    EXPECT_EQ(DMdl::Committed.one.Kel, 0.2);
    const Report report = GatherReport(nullptr, 640, 400);
    EXPECT_EQ(report.SetName, typed ? "A (edited)" : "A");
    EXPECT_EQ(report.Parameters[1].LeftValue, "0.1");
  }
}

// Another writer deleted or renamed the chosen set: one message names it and says it is no longer in the file,
// nothing is committed and the page keeps what it showed. The next press commits those values, which no stored set
// holds under that name any more, so they are drawn and printed marked as edited.
TEST_F(ParameterSetFileSharingTest, ACommitAfterAnotherWriterDeletedOrRenamedTheChosenSetIsNotMadeUnderItsBareName) {
  struct Case {
    const char* what;
    std::string written;
    Texts ones;
  };
  const std::vector<Case> cases = {
      {"deleted", AbcWith(kA + kC, 2, kT, 1), {"A", "C"}},
      {"renamed", AbcWith(kA + OneSetLines("B old", "70", "0.6") + kC, 3, kT, 1), {"A", "B old", "C"}},
  };
  for (const Case& c : cases) {
    for (const bool typed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (typed ? ", the weight typed over" : ", as chosen"));
      const std::size_t shown = ChooseBThenAnotherWriterWrites(typed, c.written);
      Harness::AcknowledgeMsgBox();
      ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
      EXPECT_EQ(MessagesSince(shown), Texts{ChosenSetGone("B", typed)});
      EXPECT_FALSE(DMdl::PKSetFlag);
      Texts page = kPageB;
      if (typed) page[1] = "72";
      EXPECT_EQ(OnePage(), page);
      EXPECT_EQ(Rows(w->Parameters.ParameterList1), c.ones);
      EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), -1);

      ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
      EXPECT_EQ(MessagesSince(shown), Texts{ChosenSetGone("B", typed)});
      EXPECT_TRUE(DMdl::PKSetFlag);
      EXPECT_EQ(DMdl::Committed.one.BWght, typed ? 72 : 70);
      EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, "B (edited)");
      EXPECT_EQ(File(), c.written);
      EXPECT_EQ(Harness::PendingAnswers(), 0u);
    }
  }
}

// A file damaged by another writer after the read, the chosen set still in it: the commit asks once whether to
// rewrite the file, saying that the set is committed whatever the answer. Cancelled, the file stays as it is;
// agreed, it holds the sets read; either way the set is committed and printed under its name.
TEST_F(ParameterSetFileSharingTest, ACommitOverAFileDamagedSinceItWasReadIsMadeWhateverTheQuestionsAnswer) {
  const std::string damaged = "1\n" + kA + kB;
  for (const bool agreed : {false, true}) {
    SCOPED_TRACE(agreed ? "agreed" : "cancelled");
    Open(kABC);
    DMdl::PKSetFlag = false;
    w->Parameters.ParameterList1->SetListIndex(1);
    TempFolder::Put(DMdl::DefaultParamFile, damaged);
    const std::size_t shown = MessageTexts().size();
    Harness::PressButton("OkCancelWindow", agreed ? "OkButton" : "CancelButton");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    EXPECT_EQ(MessagesSince(shown),
              Texts{AskReplacing(DMdl::DefaultParamFile, Found::Changed, 0, Asking::Commit)});
    EXPECT_TRUE(DMdl::PKSetFlag);
    EXPECT_EQ(DMdl::Committed.one.BWght, 70);
    EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, "B");
    EXPECT_EQ(File(), agreed ? AbcWith(kA + kB, 2, "", 0) : damaged);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B"}));
    EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), 1);
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
}

}  // namespace

// ================================================================ a damaged file's bytes kept before it is replaced

namespace {
// A ward file cut short in its third set, and the same file damaged again after it was replaced once.
const std::string kCutShort = "3\n" + kA + kB + "C\n60\n";
const std::string kCutAgain = "4\n" + kA + kB + "D\n";
}  // namespace

// Agreed to, the replacement of a damaged file first keeps the file's bytes beside it, under the name the question
// gave; then the file takes the change. A damaged file met by a later write is kept under the day's next name,
// the first copy left as it was.
TEST_F(ParameterSetFileSharingTest, AnAgreedReplacementKeepsTheDamagedFilesBytesBesideItFirst) {
  const std::string path = DMdl::DefaultParamFile;
  for (const SetChange change : {SetChange::Append, SetChange::Edit, SetChange::Delete, SetChange::Commit}) {
    SCOPED_TRACE(int(change));
    RemoveKeptCopies();
    Harness::AcknowledgeMsgBox();
    Open(kCutShort);
    const std::size_t shown = MessageTexts().size();
    ChangeAnswering(*w, change, 1, "OkButton");
    Texts asked = AskedFirst(change);
    asked.push_back(AskReplacing(path, Found::AsRead, std::nullopt,
                                 change == SetChange::Commit ? Asking::Commit : Asking::Change));
    EXPECT_EQ(MessagesSince(shown), asked);
    EXPECT_EQ(TempFolder::Get(folder.File(KeptCopyName(path, 1))), kCutShort) << "kept byte for byte";
    EXPECT_EQ(File(), ParameterSetText(w->Parameters.StoredSets())) << "then replaced";
    EXPECT_FALSE(w->Parameters.SetFile.ReadDamaged);

    // Damaged again since: the next agreed write keeps it under the day's second name.
    TempFolder::Put(path, kCutAgain);
    const std::size_t again = MessageTexts().size();
    w->Parameters.ParameterList1->SetListIndex(0);
    Harness::PressButton("OkCancelWindow", "OkButton");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    EXPECT_EQ(MessagesSince(again), Texts{AskReplacing(path, Found::Changed, std::nullopt, Asking::Commit, 2)});
    EXPECT_EQ(TempFolder::Get(folder.File(KeptCopyName(path, 1))), kCutShort);
    EXPECT_EQ(TempFolder::Get(folder.File(KeptCopyName(path, 2))), kCutAgain);
    EXPECT_EQ(File(), ParameterSetText(w->Parameters.StoredSets()));
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
}

// Declined, nothing is kept and nothing written. When the copy cannot be written, the file is not replaced and
// the change not made; the user is told why, as a failed save says it.
TEST_F(ParameterSetFileSharingTest, ADamagedFileWhoseBytesCannotBeKeptIsNotReplaced) {
  const std::string path = DMdl::DefaultParamFile;
  Harness::AcknowledgeMsgBox();
  Open(kCutShort);
  const ParameterSets listed = w->Parameters.StoredSets();
  ChangeAnswering(*w, SetChange::Append, 1, "CancelButton");
  EXPECT_EQ(File(), kCutShort);
  EXPECT_FALSE(std::filesystem::exists(folder.File(KeptCopyName(path, 1))));

  const std::size_t shown = MessageTexts().size();
  AtomicFileWriter::SimulateDiskFullForTests(true);
  ChangeAfter(*w, SetChange::Append, 1, [] {
    Harness::PressButton("OkCancelWindow", "OkButton");
    Harness::PressButton("AlartWindow", "OKButton");
  });
  AtomicFileWriter::SimulateDiskFullForTests(false);
  EXPECT_EQ(MessagesSince(shown),
            (Texts{AskReplacing(path, Found::AsRead, std::nullopt),
                   "AlartWindow: 薬物動態パラメータファイル「" + path + "」の今の中身を「" + KeptCopyName(path, 1) +
                       "」として残せなかったため、ファイルは書き換えていません。変更は保存していません。\n"
                       "ディスクの空き容量が足りません。"}));
  EXPECT_EQ(File(), kCutShort);
  EXPECT_FALSE(std::filesystem::exists(folder.File(KeptCopyName(path, 1))));
  EXPECT_EQ(w->Parameters.StoredSets().OneCompartment, listed.OneCompartment);
  EXPECT_TRUE(w->Parameters.SetFile.ReadDamaged);
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// A copy's name that something took while the question was up is left as it is: the bytes are kept under the
// next free name, which the user is told.
TEST_F(ParameterSetFileSharingTest, ACopysNameTakenWhileTheQuestionIsUpIsLeftAndTheNextOneSaid) {
  const std::string path = DMdl::DefaultParamFile;
  const std::string first = folder.File(KeptCopyName(path, 1)), second = folder.File(KeptCopyName(path, 2));
  Harness::AcknowledgeMsgBox();
  Open(kCutShort);
  const std::size_t shown = MessageTexts().size();
  ChangeAfter(*w, SetChange::Append, 1, [&] {
    Harness::Answer("OkCancelWindow", [&](Window& question) {
      TempFolder::Put(first, "another program's file\n");
      question.FindControl("OkButton")->Press();
    });
    Harness::AcknowledgeMsgBox();
  });
  EXPECT_EQ(MessagesSince(shown),
            (Texts{AskReplacing(path, Found::AsRead, std::nullopt),
                   "MsgBox: 「" + KeptCopyName(path, 1) + "」は、ほかのファイルが使っていたため、薬物動態パラメータファイル「" +
                       path + "」の書き換える前の中身は、同じフォルダの「" + KeptCopyName(path, 2) + "」として残しました。"}));
  EXPECT_EQ(TempFolder::Get(first), "another program's file\n");
  EXPECT_EQ(TempFolder::Get(second), kCutShort);
  EXPECT_EQ(File(), ParameterSetText(w->Parameters.StoredSets()));
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// ================================================================ a file that cannot be read

// A folder stands where the parameter file should be. The opening (as New Data makes it) names the file and says
// why; an append is not stored and the folder stays; a commit is made, under the chosen set's name marked as
// edited, since no file shows that set to hold the values; the file is never replaced, its bytes not kept.
TEST_F(ParameterSetFileSharingTest, AFileThatCannotBeReadIsNamedWithTheReasonAndNeverReplaced) {
  const std::string path = DMdl::DefaultParamFile;
  const std::string cannotRead = "MsgBox: 薬物動態パラメータファイル「" + path + "」を読み込めませんでした。";
  const std::string reason = "\nファイルの場所に同じ名前のフォルダがあります。";
  std::filesystem::create_directory(path);
  Harness::AcknowledgeMsgBox();
  std::size_t shown = MessageTexts().size();
  Reopen();
  EXPECT_EQ(MessagesSince(shown), Texts{cannotRead + reason});
  EXPECT_EQ(w->Parameters.ParameterList1->ListCount(), 0);

  shown = MessageTexts().size();
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  for (const auto& [field, text] : {std::pair{w->Parameters.SetNameField1, "B2"}, {w->Parameters.BodyWeight1, "72"},
                                    {w->Parameters.Kabsorb1, "1.2"}, {w->Parameters.Clearance1, "0.05"},
                                    {w->Parameters.VolDistr1, "0.6"}, {w->Parameters.BioAvail1, "0.8"}})
    field->SetText(text);
  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(MessagesSince(shown),
            Texts{cannotRead + "中身を残せないため、ファイルは書き換えていません。変更は保存していません。" + reason});
  EXPECT_EQ(w->Parameters.ParameterList1->ListCount(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(path));

  // A set chosen from a file read whole, which then turns into a folder.
  std::filesystem::remove(path);
  Open(kABC);
  DMdl::PKSetFlag = false;
  w->Parameters.ParameterList1->SetListIndex(1);
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  shown = MessageTexts().size();
  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(MessagesSince(shown),
            Texts{cannotRead + "中身を残せないため、ファイルは書き換えていません。"
                               "パラメータセットは、ファイルに保存せずに設定します。" + reason});
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(DMdl::Committed.one.BWght, 70);
  EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, "B (edited)");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// ================================================================ a correction or deletion another writer made first

// Another copy corrected the chosen set B (its weight and clearance) since this window read the file. A correction
// or deletion of B here is not made: one message names B, says it was changed elsewhere and that the page shows
// the file's B, with the values typed here kept over it; and the page shows just that, B chosen. The next press
// stores the page as it shows.
TEST_F(ParameterSetFileSharingTest, ACorrectionOrDeletionOfASetAnotherWriterCorrectedIsNotMadeAndSaidOnce) {
  const std::string path = DMdl::DefaultParamFile;
  const std::string theirs = "B\n75\n1.2\n0.06\n0.6\n0.1\n0.8\n6.93\n";
  const auto changed = [&](const char* notMade, bool typed) {
    return "MsgBox: 選択したパラメータセット「B」は、読み込んだ後に、ほかのDovixか別のプログラムによって"
           "薬物動態パラメータファイル「" + path + "」の中で変更されていました。" + notMade +
           "ページには、ファイルの今の「B」の値を表示しています。" +
           (typed ? "入力した値は、その上にそのまま残しています。" : "");
  };
  for (const SetChange change : {SetChange::Edit, SetChange::Delete}) {
    const bool edit = change == SetChange::Edit;
    SCOPED_TRACE(edit ? "correction" : "deletion");
    Open(kABC);
    ParameterPage& p = w->Parameters;
    p.ParameterList1->SetListIndex(1);
    if (edit) p.Clearance1->SetText("0.07");
    AnotherCopyPuts(path, AbcWith(kA + theirs + kC, 3, kT, 1));
    const std::size_t shown = MessageTexts().size();
    Harness::PressButton("OkCancelWindow", "OkButton");
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE(Harness::Click(edit ? *p.PKSet1EditButton : *p.PKSet1KillButton));
    EXPECT_EQ(MessagesSince(shown),
              (Texts{AskedFirst(change).front(), changed(edit ? kNoCorrection : kNoDeletion, edit)}));
    EXPECT_EQ(File(), AbcWith(kA + theirs + kC, 3, kT, 1)) << "nothing written";
    EXPECT_EQ(Rows(p.ParameterList1), (Texts{"A", "B", "C"}));
    EXPECT_EQ(p.ParameterList1->ListIndex(), 1);
    EXPECT_EQ(p.BodyWeight1->Text(), "75") << "the file's B";
    EXPECT_EQ(p.Clearance1->Text(), edit ? "0.07" : "0.06") << "the value typed kept over it";
    EXPECT_EQ(Buttons1(), "10111");

    // Pressed again, the change is made to B as the page shows it.
    Harness::PressButton("OkCancelWindow", "OkButton");
    ASSERT_TRUE(Harness::Click(edit ? *p.PKSet1EditButton : *p.PKSet1KillButton));
    const ParameterSets sets = ReadParameterSets(File(), false).sets;
    if (edit) {
      ASSERT_EQ(sets.OneCompartment.size(), 3u);
      EXPECT_EQ(sets.OneCompartment[1].Values.BW, "75");
      EXPECT_EQ(sets.OneCompartment[1].Values.CL, "0.07");
    } else {
      EXPECT_EQ(File(), AbcWith(kA + kC, 2, kT, 1));
    }
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
  }
}
