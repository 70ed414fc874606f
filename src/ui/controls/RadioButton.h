#pragma once
// RadioButton: a radio button with a caption. The radio buttons of one container (the window, a group box or a
// page of a tab or page panel) form one group: selecting one clears the others of that container only. Action
// follows the button's becoming selected, by a click or by code, once; setting the value it has fires nothing, and
// clearing the selected button by code leaves its group with none selected.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QRadioButton;

class RadioButton : public Control {
 public:
  explicit RadioButton(const ControlSite& site);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool selected);

  // Clicks the button (nothing when it is disabled).
  bool Press() override;

  std::function<void()> Action;

  std::function<void()> Snapshot() override;

 private:
  QRadioButton* button_;
};
