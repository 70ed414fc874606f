#pragma once
// DovixMain: the main window, a bar of four buttons that start the program's work.
#include "ui/WindowClass.h"

class DovixMain : public WindowClass<DovixMain> {
 protected:
  void Layout() override;
};
