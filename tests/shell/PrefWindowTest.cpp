// The preferences dialog: its design, what Open shows, the arrows, and what OK and the cancel button store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "../support/TempFolder.h"
#include "core/PrefValues.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "shell/PrefWindow.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/Shown.h"
#include "ui/app/Beep.h"
#include "ui/app/Harness.h"

namespace {
// Renew empties every schedule slot and DosageNumber drops to zero, so the next test starts with
// no doses.
void ClearSchedule() {
  DMdl::Sch.Renew();
  DMdl::DosageNumber = 0;
}

// Oral doses at 0 h and 12 h; the end of the simulation follows from SimEndPnt.
void TwoOralDoses() {
  // Slots count from 1. SimEnP then writes the simulation's end into slot 3: the last dose at 12 h
  // plus SimEndPnt 48 gives 60, as the later tests expect.
  DMdl::Sch(1) = schedule{1, 0, 0, 100, 0, 0, ""};
  DMdl::Sch(2) = schedule{1, 12, 12, 100, 0, 0, ""};
  DMdl::DosageNumber = 2;
  DMdl::SimEnP();
}

// Presses an arrow `times` times.
void Press(UpDownArrows& arrows, bool up, int times = 1) {
  // The conditional picks which arrow to push; its value is unused.
  for (int i = 0; i < times; ++i) up ? arrows.PushUp() : arrows.PushDown();
}

class PrefWindowTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    // Every preference is saved before the fixture's own values replace it, and TearDown applies
    // the saved values again.
    saved_ = DMdl::PreferencesNow();
    ApplyPreferences(Prefs{.scanSpeed = 100, .folder = folder_.Path(), .file = folder_.File("ParameterSet"),
                           .simEnd = 48, .simEndDiv = 24, .scanMax = 500, .autoInterval = false});
    DMdl::OverWriteFlag = false;
    ClearSchedule();
  }
  void TearDown() override {
    Harness::Reset();
    ApplyPreferences(saved_);
    ClearSchedule();
    DovixTest::TearDown();
  }

  TempFolder folder_;
  DMdl::PreferenceValues saved_;
};
}  // namespace

TEST_F(PrefWindowTest, DesignIsAMovableModalDialogWithTheControlsInDesignOrder) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  EXPECT_EQ(w->Title(), "Dovix2環境設定");
  EXPECT_EQ(w->Frame(), Window::FrameType::MovableModal);
  EXPECT_EQ(w->Placement(), Window::PlacementType::MainScreen);
  EXPECT_FALSE(w->CloseButton());
  EXPECT_FALSE(w->Resizeable());
  EXPECT_EQ(w->MenuBar(), nullptr);
  EXPECT_EQ(w->Width(), 448);
  EXPECT_EQ(w->Height(), 362);

  // The names in design order: outside checks reach the controls by them, and keyboard focus follows the order.
  const std::vector<std::string> names = {
      "OK",          "Files",       "SchFolderSet",   "StaticText1",     "StaticText7",        "PrmFileSet",
      "DefSchFolder", "DefPrmFile", "StaticText2",    "SimEnd",          "StaticText3",        "cancel",
      "SimEndPOArrows", "StaticText4", "ScanMax",     "ScanMaxArrows",   "StaticText5",        "SimEndDIV",
      "SimEndDIVArrows", "StaticText6", "IntAutoSetCheckBox", "Separator1"};
  // Asserted, so the loop below never indexes past either list.
  ASSERT_EQ(w->Controls().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Control& c = *w->Controls()[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(c.Name(), names[i]);
    // Every control is seen whole in the fixed-size window.
    EXPECT_GE(c.Left(), 0);
    EXPECT_GE(c.Top(), 0);
    EXPECT_LE(c.Left() + c.Width(), w->Width());
    EXPECT_LE(c.Top() + c.Height(), w->Height());
    // Text sizes are 14 for OK, 10 for the two path fields (the only names starting with "Def"),
    // and 12 for the rest.
    EXPECT_EQ(c.TextSize(), c.Name() == "OK" ? 14 : c.Name().starts_with("Def") ? 10 : 12);
  }
  // Each value's arrows sit at its right on its row, where the user looks for them; the buttons share one row.
  for (const auto& [field, arrows] : std::vector<std::pair<EditField*, UpDownArrows*>>{
           {w->SimEnd, w->SimEndPOArrows}, {w->SimEndDIV, w->SimEndDIVArrows}, {w->ScanMax, w->ScanMaxArrows}}) {
    SCOPED_TRACE(field->Name());
    EXPECT_GE(arrows->Left(), field->Left() + field->Width());
    // The arrows stand at most 8 pixels right of the field's edge, and the tops below differ by
    // less than the field's height.
    EXPECT_LE(arrows->Left() - (field->Left() + field->Width()), 8);
    EXPECT_LT(std::abs(arrows->Top() - field->Top()), field->Height());
  }
  EXPECT_EQ(w->OK->Top(), w->cancel->Top());
  EXPECT_LT(w->cancel->Left() + w->cancel->Width(), w->OK->Left());
  EXPECT_EQ(w->Files->Caption(), "ファイル関連 ");
  EXPECT_TRUE(w->Files->Bold());
  EXPECT_TRUE(w->OK->Default());
  // The cancel button is not the window's Cancel button, so Escape does not press it; the Escape
  // test below relies on this.
  EXPECT_FALSE(w->cancel->Cancel());
  EXPECT_EQ(w->cancel->Caption(), "キャンセル");
  EXPECT_EQ(w->SchFolderSet->Caption(), "設定変更");
  EXPECT_EQ(w->StaticText4->Text(), "3. 濃度スキャン速度コントロール最大値");
  EXPECT_EQ(w->IntAutoSetCheckBox->Caption(), "点滴静注スケジュール入力時の投与間隔を自動入力する");
  // Values change only through the arrows and the choosers, never by typing.
  for (EditField* field : {w->DefSchFolder, w->DefPrmFile, w->SimEnd, w->SimEndDIV, w->ScanMax})
    EXPECT_TRUE(field->ReadOnly()) << field->Name();
  EXPECT_TRUE(w->DefSchFolder->MultiLine());
  EXPECT_FALSE(w->SimEnd->MultiLine());
  EXPECT_EQ(w->SimEnd->Alignment(), Align::Center);
  for (UpDownArrows* arrows : {w->SimEndPOArrows, w->SimEndDIVArrows, w->ScanMaxArrows})
    EXPECT_FALSE(arrows->AcceptFocus()) << arrows->Name();
}

