#pragma once
// The data window opened on an empty parameter-set file, with the clock at 2024/06/01 10:00, for driving the
// schedule page.
#include "base/Date.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"

class SchedulePageTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
    Date::SetClockForTests(Date(2024, 6, 1, 10, 0));
    w = DataWindow::ImplicitInstance();
  }
  void TearDown() override {
    Date::SetClockForTests(std::nullopt);
    DovixTest::TearDown();
  }

  TempFolder folder;
  DataWindow* w = nullptr;
};
