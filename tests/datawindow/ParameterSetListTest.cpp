// The parameter-set lists and the commit as the user meets them: choosing, editing, deleting and appending sets
// with their confirmations and the 64-set limit, the buttons' enabling, the commit into the model, the
// parameter-set file that each change of a list and each commit rewrite (read back by the next window), and the
// entries the model or the file refuses. What another copy of the program or another file does to the file between
// the read and the write is in ParameterSetFileSharingTest.cpp.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "datawindow/DataWindow.h"
#include "datawindow/ParameterSetListFixture.h"
#include "graph/Report.h"
#include "model/DMdl.h"
#include "support/Input.h"
#include "support/Nobody.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"
#include "ui/window/Window.h"

namespace {

// A file with `one` and `two` sets named by number.
std::string ManySets(int one, int two) {
  std::string text = std::to_string(one) + "\n";
  for (int i = 0; i < one; ++i) text += OneSetLines("s" + std::to_string(i), "60", "0.5");
  if (two > 0) {
    text += std::to_string(two) + "\n";
    for (int i = 0; i < two; ++i) text += TwoSetLines("t" + std::to_string(i), "50");
  }
  return text;
}

// ================================================================ choosing, New and the enabling table

TEST_F(ParameterSetListTest, ChoosingASetFillsThePageAndTheButtonsFollowTheTable) {
  Open(kABC);
  EXPECT_EQ(Buttons1(), "10000") << "after opening";

  w->Parameters.ParameterList1->SetListIndex(0);
  EXPECT_EQ(OnePage(), kPageA);
  EXPECT_EQ(Buttons1(), "10111") << "after choosing";
  EXPECT_EQ(Buttons2(), "10001") << "the other page's set buttons stay";

  // New keeps the one-compartment page, so a set can be derived from the one chosen.
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  EXPECT_EQ(OnePage(), kPageA);
  EXPECT_EQ(Buttons1(), "11001") << "after New";
  EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), 0);

  // Removing the selection changes no field; Edit and Delete have nothing to act on.
  w->Parameters.ParameterList1->SetListIndex(1);
  ASSERT_EQ(Buttons1(), "10111");
  w->Parameters.ParameterList1->SetListIndex(-1);
  EXPECT_EQ(OnePage(), kPageB);
  EXPECT_EQ(Buttons1(), "10001") << "after the selection is removed";

  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  EXPECT_EQ(TwoPage(), kPageT);
  EXPECT_EQ(Buttons2(), "10111");

  // New on the two-compartment page starts from empty fields.
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton2));
  EXPECT_EQ(TwoPage(), Texts(11, ""));
  EXPECT_EQ(Buttons2(), "11001");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ParameterSetListTest, EditAndDeleteWithNoSetChosenDoNothing) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(1);
  w->Parameters.ParameterList1->SetListIndex(-1);
  EXPECT_FALSE(Harness::Click(*w->Parameters.PKSet1EditButton));
  EXPECT_FALSE(Harness::Click(*w->Parameters.PKSet1KillButton));
  // Run anyway, they ask nothing and touch no set.
  w->Parameters.PKSet1EditButton_Action();
  w->Parameters.PKSet1KillButton_Action();
  w->Parameters.PKSet2EditButton_Action();
  w->Parameters.PKSet2KillButton_Action();
  EXPECT_TRUE(Harness::Messages().empty());
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Name, "B");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Values.BW, "70");
}

// ================================================================ Edit and Delete

TEST_F(ParameterSetListTest, EditStoresThePageIntoTheChosenSetOnlyAfterOk) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(1);
  w->Parameters.SetNameField1->SetText("B2");
  w->Parameters.BodyWeight1->SetText("72");

  Harness::PressButton("OkCancelWindow", "CancelButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1EditButton));
  EXPECT_EQ(MessageTexts(), Texts{"OkCancelWindow: パラメータセットの既定値を書き換えますが、よろしいですか？"});
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Name, "B");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Values.BW, "70");

  Harness::PressButton("OkCancelWindow", "OkButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1EditButton));
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B2", "C"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Name, "B2");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Values.BW, "72");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Values.Vdst, "0.6");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(0).Values.BW, "60");
  EXPECT_EQ(Buttons1(), "10111") << "Edit changes no button";

  // An empty name would be a blank row: it is asked for, before the question, and the set keeps its name.
  w->Parameters.SetNameField1->SetText("");
  Harness::AcknowledgeMsgBox();
  w->Parameters.PKSet1EditButton_Action();
  EXPECT_EQ(MessageTexts().back(), "MsgBox: セット名を入力して下さい。");
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B2", "C"}));
}

TEST_F(ParameterSetListTest, DeletingAMiddleSetKeepsNamesAndValuesAlignedAndTheCommitWritesThem) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(1);
  Harness::PressButton("OkCancelWindow", "CancelButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1KillButton));
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C"}));

  Harness::PressButton("OkCancelWindow", "OkButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1KillButton));
  EXPECT_EQ(MessageTexts().back(), "OkCancelWindow: 既定のパラメータセットから削除しますが、よろしいですか？");
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "C"}));
  EXPECT_EQ(OnePage(), Texts(8, ""));
  EXPECT_EQ(Buttons1().substr(0, 4), "1000") << "no set is chosen after a delete";
  EXPECT_EQ(w->Parameters.OneCompartmentSets(2).Name, "");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(2).Values, Parameter{});
  EXPECT_EQ(Rows(w->Parameters.ParameterList2), Texts{"T"});
  EXPECT_EQ(w->Parameters.TwoCompartmentSets(0).Values.BW2, "50");

  // The second row is C, with C's values; the commit writes A and C under their own names.
  w->Parameters.ParameterList1->SetListIndex(1);
  EXPECT_EQ(OnePage(), kPageC);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(File(), "2\n" + OneSetLines("A", "60", "0.5") + OneSetLines("C", "80", "0.7") + "1\n" +
                        TwoSetLines("T", "50"));

  // Deleting the two-compartment set leaves every one-compartment set.
  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  Harness::PressButton("OkCancelWindow", "OkButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet2KillButton));
  EXPECT_EQ(w->Parameters.ParameterList2->ListCount(), 0);
  EXPECT_EQ(TwoPage(), Texts(11, ""));
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "C"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(1).Values.BW, "80");
}

// ================================================================ Append and the 64-set limit

