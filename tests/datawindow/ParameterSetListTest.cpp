// The parameter-set lists and the commit as the user meets them: choosing, editing, deleting and appending sets
// with their confirmations and the 64-set limit, the buttons' enabling, the commit into the model and the
// parameter-set file it rewrites (read back by the next window), and the commits the model refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/Harness.h"

namespace {

// A one-compartment set's lines in the file: name, BW, Ka, CL, Vdst, Ke, BA, Thlf.
std::string OneSetLines(const std::string& name, const std::string& bw, const std::string& vd) {
  return name + "\n" + bw + "\n1.2\n0.05\n" + vd + "\n0.1\n0.8\n6.93\n";
}
// A two-compartment set's lines: name, BW2, Ka2, CL2, VolD2, K10, K12, K21, alpha, beta, BA2.
std::string TwoSetLines(const std::string& name, const std::string& bw) {
  return name + "\n" + bw + "\n0.9\n0.06\n0.2\n0.3\n0.5\n0.3\n1.02\n0.08\n0.7\n";
}

const std::string kABC = "3\n" + OneSetLines("A", "60", "0.5") + OneSetLines("B", "70", "0.6") +
                         OneSetLines("C", "80", "0.7") + "1\n" + TwoSetLines("T", "50");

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

using Texts = std::vector<std::string>;

class ParameterSetListTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
  }

  DataWindow* Open(const std::string& file) {
    TempFolder::Put(DMdl::DefaultParamFile, file);
    return Reopen();
  }
  // The window as the next New Data makes it: the file read afresh.
  DataWindow* Reopen() {
    if (w) {
      EXPECT_TRUE(w->Close());
    }
    w = DataWindow::ImplicitInstance();
    w->DataSetPanel->SetValue(2);
    return w;
  }

  Texts Rows(Listbox* list) const {
    Texts rows;
    for (int i = 0; i < list->ListCount(); ++i) rows.push_back(list->List(i));
    return rows;
  }
  Texts OnePage() const {
    Texts texts;
    for (EditField* f :
         {w->Parameters.SetNameField1, w->Parameters.BodyWeight1, w->Parameters.Kabsorb1, w->Parameters.Clearance1,
          w->Parameters.VolDistr1, w->Parameters.Keliminate1, w->Parameters.BioAvail1, w->Parameters.HalfLife1})
      texts.push_back(f->Text());
    return texts;
  }
  Texts TwoPage() const {
    Texts texts;
    for (EditField* f : {w->Parameters.SetNameField2, w->Parameters.BodyWeight2, w->Parameters.Clearance2,
                         w->Parameters.VolDistr2, w->Parameters.Rc12, w->Parameters.Rc21, w->Parameters.Rc10,
                         w->Parameters.alpha, w->Parameters.beta, w->Parameters.Kabsorb2, w->Parameters.BioAvail2})
      texts.push_back(f->Text());
    return texts;
  }
  // New, Append, Edit, Delete of a page and the commit button, "1" enabled.
  std::string Buttons1() const {
    return Flags({w->Parameters.NewButton1, w->Parameters.PKSet1AppendButton, w->Parameters.PKSet1EditButton,
                  w->Parameters.PKSet1KillButton, w->Parameters.PkPrmSetEndBtn});
  }
  std::string Buttons2() const {
    return Flags({w->Parameters.NewButton2, w->Parameters.PKSet2AppendButton, w->Parameters.PKSet2EditButton,
                  w->Parameters.PKSet2KillButton, w->Parameters.PkPrmSetEndBtn});
  }
  static std::string Flags(std::initializer_list<PushButton*> buttons) {
    std::string flags;
    for (PushButton* b : buttons) flags += b->Enabled() ? '1' : '0';
    return flags;
  }
  static Texts MessageTexts() {
    Texts texts;
    for (const auto& m : Harness::Messages())
      if (m.Kind == "MsgBox" || m.Kind == "AlartWindow" || m.Kind == "OkCancelWindow")
        texts.push_back(m.Kind + ": " + m.Text);
    return texts;
  }
  std::string File() const { return TempFolder::Get(DMdl::DefaultParamFile); }

  TempFolder folder;
  DataWindow* w = nullptr;
};

