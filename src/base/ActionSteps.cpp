/*
 * Tracks the innermost open step in one shared pointer; each Step saves the one before, takes its
 * place and restores it on leaving, telling the observer each time.
 */
#include "base/ActionSteps.h"

#include <utility>

namespace ActionSteps {
namespace {
std::function<void(const char*)>& Observer() {
  static std::function<void(const char*)> observer;
  return observer;
}
const char* current = nullptr;
}  // namespace

void SetObserver(std::function<void(const char* step)> observer) {
  Observer() = std::move(observer);
  current = nullptr;
}

Step::Step(const char* name) : outer_(current) {
  if (!Observer()) return;
  current = name;
  Observer()(name);
}

Step::~Step() {
  if (!Observer()) return;
  current = outer_;
  Observer()(outer_);
}
}  // namespace ActionSteps