TEST_F(ParameterSetListTest, AppendStoresThePageAsANewSetThatIsNotChosen) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("A'");
  w->Parameters.BodyWeight1->SetText("65");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));  // Append stays enabled: the same set once more
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "A'", "A'"}));
  EXPECT_EQ(w->Parameters.ParameterList1->ListIndex(), 0);
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Values.BW, "65");
  EXPECT_EQ(w->Parameters.OneCompartmentSets(4).Values, w->Parameters.OneCompartmentSets(3).Values);
  EXPECT_EQ(w->Parameters.OneCompartmentSets(0).Values.BW, "60") << "the chosen set stays";
  EXPECT_EQ(Buttons1(), "11001");
  EXPECT_TRUE(MessageTexts().empty());
}

// A name pasted with a line break is held as the one-line field shows it, so that the list, the file and the next
// window all show the same name (before, the list kept the break that the file dropped).
TEST_F(ParameterSetListTest, ASetNamePastedWithALineBreakIsListedAndWrittenAlike) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("朝\n投与");
  EXPECT_EQ(w->Parameters.SetNameField1->Text(), "朝 投与");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "朝 投与"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Name, "朝 投与");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_NE(File().find("\n朝 投与\n60\n"), std::string::npos) << File();
  Reopen();
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "朝 投与"}));
}

TEST_F(ParameterSetListTest, EachListHoldsAtMost64SetsCountedApart) {
  Open(ManySets(63, 63));
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("64番目");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(w->Parameters.ParameterList1->ListCount(), 64);
  EXPECT_EQ(w->Parameters.OneCompartmentSets(63).Name, "64番目");

  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(MessageTexts(), Texts{"MsgBox: これ以上パラメータセットを追加できません"});
  EXPECT_EQ(w->Parameters.ParameterList1->ListCount(), 64);

  // A full list does not refuse a commit.
  ASSERT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_TRUE(DMdl::PKSetFlag);

  // After a delete, one more fits.
  w->Parameters.ParameterList1->SetListIndex(10);
  Harness::PressButton("OkCancelWindow", "OkButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1KillButton));
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(w->Parameters.ParameterList1->ListCount(), 64);
  EXPECT_EQ((Texts{w->Parameters.OneCompartmentSets(9).Name, w->Parameters.OneCompartmentSets(10).Name, w->Parameters.OneCompartmentSets(62).Name,
                   w->Parameters.OneCompartmentSets(63).Name}),
            (Texts{"s9", "s11", "64番目", "s0"}));

  // The full one-compartment list does not stop a two-compartment Append; the two-compartment list's own 64 do.
  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton2));
  ASSERT_EQ(TwoPage(), Texts(11, ""));
  TypeTwoPage(w->Parameters, kPageT);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet2AppendButton));
  EXPECT_EQ(w->Parameters.ParameterList2->ListCount(), 64);
  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet2AppendButton));
  EXPECT_EQ(w->Parameters.ParameterList2->ListCount(), 64);
  EXPECT_EQ(MessageTexts(), (Texts{"MsgBox: これ以上パラメータセットを追加できません", "OkCancelWindow: 既定のパラメータセットから削除しますが、よろしいですか？", "MsgBox: これ以上パラメータセットを追加できません"}));
}

// ================================================================ the commit

TEST_F(ParameterSetListTest, CommittingTheOneCompartmentPageSetsItsModelAndRewritesTheFileThatTheNextWindowReads) {
  Open(kABC);
  DMdl::Committed.two.BWght2 = 99;
  DMdl::Committed.two.Vd2 = 98;
  DMdl::Committed.two.k12 = 97;
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("新しいセット");
  w->Parameters.BodyWeight1->SetText("90");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  // The page as committed is not stored: only Edit and Append store sets.
  w->Parameters.BodyWeight1->SetText("60");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));

  const DMdl::ParameterSet& c = DMdl::Committed;
  EXPECT_EQ((std::vector<double>{c.one.BWght, c.one.Kab, c.one.Clr, c.one.VolD, c.one.Kel, c.one.BioA, c.one.Thalf}),
            (std::vector<double>{60, 1.2, 0.05, 0.5, 0.1, 0.8, 6.93}));
  EXPECT_DOUBLE_EQ(c.one.Vd, 30);  // 60 kg × 0.5 L/kg; the clearance stays per kg
  EXPECT_EQ((std::vector<double>{c.two.BWght2, c.two.Vd2, c.two.k12}), (std::vector<double>{99, 98, 97}));
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(w->Parameters.ShownModel(), 0);
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());
  const std::string written = "4\n" + OneSetLines("A", "60", "0.5") + OneSetLines("B", "70", "0.6") +
                              OneSetLines("C", "80", "0.7") + OneSetLines("新しいセット", "90", "0.5") + "1\n" +
                              TwoSetLines("T", "50");
  EXPECT_EQ(File(), written);
  EXPECT_TRUE(MessageTexts().empty());

  // Work in a field enables the commit again.
  Harness::Type(*w->Parameters.Kabsorb1, "5");
  EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());

  // The next window reads the committed sets back.
  Reopen();
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "新しいセット"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Values.BW, "90");
  EXPECT_EQ(Rows(w->Parameters.ParameterList2), Texts{"T"});
  EXPECT_FALSE(DMdl::PKSetFlag);
}

