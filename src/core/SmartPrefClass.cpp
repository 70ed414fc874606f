/*
 * Gives the preferences file typed, sequential reads and writes over the one stream held in B,
 * each reporting its outcome through status. Create or open sets B, the reads and writes then run
 * in file order, and close ends the stream. Any call made while B is null reports kNoStream, or
 * kCloseWithoutStream for close, and does nothing else. A failed create or close sounds a beep and
 * leaves its reason in Why.
 */
#include "core/SmartPrefClass.h"

#include <cmath>
#include <limits>

#include "ui/app/Beep.h"

namespace {
// A whole number of the file as an Integer; fractions round half away from zero. Non-finite and
// out-of-range values are no Integer at all.
bool ToIntegerChecked(double value, int& out) {
  if (!std::isfinite(value)) return false;
  // Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3. The range check uses the rounded
  // value before the cast, because casting an out-of-range double to int is undefined. For
  // example, 3e9 is refused.
  const double rounded = std::round(value);
  if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(rounded);
  return true;
}
}  // namespace

void SmartPrefClass::CreateSmartPref(int& status, const FolderItem& item, const std::string& fileType) {
  B = item.CreateBinaryFile(fileType, &Why);
  status = B ? kDone : kNotCreated;
  if (!B) Beep();
}

void SmartPrefClass::OpenSmartPref(int& status, const FolderItem& item) {
  B = item.OpenAsBinaryFile();
  status = B ? kDone : kNoStream;
}

void SmartPrefClass::WriteSmartPrefByInteger(int& status, int value) {
  if (!B) {
    status = kNoStream;
    return;
  }
  B->WriteDouble(static_cast<double>(value));
  status = B->WriteError() ? kStreamError : kDone;
}

void SmartPrefClass::WriteSmartPrefByString(int& status, const std::string& text) {
  if (!B) {
    status = kNoStream;
    return;
  }
  status = B->WritePString(text) ? kDone : kStreamError;
}

void SmartPrefClass::WriteSmartPrefByBoolean(int& status, bool flag) {
  if (!B) {
    status = kNoStream;
    return;
  }
  B->WriteByte(flag ? 1 : 0);
  status = B->WriteError() ? kStreamError : kDone;
}

int SmartPrefClass::ReadSmartPrefByInteger(int& status) {
  if (!B) {
    status = kNoStream;
    return 0;
  }
  const double value = B->ReadDouble();
  int result = 0;
  // Both the stream read and the conversion must succeed. A stored 1e300 or NaN gives kStreamError
  // and returns 0, not a partial value.
  status = !B->ReadError() && ToIntegerChecked(value, result) ? kDone : kStreamError;
  return status == kDone ? result : 0;
}

std::string SmartPrefClass::ReadSmartPrefByString(int& status) {
  if (!B) {
    status = kNoStream;
    return {};
  }
  std::string text = B->ReadPString();
  status = B->ReadError() ? kStreamError : kDone;
  return text;
}

bool SmartPrefClass::ReadSmartPrefByBoolean(int& status) {
  if (!B) {
    status = kNoStream;
    return false;
  }
  // Any stored byte other than 1, including a damaged one, reads as False.
  const bool flag = B->ReadByte() == 1;
  status = B->ReadError() ? kStreamError : kDone;
  return flag;
}

void SmartPrefClass::CloseSmartPref(int& status) {
  if (!B) {
    status = kCloseWithoutStream;
    return;
  }
  status = B->Close() ? kDone : kStreamError;
  // Why is taken from the stream after every close, whether the close succeeded or failed.
  Why = B->Failure();
  if (status != kDone) Beep();
}