TEST_F(PrefWindowTest, OpenShowsTheStoredValues) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  EXPECT_EQ(w->SimEnd->Text(), "48");
  EXPECT_EQ(w->SimEndDIV->Text(), "24");
  EXPECT_EQ(w->ScanMax->Text(), "500");
  EXPECT_FALSE(w->IntAutoSetCheckBox->Value());
  EXPECT_EQ(w->DefSchFolder->Text(), folder_.Path());
  EXPECT_EQ(w->DefPrmFile->Text(), folder_.File("ParameterSet"));
  // The dialog is closed so the next ImplicitInstance builds a new one, which reads the values
  // applied below.
  w->Close();

  // A stored value below a floor is shown as it is.
  ApplyPreferences(Prefs{.scanSpeed = 100, .folder = "/日本語/フォルダ", .file = "/p/ParameterSet", .simEnd = 10,
                         .simEndDiv = 30, .scanMax = 90, .autoInterval = true});
  w = PrefWindow::ImplicitInstance();
  EXPECT_EQ(w->SimEnd->Text(), "10");
  EXPECT_EQ(w->SimEndDIV->Text(), "30");
  EXPECT_EQ(w->ScanMax->Text(), "90");
  EXPECT_TRUE(w->IntAutoSetCheckBox->Value());
  EXPECT_EQ(w->DefSchFolder->Text(), "/日本語/フォルダ");
}

