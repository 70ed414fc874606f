#pragma once
#include <QTimer>
#include <functional>

#include "core/App.h"
#include "core/Startup.h"
#include "model/DMdl.h"
#include "shell/DovixMain.h"
#include "shell/ShellFixture.h"
#include "support/Input.h"
#include "ui/app/Harness.h"

// Runs the whole program headless against temporary preference and application folders.
class StartupFixture : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Harness::SetVersion({2, 0, 3, 0, 0});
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
};
