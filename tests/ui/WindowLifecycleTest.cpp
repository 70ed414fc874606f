/*
 * Tests how a window class's single instance is built, hidden, closed and built again, how modal
 * windows return, and how the application quits. The test windows push their event names onto the
 * shared events list, which SetUp clears for each test. Each test compares that list, or what
 * ImplicitInstance and Existing return, with what it expects. Event_CancelClose decides whether a
 * close goes ahead, and TestApp counts the application's Close event.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "dovix/Version.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Application.h"
#include "ui/app/Harness.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/StaticText.h"
#include "ui/window/WindowClass.h"

namespace {
std::vector<std::string> events;

// A document window that records its events; its button closes it and asks for the window again.
class Doc : public WindowClass<Doc> {
 public:
  PushButton* Renew = nullptr;
  StaticText* Label = nullptr;
  // Returned from Event_CancelClose: when true, Close, the close box and Quit all leave the window
  // open.
  bool refuseClose = false;
  Doc* renewed = nullptr;

 protected:
  void Layout() override {
    SetTitle("Doc");
    SetWidth(200);
    SetHeight(100);
  }
  void CreateControls() override {
    Renew = &Create<PushButton>("Renew", {10, 10, 80, 20});
    Renew->Open = [] { events.push_back("Renew.Open"); };
    Bind(Renew->Action, this, &Doc::Renew_Action);
    Label = &Create<StaticText>("Label", {10, 40, 80, 20});
    Label->Open = [] { events.push_back("Label.Open"); };
  }
  void Event_Open() override { events.push_back("Doc.Open"); }
  void Event_Close() override { events.push_back("Doc.Close"); }
  bool Event_CancelClose(bool) override { return refuseClose; }

  // Closes this window first, so the ImplicitInstance call after it builds a new Doc instead of
  // returning this one.
  void Renew_Action() {
    Close();
    renewed = Doc::ImplicitInstance();
  }
};

// A dialog that hides itself from its OK button.
class Ask : public WindowClass<Ask> {
 public:
  std::string Answer;

 protected:
  void Layout() override { SetFrame(FrameType::MovableModal); }
  void CreateControls() override {
    auto& ok = Create<PushButton>("OK", {10, 10, 60, 20});
    // OK only hides the dialog. That is enough to end ShowModal, and the instance stays, as the
    // ShowModal test checks.
    ok.Action = [this] {
      Answer = "OK";
      Hide();
    };
  }
  void Event_Open() override { events.push_back("Ask.Open"); }
};

class TestApp : public Application {
 public:
  int closes = 0;

 protected:
  // Counts runs of the application's Close event, so the Quit tests can tell a quit that went
  // through from one that was stopped.
  void Event_Close() override { ++closes; }
};

class WindowLifecycle : public DovixTest {
 protected:
  void SetUp() override { DovixTest::SetUp(); events.clear(); }
};
}  // namespace

TEST_F(WindowLifecycle, BuildsOnceRunningControlOpensBeforeTheWindowsOpen) {
  Doc* doc = Doc::ImplicitInstance();
  EXPECT_EQ(Doc::ImplicitInstance(), doc);
  // The second ImplicitInstance built nothing: the controls' Open events, then the window's, each
  // appear once.
  EXPECT_EQ(events, (std::vector<std::string>{"Renew.Open", "Label.Open", "Doc.Open"}));
  EXPECT_TRUE(doc->Visible());
  EXPECT_EQ(doc->Name(), "Doc");
}

TEST_F(WindowLifecycle, ExistingNeverBuilds) {
  EXPECT_EQ(Doc::Existing(), nullptr);
  EXPECT_TRUE(events.empty());
  Doc* doc = Doc::ImplicitInstance();
  EXPECT_EQ(Doc::Existing(), doc);
}

TEST_F(WindowLifecycle, HideKeepsTheInstanceAndItsState) {
  Doc* doc = Doc::ImplicitInstance();
  doc->Label->SetText("kept");
  doc->Hide();
  EXPECT_FALSE(doc->Visible());
  EXPECT_EQ(Doc::ImplicitInstance(), doc);
  EXPECT_EQ(doc->Label->Text(), "kept");
  EXPECT_EQ(std::count(events.begin(), events.end(), "Doc.Open"), 1);
}

TEST_F(WindowLifecycle, CloseFromItsOwnHandlerThenAccessBuildsAFreshWindow) {
  Doc* doc = Doc::ImplicitInstance();
  doc->Label->SetText("old");
  // Push runs Renew_Action. The old window's Close is recorded before the new window's Open
  // events, and the new label starts empty instead of keeping "old".
  doc->Renew->Push();
  ASSERT_NE(doc->renewed, nullptr);
  EXPECT_NE(doc->renewed, doc);
  EXPECT_EQ(doc->renewed->Label->Text(), "");
  EXPECT_EQ(Doc::Existing(), doc->renewed);
  EXPECT_EQ(events, (std::vector<std::string>{"Renew.Open", "Label.Open", "Doc.Open", "Doc.Close", "Renew.Open",
                                              "Label.Open", "Doc.Open"}));
}

TEST_F(WindowLifecycle, RefusingCancelCloseKeepsTheWindow) {
  Doc* doc = Doc::ImplicitInstance();
  doc->refuseClose = true;
  EXPECT_FALSE(doc->Close());
  EXPECT_EQ(Doc::Existing(), doc);
  doc->refuseClose = false;
  EXPECT_TRUE(doc->Close());
  EXPECT_EQ(Doc::Existing(), nullptr);
}

TEST_F(WindowLifecycle, ShowModalReturnsWhenTheDialogHidesItself) {
  // The answer is scripted before the dialog exists, so ShowModal returns once OK has hidden it.
  Harness::PressButton("Ask", "OK");
  Ask* ask = Ask::ImplicitInstance();
  ask->ShowModal();
  EXPECT_EQ(ask->Answer, "OK");
  EXPECT_FALSE(ask->Visible());
  EXPECT_EQ(Ask::Existing(), ask);
}

TEST_F(WindowLifecycle, ARealModalLoopEndsWhenTheDialogClosesItself) {
  // Without the harness the dialog runs its own event loop; a queued close ends it.
  Harness::SetFailureHook(nullptr);
  Ask* ask = Ask::ImplicitInstance();
  QTimer::singleShot(0, [ask] { ask->Close(); });
  ask->ShowModal();
  Harness::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
  EXPECT_EQ(Ask::Existing(), nullptr);
}

TEST_F(WindowLifecycle, ShowModalOfADocumentWindowDoesNotBlock) {
  Doc* doc = Doc::ImplicitInstance();
  doc->Hide();
  doc->ShowModal();  // no scripted answer needed
  EXPECT_TRUE(doc->Visible());
}

TEST_F(WindowLifecycle, WindowManagerCloseGoesThroughCancelCloseOnlyWithACloseBox) {
  Doc* doc = Doc::ImplicitInstance();
  doc->refuseClose = true;
  // A close box asks Event_CancelClose: refused here, nothing happens with the close button off,
  // and the window closes once the button is back.
  Harness::CloseBox(*doc);
  EXPECT_EQ(Doc::Existing(), doc);
  doc->refuseClose = false;
  doc->SetCloseButton(false);
  Harness::CloseBox(*doc);
  EXPECT_EQ(Doc::Existing(), doc);
  doc->SetCloseButton(true);
  Harness::CloseBox(*doc);
  EXPECT_EQ(Doc::Existing(), nullptr);
}

TEST_F(WindowLifecycle, ActivateFollowsEveryShowingAndClicksReachMouseDown) {
  class Watch : public WindowClass<Watch> {
   protected:
    void CreateControls() override { Create<StaticText>("Label", {10, 10, 80, 20}).SetText("x"); }
    void Event_Activate() override { events.push_back("Activate"); }
    bool Event_MouseDown(int x, int y) override {
      events.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
      return false;
    }
  };
  Watch* w = Watch::ImplicitInstance();
  Doc::ImplicitInstance();
  w->Show();
  Harness::Click(*w->Control("Label"), 5, 5);  // a label takes no click: the window has it
  // Building Watch raises its Activate, building Doc records Doc's events, and Show raises Watch's
  // second Activate. The click at 5,5 on the label placed at 10,10 reaches the window as 15,15.
  EXPECT_EQ(events, (std::vector<std::string>{"Activate", "Renew.Open", "Label.Open", "Doc.Open", "Activate",
                                              "MouseDown 15,15"}));
  EXPECT_EQ(Window::Frontmost(), w);
}

// Shown and Hidden follow the window on and off the screen, whatever moves it there; showing a shown window or
// hiding a hidden one raises nothing, and a window that closes raises Close, not Hidden.
TEST_F(WindowLifecycle, ShownAndHiddenFollowTheWindowOnAndOffTheScreen) {
  class Seen : public WindowClass<Seen> {
   protected:
    void Layout() override { SetVisible(false); }
    void Event_Shown() override { events.push_back("Shown"); }
    void Event_Hidden() override { events.push_back("Hidden"); }
    void Event_Close() override { events.push_back("Close"); }
  };
  Seen* w = Seen::ImplicitInstance();
  EXPECT_TRUE(events.empty()) << "built hidden";
  // Show on a shown window and Hide on a hidden one raise nothing, so each pair adds only one
  // event.
  w->Show();
  w->Show();
  w->Hide();
  w->Hide();
  w->ShowModal();  // a document window: shown, not blocking
  w->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"Shown", "Hidden", "Shown", "Close"}));

  events.clear();
  Seen::ImplicitInstance()->SetVisible(true);
  Seen::ImplicitInstance()->SetVisible(false);
  Seen::ImplicitInstance()->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"Shown", "Hidden", "Close"}));
}

TEST_F(WindowLifecycle, QuitStopsAtARefusingWindowAndTheCloseEventDoesNotRun) {
  TestApp app;
  Doc* doc = Doc::ImplicitInstance();
  Ask::ImplicitInstance();
  doc->refuseClose = true;
  EXPECT_FALSE(app.Quit());
  EXPECT_EQ(app.closes, 0);
  EXPECT_EQ(Doc::Existing(), doc);

  doc->refuseClose = false;
  EXPECT_TRUE(app.Quit());
  // A second Quit with nothing left to close still returns true, and the application's Close event
  // stays at one run.
  EXPECT_TRUE(app.Quit());
  EXPECT_EQ(app.closes, 1);
  EXPECT_EQ(Doc::Existing(), nullptr);
  EXPECT_EQ(Ask::Existing(), nullptr);
}

TEST_F(WindowLifecycle, ClosingTheLastVisibleWindowQuitsWhenTheApplicationRuns) {
  TestApp app;
  app.QuitOnLastWindowClosed = true;
  // With Ask hidden, closing Doc leaves no visible window: the application closes once and closes
  // the hidden Ask as well.
  Ask::ImplicitInstance()->Hide();
  Doc::ImplicitInstance()->Close();
  EXPECT_EQ(app.closes, 1);
  EXPECT_EQ(Ask::Existing(), nullptr);
}

TEST_F(WindowLifecycle, VersionFieldsComeFromTheBuildOrTheHarness) {
  {
    Application app;
    EXPECT_EQ(app.MajorVersion, DovixVersion::kMajor);
    EXPECT_EQ(app.StageCode, DovixVersion::kStage);
  }
  // The harness values replace the build's: minor 10 and non-release 12 are the second and fifth
  // of the five given.
  Harness::SetVersion({3, 10, 2, 1, 12});
  Application app;
  EXPECT_EQ(app.MinorVersion, 10);
  EXPECT_EQ(app.NonReleaseVersion, 12);
}