TEST_F(ParameterSetListTest, CommittingTheTwoCompartmentPageSetsItsModelOnly) {
  Open(kABC);
  DMdl::Committed.one.BWght = 11;
  DMdl::Committed.one.Vd = 12;
  DMdl::Committed.one.Kel = 13;
  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  const DMdl::ParameterSet& c = DMdl::Committed;
  EXPECT_EQ((std::vector<double>{c.two.BWght2, c.two.Clr2, c.two.VolD2, c.two.k12, c.two.k21, c.two.k10, c.two.alp,
                                 c.two.bt, c.two.Kab2, c.two.BioA2}),
            (std::vector<double>{50, 0.06, 0.2, 0.5, 0.3, 0.3, 1.011, 0.089, 0.9, 0.7}));
  EXPECT_DOUBLE_EQ(c.two.Vd2, 10);
  EXPECT_EQ((std::vector<double>{c.one.BWght, c.one.Vd, c.one.Kel}), (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(w->Parameters.ShownModel(), 1);
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(File(), kABC);
}

TEST_F(ParameterSetListTest, CommittingWithNoStoredSetsWritesTheCountAlone) {
  Open("0\n");
  const std::vector<std::pair<EditField*, const char*>> page = {
      {w->Parameters.SetNameField1, "X"}, {w->Parameters.BodyWeight1, "60"},  {w->Parameters.Kabsorb1, "1"},
      {w->Parameters.VolDistr1, "0.5"},   {w->Parameters.Clearance1, "0.05"}, {w->Parameters.BioAvail1, "1"}};
  for (const auto& [field, text] : page) field->SetText(text);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(File(), "0\n");
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.Kel, 0.1);
  EXPECT_TRUE(DMdl::PKSetFlag);
}

TEST_F(ParameterSetListTest, APageTheModelCannotTakeIsRefusedAndTheModelKeepsItsCommittedParameters) {
  struct Case {
    const char* what;
    bool twoCompartment;
    EditField* ParameterPage::*field;
    const char* text;
    const char* message;
    EditField* ParameterPage::*focus;
  };
  using W = ParameterPage;
  const std::vector<Case> cases = {
      {"weight 0", false, &W::BodyWeight1, "0", "体重には0より大きい値を入力して下さい。", &W::BodyWeight1},
      {"weight negative", false, &W::BodyWeight1, "-60", "体重には0より大きい値を入力して下さい。", &W::BodyWeight1},
      {"volume 0", false, &W::VolDistr1, "0", "分布容積には0より大きい値を入力して下さい。", &W::VolDistr1},
      // A text that is not wholly a number is named before the values the page could not compute from it.
      {"clearance not a number", false, &W::Clearance1, "abc", "クリアランスには半角の数値を入力して下さい",
       &W::Clearance1},
      {"clearance with a decimal comma", false, &W::Clearance1, "0,05", "クリアランスには半角の数値を入力して下さい",
       &W::Clearance1},
      {"weight in full-width digits", false, &W::BodyWeight1, "６０", "体重には半角の数値を入力して下さい",
       &W::BodyWeight1},
      {"absorption rate with two points", false, &W::Kabsorb1, "1.2.3", "吸収速度定数には半角の数値を入力して下さい",
       &W::Kabsorb1},
      {"central volume 0", true, &W::VolDistr2, "0", "分布容積には0より大きい値を入力して下さい。", &W::VolDistr2},
      {"clearance not a number, two compartments", true, &W::Clearance2, "abc",
       "クリアランスには半角の数値を入力して下さい", &W::Clearance2},
      {"k12 beyond every number", true, &W::Rc12, "1e400", "K12には半角の数値を入力して下さい", &W::Rc12},
      {"bioavailability with a decimal comma", true, &W::BioAvail2, "0,7",
       "生物学的利用率には半角の数値を入力して下さい", &W::BioAvail2},
  };
  Open(kABC);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    // A first commit: the parameters that a refused commit must keep.
    Listbox* list = c.twoCompartment ? w->Parameters.ParameterList2 : w->Parameters.ParameterList1;
    if (c.twoCompartment) {
      ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
    }
    list->SetListIndex(0);
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    const DMdl::ParameterSet& m = DMdl::Committed;
    const std::vector<double> committed = {m.one.BWght,  m.one.Vd,  m.one.Kab,  m.one.BioA,
                                           m.two.BWght2, m.two.Vd2, m.two.Kab2, m.two.BioA2};
    const int model = w->Parameters.ShownModel();
    std::filesystem::remove(DMdl::DefaultParamFile);

    (w->Parameters.*c.field)->SetText("");
    Harness::Type(*(w->Parameters.*c.field), c.text);  // the user's typing enables the commit again
    ASSERT_EQ((w->Parameters.*c.field)->Text(), c.text);
    ASSERT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
    const ParameterPage::Values& r = w->Parameters.Recomputed;
    const std::vector<double> live = {r.Clr, r.VolD, r.Kel, r.Thalf, r.Clr2, r.VolD2, r.k10, r.k12, r.k21, r.alp, r.bt};
    DMdl::PKSetFlag = false;  // as a schedule edit would leave it
    const std::size_t shown = MessageTexts().size();
    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    ASSERT_EQ(MessageTexts().size(), shown + 1);
    EXPECT_EQ(MessageTexts().back(), std::string("AlartWindow: ") + c.message);
    w->Show();  // active again, as the window manager makes it once the warning has gone
    EXPECT_TRUE((w->Parameters.*c.focus)->HasFocus());
    EXPECT_EQ(committed, (std::vector<double>{m.one.BWght, m.one.Vd, m.one.Kab, m.one.BioA, m.two.BWght2, m.two.Vd2,
                                              m.two.Kab2, m.two.BioA2}));
    const std::vector<double> after = {r.Clr, r.VolD, r.Kel, r.Thalf, r.Clr2, r.VolD2, r.k10, r.k12, r.k21, r.alp, r.bt};
    for (std::size_t i = 0; i < live.size(); ++i)
      EXPECT_TRUE(after[i] == live[i] || (std::isnan(after[i]) && std::isnan(live[i]))) << i;
    EXPECT_FALSE(DMdl::PKSetFlag);
    EXPECT_EQ(w->Parameters.ShownModel(), model);
    EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
    EXPECT_FALSE(std::filesystem::exists(DMdl::DefaultParamFile));
    TempFolder::Put(DMdl::DefaultParamFile, kABC);
  }
}

TEST_F(ParameterSetListTest, AnAppendTheModelCouldNotTakeIsRefusedInAMessageBox) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.VolDistr1->SetText("0");  // Kel and t1/2 show "---"
  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(MessageTexts(), Texts{"MsgBox: 分布容積には0より大きい値を入力して下さい。"});
  EXPECT_TRUE(w->Parameters.VolDistr1->HasFocus());
  w->Parameters.VolDistr1->SetText("0.5");
  w->Parameters.Keliminate1->SetText("---");
  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(MessageTexts().back(), "MsgBox: 消失速度定数の値が計算できません。入力を確認して下さい。");
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Values, Parameter{});
}

