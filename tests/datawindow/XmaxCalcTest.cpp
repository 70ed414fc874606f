#include <gtest/gtest.h>

#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ModelFixture.h"
#include "model/ModuleGW.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"
#include "ui/controls/PopupMenu.h"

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

TEST_F(DataWindowXmaxCalcTest, ShowsWholeDaysOfTheRangeCutToTheSchedule) {
  TempFolder folder;
  DMdl::DefaultParamFile = folder.File("ParameterSet");
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DataWindow* w = DataWindow::ImplicitInstance();  // opens on a fresh model
  TwoDoses();
  w->GraphSettings.XmaxCalc(1, 2);
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "2");  // 60 h → 2 whole days
  w->GraphSettings.XmaxCalc(2, 2);                   // 48 h
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "2");
  w->GraphSettings.PointToPoint->SetValue(true);
  w->GraphSettings.XmaxCalc(2, 2);
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "3");
  w->GraphSettings.XmaxCalc(1, 400);  // cut back to the last dose: 60 h
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "3");
  w->GraphSettings.XmaxCalc(-3, 1);  // cut up to the first dose: 12 h
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "1");
  w->GraphSettings.XmaxCalc(300, 400);  // nothing of the schedule: no span
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "1");
  w->GraphSettings.PointToPoint->SetValue(false);
  w->GraphSettings.XmaxCalc(2, 1);  // a reversed range is empty: never a negative length
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "0");
  DMdl::OverWriteFlag = true;
  w->GraphSettings.XmaxCalc(1, 2);  // would show "2"
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "0");
  DMdl::OverWriteFlag = false;
  DMdl::DosageNumber = 0;
}

TEST_F(DataWindowXmaxCalcTest, MaxCpSamplesThePagesRangeAtThePopupsStepInTheModelsUnit) {
  TempFolder folder;
  DMdl::DefaultParamFile = folder.File("ParameterSet");
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DataWindow* w = DataWindow::ImplicitInstance();
  EXPECT_EQ(w->GraphSettings.MaxCp(1, 0), 0);  // no doses
  // Oral doses every 12 h: the peak lies between the doses, so the step decides what is found.
  ThreeOralDosesEvery12Hours();
  ModuleGW::Unit = *DisplayUnits::Named("ng/mL");  // not applied: the callers do that
  w->GraphSettings.CalcTimeMenu->SetListIndex(0);  // "0.1"
  EXPECT_EQ(w->GraphSettings.MaxCp(1, 3), Estimates::Peak(DMdl::CommittedInput(), 1, 3, 1));
  EXPECT_EQ(w->GraphSettings.MaxCp(2, 2.6), Estimates::Peak(DMdl::CommittedInput(), 2, 2, 1));  // a fractional end stops below it
  EXPECT_EQ(w->GraphSettings.MaxCp(1, 400), Estimates::Peak(DMdl::CommittedInput(), 1, 3, 1));
  // "24.0": only the dose times are sampled, where the oral sum is 0 + tails
  w->GraphSettings.CalcTimeMenu->SetListIndex(9);
  EXPECT_EQ(w->GraphSettings.MaxCp(1, 3), Estimates::Peak(DMdl::CommittedInput(), 1, 3, 240));
  EXPECT_LT(w->GraphSettings.MaxCp(1, 3), Estimates::Peak(DMdl::CommittedInput(), 1, 3, 1));
  DMdl::DosageNumber = 0;
}
