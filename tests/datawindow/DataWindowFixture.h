#pragma once
// The data window opened on an empty parameter-set file of a temporary folder: the start of every test that drives
// the window's pages. A fixture adds its own set-up after this one's, or before the window opens in BeforeOpening.
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"

class DataWindowTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
    BeforeOpening();
    w = DataWindow::ImplicitInstance();
  }

  // What the window must find when it opens (the clock its date popups start from).
  virtual void BeforeOpening() {}

  TempFolder folder;
  DataWindow* w = nullptr;
};
