#pragma once
// PrefWindow: the preferences dialog.
#include "ui/WindowClass.h"

class PrefWindow : public WindowClass<PrefWindow> {
 protected:
  void Layout() override;
};