// Down stops on the floor with a beep and never raises a value; Up steps as far as the file keeps.
TEST_F(PrefWindowTest, ArrowsStepDownToTheirFloorsWithOneBeepPerPressAndUpToWhatTheFileKeeps) {
  struct Row {
    const char* arrows;
    const char* field;
    std::string start;
    bool up;
    int presses;
    std::string shown;
    int beeps;
  };
  // From the rows: SimEnd and SimEndDIV step by 1 down to a floor of 24, and ScanMax steps by 10
  // down to 100. From 105 a step of 10 would pass the floor, so ScanMax stops at 100 and beeps
  // once. Up adds the step as it is and does not round, so 99995 becomes 100005 and 999990 becomes
  // 1000000.
  const Row rows[] = {
      {"SimEndPOArrows", "SimEnd", "25", false, 1, "24", 0},
      {"SimEndPOArrows", "SimEnd", "24", false, 3, "24", 3},
      // Below the floor, which only a stored value brings, Down keeps the value and beeps; Up steps it.
      {"SimEndPOArrows", "SimEnd", "10", false, 1, "10", 1},
      {"SimEndPOArrows", "SimEnd", "1", false, 2, "1", 2},
      {"SimEndPOArrows", "SimEnd", "23", false, 1, "23", 1},
      {"SimEndPOArrows", "SimEnd", "10", true, 1, "11", 0},
      {"SimEndPOArrows", "SimEnd", "1", true, 1, "2", 0},
      {"SimEndPOArrows", "SimEnd", "48", true, 2, "50", 0},
      {"SimEndDIVArrows", "SimEndDIV", "25", false, 1, "24", 0},
      {"SimEndDIVArrows", "SimEndDIV", "24", false, 2, "24", 2},
      {"SimEndDIVArrows", "SimEndDIV", "1", false, 1, "1", 1},
      {"SimEndDIVArrows", "SimEndDIV", "0", false, 1, "0", 1},
      {"SimEndDIVArrows", "SimEndDIV", "24", true, 1, "25", 0},
      {"ScanMaxArrows", "ScanMax", "110", false, 1, "100", 0},
      {"ScanMaxArrows", "ScanMax", "100", false, 2, "100", 2},
      {"ScanMaxArrows", "ScanMax", "105", false, 1, "100", 1},
      {"ScanMaxArrows", "ScanMax", "500", false, 1, "490", 0},
      {"ScanMaxArrows", "ScanMax", "99", false, 1, "99", 1},
      {"ScanMaxArrows", "ScanMax", "1", false, 1, "1", 1},
      {"ScanMaxArrows", "ScanMax", "1", true, 1, "11", 0},
      {"ScanMaxArrows", "ScanMax", "500", true, 1, "510", 0},
      {"ScanMaxArrows", "ScanMax", "99995", true, 1, "100005", 0},
      {"ScanMaxArrows", "ScanMax", "999990", true, 1, "1000000", 0},
      {"SimEndPOArrows", "SimEnd", "999999", true, 1, "1000000", 0},
  };
  PrefWindow* w = PrefWindow::ImplicitInstance();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " " + row.start + (row.up ? " up" : " down"));
    // Controls are found by their design names, the same names the design test checks.
    auto& field = *w->ControlOf<EditField>(row.field);
    field.SetText(row.start);
    // Beeps are counted for each row alone.
    ResetBeepCount();
    Press(*w->ControlOf<UpDownArrows>(row.arrows), row.up, row.presses);
    EXPECT_EQ(field.Text(), row.shown);
    EXPECT_EQ(BeepCount(), row.beeps);
  }
  // Arrows change only the fields.
  EXPECT_EQ(DMdl::SimEndPnt, 48);
  EXPECT_EQ(DMdl::SimEndDIVPnt, 24);
  EXPECT_EQ(DMdl::ScanMaxValue, 500);
}

