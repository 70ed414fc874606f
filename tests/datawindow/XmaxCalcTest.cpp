#include <gtest/gtest.h>

#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"

using DataWindowXmaxCalcTest = DovixTest;

namespace {
// Two doses 12 h apart and a 48 h tail: the schedule spans 60 h.
void TwoDoses() {
  DMdl::OverWriteFlag = false;
  DMdl::SimEndPnt = 48;
  DMdl::Sch(0) = schedule{};
  DMdl::Sch(1) = schedule{2, 0, 0, 100, 0, 0, ""};
  DMdl::Sch(2) = schedule{2, 12, 12, 100, 0, 0, ""};
  DMdl::DosageNumber = 2;
  DMdl::SimEnP();
}
}  // namespace

TEST_F(DataWindowXmaxCalcTest, ShowsWholeDaysOfTheRangeAndRefusesRangesOutsideTheSchedule) {
  TempFolder folder;
  DMdl::DefaultParamFile = folder.File("ParameterSet");
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DataWindow* w = DataWindow::ImplicitInstance();  // opens on a fresh model
  TwoDoses();
  w->XmaxCalc(1, 2);
  EXPECT_EQ(w->Xaxis->Text(), "2");  // 60 h → 2 whole days
  w->XmaxCalc(2, 2);                   // 48 h
  EXPECT_EQ(w->Xaxis->Text(), "2");
  w->PointToPoint->SetValue(true);
  w->XmaxCalc(2, 2);
  EXPECT_EQ(w->Xaxis->Text(), "3");
  w->XmaxCalc(1, 400);
  w->XmaxCalc(-3, 1);
  EXPECT_EQ(w->Xaxis->Text(), "3");
  DMdl::OverWriteFlag = true;
  w->XmaxCalc(1, 1);
  EXPECT_EQ(w->Xaxis->Text(), "3");
  DMdl::OverWriteFlag = false;
  DMdl::DosageNumber = 0;
}
