#include "shell/PrefWindow.h"

void PrefWindow::Layout() {
  SetFrame(1);
  SetVisible(false);
}
