#include <gtest/gtest.h>

#include "ui/Harness.h"
#include "ui/NilObjectException.h"
#include "ui/PushButton.h"
#include "ui/WindowClass.h"

namespace {
class Faulty : public WindowClass<Faulty> {
 public:
  PushButton* Nil = nullptr;
  PushButton* Other = nullptr;
  PushButton* Modal = nullptr;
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
}  // namespace

TEST(ErrorBoundary, AnEscapingExceptionShowsAMessageAndTheProgramGoesOn) {
  Faulty* w = Faulty::ImplicitInstance();
  Harness::AcknowledgeMsgBox();
  Harness::AcknowledgeMsgBox();
  w->Nil->Push();
  w->Other->Push();
  ASSERT_EQ(Harness::Messages().size(), 2u);
  EXPECT_EQ(Harness::Messages()[0].Kind, "MsgBox");
  EXPECT_NE(Harness::Messages()[0].Text.find("NilObjectException"), std::string::npos);
  EXPECT_NE(Harness::Messages()[1].Text.find("broken"), std::string::npos);
  EXPECT_EQ(Faulty::Existing(), w);
}

TEST(ErrorBoundary, AnUnansweredModalFailsThroughTheHookWithoutASecondMessage) {
  Faulty* w = Faulty::ImplicitInstance();
  std::vector<std::string> failures;
  Harness::SetFailureHook([&](const std::string& what) { failures.push_back(what); });
  w->Modal->Push();
  Harness::AcknowledgeMsgBox();  // an answer of the wrong kind fails too
  w->Modal->Push();
  Harness::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });

  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("modal window Faulty was shown with no scripted answer"), std::string::npos);
  EXPECT_NE(failures[1].find("next scripted answer is a message box"), std::string::npos);
  EXPECT_EQ(w->after, 0);  // the handler unwound instead of going on
  for (const auto& message : Harness::Messages()) EXPECT_NE(message.Kind, "MsgBox");
}