// Edit stores only what the model could take and the file's reader reads back: a page the model refuses is refused
// with the model's own message before the question, its field takes the focus, and nothing is stored.
TEST_F(ParameterSetListTest, AnEditTheModelCouldNotTakeIsRefusedBeforeItsQuestionAndNothingIsStored) {
  struct Case {
    const char* what;
    bool twoCompartment;
    EditField* ParameterPage::*field;
    const char* text;
    const char* message;
  };
  using W = ParameterPage;
  const std::vector<Case> cases = {
      {"absorption rate not a number", false, &W::Kabsorb1, "abc", "吸収速度定数には半角の数値を入力して下さい"},
      {"bioavailability empty", false, &W::BioAvail1, "", "生物学的利用率を入力して下さい"},
      {"weight 0", false, &W::BodyWeight1, "0", "体重には0より大きい値を入力して下さい。"},
      {"elimination rate not computed", false, &W::Keliminate1, "---", "消失速度定数の値が計算できません。入力を確認して下さい。"},
      {"k12 beyond every number", true, &W::Rc12, "1e400", "K12には半角の数値を入力して下さい"},
      {"absorption rate of blanks, two compartments", true, &W::Kabsorb2, "  ", "吸収速度定数には半角の数値を入力して下さい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kABC);
    if (c.twoCompartment) {
      ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
    }
    (c.twoCompartment ? w->Parameters.ParameterList2 : w->Parameters.ParameterList1)->SetListIndex(0);
    (w->Parameters.*c.field)->SetText(c.text);
    const ParameterSets before = w->Parameters.StoredSets();
    const std::size_t shown = MessageTexts().size();
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE(Harness::Click(*(c.twoCompartment ? w->Parameters.PKSet2EditButton : w->Parameters.PKSet1EditButton)));
    EXPECT_EQ(MessagesSince(shown), Texts{std::string("MsgBox: ") + c.message}) << "no question";
    w->Show();
    EXPECT_TRUE((w->Parameters.*c.field)->HasFocus());
    EXPECT_EQ(w->Parameters.StoredSets().OneCompartment, before.OneCompartment);
    EXPECT_EQ(w->Parameters.StoredSets().TwoCompartment, before.TwoCompartment);
    EXPECT_EQ(File(), kABC);
  }
}

TEST_F(ParameterSetListTest, AFileThatCannotBeWrittenIsReportedAndTheCommitAndTheSetsStand) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(2);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("D");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));  // written at once
  const std::string withD = File();

  AtomicFileWriter::SimulateDiskFullForTests(true);
  Harness::PressButton("AlartWindow", "OKButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(MessageTexts(),
            Texts{"AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\nディスクの空き容量が足りません。"});
  EXPECT_EQ(File(), withD);
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.Vd, 80 * 0.7);
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(w->Parameters.ShownModel(), 0);
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "D"}));

  // The next window reads the sets as the file keeps them, the set appended before among them.
  AtomicFileWriter::SimulateDiskFullForTests(false);
  Reopen();
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "D"}));
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Values.BW, "80");
}

// No write bit for anyone.
constexpr auto kReadOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

// A commit whose parameter-set file may not be written: a read-only file (never replaced, though its folder would
// let the rename do it, and for the superuser too) or a folder removed since the file was read. The message says
// why, the file keeps its bytes, and the commit and the sets stand.
TEST_F(ParameterSetListTest, AFileThatMayNotBeWrittenIsKeptAndTheMessageSaysWhy) {
  const struct {
    const char* what;
    const char* path;
    void (*spoil)(const std::string& path);
    const char* message;
  } cases[] = {
      {"read-only", "ParameterSet", [](const std::string& path) { std::filesystem::permissions(path, kReadOnly); },
       "AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\nファイルが読み取り専用です。"},
      {"folder removed", "sets/ParameterSet",
       [](const std::string& path) { std::filesystem::remove_all(std::filesystem::path(path).parent_path()); },
       "AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\n保存先のフォルダがありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::DefaultParamFile = folder.File(c.path);
    std::filesystem::create_directories(std::filesystem::path(DMdl::DefaultParamFile).parent_path());
    Open(kABC);
    w->Parameters.ParameterList1->SetListIndex(2);
    ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
    w->Parameters.SetNameField1->SetText("D");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));  // written at once
    const std::string withD = File();
    c.spoil(DMdl::DefaultParamFile);
    const std::size_t before = MessageTexts().size();

    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    const Texts shown = MessageTexts();
    EXPECT_EQ(Texts(shown.begin() + std::ptrdiff_t(before), shown.end()), Texts{c.message});
    if (std::filesystem::exists(DMdl::DefaultParamFile)) {
      EXPECT_EQ(File(), withD);
      EXPECT_EQ(std::filesystem::status(DMdl::DefaultParamFile).permissions(), kReadOnly);
    }
    EXPECT_DOUBLE_EQ(DMdl::Committed.one.Vd, 80 * 0.7);
    EXPECT_TRUE(DMdl::PKSetFlag);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "D"}));
    std::filesystem::remove(folder.File("ParameterSet"));
  }
}

// A parameter file's folder that may be written in but not read (mode 355): the lock every copy takes cannot be
// had, so an append is refused with a message that says the folder cannot be read (not that it cannot be written),
// and nothing changes. The superuser may read any folder, so for it the folder is the user "nobody"'s and the
// append is made as "nobody".
TEST_F(ParameterSetListTest, AFolderThatMayNotBeReadIsToldAsTheReasonAndNothingIsStored) {
  if (const std::optional<std::string> why = NobodyCannotReachTemp()) GTEST_SKIP() << *why;
  const bool root = ::geteuid() == 0;
  const std::string sets = folder.File("sets");
  DMdl::DefaultParamFile = sets + "/ParameterSet";
  std::filesystem::create_directory(sets);
  Open(kABC);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  if (root) {
    ASSERT_EQ(::chown(sets.c_str(), kNobody, kNobodyGroup), 0);
  }
  ASSERT_EQ(::chmod(sets.c_str(), 0355), 0);
  w->Parameters.ParameterList1->SetListIndex(1);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("B2");
  Harness::PressButton("AlartWindow", "OKButton");
  if (root) {
    ASSERT_EQ(::seteuid(kNobody), 0);
  }
  const bool clicked = Harness::Click(*w->Parameters.PKSet1AppendButton);
  if (root) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  ASSERT_TRUE(clicked);
  ::chmod(sets.c_str(), 0755);
  EXPECT_EQ(MessageTexts(), Texts{"AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\n"
                                  "保存先のフォルダを読み取る権限がありません。"});
  EXPECT_EQ(File(), kABC);
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C"}));
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// ================================================================ the file follows the lists

// The user's case: a stored set chosen and committed (the commit button greys), then a set appended or corrected.
// The file holds it at once, so that the window closed by its close box and opened again (as New Data does) lists
// it, in either model.
TEST_F(ParameterSetListTest, ASetAppendedOrCorrectedAfterACommitIsInTheFileAtOnceAndTheNextWindowListsIt) {
  struct Case {
    const char* what;
    bool two;
    void (*change)(ParameterPage& p);
    std::string file;
    Texts ones, twos;
  };
  const std::vector<Case> cases = {
      {"one-compartment append", false,
       [](ParameterPage& p) {
         ASSERT_TRUE(Harness::Click(*p.NewButton1));
         p.SetNameField1->SetText("A 小児");
         p.BodyWeight1->SetText("20");
         ASSERT_TRUE(Harness::Click(*p.PKSet1AppendButton));
       },
       AbcWith(kA + kB + kC + OneSetLines("A 小児", "20", "0.5"), 4, kT, 1), {"A", "B", "C", "A 小児"}, {"T"}},
      {"one-compartment correction", false,
       [](ParameterPage& p) {
         p.SetNameField1->SetText("A2");
         p.BodyWeight1->SetText("65");
         Harness::PressButton("OkCancelWindow", "OkButton");
         ASSERT_TRUE(Harness::Click(*p.PKSet1EditButton));
       },
       AbcWith(OneSetLines("A2", "65", "0.5") + kB + kC, 3, kT, 1), {"A2", "B", "C"}, {"T"}},
      {"two-compartment append", true,
       [](ParameterPage& p) {
         ASSERT_TRUE(Harness::Click(*p.NewButton2));
         TypeTwoPage(p, kPageT);
         p.SetNameField2->SetText("T 小児");
         p.BodyWeight2->SetText("20");
         ASSERT_TRUE(Harness::Click(*p.PKSet2AppendButton));
       },
       AbcWith(kA + kB + kC, 3, kT + TwoSetLines("T 小児", "20"), 2), {"A", "B", "C"}, {"T", "T 小児"}},
      {"two-compartment correction", true,
       [](ParameterPage& p) {
         p.SetNameField2->SetText("T2");
         p.BodyWeight2->SetText("55");
         Harness::PressButton("OkCancelWindow", "OkButton");
         ASSERT_TRUE(Harness::Click(*p.PKSet2EditButton));
       },
       AbcWith(kA + kB + kC, 3, TwoSetLines("T2", "55"), 1), {"A", "B", "C"}, {"T2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kABC);
    if (c.two) {
      ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
    }
    (c.two ? w->Parameters.ParameterList2 : w->Parameters.ParameterList1)->SetListIndex(0);
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    ASSERT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());
    c.change(w->Parameters);
    EXPECT_EQ(File(), c.file);

    Harness::CloseBox(*w);
    ASSERT_EQ(DataWindow::Existing(), nullptr);
    w = nullptr;
    Reopen();
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), c.ones);
    EXPECT_EQ(Rows(w->Parameters.ParameterList2), c.twos);
    EXPECT_EQ(w->Parameters.StoredSets().OneCompartment.size(), c.ones.size());
    EXPECT_EQ(File(), c.file) << "the next window's reading leaves the file as it is";
  }
  EXPECT_EQ(MessageTexts().size(), 2u) << "the two corrections' questions alone";
}

