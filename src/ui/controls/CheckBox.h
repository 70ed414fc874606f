#pragma once
// CheckBox: a check box with a caption. Action follows every change of Value, by a click or by code;
// setting the value it already has fires nothing.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QCheckBox;

class CheckBox : public Control {
 public:
  explicit CheckBox(const ControlSite& site);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool checked);

  // Clicks the box (nothing when it is disabled).
  bool Press() override;

  std::function<void()> Action;

  std::function<void()> Snapshot() override;

 private:
  QCheckBox* box_;
};
