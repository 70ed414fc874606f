#pragma once
// GraphWindow: the time-concentration graph. For now it keeps its place beside the main window, its off-screen
// picture, the flags the other windows read, the shared menu bar with its commands, the page setup of the
// report, a report page to print and saving the graph picture.
#include <string>

#include "ui/PrinterSetup.h"
#include "ui/WindowClass.h"

class GraphWindow : public WindowClass<GraphWindow> {
 public:
  // The page setup of the printed report, as its setup string; empty until one has been chosen.
  std::string PageSetupStr;

  // Chooses the page setup of the report and keeps it in PageSetupStr.
  void PrinterSetUp();
  // Prints the report with the page setup kept; returns whether it was sent.
  bool PrintData();
  // Writes the graph picture into a file the user chooses; returns whether it was written.
  bool GraphSave();

 protected:
  void Layout() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
};
