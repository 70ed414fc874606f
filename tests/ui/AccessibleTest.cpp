// Controls as an accessibility client reads them through Qt's interface: what a person sees as the name, the design
// name as the description, the role and actions of what the control does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/window/Accessible.h"
#include "ui/window/WindowClass.h"

namespace {
class Form : public WindowClass<Form> {
 public:
  int pushes = 0, toggles = 0, checks = 0, textChanges = 0, selChanges = 0;
  std::string textAtSelChange;
  StaticText* Hours = nullptr;
  StaticText* Pair = nullptr;

 protected:
  void Layout() override {
    SetTitle("投与設定");
    SetWidth(420);
    SetHeight(420);
  }
  void CreateControls() override {
    auto& ok = Create<PushButton>("OK", {10, 10, 60, 20});
    ok.SetCaption("&OK");
    ok.Action = [this] { ++pushes; };
    auto& push = Create<BevelButton>("Big", {80, 10, 60, 20});
    push.SetCaption("New Data");
    push.Action = [this] { ++pushes; };
    auto& toggle = Create<BevelButton>("Plot", {150, 10, 60, 20});
    toggle.SetCaption("Plot");
    toggle.SetButtonType(BevelButton::Type::Toggle);
    toggle.Action = [this] { ++toggles; };
    auto& box = Create<CheckBox>("Auto", {220, 10, 60, 20});
    box.SetCaption("自動");
    box.Action = [this] { ++checks; };
    Create<RadioButton>("Route", {290, 10, 60, 20}, nullptr, 0).SetCaption("経口");
    // A label on the left of a field and its arrows; one above a field in a group; one above a list.
    Hours = &Create<StaticText>("StaticText1", {10, 40, 100, 20});
    Hours->SetText("時間");
    Create<EditField>("HoursField", {112, 40, 40, 20});
    Create<UpDownArrows>("HoursArrows", {155, 40, 13, 20});
    Create<StaticText>("HoursUnit", {171, 42, 20, 18}).SetText("hr");
    auto& group = Create<GroupBox>("Files", {10, 70, 300, 100});
    group.SetCaption("ファイル");
    Create<StaticText>("StaticText2", {20, 90, 100, 20}, &group).SetText("フォルダ");
    Create<EditField>("Folder", {20, 112, 200, 20}, &group);
    Create<EditField>("Note", {230, 112, 60, 20}, &group);  // no label of its own: the group's caption
    Create<StaticText>("StaticText3", {10, 180, 80, 18}).SetText("経路");
    Create<PopupMenu>("RouteMenu", {10, 200, 80, 20});
    Create<StaticText>("StaticText4", {100, 180, 80, 18}).SetText("一覧");
    Create<Listbox>("List", {100, 200, 80, 60});
    Create<Slider>("Speed", {200, 200, 80, 20});  // no label near it
    // A field far from any label.
    Create<EditField>("Lonely", {330, 260, 60, 20});
    // Headings above, units after: the unit after one field stands left of the next but does not name it.
    Create<StaticText>("StaticText5", {10, 282, 60, 16}).SetText("投与量");
    Create<EditField>("Dose", {10, 300, 50, 20});
    Create<StaticText>("StaticText6", {62, 302, 20, 18}).SetText("mg");
    Create<StaticText>("StaticText7", {90, 282, 60, 16}).SetText("点滴速度　 ");
    Create<EditField>("Rate", {90, 300, 50, 20});
    Create<StaticText>("StaticText8", {142, 302, 36, 18}).SetText("mg/hr");
    Create<EditField>("Given", {200, 300, 50, 20});
    Accessible::NameField(*Control("Given"), "時間後");
    auto& result = Create<EditField>("Result", {260, 300, 50, 20});
    result.SetReadOnly(true);
    result.SetText("0.25");
    Create<StaticText>("StaticText9", {260, 282, 60, 16}).SetText("Kel");
    auto& ask = Create<PushButton>("Ask", {330, 300, 60, 20});
    ask.SetCaption("確認");
    ask.Action = [this] {
      ++pushes;
      MsgBox("入力されていない項目があります");
    };
    // Choices without a caption: one with its label after it, one beside a caption-less box of two labels.
    Create<RadioButton>("Mode", {10, 350, 16, 16}, nullptr, 0);
    Create<StaticText>("StaticText10", {30, 350, 60, 16}).SetText("時間入力");
    Create<RadioButton>("Mode", {10, 380, 16, 20}, nullptr, 1);
    auto& pair = Create<GroupBox>("Pair", {32, 372, 60, 40});
    Pair = &Create<StaticText>("StaticText11", {40, 376, 30, 14}, &pair);
    Pair->SetText("K12");
    Create<StaticText>("StaticText12", {40, 392, 30, 14}, &pair).SetText("K21");
    auto& field = *ControlOf<EditField>("Rate");
    field.TextChange = [this] { ++textChanges; };
    field.SelChange = [this, &field] {
      ++selChanges;
      textAtSelChange = field.Text();
    };
  }
};

class FormTest : public testing::Test {
 protected:
  void SetUp() override { form = Form::ImplicitInstance(); }
  void TearDown() override { form->Close(); }
  Form* form = nullptr;
};
}  // namespace

