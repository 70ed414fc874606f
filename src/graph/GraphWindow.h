#pragma once
// GraphWindow: the time-concentration graph. For now it keeps only its place beside the main window, its
// off-screen picture and the flags the other windows read.
#include "ui/WindowClass.h"

class GraphWindow : public WindowClass<GraphWindow> {
 protected:
  void Layout() override;
  void Event_Open() override;
  void Event_Close() override;
};
