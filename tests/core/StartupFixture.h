#pragma once
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Startup.h"
#include "model/DMdl.h"
#include "shell/DovixMain.h"
#include "support/TempFolder.h"
#include "ui/Harness.h"
#include "ui/SpecialFolder.h"

// The texts shown so far by dialogs of one kind.
inline std::vector<std::string> Shown(const std::string& kind) {
  std::vector<std::string> texts;
  for (const auto& message : Harness::Messages())
    if (message.Kind == kind) texts.push_back(message.Text);
  return texts;
}

// Runs the whole program headless against temporary preference and application folders.
class StartupFixture : public testing::Test {
 protected:
  void SetUp() override {
    SpecialFolder::SetPreferencesOverride(prefs.Path());
    SpecialFolder::SetApplicationFolderOverride(appFolder.Path());
    Harness::SetVersion({2, 0, 3, 0, 0});
    DMdl::releaseNo = "2.0";  // for the tests that do not run the Open event
    DMdl::DataHasChange = false;
  }
  void TearDown() override {
    SpecialFolder::SetPreferencesOverride(std::nullopt);
    SpecialFolder::SetApplicationFolderOverride(std::nullopt);
  }

  // One run of the program: start-up, the splash closed by its timer, `whileRunning`, then Quit from the menu.
  int RunOnce(std::function<void()> whileRunning = [] {}) {
    App app;
    Harness::Answer("aboutWindow", [](Window& w) { Harness::FireTimer(w, "Timer1"); });
    StartUp();
    QTimer::singleShot(0, [&] {
      whileRunning();
      Harness::ChooseMenuItem(*DovixMain::Existing(), "FileQuit");
    });
    return app.Run();
  }

  std::string PrefsFile() const { return prefs.File("Dovix 2.0 Preferences"); }

  TempFolder prefs;
  TempFolder appFolder;
};