// A deleted set leaves the file at once, so that no later window brings it back; the other model's sets stay.
TEST_F(ParameterSetListTest, ADeletedSetLeavesTheFileAtOnce) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(1);
  Harness::PressButton("OkCancelWindow", "CancelButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1KillButton));
  EXPECT_EQ(File(), kABC);
  Harness::PressButton("OkCancelWindow", "OkButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1KillButton));
  EXPECT_EQ(File(), AbcWith(kA + kC, 2, kT, 1));
  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  Harness::PressButton("OkCancelWindow", "OkButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet2KillButton));
  EXPECT_EQ(File(), AbcWith(kA + kC, 2, "", 0));
  Reopen();
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "C"}));
  EXPECT_EQ(w->Parameters.ParameterList2->ListCount(), 0);
}

// A change of a list that the file does not take (its folder gone, the file read-only, the disk full, or a damaged
// file the user would not have replaced) is not made: the list and its sets stay as the file has them, the fields
// keep what the user typed, and the user has been told by the write's warning. Agreed to, the damaged file is
// replaced with the change.
TEST_F(ParameterSetListTest, AChangeTheFileDoesNotTakeLeavesTheListAsTheFileHasIt) {
  const std::string damaged = "1\n" + kA + kB;
  const std::string kNoFolder = "AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\n保存先のフォルダがありません。";
  const std::string kReadOnlyFile = "AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\nファイルが読み取り専用です。";
  const std::string kDiskFull = "AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\nディスクの空き容量が足りません。";
  const std::string kAskDamaged = AskReplacing(folder.File("sets/ParameterSet"), Found::AsRead, 0);
  enum class Op { Append, Edit, Delete };
  enum class Failure { FolderRemoved, ReadOnly, DiskFull, DamagedDeclined };
  struct Case {
    const char* what;
    Op op;
    Failure failure;
    Texts messages;
  };
  const std::vector<Case> cases = {
      {"append, folder removed", Op::Append, Failure::FolderRemoved, {kNoFolder}},
      {"correction, folder removed", Op::Edit, Failure::FolderRemoved, {kAskEdit, kNoFolder}},
      {"deletion, folder removed", Op::Delete, Failure::FolderRemoved, {kAskDelete, kNoFolder}},
      {"append, read-only file", Op::Append, Failure::ReadOnly, {kReadOnlyFile}},
      {"correction, disk full", Op::Edit, Failure::DiskFull, {kAskEdit, kDiskFull}},
      {"append, damaged file declined", Op::Append, Failure::DamagedDeclined, {kAskDamaged}},
      {"correction, damaged file declined", Op::Edit, Failure::DamagedDeclined, {kAskEdit, kAskDamaged}},
      {"deletion, damaged file declined", Op::Delete, Failure::DamagedDeclined, {kAskDelete, kAskDamaged}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveKeptCopies();
    const bool damagedFile = c.failure == Failure::DamagedDeclined;
    DMdl::DefaultParamFile = folder.File("sets/ParameterSet");
    std::filesystem::create_directories(folder.File("sets"));
    if (damagedFile) Harness::AcknowledgeMsgBox();
    Open(damagedFile ? damaged : kABC);
    const std::string before = File();
    w->Parameters.ParameterList1->SetListIndex(1);
    const ParameterSets sets = w->Parameters.StoredSets();
    switch (c.failure) {
      case Failure::FolderRemoved:
        std::filesystem::remove_all(folder.File("sets"));
        break;
      case Failure::ReadOnly:
        std::filesystem::permissions(DMdl::DefaultParamFile, kReadOnly);
        break;
      case Failure::DiskFull:
        AtomicFileWriter::SimulateDiskFullForTests(true);
        break;
      case Failure::DamagedDeclined:
        break;
    }
    std::size_t shown = MessageTexts().size();
    if (c.op == Op::Append) {
      ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
    }
    w->Parameters.SetNameField1->SetText("B2");
    w->Parameters.BodyWeight1->SetText("72");
    const Texts typed = OnePage();
    if (c.op != Op::Append) Harness::PressButton("OkCancelWindow", "OkButton");
    if (damagedFile) {
      Harness::PressButton("OkCancelWindow", "CancelButton");
    } else {
      Harness::PressButton("AlartWindow", "OKButton");
    }
    PushButton* button = c.op == Op::Append ? w->Parameters.PKSet1AppendButton
                         : c.op == Op::Edit ? w->Parameters.PKSet1EditButton
                                            : w->Parameters.PKSet1KillButton;
    ASSERT_TRUE(Harness::Click(*button));
    AtomicFileWriter::SimulateDiskFullForTests(false);
    EXPECT_EQ(MessagesSince(shown), c.messages);
    const ParameterSets after = w->Parameters.StoredSets();
    EXPECT_EQ(after.OneCompartment, sets.OneCompartment);
    EXPECT_EQ(after.TwoCompartment, sets.TwoCompartment);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), damagedFile ? (Texts{"A", "B"}) : (Texts{"A", "B", "C"}));
    EXPECT_EQ(w->Parameters.OneCompartmentSets(w->Parameters.ParameterList1->ListCount()).Values, Parameter{})
        << "no set is left behind the list";
    EXPECT_EQ(OnePage(), typed);
    if (std::filesystem::exists(DMdl::DefaultParamFile)) {
      EXPECT_EQ(File(), before);
    }

    if (damagedFile) {
      // Agreed to, the file is replaced with the sets shown and the change.
      shown = MessageTexts().size();
      if (c.op != Op::Append) Harness::PressButton("OkCancelWindow", "OkButton");
      Harness::PressButton("OkCancelWindow", "OkButton");
      ASSERT_TRUE(Harness::Click(*button));
      const std::string b2 = OneSetLines("B2", "72", "0.6");
      EXPECT_EQ(File(), c.op == Op::Append ? AbcWith(kA + kB + b2, 3, "", 0)
                        : c.op == Op::Edit ? AbcWith(kA + b2, 2, "", 0)
                                           : AbcWith(kA, 1, "", 0));
      EXPECT_FALSE(w->Parameters.SetFile.ReadDamaged);
      EXPECT_EQ(MessagesSince(shown).size(), c.op == Op::Append ? 1u : 2u);
    }
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
    std::filesystem::create_directories(folder.File("sets"));
    if (std::filesystem::exists(DMdl::DefaultParamFile))
      std::filesystem::permissions(DMdl::DefaultParamFile, std::filesystem::perms::owner_all);
  }
}

