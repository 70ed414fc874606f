/*
 * Tests the four modal message dialogs: AlartWindow warnings, SaveChanges and OkCancelWindow
 * questions that report their answer in ButtonPressed, and OverwriteQuestion, which returns an
 * Answer. Each test queues a Harness answer or button press before the modal call, because
 * ShowModal returns only after the dialog has been answered. Shown records every message each
 * dialog displayed and BeepCount counts beeps, so both are checked after the calls.
 * ImplicitInstance reuses one dialog of each kind, so its state carries over between showings
 * unless it is closed.
 */
#include <gtest/gtest.h>

#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "dialogs/OverwriteQuestion.h"
#include "dialogs/SaveChanges.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/Shown.h"
#include "ui/app/Beep.h"
#include "ui/app/Harness.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/StaticText.h"

using AlartWindowTest = DovixTest;
using SaveChangesTest = DovixTest;
using OkCancelWindowTest = DovixTest;
using OverwriteQuestionTest = DovixTest;

namespace {
// The message is set on the implicit instance before ShowModal; ButtonPressed is read after it
// returns, from the dialog that is now hidden but still exists.
std::string Ask(const std::string& message) {
  SaveChanges* question = SaveChanges::ImplicitInstance();
  question->Message->SetText(message);
  question->ShowModal();
  return question->ButtonPressed;
}

std::string Confirm(const std::string& message) {
  OkCancelWindow* confirm = OkCancelWindow::ImplicitInstance();
  confirm->Message->SetText(message);
  confirm->ShowModal();
  return confirm->ButtonPressed;
}
}  // namespace

TEST_F(AlartWindowTest, ReturnClosesTheWarningAndEveryWarningBeepsOnce) {
  for (const char* text : {"クレアチニン・クリアランスを入力して下さい", "256回以上の入力はできません"}) {
    Harness::Answer("AlartWindow", [](Window& w) {
      // The warning has no close box, so this must leave it open; only Return ends it.
      Harness::CloseBox(w);  // no close box: nothing happens
      EXPECT_TRUE(w.Visible());
      Harness::PressKey(w, "Return");
    });
    AlartWindow::Warn(text);
    // After Warn returns, the warning window no longer exists.
    EXPECT_EQ(AlartWindow::Existing(), nullptr);
  }
  EXPECT_EQ(Shown("AlartWindow"),
            (std::vector<std::string>{"クレアチニン・クリアランスを入力して下さい", "256回以上の入力はできません"}));
  // Two warnings give exactly two beeps, one each.
  EXPECT_EQ(BeepCount(), 2);
}

TEST_F(AlartWindowTest, HasTheDesignOfAWarning) {
  AlartWindow* w = AlartWindow::ImplicitInstance();
  EXPECT_EQ(w->Title(), "警　告");
  EXPECT_EQ(w->Width(), 342);
  EXPECT_EQ(w->Height(), 110);
  // ImplicitInstance builds the dialog without showing it.
  EXPECT_FALSE(w->Visible());  // shown only by the caller's ShowModal
  EXPECT_TRUE(w->OKButton->Default());
  EXPECT_EQ(w->OKButton->Caption(), "OK");
}

TEST_F(SaveChangesTest, KeysAndButtonsAnswerAndHideTheQuestion) {
  struct Case {
    std::function<void(Window&)> answer;
    std::string expected;
  };
  // Return gives the default answer "Save" and Escape gives "Cancel", the same as pressing those
  // buttons.
  const std::vector<Case> cases = {
      {[](Window& w) { Harness::PressKey(w, "Return"); }, "Save"},
      {[](Window& w) { Harness::PressKey(w, "Escape"); }, "Cancel"},
      {[](Window& w) { static_cast<SaveChanges&>(w).DontSave->Push(); }, "DontSave"},
      {[](Window& w) { static_cast<SaveChanges&>(w).Save->Push(); }, "Save"},
      {[](Window& w) { static_cast<SaveChanges&>(w).Cancel->Push(); }, "Cancel"},
  };
  for (const Case& c : cases) {
    // Closing drops the instance, so the next ImplicitInstance builds a fresh dialog whose
    // ButtonPressed starts empty, and no earlier answer leaks into the case.
    SaveChanges::ImplicitInstance()->Close();  // each case starts from a fresh dialog
    EXPECT_EQ(SaveChanges::ImplicitInstance()->ButtonPressed, "");
    Harness::Answer("SaveChanges", c.answer);
    EXPECT_EQ(Ask("データが保存されていません"), c.expected);
    // Answering hides the dialog but keeps it, so Existing is not null here.
    EXPECT_FALSE(SaveChanges::Existing()->Visible());
  }
  EXPECT_EQ(SaveChanges::Existing()->StaticText1->Text(), "保存しますか?");
  EXPECT_EQ(Shown("SaveChanges").back(), "データが保存されていません");
  // Unlike a warning, the save question never beeps.
  EXPECT_EQ(BeepCount(), 0);
}

// Return, Escape and the close box all leave this dialog open with no answer; only a button click
// ends it.
TEST_F(OkCancelWindowTest, NeitherReturnNorEscapeAnswersOnlyAClick) {
  Harness::Answer("OkCancelWindow", [](Window& w) {
    Harness::PressKey(w, "Return");
    Harness::PressKey(w, "Escape");
    Harness::CloseBox(w);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(static_cast<OkCancelWindow&>(w).ButtonPressed, "");
  });
  // Queued before Confirm, so CancelButton is pressed once the dialog is shown.
  Harness::PressButton("OkCancelWindow", "CancelButton");
  EXPECT_EQ(Confirm("パラメータを上書きしますか？"), "Cancel");
}

