// Test entry point: every test program runs headless with one application object. The ui harness reports a modal
// interaction without a scripted answer as a test failure, and is reset around every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/Harness.h"

namespace {
class HarnessReset : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { Harness::Reset(); }
  void OnTestEnd(const testing::TestInfo&) override {
    if (const std::size_t unused = Harness::Reset())
      ADD_FAILURE() << unused << " scripted answer(s) left unused";
  }
};
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  Harness::SetFailureHook([](const std::string& description) { ADD_FAILURE() << description; });
  testing::UnitTest::GetInstance()->listeners().Append(new HarnessReset);
  const int result = RUN_ALL_TESTS();
  Harness::Reset();
  return result;
}
