#include "ui/EventBoundary.h"

#include "ui/Harness.h"
#include "ui/MsgBox.h"
#include "ui/NilObjectException.h"

namespace {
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

bool IsHarnessFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const HarnessFailure&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

void ReportEscapedError(const std::string& where, std::exception_ptr error) {
  if (IsHarnessFailure(error)) return;
  try {
    MsgBox("エラーが発生しました（" + where + "）\n" + Describe(error));
  } catch (...) {
    // The report itself failed (a test without a scripted answer has been told already): go on.
  }
}
