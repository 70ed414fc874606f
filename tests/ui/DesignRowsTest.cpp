#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "ui/controls/DesignRows.h"
#include "ui/window/WindowClass.h"

using DesignRowsTest = DovixTest;

namespace {
// Rows on the window, in a group box with smaller type and on the pages of a tab panel, beside controls made bare
// (without rows or defaults) to compare with.
//
// What does not compile, and so needs no test: a value the class's Design lacks (`.Caption` on a StaticText row),
// values out of the Design's order, DOVIX_BIND(OK, Action) without an OK_Action, or with an OK_Action whose
// parameters or result differ from the event's (OK_Action(int), or Field_KeyDown returning nothing).
class Rows : public WindowClass<Rows> {
 public:
  StaticText* Plain = nullptr;
  StaticText* Title = nullptr;
  PushButton* OK = nullptr;
  GroupBox* Box = nullptr;
  EditField* Inner = nullptr;
  EditField* Field = nullptr;
  TabPanel* Tabs = nullptr;
  std::array<StaticText*, 3> FileName{};
  StaticText* BareLabel = nullptr;
  EditField* BareField = nullptr;
  PushButton* BareButton = nullptr;
  std::vector<std::string> fired;

  void OK_Action() { fired.push_back("OK"); }
  bool Field_KeyDown(const std::string& key) {
    fired.push_back("KeyDown " + key);
    return key == "x";
  }

 protected:
  void CreateControls() override {
    DesignRows rows{*this, {.TextFont = "Times New Roman", .TextSize = 12}};
    DOVIX_ROW(rows, Plain, {10, 10, 100, 20});
    DOVIX_ROW(rows, Title, {10, 40, 100, 20},
              {.Text = "見出し", .TextAlign = Align::Center, .TextSize = 14, .Bold = true});
    DOVIX_ROW(rows, OK, {200, 10, 80, 20}, {.Caption = "OK", .Default = true});
    DOVIX_BIND(OK, Action);
    DOVIX_ROW(rows, Box, {10, 80, 300, 100}, {.Caption = "枠", .Bold = true});
    DOVIX_ROW(rows.In(Box, 1, {.TextSize = 10}), Inner, {20, 100, 80, 20}, {.Alignment = Align::Right});
    DOVIX_ROW(rows, Field, {200, 40, 80, 20});
    DOVIX_BIND(Field, KeyDown);
    DOVIX_ROW(rows, Tabs, {10, 200, 400, 200}, {.Tabs = "A\rB\rC"});
    for (int page = 1; page <= 3; ++page)
      DOVIX_ROW(rows.In(Tabs, page), FileName, page - 1, {50, 240, 200, 16}, {.Text = "名称未設定"});
    BareLabel = &Create<StaticText>("BareLabel", {});
    BareField = &Create<EditField>("BareField", {});
    BareButton = &Create<PushButton>("BareButton", {});
  }
};

Qt::Alignment Horizontal(Qt::Alignment alignment) { return alignment & Qt::AlignHorizontal_Mask; }
}  // namespace

TEST_F(DesignRowsTest, ARowSetsItsOwnValuesOverThePageDefaultsAndLeavesTheRestAsABareControlHasThem) {
  Rows* w = Rows::ImplicitInstance();

  // No values of its own: the page's font, everything else as bare.
  EXPECT_EQ(w->Plain->TextFont(), "Times New Roman");
  EXPECT_EQ(w->Plain->TextSize(), 12);
  EXPECT_EQ(w->Plain->Bold(), w->BareLabel->Bold());
  EXPECT_EQ(w->Plain->Text(), w->BareLabel->Text());
  EXPECT_EQ(w->Plain->TextAlign(), w->BareLabel->TextAlign());
  EXPECT_EQ(w->Plain->TextColor(), w->BareLabel->TextColor());
  EXPECT_EQ(w->Plain->MultiLine(), w->BareLabel->MultiLine());

  // Its own values win over the page's; what it leaves out is still the page's.
  EXPECT_EQ(w->Title->Text(), "見出し");
  EXPECT_EQ(w->Title->TextAlign(), Align::Center);
  EXPECT_EQ(w->Title->TextSize(), 14);
  EXPECT_TRUE(w->Title->Bold());
  EXPECT_EQ(w->Title->TextFont(), "Times New Roman");
  EXPECT_EQ(w->Title->TextColor(), w->BareLabel->TextColor());

  EXPECT_EQ(w->OK->Caption(), "OK");
  EXPECT_TRUE(w->OK->Default());
  EXPECT_EQ(w->OK->Cancel(), w->BareButton->Cancel());
  EXPECT_EQ(w->OK->Bold(), w->BareButton->Bold());

  // Inside the box: the box's own defaults over the window's, and not the box's bold caption.
  EXPECT_EQ(w->Inner->TextSize(), 10);
  EXPECT_EQ(w->Inner->TextFont(), "Times New Roman");
  EXPECT_FALSE(w->Inner->Bold());
  EXPECT_EQ(w->Inner->Alignment(), Align::Right);
  EXPECT_EQ(w->Inner->ReadOnly(), w->BareField->ReadOnly());
  EXPECT_EQ(w->Inner->MultiLine(), w->BareField->MultiLine());
  EXPECT_EQ(w->Inner->Border(), w->BareField->Border());
}

