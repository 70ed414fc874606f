#pragma once
// CheckBox: a check box with a caption. Action follows every change of Value, by a click or by code;
// setting the value it already has fires nothing.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QCheckBox;

struct CheckBoxState {
  std::string caption;
  bool operator==(const CheckBoxState&) const = default;
};

class CheckBox : public ControlWithState<CheckBox, CheckBoxState> {
 public:
  explicit CheckBox(const ControlSite& site);

  const std::string& Caption() const { return Now().caption; }
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool checked);

  // Clicks the box (nothing when it is disabled).
  bool Press() override;

  std::function<void()> Action;

 private:
  friend ControlWithState;
  void Show(const CheckBoxState& was);
  bool Held() const { return Value(); }
  void Hold(bool checked) { SetValue(checked); }

  QCheckBox* box_;
};
