// Controls as an accessibility client reads them through Qt's interface: what a person sees as the name, the design
// name as the description, the role and actions of what the control does.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/Accessible.h"
#include "ui/BevelButton.h"
#include "ui/CheckBox.h"
#include "ui/EditField.h"
#include "ui/GroupBox.h"
#include "ui/Listbox.h"
#include "ui/PopupMenu.h"
#include "ui/PushButton.h"
#include "ui/RadioButton.h"
#include "ui/Slider.h"
#include "ui/StaticText.h"
#include "ui/UpDownArrows.h"
#include "ui/WindowClass.h"

namespace {
class Form : public WindowClass<Form> {
 public:
  int pushes = 0, toggles = 0, checks = 0;
  StaticText* Hours = nullptr;

 protected:
  void Layout() override {
    SetTitle("投与設定");
    SetWidth(420);
    SetHeight(300);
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
    auto& group = Create<GroupBox>("Files", {10, 70, 300, 100});
    group.SetCaption("ファイル");
    Create<StaticText>("StaticText2", {20, 90, 100, 20}, &group).SetText("フォルダ");
    Create<EditField>("Folder", {20, 112, 200, 20}, &group);
    Create<StaticText>("StaticText3", {10, 180, 80, 18}).SetText("経路");
    Create<PopupMenu>("RouteMenu", {10, 200, 80, 20});
    Create<StaticText>("StaticText4", {100, 180, 80, 18}).SetText("一覧");
    Create<Listbox>("List", {100, 200, 80, 60});
    Create<Slider>("Speed", {200, 200, 80, 20});  // no label near it
    // A field far from any label.
    Create<EditField>("Lonely", {330, 260, 60, 20});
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
      {"HoursField", "時間", "EditableText", focus},
      {"HoursArrows", "時間", "Client", {}},
      {"Files", "ファイル", "Grouping", {}},
      {"Folder", "フォルダ", "EditableText", focus},
      {"RouteMenu", "経路", "ComboBox", {"ShowMenu", "Press"}},
      {"List", "一覧", "Table", {}},
      {"Speed", "", "Slider", focus},
      {"Lonely", "", "EditableText", focus},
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
  form->ControlOf<BevelButton>("Big")->SetCaption("Open Data");
  EXPECT_EQ(Accessible::Of(*form).Name, "投与設定 2");
  EXPECT_EQ(Accessible::Of(*form->Control("HoursField")).Name, "日数");
  EXPECT_EQ(Accessible::Of(*form->Control("Big")).Name, "Open Data");
}

TEST_F(FormTest, APressThroughTheInterfaceRunsTheActionOnceAsAClickDoes) {
  EXPECT_TRUE(Accessible::DoAction(*form->Control("OK"), "Press"));
  EXPECT_EQ(form->pushes, 1);
  EXPECT_TRUE(Accessible::DoAction(*form->Control("Big"), "Press"));
  EXPECT_EQ(form->pushes, 2);
  EXPECT_FALSE(form->ControlOf<BevelButton>("Big")->Value());  // a push button does not stay pressed

  // A toggle flips its pressed state, shown as checked, before its Action runs.
  EXPECT_TRUE(Accessible::DoAction(*form->Control("Plot"), "Press"));
  EXPECT_EQ(form->toggles, 1);
  EXPECT_TRUE(form->ControlOf<BevelButton>("Plot")->Value());
  EXPECT_TRUE(Accessible::Of(*form->Control("Plot")).Checked);

  EXPECT_TRUE(Accessible::DoAction(*form->Control("Auto"), "Toggle"));
  EXPECT_EQ(form->checks, 1);
  EXPECT_TRUE(form->ControlOf<CheckBox>("Auto")->Value());

  // A disabled button offers no press, and a label none at all.
  form->Control("OK")->SetEnabled(false);
  EXPECT_TRUE(Accessible::Of(*form->Control("OK")).Actions.empty());
  EXPECT_FALSE(Accessible::DoAction(*form->Control("OK"), "Press"));
  EXPECT_FALSE(Accessible::DoAction(*form->Control("StaticText1"), "Press"));
  EXPECT_EQ(form->pushes, 2);
}
