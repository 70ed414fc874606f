/*
 * Checks the controls of a Controls window: which setters and clicks fire events and in what
 * order, how the edit field handles its caret and selection, window coordinates and fonts, indexed
 * control arrays, the timer, line breaks in one-line fields, and SameAsNow comparisons. Every
 * handler appends a tag to the window's fired list, so each test asserts the exact sequence and
 * count. Each test expects fired, the field and swallow to start as CreateControls leaves them.
 * Harness drives clicks, typing and timer firings, and returns false when the control does not
 * take the input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Separator.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/Timer.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/window/WindowClass.h"

using ControlEventsTest = DovixTest;

namespace {
// A window holding one control of each kind with event counters.
class Controls : public WindowClass<Controls> {
 public:
  EditField* Field = nullptr;
  CheckBox* Check = nullptr;
  BevelButton* Toggle = nullptr;
  BevelButton* Model = nullptr;
  UpDownArrows* Arrows = nullptr;
  GroupBox* Box = nullptr;
  StaticText* Inner = nullptr;
  Timer* Tick = nullptr;
  // Handlers append tags such as "Check:on" here, and tests compare the whole list.
  std::vector<std::string> fired;
  // KeyDown returns this; true keeps the key out of the field's text.
  bool swallow = false;

 protected:
  void CreateControls() override {
    Field = &Create<EditField>("Field", {10, 10, 120, 20});
    Field->TextChange = [this] { fired.push_back("TextChange:" + Field->Text()); };
    Field->SelChange = [this] { fired.push_back("SelChange"); };
    Field->KeyDown = [this](const std::string& key) {
      fired.push_back("KeyDown:" + key + ":" + Field->Text());
      return swallow;
    };
    Check = &Create<CheckBox>("Check", {10, 40, 120, 20});
    Check->Action = [this] { fired.push_back(std::string("Check:") + (Check->Value() ? "on" : "off")); };
    Toggle = &Create<BevelButton>("Toggle", {10, 70, 60, 20});
    // Toggle keeps its pressed state between clicks, while Model stays at the default type.
    Toggle->SetButtonType(BevelButton::Type::Toggle);
    Toggle->Action = [this] { fired.push_back(std::string("Toggle:") + (Toggle->Value() ? "on" : "off")); };
    Model = &Create<BevelButton>("Model", {80, 70, 60, 20});
    Model->Action = [this] { fired.push_back("Model"); };
    // The arrows are 13 by 20; clicks at y 3 and y 17 fire Up and Down respectively.
    Arrows = &Create<UpDownArrows>("Arrows", {150, 10, 13, 20});
    Arrows->Up = [this] { fired.push_back("Up"); };
    Arrows->Down = [this] { fired.push_back("Down"); };
    Box = &Create<GroupBox>("Box", {200, 100, 150, 80});
    Box->SetBold(true);
    Inner = &Create<StaticText>("Inner", {210, 130, 100, 20}, Box);
    Tick = &Create<Timer>("Tick", {});
    Tick->SetPeriod(10000);
    Tick->SetMode(Timer::RunMode::Single);
    Tick->Action = [this] { fired.push_back("Tick"); };
  }
};
}  // namespace

TEST_F(ControlEventsTest, CodeChangesFireLikeUserChangesAndEqualValuesFireNothing) {
  Controls* w = Controls::ImplicitInstance();
  w->Field->SetText("12");
  // Setting the same text again fires nothing, and the second SetValue(true) fires nothing either.
  w->Field->SetText("12");
  w->Check->SetValue(true);
  w->Check->SetValue(true);
  w->Check->SetValue(false);
  w->Toggle->SetValue(true);  // a bevel button's pressed state fires nothing
  // Model, like Toggle, takes the value silently, so only the text and check box changes appear.
  w->Model->SetValue(true);
  EXPECT_EQ(w->fired, (std::vector<std::string>{"TextChange:12", "Check:on", "Check:off"}));
  EXPECT_TRUE(w->Toggle->Value());
  EXPECT_TRUE(w->Model->Value());
}

TEST_F(ControlEventsTest, ClicksFireActionsWithTheNewState) {
  Controls* w = Controls::ImplicitInstance();
  EXPECT_TRUE(Harness::Click(*w->Check));
  EXPECT_TRUE(Harness::Click(*w->Toggle));
  w->Model->SetValue(true);
  EXPECT_TRUE(Harness::Click(*w->Model));  // a push-type bevel button keeps the state code gave it
  EXPECT_TRUE(Harness::Click(*w->Arrows, 6, 3));
  EXPECT_TRUE(Harness::Click(*w->Arrows, 6, 17));
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Check:on", "Toggle:on", "Model", "Up", "Down"}));
  EXPECT_TRUE(w->Model->Value());

  // A disabled check box and then a hidden one both refuse the click, and the count stays at the
  // five events above.
  w->Check->SetEnabled(false);
  EXPECT_FALSE(Harness::Click(*w->Check));
  w->Check->SetEnabled(true);
  w->Check->SetVisible(false);
  EXPECT_FALSE(Harness::Click(*w->Check));
  EXPECT_EQ(w->fired.size(), 5u);
}

TEST_F(ControlEventsTest, SelChangeFollowsTheUserNotCodeWritingTheText) {
  Controls* w = Controls::ImplicitInstance();
  w->Field->SetText("abc");
  // Moving the selection from code fires no SelChange, so only SetText's TextChange is logged.
  w->Field->SetSelStart(1);
  w->Field->SetSelLength(2);
  EXPECT_EQ(w->Field->SelText(), "bc");
  EXPECT_EQ(w->fired, (std::vector<std::string>{"TextChange:abc"}));

  w->fired.clear();
  // The caret at 3 is the end of "abc", so the typed key is appended.
  w->Field->SetSelStart(3);
  Harness::Type(*w->Field, "d");
  EXPECT_EQ(w->Field->Text(), "abcd");
  // KeyDown sees the text before the key; TextChange then SelChange follow it.
  EXPECT_EQ(w->fired, (std::vector<std::string>{"KeyDown:d:abc", "TextChange:abcd", "SelChange"}));
}

TEST_F(ControlEventsTest, KeyDownCanSwallowTheKey) {
  Controls* w = Controls::ImplicitInstance();
  w->swallow = true;
  Harness::Type(*w->Field, "x");
  // The swallowed key leaves the text empty and fires neither TextChange nor SelChange.
  EXPECT_EQ(w->Field->Text(), "");
  EXPECT_EQ(w->fired, (std::vector<std::string>{"KeyDown:x:"}));
}

TEST_F(ControlEventsTest, SelTextReplacesTheSelectionAsATextChange) {
  Controls* w = Controls::ImplicitInstance();
  w->Field->SetText("体重kg");
  w->Field->SetSelStart(0);
  // Positions count characters: the two leading characters take six bytes in UTF-8, yet a length
  // of 2 selects exactly them.
  w->Field->SetSelLength(2);
  w->Field->SetSelText("BW");
  EXPECT_EQ(w->Field->Text(), "BWkg");
  // The caret ends just after the two inserted characters, at 2.
  EXPECT_EQ(w->Field->SelStart(), 2);
  EXPECT_EQ(w->fired.back(), "TextChange:BWkg");
}

TEST_F(ControlEventsTest, MultiLineFieldKeepsItsTextAndEvents) {
  Controls* w = Controls::ImplicitInstance();
  w->Field->SetText("one");
  // Switching to multi-line keeps the text, and the widget still carries the control's name
  // afterwards.
  w->Field->SetMultiLine(true);
  EXPECT_EQ(w->Field->Text(), "one");
  w->Field->SetText("one\ntwo");
  EXPECT_EQ(w->fired.back(), "TextChange:one\ntwo");
  EXPECT_EQ(w->Field->Widget()->objectName().toStdString(), "Field");
}

TEST_F(ControlEventsTest, NamesPlacesAndFonts) {
  Controls* w = Controls::ImplicitInstance();
  EXPECT_EQ(w->Control("Inner"), w->Inner);
  // Positions are window coordinates, also inside a group box.
  EXPECT_EQ(w->Inner->Left(), 210);
  EXPECT_EQ(w->Inner->Top(), 130);
  // The widget's own x is measured from the group box at 200, so a window position of 210 becomes
  // 10.
  EXPECT_EQ(w->Inner->Widget()->x(), 10);
  // The box's bold caption does not make what it holds bold; sizes are pixels.
  EXPECT_FALSE(w->Inner->Widget()->font().bold());
  w->Inner->SetTextSize(14);
  EXPECT_EQ(w->Inner->Widget()->font().pixelSize(), 14);
  // The control's name is also the widget's accessible description.
  EXPECT_EQ(w->Inner->Widget()->accessibleDescription().toStdString(), "Inner");
}

TEST_F(ControlEventsTest, ArrayMembersCarryTheirIndex) {
  class Array : public WindowClass<Array> {
   protected:
    void CreateControls() override {
      // Three labels share one name, differ by index i and sit 20 pixels apart.
      for (int i = 0; i < 3; ++i) Create<StaticText>("SchFName", {10, 10 + 20 * i, 100, 16}, nullptr, i);
    }
  };
  Array* w = Array::ImplicitInstance();
  ASSERT_NE(w->Control("SchFName", 2), nullptr);
  // A member's full name and its widget's object name both add the index in parentheses.
  EXPECT_EQ(w->Control("SchFName", 2)->FullName(), "SchFName(2)");
  EXPECT_EQ(w->Control("SchFName", 2)->Widget()->objectName().toStdString(), "SchFName(2)");
  // FindControl with the bare name finds no member of the array.
  EXPECT_EQ(w->FindControl("SchFName"), nullptr);
}

TEST_F(ControlEventsTest, TimerFiresOnceAndStopsWithItsWindow) {
  Controls* w = Controls::ImplicitInstance();
  // The timer is running as soon as the window is built.
  EXPECT_TRUE(w->Tick->Running());
  EXPECT_TRUE(Harness::FireTimer(*w, "Tick"));
  EXPECT_FALSE(Harness::FireTimer(*w, "Tick"));  // single shot: off now
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Tick"}));

  // In Multiple mode the timer keeps running through repeated firings.
  w->Tick->SetMode(Timer::RunMode::Multiple);
  EXPECT_TRUE(Harness::FireTimer(*w, "Tick"));
  EXPECT_TRUE(Harness::FireTimer(*w, "Tick"));
  // Taken before Close, so the check reads the timer through this copy and not through the closed
  // window.
  Timer* tick = w->Tick;
  w->Close();
  EXPECT_FALSE(tick->Running());
}

// However a line break reaches a one-line field, the field holds what it shows: the break as a blank. Each way
// fires one TextChange, with the text as it stays.
TEST_F(ControlEventsTest, AOneLineFieldNeverHoldsALineBreak) {
  Controls* w = Controls::ImplicitInstance();
  // The one-line field's widget must be a QLineEdit for the direct paste and insert calls below.
  auto* line = qobject_cast<QLineEdit*>(w->Field->Widget());
  ASSERT_NE(line, nullptr);
  // Checks that the control's Text and the widget's text both equal the expected text, and that
  // exactly one TextChange carrying that text fired since the last clear. It then clears the log
  // for the next case.
  const auto expectHolds = [&](const char* how, const std::string& text) {
    EXPECT_EQ(w->Field->Text(), text) << how;
    EXPECT_EQ(line->text().toStdString(), text) << how;
    std::vector<std::string> changes;
    std::copy_if(w->fired.begin(), w->fired.end(), std::back_inserter(changes),
                 [](const std::string& e) { return e.rfind("TextChange:", 0) == 0; });
    EXPECT_EQ(changes, std::vector<std::string>{"TextChange:" + text}) << how;
    w->fired.clear();
  };

  w->Field->SetText("100\n200");
  expectHolds("set by code", "100 200");
  // "\r\n" counts as one break, so it becomes a single blank, just like "\r" and the line
  // separator U+2028.
  w->Field->SetText("a\r\nb\rc\u2028d");
  expectHolds("set by code, every kind of break", "a b c d");

  w->Field->SetText("");
  // Clears the text and its TextChange so that the paste is counted on its own.
  w->fired.clear();
  QGuiApplication::clipboard()->setText("100\n200");
  line->setFocus();
  line->paste();
  expectHolds("pasted", "100 200");

  line->insert("\n3");
  expectHolds("inserted as an input method does", "100 200 3");

  // A platform may offer no accessible interface, or none for editable text; those cases are then
  // skipped.
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line)) {
    accessible->setText(QAccessible::Value, "セット\n名");
    expectHolds("set by an assistive tool", "セット 名");
    if (QAccessibleEditableTextInterface* editable = accessible->editableTextInterface()) {
      editable->insertText(0, "x\n");
      expectHolds("inserted by an assistive tool", "x セット 名");
    }
  }

  // A multi-line field keeps its lines.
  w->Field->SetMultiLine(true);
  w->Field->SetText("one\ntwo");
  EXPECT_EQ(w->Field->Text(), "one\ntwo");
  // Back to one line, the lines join with a blank.
  w->Field->SetMultiLine(false);
  EXPECT_EQ(w->Field->Text(), "one two");
}

namespace {
// Two labels, group boxes and separators built alike, in the same place.
class Pairs : public WindowClass<Pairs> {
 public:
  StaticText* Label[2] = {};
  GroupBox* Box[2] = {};
  Separator* Rule[2] = {};

 protected:
  // The two controls of each pair differ only in the trailing 0 or 1 of their names, so SameAsNow
  // finds nothing else that differs.
  void CreateControls() override {
    for (int k = 0; k < 2; ++k) {
      Label[k] = &Create<StaticText>("Label" + std::to_string(k), {10, 10, 120, 20});
      Label[k]->SetText("体重");
      Box[k] = &Create<GroupBox>("Box" + std::to_string(k), {10, 40, 150, 80});
      Box[k]->SetCaption("モデル");
      Rule[k] = &Create<Separator>("Rule" + std::to_string(k), {10, 130, 150, 4});
    }
  }
};
}  // namespace

// Whatever code sets of a label or a group box tells it apart from one built alike, until the other is set the same.
TEST_F(ControlEventsTest, EverySetterTellsALabelOrABoxApartFromOneBuiltAlike) {
  // Each change is made first to index 0, which must make the pairs differ, and then to index 1,
  // which must make them alike again.
  const std::vector<std::pair<std::string, std::function<void(Pairs&, int)>>> changes = {
      {"text", [](Pairs& w, int k) { w.Label[k]->SetText("身長"); }},
      {"alignment", [](Pairs& w, int k) { w.Label[k]->SetTextAlign(Align::Center); }},
      {"colour", [](Pairs& w, int k) { w.Label[k]->SetTextColor(RGB(200, 0, 0)); }},
      {"lines", [](Pairs& w, int k) { w.Label[k]->SetMultiLine(true); }},
      {"caption", [](Pairs& w, int k) { w.Box[k]->SetCaption(""); }},
      {"separator's place", [](Pairs& w, int k) { w.Rule[k]->SetTop(140); }},
  };
  Pairs* w = Pairs::ImplicitInstance();
  // SameAsNow returns a test that takes another control and is true while that control matches
  // this one's current settings.
  const auto alike = [w] {
    return w->Label[0]->SameAsNow()(*w->Label[1]) && w->Box[0]->SameAsNow()(*w->Box[1]) &&
           w->Rule[0]->SameAsNow()(*w->Rule[1]);
  };
  ASSERT_TRUE(alike());
  // A label and a group box built in different places do not match.
  EXPECT_FALSE(w->Label[0]->SameAsNow()(*w->Box[0]));
  for (const auto& [what, change] : changes) {
    change(*w, 0);
    EXPECT_FALSE(alike()) << what;
    change(*w, 1);
    EXPECT_TRUE(alike()) << what;
  }
  // The last changes leave the new text and the empty caption in place.
  EXPECT_EQ(w->Label[0]->Text(), "身長");
  EXPECT_EQ(w->Box[0]->Caption(), "");
  w->Close();
}
