// The shared data window: built and opened once, and built afresh after it is closed.
#include <gtest/gtest.h>

#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"

using DataWindowLifecycleTest = DovixTest;

// The parameter file lives in a throwaway folder and holds only "0", so building the window reads
// this file and not any default one.
TEST_F(DataWindowLifecycleTest, OpensOncePerBuildAndComesBackFreshAfterClose) {
  TempFolder folder;
  DMdl::DefaultParamFile = folder.File("ParameterSet");
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DataWindow* first = DataWindow::ImplicitInstance();
  EXPECT_EQ(first->Title(), "Simulation Data Setting");
  EXPECT_EQ(first->DataSetPanel->Value(), 0);
  EXPECT_EQ(first->GraphSettings.DosageFrom->Text(), "1");  // written by the window's Open
  // These edits mark the first window: if they survive the second ImplicitInstance call, the same
  // window was returned and Open did not run again.
  first->GraphSettings.DosageFrom->SetText("7");
  first->Parameters.OneCompartmentSets(63).Name = "set";
  first->Clearance.Comp1EstEq(10) = "eq";
  EXPECT_TRUE(first->Schedule.DateTime(256).has_value());  // a new date in every slot
  first->Schedule.DateTime(256).reset();

  EXPECT_EQ(DataWindow::ImplicitInstance(), first);
  EXPECT_EQ(first->GraphSettings.DosageFrom->Text(), "7");  // no second Open

  // Close must succeed and leave no window, so the next ImplicitInstance builds and opens a new
  // one, whose fields are back at their defaults.
  ASSERT_TRUE(first->Close());
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  DataWindow* second = DataWindow::ImplicitInstance();
  EXPECT_EQ(second->GraphSettings.DosageFrom->Text(), "1");
  EXPECT_EQ(second->Parameters.OneCompartmentSets(63).Name, "");
  EXPECT_EQ(second->Clearance.Comp1EstEq(10), "");
  EXPECT_TRUE(second->Schedule.DateTime(256).has_value());
  // Set 63 and schedule slot 256 are the last valid indexes; one past either throws out_of_range.
  EXPECT_THROW(second->Parameters.OneCompartmentSets(64).Name, std::out_of_range);
  EXPECT_THROW(second->Schedule.DateTime(257), std::out_of_range);
}