// ================================================================ set names that show nothing

}  // namespace

// The name typed on the chosen set's page (a new set's, for Append) and the operation made: it is refused with
// `refusal` in the dialog the operation uses, the focus on the name field, and nothing is stored, written or
// committed.
void ParameterSetListTest::ExpectNameRefused(const NameCase& c, const std::string& refusal) {
  SCOPED_TRACE(c.what);
  Open(kABC);
  ParameterPage& p = w->Parameters;
  if (c.two) {
    ASSERT_TRUE(Harness::Click(*p.TwoCompButton));
  }
  (c.two ? p.ParameterList2 : p.ParameterList1)->SetListIndex(0);
  if (c.op == NameOp::Append) {
    ASSERT_TRUE(Harness::Click(*(c.two ? p.NewButton2 : p.NewButton1)));
    if (c.two) {
      TypeTwoPage(p, kPageT);
    }
  }
  EditField* const name = c.two ? p.SetNameField2 : p.SetNameField1;
  name->SetText(c.name);
  ASSERT_EQ(name->Text(), c.name);
  const ParameterSets listed = p.StoredSets();
  DMdl::PKSetFlag = false;
  const std::size_t shown = MessageTexts().size();
  if (c.op == NameOp::Commit) {
    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(Harness::Click(*p.PkPrmSetEndBtn));
    w->Show();  // active again, as the window manager makes it once the warning has gone
  } else {
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE(Harness::Click(*(c.op == NameOp::Append ? (c.two ? p.PKSet2AppendButton : p.PKSet1AppendButton)
                                                        : (c.two ? p.PKSet2EditButton : p.PKSet1EditButton))));
  }
  EXPECT_EQ(MessagesSince(shown), Texts{std::string(c.op == NameOp::Commit ? "AlartWindow: " : "MsgBox: ") + refusal});
  EXPECT_TRUE(name->HasFocus());
  EXPECT_EQ(ParameterSetText(p.StoredSets()), ParameterSetText(listed));
  EXPECT_EQ(File(), kABC);
  EXPECT_FALSE(DMdl::PKSetFlag);
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

namespace {

// A set name of spaces alone (ASCII, tabs, ideographic spaces) would be stored as a row that shows nothing: Append,
// Edit and the commit ask for the name as for an empty one. A name with spaces around others is stored as typed.
TEST_F(ParameterSetListTest, ASetNameOfSpacesAloneIsAskedForAndNothingIsStored) {
  const std::vector<NameCase> cases = {
      {"spaces, appended", false, NameOp::Append, "   "},
      {"a tab, appended", false, NameOp::Append, "\t"},
      {"ideographic spaces, appended", false, NameOp::Append, "\u3000\u3000"},
      {"mixed spaces, two compartments, appended", true, NameOp::Append, " \u3000\t "},
      {"spaces, corrected", false, NameOp::Edit, "  "},
      {"ideographic spaces, two compartments, corrected", true, NameOp::Edit, "\u3000"},
      {"spaces, committed", false, NameOp::Commit, " "},
      {"ideographic spaces, two compartments, committed", true, NameOp::Commit, "\u3000 "},
  };
  for (const NameCase& c : cases) ExpectNameRefused(c, "セット名を入力して下さい。");

  // Spaces around a name that shows are kept as typed.
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("\u3000小児 ");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "\u3000小児 "}));
  EXPECT_EQ(File(), AbcWith(kA + kB + kC + OneSetLines("\u3000小児 ", "60", "0.5"), 4, kT, 1));
}

// A control character in a set name shows as no character (a tab as a wide gap in the list): Append, Edit and the
// commit refuse it with a message naming the field.
TEST_F(ParameterSetListTest, ASetNameWithAControlCharacterIsRefusedAndNothingIsStored) {
  const std::vector<NameCase> cases = {
      {"a tab, appended", false, NameOp::Append, "LI\t70kg"},
      {"an escape, two compartments, appended", true, NameOp::Append, "LI\x1B" "70kg"},
      {"a tab after spaces, corrected", false, NameOp::Edit, " \tLI"},
      {"a delete, two compartments, corrected", true, NameOp::Edit, "LI\x7F"},
      {"a C1 control, committed", false, NameOp::Commit, "LI\u009B70kg"},
      {"a tab at the end, two compartments, committed", true, NameOp::Commit, "LI 70kg\t"},
  };
  for (const NameCase& c : cases) ExpectNameRefused(c, "セット名にタブなどの制御文字は使えません。");
}

