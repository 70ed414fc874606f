#pragma once
// RadioButton: a radio button with a caption. The radio buttons of one container (the window, a group box or a
// page of a tab or page panel) form one group: selecting one clears the others of that container only. Action
// follows the button's becoming selected, by a click or by code, once; setting the value it has fires nothing, and
// clearing the selected button by code leaves its group with none selected.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QRadioButton;

struct RadioButtonState {
  std::string caption;
  bool operator==(const RadioButtonState&) const = default;
};

class RadioButton : public ControlWithState<RadioButton, RadioButtonState> {
 public:
  explicit RadioButton(const ControlSite& site);

  const std::string& Caption() const { return Now().caption; }
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool selected);

  // Clicks the button (nothing when it is disabled).
  bool Press() override;

  std::function<void()> Action;

 private:
  friend ControlWithState;
  // Qt keeps where Tab enters a group in the buttons' focus policies, which it changes itself: kept with the
  // selection.
  struct Selection {
    bool selected = false;
    int focusPolicy = 0;
    bool operator==(const Selection&) const = default;
  };
  void Show(const RadioButtonState& was);
  Selection Held() const;
  void Hold(const Selection& selection);

  QRadioButton* button_;
};
