// Test entry point: every test program with windows runs headless with one application object. The ui harness
// reports a modal interaction without a scripted answer as a test failure; the base fixture resets the ui layer
// around every test through the hook set here. A program with all the windows installs the hooks between them
// first, as start-up does.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "support/DovixTest.h"
#ifdef DOVIX_TESTS_WINDOW_HOOKS
#include "core/Startup.h"
#endif
#include "ui/app/Harness.h"
#include "ui/dialogs/Printer.h"

int main(int argc, char** argv) {
  // Headless, on two screens of known sizes (support/screens.json): a 1600 x 1200 one and a 1280 x 1024 one to its
  // right, so that where a window opens can be checked against the screen it opens on.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!platform || std::string(platform) == "offscreen")
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" DOVIX_TEST_SCREENS, 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
#ifdef DOVIX_TESTS_WINDOW_HOOKS
  InstallWindowHooks();
#endif
  Harness::SetFailureHook([](const std::string& description) { ADD_FAILURE() << description; });
  DovixTest::ResetWindowLayer = [] {
    Printer::SetOutputFileForTests("");
    return Harness::Reset();
  };
  const int result = RUN_ALL_TESTS();
  DovixTest::ResetProgramState();
  return result;
}