// The marks 「(edited)」 and 「(scanned)」 are the program's, printed after a committed name whose values are no
// stored set's: Append and Edit refuse a name that ends in one (blanks after it still show it), as they refuse a
// name with a control character, so that no stored set's name reads as marked values. A name with the mark
// elsewhere is stored as typed.
TEST_F(ParameterSetListTest, ASetNameEndingInTheProgramsMarkIsRefusedByAppendAndEditAndNothingIsStored) {
  const std::string edited(DMdl::kEditedMark.substr(1)), scanned(DMdl::kScannedMark.substr(1));
  const std::vector<std::pair<NameCase, std::string>> cases = {
      {{"edited, appended", false, NameOp::Append, "VCM fit scan 70M (edited)"}, edited},
      {{"scanned, two compartments, appended", true, NameOp::Append, "T (scanned)"}, scanned},
      {{"edited, a space after it, corrected", false, NameOp::Edit, "A (edited) "}, edited},
      {{"scanned, an ideographic space after it, two compartments, corrected", true, NameOp::Edit,
        "T (scanned)\u3000"},
       scanned},
      {{"the mark alone, appended", false, NameOp::Append, "(scanned)"}, scanned},
      {{"the mark with no space before it, corrected", false, NameOp::Edit, "A(edited)"}, edited},
      {{"both marks, corrected", false, NameOp::Edit, "A (edited) (scanned)"}, scanned},
  };
  for (const auto& [c, mark] : cases)
    ExpectNameRefused(c, "セット名の末尾の「" + mark + "」は、プログラムが付ける印のため使えません。");

  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("A (edited) 2");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "A (edited) 2"}));
}

// A set of a marked name that the file already holds is listed and committed as any other: the commit refuses no
// name the file gave, and prints it as it is above its own values, and marked again above values typed over it.
TEST_F(ParameterSetListTest, ASetOfAMarkedNameFromTheFileIsListedAndCommitted) {
  Open(AbcWith(kA + OneSetLines("VCM fit scan 70M (edited)", "70", "0.5"), 2, TwoSetLines("T (scanned)", "50"), 1));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "VCM fit scan 70M (edited)"}));
  w->Parameters.ParameterList1->SetListIndex(1);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(DMdl::SetHeading(), "VCM fit scan 70M (edited)");
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.BWght, 70);
  // Typed over, the values are no stored set's: the heading differs from the stored name.
  w->Parameters.BodyWeight1->SetText("");
  Harness::Type(*w->Parameters.BodyWeight1, "72");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(DMdl::SetHeading(), "VCM fit scan 70M (edited) (edited)");
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.BWght, 72);

  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(DMdl::SetHeading(), "T (scanned)");
  EXPECT_EQ(DMdl::Committed.CompMdl, 1);
}

// ================================================================ entries the file could not hold

namespace {
// A name of Japanese characters (three bytes each) as long as the longest line the file reader takes.
std::string LongestName() {
  std::string name;
  while (name.size() + 3 <= kMaxParameterLineBytes) name += "あ";
  name.resize(kMaxParameterLineBytes, 'x');
  return name;
}
}  // namespace

// What the page takes into a set, the next window reads back unchanged: a name and a value as long as the longest
// line the file reader takes are appended, written and read back.
TEST_F(ParameterSetListTest, ANameAndAValueAtTheFilesLimitAreAppendedAndReadBackUnchanged) {
  const std::string longest = LongestName();
  const std::string longWeight = std::string(kMaxParameterLineBytes - 2, '0') + "60";
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText(longest);
  w->Parameters.BodyWeight1->SetText(longWeight);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  EXPECT_TRUE(MessageTexts().empty());
  Reopen();
  EXPECT_TRUE(MessageTexts().empty()) << "the file reads whole";
  ASSERT_EQ(w->Parameters.ParameterList1->ListCount(), 4);
  EXPECT_EQ(w->Parameters.ParameterList1->List(3), longest);
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Name, longest);
  EXPECT_EQ(w->Parameters.OneCompartmentSets(3).Values.BW, longWeight);
}

// One byte more than the file reader takes (as a paste makes it) is refused by Append, Edit and the commit alike,
// with a message naming the field and the focus there, and nothing changes: no set, no file, no committed value.
TEST_F(ParameterSetListTest, ANameOrValueLongerThanTheFileHoldsIsRefusedAndNothingChanges) {
  using W = ParameterPage;
  const std::string longest = LongestName();
  const std::string longWeight = std::string(kMaxParameterLineBytes - 2, '0') + "60";
  Open(kABC);
  const std::string file = File();
  enum class Op { Append, Edit, Commit };
  struct Case {
    const char* what;
    bool two;
    Op op;
    EditField* ParameterPage::*field;
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a pasted name, appended", false, Op::Append, &W::SetNameField1, longest + "x", "セット名が長すぎます。"},
      {"a weight with leading zeros, appended", false, Op::Append, &W::BodyWeight1, "0" + longWeight,
       "体重の値が長すぎます。"},
      {"a name, corrected", false, Op::Edit, &W::SetNameField1, "x" + longest, "セット名が長すぎます。"},
      {"a clearance, corrected", false, Op::Edit, &W::Clearance1, std::string(kMaxParameterLineBytes, '0') + ".05",
       "クリアランスの値が長すぎます。"},
      {"a bioavailability, committed", false, Op::Commit, &W::BioAvail1,
       "0." + std::string(kMaxParameterLineBytes, '8'), "生物学的利用率の値が長すぎます。"},
      {"a two-compartment name, appended", true, Op::Append, &W::SetNameField2, longest + "x", "セット名が長すぎます。"},
      {"a k12, corrected", true, Op::Edit, &W::Rc12, "0." + std::string(kMaxParameterLineBytes, '5'),
       "K12の値が長すぎます。"},
      {"an absorption rate, committed", true, Op::Commit, &W::Kabsorb2, std::string(kMaxParameterLineBytes, '0') + "1",
       "吸収速度定数の値が長すぎます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    if (c.two) {
      ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
    }
    (c.two ? w->Parameters.ParameterList2 : w->Parameters.ParameterList1)->SetListIndex(0);
    if (c.op == Op::Append) {
      if (c.two) {
        // The two-compartment New empties the page: the chosen set again, the way the user would type it.
        ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton2));
        TypeTwoPage(w->Parameters, kPageT);
      } else {
        ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
      }
    }
    (w->Parameters.*c.field)->SetText(c.text);
    ASSERT_EQ((w->Parameters.*c.field)->Text(), c.text);
    const ParameterSets sets = w->Parameters.StoredSets();
    const std::vector<double> committed = {DMdl::Committed.one.BWght, DMdl::Committed.one.Kab,
                                           DMdl::Committed.two.BWght2, DMdl::Committed.two.Kab2};
    DMdl::PKSetFlag = false;
    const std::size_t shown = MessageTexts().size();
    if (c.op == Op::Commit) {
      Harness::PressButton("AlartWindow", "OKButton");
      ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
      w->Show();  // active again, as the window manager makes it once the warning has gone
    } else {
      Harness::AcknowledgeMsgBox();
      PushButton* button = c.op == Op::Append ? (c.two ? w->Parameters.PKSet2AppendButton
                                                       : w->Parameters.PKSet1AppendButton)
                                              : (c.two ? w->Parameters.PKSet2EditButton
                                                       : w->Parameters.PKSet1EditButton);
      ASSERT_TRUE(Harness::Click(*button));
    }
    EXPECT_EQ(MessagesSince(shown),
              Texts{std::string(c.op == Op::Commit ? "AlartWindow: " : "MsgBox: ") + c.message});
    EXPECT_TRUE((w->Parameters.*c.field)->HasFocus());
    EXPECT_EQ((w->Parameters.*c.field)->Text(), c.text);
    const ParameterSets after = w->Parameters.StoredSets();
    EXPECT_EQ(after.OneCompartment, sets.OneCompartment);
    EXPECT_EQ(after.TwoCompartment, sets.TwoCompartment);
    EXPECT_EQ(File(), file);
    EXPECT_FALSE(DMdl::PKSetFlag);
    EXPECT_EQ(committed, (std::vector<double>{DMdl::Committed.one.BWght, DMdl::Committed.one.Kab,
                                              DMdl::Committed.two.BWght2, DMdl::Committed.two.Kab2}));
  }
}

