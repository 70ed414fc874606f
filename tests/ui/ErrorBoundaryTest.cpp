/*
 * Checks that a failure inside an event handler is caught at the event boundary, shown as one
 * message box naming the handler, and that the window stays in place afterwards. Harness answers
 * are queued before the push that uses them. A modal window with no scripted answer reports
 * through the failure hook and unwinds the handler without a message. A chain of events deeper
 * than kMaxEventDepth stops once and does not affect the next event. Unknown control or menu names
 * throw std::logic_error both outside and inside handlers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/DovixTest.h"
#include "ui/app/Harness.h"
#include "ui/controls/EditField.h"
#include "ui/controls/PushButton.h"
#include "ui/window/EventBoundary.h"
#include "ui/window/MenuBar.h"
#include "ui/window/NilObjectException.h"
#include "ui/window/WindowClass.h"

using ErrorBoundaryTest = DovixTest;

namespace {
class Faulty : public WindowClass<Faulty> {
 public:
  PushButton* Nil = nullptr;
  PushButton* Other = nullptr;
  PushButton* Modal = nullptr;
  // Counts the handler runs that got past ShowModal, so it stays 0 when ShowModal unwinds.
  int after = 0;

 protected:
  void Layout() override { SetFrame(FrameType::MovableModal); }
  void CreateControls() override {
    Nil = &Create<PushButton>("Nil", {10, 10, 60, 20});
    Nil->Action = [] { throw NilObjectException(); };
    Other = &Create<PushButton>("Other", {10, 40, 60, 20});
    Other->Action = [] { throw std::runtime_error("broken"); };
    Modal = &Create<PushButton>("Modal", {10, 70, 60, 20});
    Modal->Action = [this] {
      ShowModal();  // nobody scripted an answer
      ++after;
    };
  }
};

// Two fields whose TextChange handlers write each other's text with a value never seen before: a chain without end.
class PingPong : public WindowClass<PingPong> {
 public:
  EditField* Ping = nullptr;
  EditField* Pong = nullptr;
  PushButton* Probe = nullptr;
  // Shared by both handlers. Each SetText gets a number not used before, so every call changes the
  // text and fires the other field's handler again.
  int changes = 0;
  int probes = 0;

 protected:
  void CreateControls() override {
    Ping = &Create<EditField>("Ping", {10, 10, 100, 20});
    Pong = &Create<EditField>("Pong", {10, 40, 100, 20});
    Probe = &Create<PushButton>("Probe", {10, 70, 60, 20});
    Ping->TextChange = [this] {
      ++changes;
      Pong->SetText(std::to_string(changes));
    };
    Pong->TextChange = [this] {
      ++changes;
      Ping->SetText(std::to_string(changes));
    };
    Probe->Action = [this] {
      ++probes;
      Control("Missing");  // a misspelt name in a handler
    };
  }
};

MenuBar& TestBar() {
  // The bar is shared by both windows and filled only on the first call, so later calls do not
  // append the items again.
  static MenuBar bar("TestBar");
  if (bar.Count() == 0) bar.Append("FileMenu", "ファイル").Append("NewFile", "新規データ作成");
  return bar;
}

class Misspelt : public WindowClass<Misspelt> {
 protected:
  void Layout() override { SetMenuBar(&TestBar()); }
  void AddMenuHandlers() override {
    // The bar has "NewFile" but not "NewFlie", so building this window throws std::logic_error.
    AddMenuHandler("NewFlie", [] { return true; });
  }
};

class Spelt : public WindowClass<Spelt> {
 protected:
  void Layout() override { SetMenuBar(&TestBar()); }
  void AddMenuHandlers() override {
    AddMenuHandler("NewFile", [] { return true; });
  }
};
}  // namespace

TEST_F(ErrorBoundaryTest, AnEscapingExceptionShowsAMessageAndTheProgramGoesOn) {
  Faulty* w = Faulty::ImplicitInstance();
  // One acknowledgement for each of the two pushes below, used in order.
  Harness::AcknowledgeMsgBox();
  Harness::AcknowledgeMsgBox();
  w->Nil->Push();
  w->Other->Push();
  ASSERT_EQ(Harness::Messages().size(), 2u);
  EXPECT_EQ(Harness::Messages()[0].Kind, "MsgBox");
  EXPECT_NE(Harness::Messages()[0].Text.find("NilObjectException"), std::string::npos);
  EXPECT_NE(Harness::Messages()[1].Text.find("broken"), std::string::npos);
  // Existing still returns the same window, so neither exception closed it.
  EXPECT_EQ(Faulty::Existing(), w);
}

TEST_F(ErrorBoundaryTest, AnUnansweredModalFailsThroughTheHookWithoutASecondMessage) {
  Faulty* w = Faulty::ImplicitInstance();
  std::vector<std::string> failures;
  Harness::SetFailureHook([&](const std::string& what) { failures.push_back(what); });
  w->Modal->Push();
  // A message-box answer does not suit a modal window, so the second push fails as well and the
  // answer is used up.
  Harness::AcknowledgeMsgBox();  // an answer of the wrong kind fails too
  w->Modal->Push();
  Harness::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });

  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("modal window Faulty was shown with no scripted answer"), std::string::npos);
  EXPECT_NE(failures[1].find("next scripted answer is a message box"), std::string::npos);
  // Both pushes unwound out of ShowModal before ++after ran.
  EXPECT_EQ(w->after, 0);  // the handler unwound instead of going on
  for (const auto& message : Harness::Messages()) EXPECT_NE(message.Kind, "MsgBox");
}

TEST_F(ErrorBoundaryTest, AChainOfEventsDeeperThanTheBoundStopsWithOneMessageAndTheProgramGoesOn) {
  PingPong* w = PingPong::ImplicitInstance();
  Harness::AcknowledgeMsgBox();
  w->Ping->SetText("start");
  ASSERT_EQ(Harness::Messages().size(), 1u);
  EXPECT_EQ(Harness::Messages()[0].Text,
            "エラーが発生しました（Ping_TextChange）\nイベントの連鎖が200段を超えたため止めました");
  // The chain is stopped at the bound, one count either way depending on where depth counting
  // starts.
  EXPECT_GE(w->changes, kMaxEventDepth - 1);
  EXPECT_LE(w->changes, kMaxEventDepth);

  // The next event runs as usual: the stop belonged to the chain that was stopped.
  w->Ping->TextChange = nullptr;
  // With Ping's handler gone, only this handler runs, which shows that events fire again after the
  // stopped chain.
  w->Pong->TextChange = [w] { w->changes = -1; };
  w->Pong->SetText("again");
  EXPECT_EQ(w->changes, -1);
  EXPECT_EQ(Harness::Messages().size(), 1u);
}

TEST_F(ErrorBoundaryTest, MisspeltNamesAreProgrammingErrorsNotTheMissingObjectError) {
  PingPong* w = PingPong::ImplicitInstance();
  // Unknown name, an index on a control that has no array, and the wrong type each throw.
  // FindControl returns nullptr instead of throwing.
  EXPECT_THROW(w->Control("Missing"), std::logic_error);
  EXPECT_THROW(w->Control("Ping", 1), std::logic_error);
  EXPECT_THROW(w->ControlOf<PushButton>("Ping"), std::logic_error);
  EXPECT_EQ(w->FindControl("Missing"), nullptr);

  // In a handler the event boundary reports it and the program goes on.
  Harness::AcknowledgeMsgBox();
  w->Probe->Push();
  ASSERT_EQ(Harness::Messages().size(), 1u);
  // The boundary message names the handler (control and event), followed by the logic_error's
  // text.
  EXPECT_EQ(Harness::Messages()[0].Text, "エラーが発生しました（Probe_Action）\nwindow PingPong has no control Missing");
  EXPECT_EQ(PingPong::Existing(), w);

  // A handler for a menu item the bar does not hold fails when the window is built; choosing one, at once.
  EXPECT_THROW(Misspelt::ImplicitInstance(), std::logic_error);
  Spelt* spelt = Spelt::ImplicitInstance();
  // An item name the bar does not hold throws as soon as it is chosen.
  EXPECT_THROW(spelt->ChooseMenuItem("NewFlie"), std::logic_error);
}
