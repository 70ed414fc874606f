// The checks of what the user entered before it is added or committed. Until filled in, nothing fails.
#include "datawindow/DataWindow.h"

bool DataWindow::errCheck(std::string& message, int, bool) {
  message.clear();
  return false;
}
