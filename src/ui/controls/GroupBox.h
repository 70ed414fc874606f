#pragma once
// GroupBox: a framed box with a caption that holds other controls. Its bold caption does not make its controls bold.
#include <string>

#include "ui/window/Control.h"

class QGroupBox;

struct GroupBoxState {
  std::string caption;
  bool operator==(const GroupBoxState&) const = default;
};

class GroupBox : public ControlWithState<GroupBox, GroupBoxState> {
 public:
  explicit GroupBox(const ControlSite& site);

  const std::string& Caption() const { return Now().caption; }
  void SetCaption(const std::string& caption);
  // Disabling the box disables what it holds.
  QWidget* ChildArea(int page) const override;

 private:
  friend ControlWithState;
  void Show(const GroupBoxState& was);

  QGroupBox* box_;
};
