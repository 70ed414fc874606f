/*
 * Returns the test reading when one is set, otherwise steady_clock's time since its epoch as
 * fractional seconds.
 */
#include "base/Clock.h"

#include <chrono>

namespace Clock {
namespace {
std::optional<double> testReading;
}

double Seconds() {
  if (testReading) return *testReading;
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SetForTests(std::optional<double> seconds) { testReading = seconds; }
}  // namespace Clock
