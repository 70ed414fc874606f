#pragma once
// DataWindow: the data-setting window. For now it holds only what the main window and the preferences dialog
// use of it: its place below the main window, the dose-range fields and the x-axis length of the graph-settings
// page, and saving the document.
#include "ui/CheckBox.h"
#include "ui/EditField.h"
#include "ui/StaticText.h"
#include "ui/WindowClass.h"

class DataWindow : public WindowClass<DataWindow> {
 public:
  EditField* DosageFrom = nullptr;
  EditField* DosageTo = nullptr;
  StaticText* Xaxis = nullptr;
  CheckBox* PointToPoint = nullptr;

  // Shows in Xaxis the whole days the x axis spans over the dose range first..last.
  void XmaxCalc(double first, double last);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
};
