#pragma once
// Steps a user takes in the data window, written once for the tests that take them.
#include <gtest/gtest.h>

#include <string>

#include "datawindow/DataWindow.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/Listbox.h"

// Open Data of the file at `path`, as the user chooses it: the data window that shows it.
inline DataWindow& OpenDataFile(const std::string& path) {
  Harness::ChoosePath(path);
  DataWindow::FileOpen();
  DataWindow* w = DataWindow::Existing();
  EXPECT_NE(w, nullptr);
  return *w;
}

// The parameter page's first set of the model chosen afresh and committed.
inline void CommitFirstSet(DataWindow& w, bool twoCompartment) {
  w.DataSetPanel->SetValue(2);
  ASSERT_TRUE(Harness::Click(*(twoCompartment ? w.Parameters.TwoCompButton : w.Parameters.OneCompButton)));
  Listbox& sets = *(twoCompartment ? w.Parameters.ParameterList2 : w.Parameters.ParameterList1);
  sets.SetListIndex(-1);
  sets.SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
}
