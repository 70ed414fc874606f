// The shell's windows as an accessibility client reads them: a person's words as names, design names as
// descriptions, and buttons that press.
#include <gtest/gtest.h>

#include <QWidget>

#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "dialogs/OverwriteQuestion.h"
#include "dialogs/SaveChanges.h"
#include "dialogs/aboutWindow.h"
#include "shell/DovixMain.h"
#include "shell/PrefWindow.h"
#include "shell/ShellFixture.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/StaticText.h"
#include "ui/window/Accessible.h"

namespace {
using Actions = std::vector<std::string>;
// Actions a focusable push button reports, in this order. Labels, groupings, canvases and borders
// report none.
const Actions kPress = {"Press", "SetFocus"};
const Actions kNone = {};

// One control as a client should read it: its design name, which must also be its description and
// FullName, then the accessible name, role and action list.
struct Expected {
  std::string control, name, role;
  Actions actions;
};

// Every control with a widget is listed, in design order, and carries its design name as its description; the
// window is named by its title.
void ExpectReads(Window& window, const std::string& title, const std::string& role,
                 const std::vector<Expected>& controls) {
  const AccessibleView shown = Accessible::Of(window);
  EXPECT_EQ(shown.Name, title);
  EXPECT_EQ(shown.Description, window.Name());
  EXPECT_EQ(shown.Role, role);
  std::vector<std::string> listed, all;
  for (const Expected& e : controls) {
    listed.push_back(e.control);
    // Failures are tagged "Window.Control", so a wrong row can be found in the long tables.
    SCOPED_TRACE(window.Name() + "." + e.control);
    ::Control* control = window.Control(e.control);
    // ASSERT leaves only this helper, so the test goes on with the next window.
    ASSERT_NE(control, nullptr);
    const AccessibleView read = Accessible::Of(*control);
    EXPECT_EQ(read.Name, e.name);
    EXPECT_EQ(read.Description, e.control);
    EXPECT_EQ(read.Role, e.role);
    EXPECT_EQ(read.Actions, e.actions);
  }
  // Only controls with a widget count. Comparing both ordered lists checks that the table is
  // complete and in design order at once.
  for (const auto& control : window.Controls())
    if (control->Widget()) all.push_back(control->FullName());
  EXPECT_EQ(listed, all);
}
}  // namespace

using AccessibilityTest = ShellTest;

TEST_F(AccessibilityTest, TheMainWindowsBevelButtonsAreButtonsNamedByTheirCaptions) {
  // The main window's bevel buttons list Press alone, unlike kPress, because they take no focus.
  const Actions press = {"Press"};  // they take no focus
  ExpectReads(*DovixMain::ImplicitInstance(), "Dovix2", "Window",
              {{"NewData", "New Data", "Button", press},
               {"GraphPanel", "Graph", "Button", press},
               {"PrefPanel", "Setting", "Button", press},
               {"OpenData", "Open Data", "Button", press}});
}

