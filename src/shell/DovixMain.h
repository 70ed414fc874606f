#pragma once
// DovixMain: the main window, a bar of four buttons (New Data, Open Data, Graph, Setting) from which the user's
// work starts, and the owner of the new-data flow. The data and graph windows place themselves from it, through
// the main window's hooks (dialogs/MainWindowHooks.h) that the program installs as it starts.
#include <string>

#include "ui/window/WindowClass.h"

class DovixMain : public WindowClass<DovixMain> {
 public:
  // Asks about unsaved data, then starts new data. True only when the user held back (nothing changed).
  bool NewFileSet();
  // The save question with `message` as its first line. True when the caller may go on; false when the user
  // cancelled or the save did not complete.
  bool DataChanged(const std::string& message);
  // Closes the data window, hides the graph window, resets the document and opens a fresh data window.
  void NewData();
  // Gives New Data back: a data window was asked to close.
  void OfferNewData();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_EnableMenuItems() override;

 private:
  void NewData_Action();
  void GraphPanel_Action();
  void PrefPanel_Action();
  void OpenData_Action();
};