// A question or warning longer than its design's lines grows the dialog down, so that all of it shows above the
// buttons; a short one keeps the design, also in the dialog that served a long one before.
TEST_F(OkCancelWindowTest, AMessageLongerThanTheDesignsLinesIsShownWhole) {
  const std::string path = "薬物動態パラメータファイル「/home/pharmacy/ward-b/shared/Dovix/ParameterSet」";
  const std::string question = path + "が、読み込んだ後に変更されていて、壊れています。書き換えると、読み込めなかった"
                                      "パラメータセット6個が失われます。変更を加えてファイルを書き換えますが、よろしいですか？";
  // A message shows whole when its box is at least as tall as its text and every button starts
  // below the box.
  const auto whole = [](const StaticText& text, const std::vector<const PushButton*>& buttons) {
    EXPECT_GE(text.Height(), text.TextHeight());
    for (const PushButton* b : buttons) EXPECT_GE(b->Top(), text.Top() + text.Height()) << b->Name();
  };
  Harness::PressButton("OkCancelWindow", "OkButton");
  EXPECT_TRUE(OkCancelWindow::Ask(question));
  OkCancelWindow* confirm = OkCancelWindow::Existing();
  whole(*confirm->Message, {confirm->OkButton, confirm->CancelButton});
  // The design height is 120, so the long question must have grown the dialog, with the OK button
  // still inside it.
  EXPECT_GT(confirm->Height(), 120);
  EXPECT_LE(confirm->OkButton->Top() + confirm->OkButton->Height(), confirm->Height());
  Harness::PressButton("OkCancelWindow", "OkButton");
  EXPECT_TRUE(OkCancelWindow::Ask("一つ目"));
  // A short message in the same dialog restores the design: height 120, button top 80, message
  // height 40.
  EXPECT_EQ(confirm->Height(), 120);
  EXPECT_EQ(confirm->OkButton->Top(), 80);
  EXPECT_EQ(confirm->Message->Height(), 40);

  Harness::Answer("AlartWindow", [&](Window& w) {
    auto& warning = static_cast<AlartWindow&>(w);
    whole(*warning.ErrorMsg, {warning.OKButton});
    // The warning's design height is 110, so it too must grow for the long text.
    EXPECT_GT(warning.Height(), 110);
    warning.OKButton->Push();
  });
  AlartWindow::Warn(question);
}

TEST_F(OkCancelWindowTest, TheSameDialogServesAgainAndBeepsOnceMore) {
  Harness::PressButton("OkCancelWindow", "OkButton");
  EXPECT_EQ(Confirm("一つ目"), "OK");
  const int firstUse = BeepCount();
  // The first use beeps twice, once when the dialog is built and once when it is activated.
  EXPECT_EQ(firstUse, 2);  // built, then activated
  OkCancelWindow* first = OkCancelWindow::Existing();
  Harness::PressButton("OkCancelWindow", "CancelButton");
  EXPECT_EQ(Confirm("二つ目"), "Cancel");
  // The second question reuses the same dialog and gives it the new message, with one more beep.
  EXPECT_EQ(OkCancelWindow::Existing(), first);
  EXPECT_EQ(first->Message->Text(), "二つ目");
  EXPECT_EQ(BeepCount(), firstUse + 1);
}

// Each button gives its answer; a key gives Cancel, which loses nothing, never Overwrite. A question that names a
// long path is shown whole above the buttons.
TEST_F(OverwriteQuestionTest, ButtonsAnswerAndAKeyCancels) {
  using Answer = OverwriteQuestion::Answer;
  struct Case {
    std::function<void(Window&)> answer;
    Answer expected;
  };
  // Neither key gives Overwrite; both Return and Escape give Cancel.
  const std::vector<Case> cases = {
      {[](Window& w) { Harness::PressKey(w, "Return"); }, Answer::Cancel},
      {[](Window& w) { Harness::PressKey(w, "Escape"); }, Answer::Cancel},
      {[](Window& w) { static_cast<OverwriteQuestion&>(w).SaveAs->Push(); }, Answer::SaveAs},
      {[](Window& w) { static_cast<OverwriteQuestion&>(w).Overwrite->Push(); }, Answer::Overwrite},
      {[](Window& w) { static_cast<OverwriteQuestion&>(w).Cancel->Push(); }, Answer::Cancel},
  };
  const std::string question =
      "スケジュール・ファイル「/home/pharmacy/ward-b/shared/Dovix/cases/2024/patient-0123.dxs」は、開いたか保存した後に、"
      "ほかのDovixか別のプログラムによって変更されています。上書き保存すると、その変更は失われます。";
  for (const Case& c : cases) {
    Harness::Answer("OverwriteQuestion", c.answer);
    EXPECT_EQ(OverwriteQuestion::Ask(question), c.expected);
    EXPECT_FALSE(OverwriteQuestion::Existing()->Visible());
  }
  OverwriteQuestion* shown = OverwriteQuestion::Existing();
  EXPECT_GE(shown->Message->Height(), shown->Message->TextHeight());
  for (const PushButton* b : {shown->SaveAs, shown->Cancel, shown->Overwrite})
    EXPECT_GE(b->Top(), shown->Message->Top() + shown->Message->Height()) << b->Name();
  // All five cases displayed the same long question, one entry each.
  EXPECT_EQ(Shown("OverwriteQuestion"), std::vector<std::string>(cases.size(), question));
}
