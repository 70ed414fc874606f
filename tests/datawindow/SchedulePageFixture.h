#pragma once
// The data window opened on an empty parameter-set file, with the clock at 2024/06/01 10:00, for driving the
// schedule page.
#include "base/Date.h"
#include "datawindow/DataWindowFixture.h"

class SchedulePageTest : public DataWindowTest {
 protected:
  void BeforeOpening() override { Date::SetClockForTests(Date(2024, 6, 1, 10, 0)); }
  void TearDown() override {
    Date::SetClockForTests(std::nullopt);
    DataWindowTest::TearDown();
  }
};
