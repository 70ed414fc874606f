#pragma once
// EventBoundary: every event the layer dispatches to program code runs through Dispatch, which catches whatever
// escapes, reports it in a message box and lets the program go on. No exception ever reaches Qt's event loop.
// Events fired from inside a handler (a field's text written by another field's TextChange) nest; a chain deeper
// than kMaxEventDepth is stopped: nested events no longer run their handlers, the chain unwinds as the handlers
// return, and the outermost boundary reports it once. (Unwinding by an exception would cross Qt's signal code.)
#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>

inline constexpr int kMaxEventDepth = 200;

// The error reported when an event chain is stopped.
class EventChainTooDeep : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Shows the message for an error that escaped the event `where` (a failure a watcher has reported is silent).
void ReportEscapedError(const std::string& where, std::exception_ptr error);

namespace EventBoundaryDetail {
// Counts the events running, nested, and whether the current chain has been stopped.
class Nesting {
 public:
  Nesting();
  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  // False when the handler must not run: the chain is too deep, or has been stopped.
  bool MayRun() const;
  bool Outermost() const;
  // At the outermost event: whether the chain it started was stopped (and forgets it).
  bool TakeStopped();
};
}  // namespace EventBoundaryDetail

// Shows the message for a stopped event chain.
void ReportChainStopped(const std::string& where);

namespace EventBoundaryDetail {
// At the end of the outermost event: the message for a chain it started that was stopped.
struct StoppedReport {
  Nesting& nesting;
  const std::string& where;
  ~StoppedReport() {
    if (nesting.Outermost() && nesting.TakeStopped()) ReportChainStopped(where);
  }
};
}  // namespace EventBoundaryDetail

// Runs fn; on an escaping exception reports it and gives a value-initialised result.
template <class F>
auto Dispatch(const std::string& where, F&& fn) -> decltype(fn()) {
  using R = decltype(fn());
  EventBoundaryDetail::Nesting nesting;
  if (!nesting.MayRun()) {
    if constexpr (std::is_void_v<R>) return;
    else return R{};
  }
  EventBoundaryDetail::StoppedReport report{nesting, where};
  try {
    return fn();
  } catch (...) {
    ReportEscapedError(where, std::current_exception());
  }
  if constexpr (!std::is_void_v<R>) return R{};
}
