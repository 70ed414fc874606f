#pragma once
// A clean document, the program's folders in temporary places and helpers to read what the dialogs showed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FileTypes.h"
#include "model/DMdl.h"
#include "support/TempFolder.h"
#include "ui/Harness.h"
#include "base/SpecialFolder.h"
#include "support/DovixTest.h"

// The texts the harness logged for one kind of message, in order.
inline std::vector<std::string> Shown(const std::string& kind) {
  std::vector<std::string> texts;
  for (const auto& message : Harness::Messages())
    if (message.Kind == kind) texts.push_back(message.Text);
  return texts;
}

class ShellTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    FileTypes::Register();
    SpecialFolder::SetPreferencesFolderForTests(prefs.Path());
    SpecialFolder::SetApplicationFolderForTests(appFolder.Path());
    DMdl::releaseNo = "2.0";
    DMdl::DefaultSchDataFolder = appFolder.Path();
    // An empty parameter-set file of its own folder, so that a data window opens without asking for one.
    DMdl::DefaultParamFile = parameterFolder.File("ParameterSet");
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  }

  // One oral dose of 500 mg, entered but not saved.
  static void OneUnsavedDose() {
    DMdl::Sch(1) = schedule{1, 0, 0, 500, 0, 0, ""};
    DMdl::DosageNumber = 1;
    DMdl::SimEnP();
    DMdl::DataHasChange = true;
  }

  TempFolder prefs;
  TempFolder appFolder;
  TempFolder parameterFolder;
};
