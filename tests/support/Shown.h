#pragma once
// The texts the harness logged for one kind of message, in order.
#include <string>
#include <vector>

#include "ui/app/Harness.h"

inline std::vector<std::string> Shown(const std::string& kind) {
  std::vector<std::string> texts;
  for (const auto& message : Harness::Messages())
    if (message.Kind == kind) texts.push_back(message.Text);
  return texts;
}