TEST_F(AccessibilityTest, ThePreferencesDialogNamesItsFieldsByTheirLabels) {
  // A field takes its label's text as its name: DefSchFolder reads as StaticText1 and DefPrmFile
  // as StaticText7.
  const std::string folder = "スケジュール保存カレントフォルダ", file = "薬物動態パラメータデフォルトファイル";
  const std::string simEnd = "1. 最終投与からのシミュレーション終了時間";
  const std::string simEndDIV = "2. 点滴終了後のシミュレーション終了時間";
  const std::string scanMax = "3. 濃度スキャン速度コントロール最大値";
  // A field is heard with its unit after its label.
  const std::string simEndHours = simEnd + " 時間", simEndDIVHours = simEndDIV + " 時間";
  const Actions focus = {"SetFocus"};
  // The grouping's expected name keeps its trailing space. Separator1 reads as a nameless Border.
  ExpectReads(*PrefWindow::ImplicitInstance(), "Dovix2環境設定", "Dialog",
              {{"OK", "OK", "Button", kPress},
               {"Files", "ファイル関連 ", "Grouping", kNone},
               {"SchFolderSet", "設定変更", "Button", kPress},
               {"StaticText1", folder, "StaticText", kNone},
               {"StaticText7", file, "StaticText", kNone},
               {"PrmFileSet", "設定変更", "Button", kPress},
               {"DefSchFolder", folder, "EditableText", focus},
               {"DefPrmFile", file, "EditableText", focus},
               {"StaticText2", simEnd, "StaticText", kNone},
               {"SimEnd", simEndHours, "EditableText", focus},
               {"StaticText3", "時間", "StaticText", kNone},
               {"cancel", "キャンセル", "Button", kPress},
               {"SimEndPOArrows", simEndHours, "Client", kNone},
               {"StaticText4", scanMax, "StaticText", kNone},
               {"ScanMax", scanMax, "EditableText", focus},
               {"ScanMaxArrows", scanMax, "Client", kNone},
               {"StaticText5", simEndDIV, "StaticText", kNone},
               {"SimEndDIV", simEndDIVHours, "EditableText", focus},
               {"SimEndDIVArrows", simEndDIVHours, "Client", kNone},
               {"StaticText6", "時間", "StaticText", kNone},
               {"IntAutoSetCheckBox", "点滴静注スケジュール入力時の投与間隔を自動入力する", "CheckBox",
                {"Toggle", "SetFocus"}},
               {"Separator1", "", "Border", kNone}});
}

TEST_F(AccessibilityTest, TheMessageDialogsReadTheirMessageAndButtons) {
  AlartWindow* warning = AlartWindow::ImplicitInstance();
  // The message text is set before reading, so the StaticText's name follows its current text, not
  // a design default.
  warning->ErrorMsg->SetText("256回以上の入力はできません");
  ExpectReads(*warning, "警　告", "Dialog",
              {{"OKButton", "OK", "Button", kPress},
               {"Canvas1", "", "Client", kNone},
               {"ErrorMsg", "256回以上の入力はできません", "StaticText", kNone}});

  OkCancelWindow* confirm = OkCancelWindow::ImplicitInstance();
  confirm->Message->SetText("削除しますか？");
  // This dialog has an empty title, so its window name reads empty.
  ExpectReads(*confirm, "", "Dialog",
              {{"NoteIconCanvas", "", "Client", kNone},
               {"Message", "削除しますか？", "StaticText", kNone},
               {"OkButton", "OK", "Button", kPress},
               {"CancelButton", "キャンセル", "Button", kPress}});

  SaveChanges* question = SaveChanges::ImplicitInstance();
  question->Message->SetText("データが保存されていません");
  ExpectReads(*question, "保存確認ダイアログ", "Dialog",
              {{"Canvas1", "", "Client", kNone},
               {"StaticText1", "保存しますか?", "StaticText", kNone},
               {"DontSave", "保存しない", "Button", kPress},
               {"Cancel", "キャンセル", "Button", kPress},
               {"Save", "保存", "Button", kPress},
               {"Message", "データが保存されていません", "StaticText", kNone}});

  OverwriteQuestion* overwrite = OverwriteQuestion::ImplicitInstance();
  overwrite->Message->SetText("変更されています。");
  ExpectReads(*overwrite, "上書き確認ダイアログ", "Dialog",
              {{"Canvas1", "", "Client", kNone},
               {"Message", "変更されています。", "StaticText", kNone},
               {"SaveAs", "別名で保存...", "Button", kPress},
               {"Cancel", "キャンセル", "Button", kPress},
               {"Overwrite", "上書き保存", "Button", kPress}});
}

TEST_F(AccessibilityTest, TheAboutWindowReadsItsTexts) {
  // The about texts are built from these model strings: "Dovix ver. 2.0 " + "b3", " for " +
  // "Linux" and "Build " + "7".
  DMdl::VerStage = "b3";
  DMdl::BuildNo = "7";
  DMdl::MacWinOS = "Linux";
  ExpectReads(*aboutWindow::ImplicitInstance(), "Dovixについて...", "Dialog",
              {{"Canvas2", "", "Client", kNone},
               {"StaticText5", "Copyright © Dovix developers\nAll rights reserved.", "StaticText", kNone},
               {"Ver", "Dovix ver. 2.0 b3", "StaticText", kNone},
               {"OS", " for Linux", "StaticText", kNone},
               {"StaticText1",
                "Pharmacokinetic model\n  One-compartment model\n  Two-compartment model\n\n"
                "Route of administration\n  Oral administration\n  Intravenous injection\n  Continuous infusion\n"
                "  and above route mixed",
                "StaticText", kNone},
               {"BuildNum", "Build 7", "StaticText", kNone}});
}

