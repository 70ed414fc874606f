#pragma once
// A clean document, the program's folders in temporary places and helpers to read what the dialogs showed.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "base/SpecialFolder.h"
#include "core/FileTypes.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "model/Preferences.h"
#include "support/DovixTest.h"
#include "support/Shown.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

class ShellTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    FileTypes::Register();
    SpecialFolder::SetPreferencesFolderForTests(prefs.Path());
    SpecialFolder::SetApplicationFolderForTests(appFolder.Path());
    DMdl::releaseNo = "2.0";
    // The numbers as a start gives them where no file holds them: a quit writes them, and the file keeps no zero.
    DMdl::ForEachPreference([](const auto& row, auto) {
      if constexpr (std::is_same_v<std::decay_t<decltype(row)>, DMdl::NumberPreference>) *row.setting = row.initial;
    });
    DMdl::DefaultSchDataFolder = appFolder.Path();
    // An empty parameter-set file of its own folder, so that a data window opens without asking for one.
    DMdl::DefaultParamFile = parameterFolder.File("ParameterSet");
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  }

  // One oral dose of 500 mg, entered but not saved.
  // It is entered in the data window's list, which a save writes, and copied into the model.
  static void OneUnsavedDose() {
    DataWindow* data = DataWindow::ImplicitInstance();
    data->Schedule.ScheduleListBox->AddRow("1");
    const std::vector<std::string> cells = {"- - - - - - - ", "経　　口", "0", "500", "---", "---"};
    for (std::size_t c = 0; c < cells.size(); ++c) data->Schedule.ScheduleListBox->SetCell(0, int(c + 1), cells[c]);
    data->Schedule.SettingProcess();
    DMdl::DataHasChange = true;
  }

  TempFolder prefs;
  TempFolder appFolder;
  TempFolder parameterFolder;
};