TEST_F(DesignRowsTest, EachRowStoresItsControlInTheMemberOfItsNameInItsContainerAndPage) {
  Rows* w = Rows::ImplicitInstance();
  EXPECT_EQ(w->Control("OK"), w->OK);
  EXPECT_EQ(w->Control("Title"), w->Title);
  EXPECT_EQ(w->OK->Name(), "OK");
  EXPECT_EQ(w->Title->Container(), nullptr);
  EXPECT_EQ(w->Inner->Container(), w->Box);
  EXPECT_EQ(w->Control("Inner"), w->Inner);

  for (int member = 0; member < 3; ++member) {
    StaticText* label = w->FileName[member];
    ASSERT_NE(label, nullptr) << member;
    EXPECT_EQ(w->Control("FileName", member), label);
    EXPECT_EQ(label->FullName(), "FileName(" + std::to_string(member) + ")");
    EXPECT_EQ(label->Container(), w->Tabs);
    EXPECT_EQ(label->Page(), member + 1);
    EXPECT_EQ(label->Text(), "名称未設定");
  }
  EXPECT_EQ(w->ControlArray("FileName").size(), 3u);
  // The place is in window coordinates, whatever holds the control.
  EXPECT_EQ(w->FileName[2]->Left(), 50);
  EXPECT_EQ(w->FileName[2]->Top(), 240);
}

TEST_F(DesignRowsTest, ABindingRunsTheHandlerNamedAfterTheControlAndTheEventWithTheEventsArgumentsAndResult) {
  Rows* w = Rows::ImplicitInstance();
  w->OK->Push();
  EXPECT_TRUE(w->Field->KeyPressed("x"));
  EXPECT_FALSE(w->Field->KeyPressed("y"));
  EXPECT_EQ(w->fired, (std::vector<std::string>{"OK", "KeyDown x", "KeyDown y"}));
}

// The framework's codes meant other sides on labels and fields (1 centred a label and left-aligned a field); a name
// means the same side on both.
TEST_F(DesignRowsTest, AnAlignmentNamesTheSameSideOnALabelAndAnEditField) {
  Rows* w = Rows::ImplicitInstance();
  auto* label = qobject_cast<QLabel*>(w->Title->Widget());
  auto* field = qobject_cast<QLineEdit*>(w->Field->Widget());
  ASSERT_NE(label, nullptr);
  ASSERT_NE(field, nullptr);
  const struct {
    Align align;
    Qt::Alignment side;
  } cases[] = {
      {Align::Default, Qt::AlignLeft},
      {Align::Left, Qt::AlignLeft},
      {Align::Center, Qt::AlignHCenter},
      {Align::Right, Qt::AlignRight},
  };
  for (const auto& c : cases) {
    w->Title->SetTextAlign(c.align);
    w->Field->SetAlignment(c.align);
    EXPECT_EQ(Horizontal(label->alignment()), c.side) << static_cast<int>(c.align);
    EXPECT_EQ(Horizontal(field->alignment()), c.side) << static_cast<int>(c.align);
  }
}

namespace {
// A page whose fields and buttons differ from the window's: right-aligned fields, bold buttons.
class ClassDefaults : public WindowClass<ClassDefaults> {
 public:
  StaticText* Label = nullptr;
  EditField* Typed = nullptr;
  EditField* Centred = nullptr;
  PushButton* Bold = nullptr;
  PushButton* Plain = nullptr;
  GroupBox* Box = nullptr;
  EditField* Boxed = nullptr;
  EditField* Outside = nullptr;

 protected:
  void CreateControls() override {
    const DesignRows rows{*this, {.TextSize = 12}};
    const DesignRows form =
        rows.With<EditField>({.Alignment = Align::Right}).With<PushButton>({.TextSize = 11, .Bold = true});
    DOVIX_ROW(form, Label, {10, 10, 80, 20}, {.Text = "ラベル"});
    DOVIX_ROW(form, Typed, {100, 10, 80, 20});
    DOVIX_ROW(form, Centred, {100, 40, 80, 20}, {.Alignment = Align::Center});
    DOVIX_ROW(form, Bold, {200, 10, 80, 20}, {.Caption = "太字"});
    DOVIX_ROW(form, Plain, {200, 40, 80, 20}, {.Caption = "細字", .Bold = false});
    DOVIX_ROW(form, Box, {10, 80, 300, 100});
    DOVIX_ROW(form.In(Box), Boxed, {20, 100, 80, 20});
    DOVIX_ROW(rows, Outside, {100, 200, 80, 20});
  }
};
}  // namespace

TEST_F(DesignRowsTest, ClassDefaultsApplyToThatClassOnlyUnderTheRowsOwnValuesAndCarryIntoContainers) {
  ClassDefaults* w = ClassDefaults::ImplicitInstance();
  EXPECT_EQ(w->Typed->Alignment(), Align::Right);
  EXPECT_EQ(w->Centred->Alignment(), Align::Center);
  EXPECT_EQ(w->Boxed->Alignment(), Align::Right);
  EXPECT_EQ(w->Outside->Alignment(), Align::Default);
  EXPECT_TRUE(w->Bold->Bold());
  EXPECT_EQ(w->Bold->TextSize(), 11);
  EXPECT_FALSE(w->Plain->Bold());
  EXPECT_FALSE(w->Label->Bold());
  EXPECT_EQ(w->Label->TextSize(), 12);
  EXPECT_EQ(w->Typed->TextSize(), 12);
}