// Every number of the preferences' table that the dialog shows, at the highest value the file keeps: its up arrow
// refuses to step past it in words, naming the setting and the values the file keeps, without a beep; the field
// stays on that value and OK stores it.
TEST_F(PrefWindowTest, AnArrowStepPastWhatTheFileKeepsIsRefusedInWordsNamingTheSettingAndItsRange) {
  // Settings are keyed by the address of their stored value, which is the same pointer each
  // preference row carries.
  const std::map<const int*, std::string> names = {
      {&DMdl::SimEndPnt, "最終投与からのシミュレーション終了時間"},
      {&DMdl::SimEndDIVPnt, "点滴終了後のシミュレーション終了時間"},
      {&DMdl::ScanMaxValue, "濃度スキャン速度コントロール最大値"},
  };
  std::size_t shown = 0;
  // Every preference row is visited; the compile-time check keeps only the number rows, and the
  // second argument goes unused.
  DMdl::ForEachPreference([&](const auto& row, auto) {
    if constexpr (std::is_same_v<std::decay_t<decltype(row)>, DMdl::NumberPreference>) {
      const DMdl::PreferenceValues before = DMdl::PreferencesNow();
      *row.setting = row.highest;
      PrefWindow* w = PrefWindow::ImplicitInstance();
      const std::string top = std::to_string(row.highest);
      EditField* field = nullptr;
      // The field is found by showing the highest value's digits; if more than one field shows
      // them, the last one in design order is taken.
      for (const auto& control : w->Controls()) {
        auto* f = dynamic_cast<EditField*>(control.get());
        if (f && f->Text() == top) field = f;
      }
      if (!field) {
        // The slider's speed, which the graph window's slider keeps within the scan's maximum.
        EXPECT_EQ(row.setting, &DMdl::CScanSpeed) << "a number the dialog does not show";
        w->Close();
        ApplyPreferences(before);
        return;
      }
      SCOPED_TRACE(field->Name());
      ++shown;
      ASSERT_TRUE(names.contains(row.setting));
      UpDownArrows* arrows = nullptr;
      for (const auto& control : w->Controls()) {
        auto* a = dynamic_cast<UpDownArrows*>(control.get());
        // The arrows are the ones on the field's row, by the same rule the design test checks.
        if (a && std::abs(a->Top() - field->Top()) < field->Height()) arrows = a;
      }
      ASSERT_NE(arrows, nullptr);
      const std::size_t messages = Shown("MsgBox").size();
      ResetBeepCount();
      // The acknowledgement is queued before the push, and the check after the push shows it was
      // used by exactly one message box.
      Harness::AcknowledgeMsgBox();
      arrows->PushUp();
      EXPECT_EQ(Harness::PendingAnswers(), 0u);
      EXPECT_EQ(field->Text(), top);
      EXPECT_EQ(BeepCount(), 0);
      const std::vector<std::string> said = Shown("MsgBox");
      ASSERT_EQ(said.size(), messages + 1);
      EXPECT_EQ(said.back(), names.at(row.setting) + "の値が範囲外のため、環境設定に保存できません（" +
                                 std::to_string(row.lowest) + "から" + top + "まで）");
      // The refused step left the field on the highest value, so OK stores that value unchanged.
      w->OK->Push();
      EXPECT_EQ(*row.setting, row.highest);
      ApplyPreferences(before);
    }
  });
  // Each of the three named settings was reached through a shown field.
  EXPECT_EQ(shown, names.size());
}

TEST_F(PrefWindowTest, CancelStoresNothingAndReopeningShowsTheOldValues) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  // Three steps up, one down, one up and the checkbox are all dropped by cancel.
  Press(*w->SimEndPOArrows, true, 3);
  Press(*w->SimEndDIVArrows, false);
  Press(*w->ScanMaxArrows, true);
  w->IntAutoSetCheckBox->SetValue(true);
  w->cancel->Push();
  // Cancel closes the dialog, so no instance remains.
  EXPECT_EQ(PrefWindow::Existing(), nullptr);
  EXPECT_EQ(DMdl::SimEndPnt, 48);
  EXPECT_EQ(DMdl::SimEndDIVPnt, 24);
  EXPECT_EQ(DMdl::ScanMaxValue, 500);
  EXPECT_FALSE(DMdl::IntAutoSet);

  w = PrefWindow::ImplicitInstance();
  EXPECT_EQ(w->SimEnd->Text(), "48");
  EXPECT_EQ(w->SimEndDIV->Text(), "24");
  EXPECT_EQ(w->ScanMax->Text(), "500");
  EXPECT_FALSE(w->IntAutoSetCheckBox->Value());
}

TEST_F(PrefWindowTest, OkWithNoScheduleStoresTheFourValuesAndBuildsNoDataWindow) {
  DMdl::SimEndPnt = 10;  // below the floor: stored again as it is
  PrefWindow* w = PrefWindow::ImplicitInstance();
  Press(*w->SimEndDIVArrows, true, 2);
  Press(*w->ScanMaxArrows, false);
  w->IntAutoSetCheckBox->SetValue(true);
  w->OK->Push();
  EXPECT_EQ(PrefWindow::Existing(), nullptr);
  // The values stored are 24+2=26 and 500-10=490, and SimEnd stays at 10 because no arrow touched
  // it.
  EXPECT_EQ(DMdl::SimEndPnt, 10);
  EXPECT_EQ(DMdl::SimEndDIVPnt, 26);
  EXPECT_EQ(DMdl::ScanMaxValue, 490);
  EXPECT_TRUE(DMdl::IntAutoSet);
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  // Without doses, OK writes no end point into any slot.
  for (int i = DMdl::Sch.LowerBound; i <= DMdl::Sch.UpperBound; ++i)
    ASSERT_EQ(DMdl::Sch(i).DosePnt, 0) << "slot " << i;
}

