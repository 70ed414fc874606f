#pragma once
// DataWindow: the data-setting window. For now it holds only what the other windows use of it: its place below
// the main window, a fresh model when it opens, the dose-range fields and the x-axis length of the graph-settings
// page, the shared menu bar with its commands, and saving the document with the question before closing.
#include <string>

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

  // Writes the schedule data file: into the current document, or into a file asked for when `saveAs` is set or
  // there is none; the measured data only with `withMeasured`. Returns whether the file was written; a cancelled
  // dialog or a failed write leaves the document, its name and the unsaved flag as they were.
  bool SaveData(bool saveAs, bool withMeasured);
  // The save question with `message` as its first line. True when the caller may go on; false when the user
  // cancelled or the save did not complete.
  bool DataChanged(const std::string& message);

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_EnableMenuItems() override;
};

// What New Data and Open Data do when the data window's Open finds no parameter-set file to name: ask the user
// to set one after a restart, and quit through the normal path.
void QuitForMissingParameterFile();