const Texts kPageA = {"A", "60", "1.2", "0.05", "0.5", "0.1", "0.8", "6.93"};
const Texts kPageB = {"B", "70", "1.2", "0.05", "0.6", "0.1", "0.8", "6.93"};
const Texts kPageC = {"C", "80", "1.2", "0.05", "0.7", "0.1", "0.8", "6.93"};
const Texts kPageT = {"T", "50", "0.06", "0.2", "0.5", "0.3", "0.3", "1.02", "0.08", "0.9", "0.7"};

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

  // Edit validates nothing: an empty name is stored and shown.
  w->Parameters.SetNameField1->SetText("");
  Harness::PressButton("OkCancelWindow", "OkButton");
  w->Parameters.PKSet1EditButton_Action();
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "", "C"}));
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
  const std::vector<EditField*> fields = {
      w->Parameters.SetNameField2, w->Parameters.BodyWeight2, w->Parameters.Clearance2, w->Parameters.VolDistr2,
      w->Parameters.Rc12,          w->Parameters.Rc21,        w->Parameters.Rc10,       w->Parameters.alpha,
      w->Parameters.beta,          w->Parameters.Kabsorb2,    w->Parameters.BioAvail2};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetText(kPageT[i]);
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
  DMdl::Committed.BWght2 = 99;
  DMdl::Committed.Vd2 = 98;
  DMdl::Committed.k12 = 97;
  w->Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("新しいセット");
  w->Parameters.BodyWeight1->SetText("90");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
  // The page as committed is not stored: only Edit and Append store sets.
  w->Parameters.BodyWeight1->SetText("60");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));

  const DMdl::ParameterSet& c = DMdl::Committed;
  EXPECT_EQ((std::vector<double>{c.BWght, c.Kab, c.Clr, c.VolD, c.Kel, c.BioA, c.Thalf}),
            (std::vector<double>{60, 1.2, 0.05, 0.5, 0.1, 0.8, 6.93}));
  EXPECT_DOUBLE_EQ(c.Vd, 30);  // 60 kg × 0.5 L/kg; the clearance stays per kg
  EXPECT_EQ((std::vector<double>{c.BWght2, c.Vd2, c.k12}), (std::vector<double>{99, 98, 97}));
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(w->Parameters.CompMdl, 0);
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
  DMdl::Committed.BWght = 11;
  DMdl::Committed.Vd = 12;
  DMdl::Committed.Kel = 13;
  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  w->Parameters.ParameterList2->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  const DMdl::ParameterSet& c = DMdl::Committed;
  EXPECT_EQ((std::vector<double>{c.BWght2, c.Clr2, c.VolD2, c.k12, c.k21, c.k10, c.alp, c.bt, c.Kab2, c.BioA2}),
            (std::vector<double>{50, 0.06, 0.2, 0.5, 0.3, 0.3, 1.02, 0.08, 0.9, 0.7}));
  EXPECT_DOUBLE_EQ(c.Vd2, 10);
  EXPECT_EQ((std::vector<double>{c.BWght, c.Vd, c.Kel}), (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(w->Parameters.CompMdl, 1);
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
  EXPECT_DOUBLE_EQ(DMdl::Committed.Kel, 0.1);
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
    const std::vector<double> committed = {m.BWght, m.Vd, m.Kab, m.BioA, m.BWght2, m.Vd2, m.Kab2, m.BioA2};
    const int model = w->Parameters.CompMdl;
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
    EXPECT_EQ(committed, (std::vector<double>{m.BWght, m.Vd, m.Kab, m.BioA, m.BWght2, m.Vd2, m.Kab2, m.BioA2}));
    const std::vector<double> after = {r.Clr, r.VolD, r.Kel, r.Thalf, r.Clr2, r.VolD2, r.k10, r.k12, r.k21, r.alp, r.bt};
    for (std::size_t i = 0; i < live.size(); ++i)
      EXPECT_TRUE(after[i] == live[i] || (std::isnan(after[i]) && std::isnan(live[i]))) << i;
    EXPECT_FALSE(DMdl::PKSetFlag);
    EXPECT_EQ(w->Parameters.CompMdl, model);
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

TEST_F(ParameterSetListTest, AFileThatCannotBeWrittenIsReportedAndTheCommitAndTheSetsStand) {
  Open(kABC);
  w->Parameters.ParameterList1->SetListIndex(2);
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  w->Parameters.SetNameField1->SetText("D");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));

  AtomicFileWriter::SimulateDiskFullForTests(true);
  Harness::PressButton("AlartWindow", "OKButton");
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(MessageTexts(),
            Texts{"AlartWindow: 薬物動態パラメータファイルを保存できませんでした。\nディスクの空き容量が足りません。"});
  EXPECT_EQ(File(), kABC);
  EXPECT_DOUBLE_EQ(DMdl::Committed.Vd, 80 * 0.7);
  EXPECT_TRUE(DMdl::PKSetFlag);
  EXPECT_EQ(w->Parameters.CompMdl, 0);
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());
  EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "D"}));

  // The next commit, once the disk takes it, stores the set appended before.
  AtomicFileWriter::SimulateDiskFullForTests(false);
  w->Parameters.ParameterList1->SetListIndex(3);
  ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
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
    c.spoil(DMdl::DefaultParamFile);
    w->Parameters.ParameterList1->SetListIndex(2);
    ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
    w->Parameters.SetNameField1->SetText("D");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PKSet1AppendButton));
    const std::size_t before = MessageTexts().size();

    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(Harness::Click(*w->Parameters.PkPrmSetEndBtn));
    const Texts shown = MessageTexts();
    EXPECT_EQ(Texts(shown.begin() + std::ptrdiff_t(before), shown.end()), Texts{c.message});
    if (std::filesystem::exists(DMdl::DefaultParamFile)) {
      EXPECT_EQ(File(), kABC);
      EXPECT_EQ(std::filesystem::status(DMdl::DefaultParamFile).permissions(), kReadOnly);
    }
    EXPECT_DOUBLE_EQ(DMdl::Committed.Vd, 80 * 0.7);
    EXPECT_TRUE(DMdl::PKSetFlag);
    EXPECT_EQ(Rows(w->Parameters.ParameterList1), (Texts{"A", "B", "C", "D"}));
    std::filesystem::remove(folder.File("ParameterSet"));
  }
}

}  // namespace
