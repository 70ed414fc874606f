#pragma once
// What each control of a window holds now (its common part, its class's state and what the user changed in it), as
// tests another window's controls pass when they hold the same: kept past the window's end, so that a window
// renewed in place can be compared with one built afresh, control by control, with no list of properties.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/window/Control.h"
#include "ui/window/Window.h"

struct ControlStates {
  std::vector<std::string> names;
  std::vector<std::function<bool(const Control&)>> same;
};

inline ControlStates StatesOf(const Window& window) {
  ControlStates states;
  for (const auto& control : window.Controls()) {
    states.names.push_back(control->FullName());
    states.same.push_back(control->SameAsNow());
  }
  return states;
}

// The controls of `window` that do not hold what `states` held, one name a line; "" when every one does.
inline std::string StateDifferences(const ControlStates& states, const Window& window) {
  std::string out;
  const auto& controls = window.Controls();
  if (controls.size() != states.names.size())
    out += std::to_string(controls.size()) + " controls where " + std::to_string(states.names.size()) + " were\n";
  for (std::size_t i = 0; i < controls.size() && i < states.names.size(); ++i)
    if (controls[i]->FullName() != states.names[i] || !states.same[i](*controls[i]))
      out += controls[i]->FullName() + " differs from " + states.names[i] + "\n";
  return out;
}
