#pragma once
// GroupBox: a framed box with a caption that holds other controls. Its bold caption does not make its controls bold.
#include <string>

#include "ui/window/Control.h"

class QGroupBox;

class GroupBox : public Control {
 public:
  explicit GroupBox(const ControlSite& site);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Disabling the box disables what it holds.
  QWidget* ChildArea(int page) const override;

  std::function<void()> Snapshot() override;

 private:
  QGroupBox* box_;
};
