/*
 * Reports exceptions that escape event handlers and counts how deeply events nest. Each Nesting
 * raises a shared depth when built and lowers it when destroyed; going past kMaxEventDepth sets a
 * stopped flag that only TakeStopped clears.
 */
#include "ui/window/EventBoundary.h"

#include "ui/dialogs/MsgBox.h"
#include "ui/window/Interaction.h"
#include "ui/window/NilObjectException.h"

namespace {
// Rethrows the error to tell its kind; a NilObjectException keeps its type name in front of its
// text.
std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const NilObjectException& e) {
    return std::string("NilObjectException: ") + e.what();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "不明な例外";
  }
}

bool IsReportedFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Interaction::ReportedFailure&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

namespace EventBoundaryDetail {
namespace {
int depth = 0;
bool stopped = false;
}  // namespace

Nesting::Nesting() {
  ++depth;
  // The flag outlives the deep event, so later events in the same chain are skipped until the
  // outermost clears it.
  if (depth > kMaxEventDepth) stopped = true;
}
Nesting::~Nesting() { --depth; }
bool Nesting::MayRun() const { return !stopped; }
bool Nesting::Outermost() const { return depth == 1; }
bool Nesting::TakeStopped() {
  const bool was = stopped;
  stopped = false;
  return was;
}
}  // namespace EventBoundaryDetail

void ReportEscapedError(const std::string& where, std::exception_ptr error) {
  // A watcher's ReportedFailure has been reported already, so it shows nothing.
  if (IsReportedFailure(error)) return;
  try {
    MsgBox("エラーが発生しました（" + where + "）\n" + Describe(error));
  } catch (...) {
    // The report itself failed (a test without a scripted answer has been told already): go on.
  }
}

void ReportChainStopped(const std::string& where) {
  ReportEscapedError(where, std::make_exception_ptr(EventChainTooDeep(
                                "イベントの連鎖が" + std::to_string(kMaxEventDepth) + "段を超えたため止めました")));
}