// A client's press does what a click does, once, after the client's call has returned: the Setting button shows
// the preferences dialog, whose own buttons and the message dialogs' buttons answer through the same action.
TEST_F(AccessibilityTest, PressingThroughTheAccessibilityActionRunsTheActionOnce) {
  DovixMain* main = DovixMain::ImplicitInstance();
  // A press through the client is queued, so each press is followed by running the queue before
  // its effect can be seen.
  auto press = [](Window& w, const char* button) {
    EXPECT_TRUE(Accessible::DoAction(*w.Control(button), "Press"));
    Harness::RunQueued();
  };
  int shown = 0;
  // The handler runs when the preferences dialog is shown. It counts each showing and answers by
  // pressing cancel through the client.
  Harness::Answer("PrefWindow", [&](Window& w) {
    ++shown;
    press(w, "cancel");
  });
  EXPECT_TRUE(Accessible::DoAction(*main->Control("PrefPanel"), "Press"));
  // Right after DoAction nothing has run yet; the click only happens inside RunQueued.
  EXPECT_EQ(shown, 0);  // the dialog opens after the client's call has returned
  Harness::RunQueued();
  EXPECT_EQ(shown, 1);
  // After cancel the dialog is gone or at least hidden.
  EXPECT_FALSE(PrefWindow::Existing() && PrefWindow::Existing()->Visible());

  // Each of the three buttons, pressed through the client, must record its own design name in
  // ButtonPressed by the time ShowModal returns.
  for (const char* button : {"DontSave", "Cancel", "Save"}) {
    Harness::Answer("SaveChanges", [&](Window& w) { press(w, button); });
    SaveChanges* question = SaveChanges::ImplicitInstance();
    question->ShowModal();
    EXPECT_EQ(question->ButtonPressed, button);
  }

  // Pressing OK through the client closes the warning, and no instance remains afterwards.
  Harness::Answer("AlartWindow", [&](Window& w) { press(w, "OKButton"); });
  AlartWindow::Warn("警告");
  EXPECT_EQ(AlartWindow::Existing(), nullptr);
}

// A message dialog starts with the keyboard on its default button, each time it is shown, so that Space answers
// as Return does: the save question on 「保存」 (not on 「保存しない」, the first in the tab order), the warning on OK.
TEST_F(AccessibilityTest, AMessageDialogStartsOnItsDefaultButton) {
  // Lists every control with a widget that reports focus. A correct dialog gives exactly one name.
  auto focused = [](Window& w) {
    std::vector<std::string> names;
    for (const auto& control : w.Controls())
      if (control->Widget() && Accessible::Of(*control).Focused) names.push_back(control->FullName());
    return names;
  };
  std::vector<std::vector<std::string>> seen;
  // The save question is shown twice, so the second showing proves the focus is reset and not left
  // where the user moved it.
  for (int time = 0; time < 2; ++time) {
    Harness::Answer("SaveChanges", [&](Window& w) {
      seen.push_back(focused(w));
      // Focus is moved to 「保存しない」 before answering, so a dialog that kept its last focus would
      // start there the second time.
      w.Control("DontSave")->Widget()->setFocus();  // the user tabs away before answering
      w.Control("Cancel")->Press();
    });
    SaveChanges::ImplicitInstance()->ShowModal();
  }
  Harness::Answer("AlartWindow", [&](Window& w) {
    seen.push_back(focused(w));
    w.Control("OKButton")->Press();
  });
  AlartWindow::Warn("警告");
  using Names = std::vector<std::string>;
  // Both showings of the save question start on Save and the warning starts on OKButton.
  EXPECT_EQ(seen, (std::vector<Names>{{"Save"}, {"Save"}, {"OKButton"}}));
}
