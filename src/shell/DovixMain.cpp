#include "shell/DovixMain.h"

void DovixMain::Layout() {
  SetTitle("Dovix2");
  SetWidth(534);
  SetHeight(64);
  SetResizeable(false);
}
