#pragma once
// ActionSteps: the named steps of what a click sets going (reading a file, filling the lists, copying them into the
// model, redrawing the graph), so that a benchmark can time each one's share of the whole. A step lasts from where
// it is entered until it is left; one entered inside another has the time until it is left, and the outer one goes
// on. Nothing is timed, and a step costs a test of one pointer, unless an observer is installed.
#include <functional>

namespace ActionSteps {
// Told the step that the time from now on belongs to: the innermost step entered and not yet left, or null when
// none is. Installing one (or none) leaves every step.
void SetObserver(std::function<void(const char* step)> observer);

// The step named `name` (a literal) from its construction to its destruction.
class Step {
 public:
  explicit Step(const char* name);
  ~Step();
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

 private:
  const char* outer_;
};
}  // namespace ActionSteps
