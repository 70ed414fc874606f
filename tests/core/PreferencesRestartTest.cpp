#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StartupFixture.h"
#include "base/FileLock.h"
#include "core/PrefBytes.h"
#include "shell/PrefWindow.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/controls/BevelButton.h"

namespace {
// Opens the preferences dialog from the main window's Setting button; `answer` works the dialog.
void WithPreferencesDialog(std::function<void(PrefWindow&)> answer) {
  Harness::Answer("PrefWindow", [answer](Window& w) { answer(static_cast<PrefWindow&>(w)); });
  ASSERT_TRUE(Harness::Click(*DovixMain::Existing()->ControlOf<BevelButton>("PrefPanel")));
}
}  // namespace

using PreferencesRestartTest = StartupFixture;

TEST_F(PreferencesRestartTest, SettingsChosenInTheDialogShowAgainAfterARestart) {
  TempFolder schedules;
  RunOnce([&] {
    WithPreferencesDialog([&](PrefWindow& dialog) {
      Harness::Click(*dialog.SimEndPOArrows, 6, 4);  // the upper arrow
      Harness::Click(*dialog.SimEndPOArrows, 6, 4);
      Harness::Click(*dialog.ScanMaxArrows, 6, 16);  // the lower arrow
      Harness::ChoosePath(schedules.Path());
      Harness::Click(*dialog.SchFolderSet);
      Harness::Click(*dialog.OK);
    });
  });

  RunOnce([&] {
    WithPreferencesDialog([&](PrefWindow& dialog) {
      EXPECT_EQ(dialog.SimEnd->Text(), "50");
      EXPECT_EQ(dialog.SimEndDIV->Text(), "24");
      EXPECT_EQ(dialog.ScanMax->Text(), "490");
      EXPECT_EQ(dialog.DefSchFolder->Text(), schedules.Path());
      Harness::Click(*dialog.cancel);
    });
  });
}

// Two copies on one home: while this one runs, the other chooses another parameter file and quits; this one's user
// then lengthens a span and quits. The next start has both choices: this copy wrote only what its user changed.
TEST_F(PreferencesRestartTest, AQuitKeepsTheParameterFileAnotherCopyChoseMeanwhile) {
  TempFolder ward;
  RunOnce();
  RunOnce([&] {
    {
      const FileLock other(PrefsFile(), std::chrono::milliseconds(0));
      ASSERT_TRUE(other.Held());
      TempFolder::Put(PrefsFile(),
                      PrefImage({.scanSpeed = 100, .folder = appFolder.Path(), .file = ward.File("WardB.prm"),
                                 .simEnd = 48, .simEndDiv = 24, .scanMax = 500, .autoInterval = 0}));
    }
    WithPreferencesDialog([&](PrefWindow& dialog) {
      EXPECT_EQ(dialog.DefPrmFile->Text(), appFolder.File("ParameterSet")) << "this copy keeps its own file";
      Harness::Click(*dialog.SimEndPOArrows, 6, 4);  // the upper arrow
      Harness::Click(*dialog.OK);
    });
  });

  RunOnce([&] {
    WithPreferencesDialog([&](PrefWindow& dialog) {
      EXPECT_EQ(dialog.DefPrmFile->Text(), ward.File("WardB.prm"));
      EXPECT_EQ(dialog.SimEnd->Text(), "49");
      Harness::Click(*dialog.cancel);
    });
  });
}

// Whatever the dialog lets the user change is kept by the preferences file: every arrow stepped up, every box
// turned over and every chooser given a new place, then OK; after a restart every field and box shows the same.
// The controls are found by their kinds, so a setting added to the dialog is checked here without a word, and fails
// when the file does not keep it.
TEST_F(PreferencesRestartTest, EverySettingTheDialogChangesIsKeptByTheFile) {
  TempFolder chosen;
  std::map<std::string, std::string> before, after;
  const auto shown = [](PrefWindow& dialog) {
    std::map<std::string, std::string> values;
    for (const auto& control : dialog.Controls()) {
      if (auto* field = dynamic_cast<EditField*>(control.get())) values[field->Name()] = field->Text();
      if (auto* box = dynamic_cast<CheckBox*>(control.get())) values[box->Name()] = box->Value() ? "on" : "off";
    }
    return values;
  };
  RunOnce([&] {
    WithPreferencesDialog([&](PrefWindow& dialog) {
      before = shown(dialog);
      for (const auto& control : dialog.Controls()) {
        if (auto* arrows = dynamic_cast<UpDownArrows*>(control.get())) arrows->PushUp();
        if (auto* box = dynamic_cast<CheckBox*>(control.get())) box->SetValue(!box->Value());
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button && button != dialog.OK && button != dialog.cancel) {
          Harness::ChoosePath(chosen.File(button->Name()));
          button->Push();
        }
      }
      after = shown(dialog);
      Harness::Click(*dialog.OK);
    });
  });
  for (const auto& [name, value] : after) EXPECT_NE(value, before[name]) << name << " was changed";

  DMdl::Reset();  // as a new process starts: nothing but the file carries a setting over
  RunOnce([&] {
    WithPreferencesDialog([&](PrefWindow& dialog) {
      EXPECT_EQ(shown(dialog), after);
      Harness::Click(*dialog.cancel);
    });
  });
}
