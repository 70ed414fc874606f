#pragma once
// Clock: a steady clock in seconds, for pacing what the user watches move. Tests fix its reading.
#include <optional>

namespace Clock {
// Seconds since an arbitrary start; never goes back.
double Seconds();
// A fixed reading for tests; nullopt returns to the real clock.
void SetForTests(std::optional<double> seconds);
}  // namespace Clock
