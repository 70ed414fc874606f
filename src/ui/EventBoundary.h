#pragma once
// EventBoundary: every event the layer dispatches to program code runs through Dispatch, which catches whatever
// escapes, reports it in a message box and lets the program go on. No exception ever reaches Qt's event loop.
#include <exception>
#include <string>
#include <type_traits>

// Shows the message for an error that escaped the event `where` (a harness failure is already reported: silent).
void ReportEscapedError(const std::string& where, std::exception_ptr error);

// Runs fn; on an escaping exception reports it and gives a value-initialised result.
template <class F>
auto Dispatch(const std::string& where, F&& fn) -> decltype(fn()) {
  using R = decltype(fn());
  try {
    return fn();
  } catch (...) {
    ReportEscapedError(where, std::current_exception());
  }
  if constexpr (!std::is_void_v<R>) return R{};
}