TEST_F(FormTest, EachControlReadsWhatAPersonSeesAndItsDesignName) {
  struct Case {
    std::string control, name, role;
    std::vector<std::string> actions;
  };
  const std::vector<std::string> focus = {"SetFocus"};
  const std::vector<Case> cases = {
      {"OK", "OK", "Button", {"Press", "SetFocus"}},  // the mnemonic mark is not spoken
      {"Big", "New Data", "Button", {"Press", "SetFocus"}},
      {"Plot", "Plot", "Button", {"Press", "SetFocus"}},
      {"Auto", "自動", "CheckBox", {"Toggle", "SetFocus"}},
      {"Route(0)", "経口", "RadioButton", {"Toggle", "SetFocus"}},
      {"StaticText1", "時間", "StaticText", {}},
      {"HoursField", "時間 hr", "EditableText", focus},
      {"HoursArrows", "時間 hr", "Client", {}},
      {"HoursUnit", "hr", "StaticText", {}},
      {"Files", "ファイル", "Grouping", {}},
      {"Folder", "フォルダ", "EditableText", focus},
      {"Note", "ファイル", "EditableText", focus},
      {"RouteMenu", "経路", "ComboBox", {"ShowMenu", "Press"}},
      {"List", "一覧", "Table", {}},
      {"Speed", "", "Slider", focus},
      {"Lonely", "", "EditableText", focus},
      {"Dose", "投与量 mg", "EditableText", focus},
      {"Rate", "点滴速度 mg/hr", "EditableText", focus},
      {"Given", "時間後", "EditableText", focus},
      {"Result", "Kel", "EditableText", focus},
      {"Ask", "確認", "Button", {"Press", "SetFocus"}},
      {"Mode(0)", "時間入力", "RadioButton", {"Toggle", "SetFocus"}},
      {"Mode(1)", "K12-K21", "RadioButton", {"Toggle", "SetFocus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ::Control* control = nullptr;
    for (const auto& each : form->Controls())
      if (each->FullName() == c.control) control = each.get();
    ASSERT_NE(control, nullptr);
    const AccessibleView read = Accessible::Of(*control);
    EXPECT_EQ(read.Name, c.name);
    EXPECT_EQ(read.Description, c.control);
    EXPECT_EQ(read.Role, c.role);
    EXPECT_EQ(read.Actions, c.actions);
    EXPECT_EQ(control->Widget()->objectName().toStdString(), c.control);
  }
  const AccessibleView window = Accessible::Of(*form);
  EXPECT_EQ(window.Name, "投与設定");
  EXPECT_EQ(window.Description, "Form");
  EXPECT_EQ(window.Role, "Window");
}

TEST_F(FormTest, NamesFollowTheTextsAsTheyChange) {
  form->SetTitle("投与設定 2");
  form->Hours->SetText("日数");
  form->ControlOf<StaticText>("HoursUnit")->SetText("day");
  form->ControlOf<BevelButton>("Big")->SetCaption("Open Data");
  form->Pair->SetText("k12");
  form->ControlOf<StaticText>("StaticText10")->SetText("日時入力");
  EXPECT_EQ(Accessible::Of(*form).Name, "投与設定 2");
  EXPECT_EQ(Accessible::Of(*form->Control("HoursField")).Name, "日数 day");
  EXPECT_EQ(Accessible::Of(*form->Control("HoursArrows")).Name, "日数 day");
  EXPECT_EQ(Accessible::Of(*form->Control("Big")).Name, "Open Data");
  EXPECT_EQ(Accessible::Of(*form->Control("Mode", 0)).Name, "日時入力");
  EXPECT_EQ(Accessible::Of(*form->Control("Mode", 1)).Name, "k12-K21");
  // A caption given later is what the choice is called.
  form->ControlOf<RadioButton>("Mode", 0)->SetCaption("直接入力");
  EXPECT_EQ(Accessible::Of(*form->Control("Mode", 0)).Name, "直接入力");
}

// A client's press returns at once and the Action follows from the event loop, once, as a click's does.
TEST_F(FormTest, APressThroughTheInterfaceReturnsAtOnceThenRunsTheActionOnce) {
  EXPECT_TRUE(Accessible::DoAction(*form->Control("OK"), "Press"));
  EXPECT_EQ(form->pushes, 0);
  Harness::RunQueued();
  EXPECT_EQ(form->pushes, 1);
  EXPECT_TRUE(Accessible::DoAction(*form->Control("Big"), "Press"));
  Harness::RunQueued();
  EXPECT_EQ(form->pushes, 2);
  EXPECT_FALSE(form->ControlOf<BevelButton>("Big")->Value());  // a push button does not stay pressed

  // A toggle flips its pressed state, shown as checked, before its Action runs.
  EXPECT_TRUE(Accessible::DoAction(*form->Control("Plot"), "Press"));
  Harness::RunQueued();
  EXPECT_EQ(form->toggles, 1);
  EXPECT_TRUE(form->ControlOf<BevelButton>("Plot")->Value());
  EXPECT_TRUE(Accessible::Of(*form->Control("Plot")).Checked);

  EXPECT_TRUE(Accessible::DoAction(*form->Control("Auto"), "Toggle"));
  EXPECT_EQ(form->checks, 0);
  Harness::RunQueued();
  EXPECT_EQ(form->checks, 1);
  EXPECT_TRUE(form->ControlOf<CheckBox>("Auto")->Value());
  EXPECT_TRUE(Accessible::Of(*form->Control("Auto")).Checked);

  // A disabled button offers no press, and a label none at all.
  form->Control("OK")->SetEnabled(false);
  EXPECT_TRUE(Accessible::Of(*form->Control("OK")).Actions.empty());
  EXPECT_FALSE(Accessible::DoAction(*form->Control("OK"), "Press"));
  EXPECT_FALSE(Accessible::DoAction(*form->Control("StaticText1"), "Press"));
  Harness::RunQueued();
  EXPECT_EQ(form->pushes, 2);
}

// A press whose Action shows a modal message does not wait for the message: the client's call is answered before
// the message is shown (with no answer scripted yet, showing it here would fail the test).
TEST_F(FormTest, APressWhoseActionOpensAModalMessageReturnsBeforeIt) {
  EXPECT_TRUE(Accessible::DoAction(*form->Control("Ask"), "Press"));
  EXPECT_EQ(form->pushes, 0);
  EXPECT_TRUE(Harness::Messages().empty());
  Harness::AcknowledgeMsgBox();
  Harness::RunQueued();
  EXPECT_EQ(form->pushes, 1);
  ASSERT_EQ(Harness::Messages().size(), 1u);
  EXPECT_EQ(Harness::Messages()[0].Text, "入力されていない項目があります");
}

// A field the user cannot type into says so, and takes no text from a client; one that takes text says it is
// editable.
TEST_F(FormTest, AReadOnlyFieldReportsReadOnly) {
  const AccessibleView result = Accessible::Of(*form->Control("Result"));
  EXPECT_TRUE(result.ReadOnly);
  EXPECT_FALSE(result.Editable);
  EXPECT_EQ(result.Value, "0.25");
  EXPECT_FALSE(Accessible::SetText(*form->Control("Result"), "9"));
  EXPECT_EQ(form->ControlOf<EditField>("Result")->Text(), "0.25");

  const AccessibleView rate = Accessible::Of(*form->Control("Rate"));
  EXPECT_FALSE(rate.ReadOnly);
  EXPECT_TRUE(rate.Editable);
  form->ControlOf<EditField>("Rate")->SetReadOnly(true);
  EXPECT_TRUE(Accessible::Of(*form->Control("Rate")).ReadOnly);
}

// Text written through the interface is typed in: the field raises TextChange and SelChange as for typing, also
// when the new text is as long as the old one (the caret does not move then).
TEST_F(FormTest, TextSetThroughTheInterfaceRaisesTheEventsOfTyping) {
  auto& rate = *form->ControlOf<EditField>("Rate");
  rate.SetText("5");
  form->textChanges = form->selChanges = 0;
  ASSERT_TRUE(Accessible::SetText(rate, "8"));
  EXPECT_EQ(rate.Text(), "8");
  EXPECT_EQ(Accessible::Of(rate).Value, "8");
  EXPECT_EQ(form->textChanges, 1);
  EXPECT_GE(form->selChanges, 1);
  EXPECT_EQ(form->textAtSelChange, "8");  // the last SelChange follows the new text, as after a key
  EXPECT_EQ(rate.SelStart(), 1);

  // The editable-text calls of a client: insert, replace and delete a range.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(rate.Widget());
  ASSERT_NE(iface->editableTextInterface(), nullptr);
  iface->editableTextInterface()->insertText(1, "0");
  EXPECT_EQ(rate.Text(), "80");
  iface->editableTextInterface()->replaceText(0, 1, "12");
  EXPECT_EQ(rate.Text(), "120");
  iface->editableTextInterface()->deleteText(2, 3);
  EXPECT_EQ(rate.Text(), "12");
  EXPECT_EQ(form->textChanges, 4);
  EXPECT_EQ(iface->textInterface()->text(0, 2), "12");
  EXPECT_EQ(iface->textInterface()->characterCount(), 2);
}