TEST_F(PrefWindowTest, OkWithAScheduleAndNoDataWindowRecomputesTheEndAndBuildsNoWindow) {
  TwoOralDoses();
  // This is the end SimEnP computed from the current tail: dose at 12 h plus 48 h.
  ASSERT_EQ(DMdl::Sch(3).DosePnt, 60);
  PrefWindow* w = PrefWindow::ImplicitInstance();
  // Twelve steps up from 48 give 60, so OK recomputes the end as 12+60=72.
  Press(*w->SimEndPOArrows, true, 12);
  w->OK->Push();
  EXPECT_EQ(DMdl::SimEndPnt, 60);
  EXPECT_EQ(DMdl::Sch(3).DosePnt, 72);
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  // The end point in slot 3 is not counted as a dose.
  EXPECT_EQ(DMdl::DosageNumber, 2);
}

TEST_F(PrefWindowTest, OkWithAScheduleRenewsTheDataWindowsXaxisOverAValidDoseRangeOnly) {
  struct Row {
    std::string from, to, xaxis;
  };
  // With a 60 h tail the schedule ends at 72 h: doses 1..2 span 3 days, dose 2 alone 60 h (2 days).
  const Row rows[] = {
      {"1", "2", "3"},   {"2", "2", "2"},       {"1", "400", "3"},  // the last dose cut back to the count
      {"0", "2", "-"},   {"3", "2", "-"},       {"2", "1", "-"},
      {"-5", "1", "-"},  {"abc", "2", "-"},     {"1", "0", "-"},
  };
  // A parameter file is written before the data window is built, as the fixture in ShellFixture.h
  // does for the same purpose.
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DataWindow* data = DataWindow::ImplicitInstance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from + ".." + row.to);
    ClearSchedule();
    // SimEndPnt is reset for each row because the previous row's OK stored 60; without the reset,
    // twelve more presses would make the end 84.
    DMdl::SimEndPnt = 48;
    TwoOralDoses();
    data->GraphSettings.DosageFrom->SetText(row.from);
    data->GraphSettings.DosageTo->SetText(row.to);
    // The axis is preset to "-", so a row whose dose range is invalid shows that the field was
    // left untouched.
    data->GraphSettings.Xaxis->SetText("-");
    PrefWindow* w = PrefWindow::ImplicitInstance();
    Press(*w->SimEndPOArrows, true, 12);
    w->OK->Push();
    EXPECT_EQ(DMdl::Sch(3).DosePnt, 72);
    EXPECT_EQ(data->GraphSettings.Xaxis->Text(), row.xaxis);
    // OK renews the data window's axis and keeps the same data window.
    EXPECT_EQ(DataWindow::Existing(), data);
  }
}

TEST_F(PrefWindowTest, ReturnPressesOkAndEscapeDoesNothingWhileTheDialogIsModal) {
  // The callback runs while ShowModal is showing the dialog; ShowModal returns once Return has
  // pressed OK and closed it.
  Harness::Answer("PrefWindow", [](Window& window) {
    auto& w = static_cast<PrefWindow&>(window);
    Press(*w.ScanMaxArrows, true);
    Harness::PressKey(w, "Escape");
    EXPECT_EQ(PrefWindow::Existing(), &w);
    Harness::PressKey(w, "Return");
  });
  PrefWindow::ImplicitInstance()->ShowModal();
  EXPECT_EQ(PrefWindow::Existing(), nullptr);
  // One step up from 500 gives 510, which OK stored through Return.
  EXPECT_EQ(DMdl::ScanMaxValue, 510);
}

TEST_F(PrefWindowTest, ValuesStoredByOkAreShownByTheNextOpen) {
  const std::string chosen = folder_.Path() + "/Schedules";
  Harness::Answer("PrefWindow", [&chosen](Window& window) {
    auto& w = static_cast<PrefWindow&>(window);
    Harness::ChoosePath(chosen);
    w.SchFolderSet->Push();
    Press(*w.SimEndPOArrows, true, 24);
    Press(*w.SimEndDIVArrows, true, 6);
    Press(*w.ScanMaxArrows, false, 4);
    w.IntAutoSetCheckBox->SetValue(true);
    w.OK->Push();
  });
  PrefWindow::ImplicitInstance()->ShowModal();

  PrefWindow* again = PrefWindow::ImplicitInstance();
  // Stored by OK: 48+24=72, 24+6=30 and 500-4×10=460.
  EXPECT_EQ(again->SimEnd->Text(), "72");
  EXPECT_EQ(again->SimEndDIV->Text(), "30");
  EXPECT_EQ(again->ScanMax->Text(), "460");
  EXPECT_TRUE(again->IntAutoSetCheckBox->Value());
  EXPECT_EQ(again->DefSchFolder->Text(), chosen);
}