// ================================================================ the set named is the set committed

// The name printed and drawn is the one committed with the values: choosing another set, typing a name or a value,
// or emptying the page afterwards names nothing printed until the next commit.
TEST_F(ParameterSetListTest, TheReportNamesTheSetCommittedWhateverThePageShowsSince) {
  const std::vector<std::pair<const char*, std::function<void(ParameterPage&)>>> since = {
      {"another set chosen", [](ParameterPage& p) { p.ParameterList1->SetListIndex(1); }},
      {"a name typed", [](ParameterPage& p) { Harness::Type(*p.SetNameField1, " 新患者"); }},
      {"a value typed", [](ParameterPage& p) { p.BodyWeight1->SetText("99"); }},
      {"the two-compartment set chosen",
       [](ParameterPage& p) {
         ASSERT_TRUE(Harness::Click(*p.TwoCompButton));
         p.ParameterList2->SetListIndex(0);
       }},
      {"the set deleted", [](ParameterPage& p) {
         Harness::PressButton("OkCancelWindow", "OkButton");
         ASSERT_TRUE(Harness::Click(*p.PKSet1KillButton));
       }}};
  for (const auto& [what, change] : since) {
    SCOPED_TRACE(what);
    Open(kABC);
    w->Parameters.ParameterList1->SetListIndex(0);
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    ASSERT_EQ(GatherReport(nullptr, 640, 400).SetName, "A");
    change(w->Parameters);
    const Report report = GatherReport(nullptr, 640, 400);
    EXPECT_EQ(report.SetName, "A");
    EXPECT_EQ(report.Parameters[0].LeftValue, "60");
  }
  // Without a data window the committed name is printed all the same, and none is built for it.
  ASSERT_TRUE(w->Close());
  w = nullptr;
  EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, "A");
  EXPECT_EQ(DataWindow::Existing(), nullptr);
}

// Values typed over a chosen set and committed under its name are marked, wherever the name is printed; a set
// committed as chosen is not, even where the page's mode computed a field other than the set holds it (B's
// clearance from its Ke and Vd), nor is a name no set has.
TEST_F(ParameterSetListTest, ValuesTypedOverAStoredSetAreCommittedUnderAMarkedName) {
  struct Case {
    const char* what;
    std::function<void(ParameterPage&)> page;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"A as chosen", [](ParameterPage& p) { p.ParameterList1->SetListIndex(0); }, "A"},
      {"A, its weight typed over",
       [](ParameterPage& p) {
         p.ParameterList1->SetListIndex(0);
         Harness::Type(*p.BodyWeight1, "2");
       },
       "A (edited)"},
      {"A, a value typed over and typed back",
       [](ParameterPage& p) {
         p.ParameterList1->SetListIndex(0);
         p.Clearance1->SetText("0.07");
         p.Clearance1->SetText("0.050");
       },
       "A"},
      {"B chosen while Ke is typed: the clearance computed",
       [](ParameterPage& p) {
         ASSERT_TRUE(Harness::Click(*p.KdRadioButton1));
         p.ParameterList1->SetListIndex(1);
         ASSERT_NE(p.Clearance1->Text(), "0.05");
       },
       "B"},
      {"B chosen while Ke is typed, Ke typed over",
       [](ParameterPage& p) {
         ASSERT_TRUE(Harness::Click(*p.KdRadioButton1));
         p.ParameterList1->SetListIndex(1);
         p.Keliminate1->SetText("0.2");
       },
       "B (edited)"},
      {"A's values under a name no set has",
       [](ParameterPage& p) {
         p.ParameterList1->SetListIndex(0);
         p.SetNameField1->SetText("A 再計算");
         p.BodyWeight1->SetText("61");
       },
       "A 再計算"},
      {"A's values under B's name, typed",
       [](ParameterPage& p) {
         p.ParameterList1->SetListIndex(0);
         p.SetNameField1->SetText("B");
       },
       "B (edited)"},
      {"the two-compartment set, typed over",
       [](ParameterPage& p) {
         ASSERT_TRUE(Harness::Click(*p.TwoCompButton));
         p.ParameterList2->SetListIndex(0);
         p.Kabsorb2->SetText("1.5");
       },
       "T (edited)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kABC);
    c.page(w->Parameters);
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    ASSERT_TRUE(DMdl::PKSetFlag);
    EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, c.name);
    // The next commit of the set as chosen names it bare again.
    if (w->Parameters.ShownModel() == 0) {
      w->Parameters.ParameterList1->SetListIndex(-1);
      w->Parameters.ParameterList1->SetListIndex(0);
      ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
      EXPECT_EQ(GatherReport(nullptr, 640, 400).SetName, "A");
    }
  }
}

}  // namespace
