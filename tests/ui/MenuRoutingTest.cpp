/*
 * Tests how menu commands are routed, enabled and shown for a MenuBar shared by windows. SetUp
 * builds a fresh bar for each test, stores it in Front::Bar for the windows' Layout to install,
 * and registers application handlers for SaveFile and FileQuit. Handlers append to the global ran
 * log, so tests read the order in which window and application ran. A window handler returning
 * true ends the command, while false passes it on to the application. Before an item runs, whether
 * by menu or by shortcut, Event_EnableMenuItems recomputes the enabled states, which saveEnabled
 * steers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Application.h"
#include "ui/app/Harness.h"
#include "ui/controls/EditField.h"
#include "ui/window/MenuBar.h"
#include "ui/window/WindowClass.h"

namespace {
// Log of handler calls as "Owner.Item", cleared in SetUp.
std::vector<std::string> ran;
// Read by Front::Event_EnableMenuItems. SaveFile is enabled only while this is true.
bool saveEnabled = false;

std::unique_ptr<MenuBar> MakeBar() {
  auto bar = std::make_unique<MenuBar>("TestMenu");
  MenuItem& file = bar->Append("FileMenu", "ファイル");
  // The "Cmd+" shortcuts appear as Ctrl+ sequences on the Qt actions, as
  // OneSharedBarShownInEveryWindow checks for NewFile.
  file.Append("NewFile", "新規データ作成", "Cmd+N");
  file.Append("SaveFile", "保存...", "Cmd+S");
  file.Append("Sep1", "-");
  // The trailing true keeps FileQuit enabled even though no Event_EnableMenuItems enables it, as
  // the AutoEnable checks below expect.
  file.Append("FileQuit", "終　了", "Cmd+Q", true);
  MenuItem& edit = bar->Append("EditMenu", "編集");
  edit.Append("EditCopy", "コピー", "Cmd+C");
  return bar;
}

// A window with the bar: New handled here (and not passed on), Save only while enabled, Quit passed on.
class Front : public WindowClass<Front> {
 public:
  // Points at the fixture's bar. Front and Other install this same object.
  static ::MenuBar* Bar;
  EditField* Field = nullptr;

 protected:
  void Layout() override { SetMenuBar(Bar); }
  void CreateControls() override { Field = &Create<EditField>("Field", {10, 10, 100, 20}); }
  void AddMenuHandlers() override {
    AddMenuHandler("NewFile", [] {
      ran.push_back("Front.NewFile");
      return true;
    });
    AddMenuHandler("SaveFile", [] {
      ran.push_back("Front.SaveFile");
      // Returning false passes SaveFile on to the application handler after this one.
      return false;
    });
    AddMenuHandler("FileQuit", [] {
      ran.push_back("Front.FileQuit");
      return false;
    });
  }
  // Items not enabled here end up disabled at each recomputation, so SaveFile is off whenever
  // saveEnabled is false.
  void Event_EnableMenuItems() override {
    Bar->Child("NewFile")->SetEnabled(true);
    Bar->Child("EditCopy")->SetEnabled(true);
    if (saveEnabled) Bar->Child("SaveFile")->SetEnabled(true);
  }
};
::MenuBar* Front::Bar = nullptr;

class Other : public WindowClass<Other> {
 protected:
  void Layout() override { SetMenuBar(Front::Bar); }
};

class MenuRouting : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    ran.clear();
    saveEnabled = false;
    bar = MakeBar();
    Front::Bar = bar.get();
    // Application handlers run only for commands a window handler answered false to, so NewFile
    // never reaches here.
    app.AddMenuHandler("FileQuit", [] {
      ran.push_back("App.FileQuit");
      return false;
    });
    app.AddMenuHandler("SaveFile", [] {
      ran.push_back("App.SaveFile");
      return false;
    });
  }
  void TearDown() override { Harness::Reset(); DovixTest::TearDown(); }
  Application app;
  std::unique_ptr<MenuBar> bar;
};

QAction* ActionOf(Window& window, const std::string& item) {
  auto* menuBar = window.Content()->window()->findChild<QMenuBar*>();
  // QObject::findChild matches objectName, so this relies on each action being named after its
  // item. It returns nullptr when the window has no QMenuBar.
  return menuBar ? menuBar->findChild<QAction*>(QString::fromStdString(item)) : nullptr;
}
}  // namespace

TEST_F(MenuRouting, FalseFromTheWindowPassesTheCommandToTheApplication) {
  Front* w = Front::ImplicitInstance();
  saveEnabled = true;
  EXPECT_TRUE(Harness::ChooseMenuItem(*w, "NewFile"));
  EXPECT_TRUE(Harness::ChooseMenuItem(*w, "SaveFile"));
  EXPECT_TRUE(Harness::ChooseMenuItem(*w, "FileQuit"));
  // NewFile stops at the window because its handler returned true. SaveFile and FileQuit go on to
  // the application.
  EXPECT_EQ(ran, (std::vector<std::string>{"Front.NewFile", "Front.SaveFile", "App.SaveFile", "Front.FileQuit",
                                           "App.FileQuit"}));
}

TEST_F(MenuRouting, EnablingRunsFirstAndADisabledItemIsRefused) {
  Front* w = Front::ImplicitInstance();
  bar->Child("SaveFile")->SetEnabled(true);  // a direct change holds only until the next recomputation
  // ChooseMenuItem recomputes enabling first. saveEnabled is false, so SaveFile is disabled again,
  // the choice is refused, and no handler runs.
  EXPECT_FALSE(Harness::ChooseMenuItem(*w, "SaveFile"));
  EXPECT_FALSE(bar->Child("SaveFile")->Enabled());
  EXPECT_TRUE(bar->Child("FileQuit")->Enabled());  // AutoEnable
  // An unknown item name throws instead of returning false.
  EXPECT_THROW(Harness::ChooseMenuItem(*w, "NoSuchItem"), std::logic_error);
  EXPECT_TRUE(ran.empty());
}

TEST_F(MenuRouting, ShortcutsRecomputeEnablingBeforeTheyFire) {
  Front* w = Front::ImplicitInstance();
  // saveEnabled is false, so the shortcut finds SaveFile disabled and runs nothing.
  Harness::PressKey(*w, "Ctrl+S");
  EXPECT_TRUE(ran.empty());
  saveEnabled = true;  // no menu was opened in between: the shortcut itself brings the states up to date
  Harness::PressKey(*w, "Ctrl+S");
  Harness::PressKey(*w, "Ctrl+N");
  EXPECT_EQ(ran, (std::vector<std::string>{"Front.SaveFile", "App.SaveFile", "Front.NewFile"}));
}

TEST_F(MenuRouting, AnUnhandledEditCommandActsOnTheFocusedField) {
  Front* w = Front::ImplicitInstance();
  w->Field->SetText("abc");
  w->Field->SetFocus();
  w->Field->SetSelStart(0);
  w->Field->SetSelLength(3);
  // Neither Front nor the application handles EditCopy, so it copies the focused field's selection
  // "abc". Pasting at the end then gives "abcabc".
  EXPECT_TRUE(Harness::ChooseMenuItem(*w, "EditCopy"));
  w->Field->SetSelStart(3);
  Harness::PressKey(*w, "Ctrl+V");  // not in the menu: the field's own paste
  EXPECT_EQ(w->Field->Text(), "abcabc");
}

TEST_F(MenuRouting, OneSharedBarShownInEveryWindow) {
  Front* front = Front::ImplicitInstance();
  Other* other = Other::ImplicitInstance();
  ASSERT_NE(ActionOf(*front, "SaveFile"), nullptr);
  ASSERT_NE(ActionOf(*other, "SaveFile"), nullptr);
  EXPECT_EQ(ActionOf(*other, "NewFile")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(ActionOf(*other, "NewFile")->text().toStdString(), "新規データ作成");

  saveEnabled = true;
  // The enabled state lives in the shared bar, so both windows' actions follow whichever window
  // recomputed last.
  front->UpdateMenuItems();
  EXPECT_TRUE(ActionOf(*front, "SaveFile")->isEnabled());
  EXPECT_TRUE(ActionOf(*other, "SaveFile")->isEnabled());
  other->UpdateMenuItems();  // Other enables nothing of its own
  // Other's recomputation enables nothing, so SaveFile goes off in both windows, while
  // auto-enabled FileQuit stays on.
  EXPECT_FALSE(ActionOf(*front, "SaveFile")->isEnabled());
  EXPECT_TRUE(ActionOf(*front, "FileQuit")->isEnabled());
}

TEST_F(MenuRouting, TheMenuBarSitsAboveTheContentArea) {
  Front* w = Front::ImplicitInstance();
  w->SetWidth(300);
  w->SetHeight(120);
  // SetHeight sizes the content area, which reads 120 and starts below the bar (y > 0).
  EXPECT_EQ(w->Content()->height(), 120);
  EXPECT_GT(w->Content()->y(), 0);
  w->SetTop(200);
  EXPECT_EQ(w->Top(), 200);
  // Control coordinates are relative to the content area, not to the window's top edge.
  EXPECT_EQ(w->Field->Widget()->mapTo(w->Content(), QPoint(0, 0)), QPoint(10, 10));
}
