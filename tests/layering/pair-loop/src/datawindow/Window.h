#pragma once
// A window whose page includes it back through the page's own .cpp.
#include "datawindow/Page.h"

class Window {
  Page page;
};
