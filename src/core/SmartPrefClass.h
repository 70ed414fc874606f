#pragma once
// SmartPrefClass: the typed, sequential reader and writer of the preferences file. Integers travel
// as 8-byte doubles, texts with one length byte, flags as one byte. Every operation reports through
// its first argument, one of the status codes below.
#include <memory>
#include <string>

#include "base/BinaryStream.h"
#include "base/FolderItem.h"
#include "base/WriteFailure.h"

class SmartPrefClass {
 public:
  static constexpr int kDone = 0;
  static constexpr int kNotCreated = 1;         // the file could not be created; a beep has sounded
  static constexpr int kNoStream = 2;           // opening failed, or no stream was open
  static constexpr int kCloseWithoutStream = 3;
  // The stream failed: a read found its bytes missing or no whole number in Integer range, a text
  // did not fit its length byte, or the file could not be put in place at close (a beep has sounded).
  static constexpr int kStreamError = 4;

  // The open stream; null until created or opened, or when that failed.
  std::unique_ptr<BinaryStream> B;
  // Why the file could not be created or put in place at close; None when it was.
  WriteFailure Why = WriteFailure::None;

  void CreateSmartPref(int& status, const FolderItem& item, const std::string& fileType);
  void OpenSmartPref(int& status, const FolderItem& item);

  void WriteSmartPrefByInteger(int& status, int value);
  void WriteSmartPrefByString(int& status, const std::string& text);
  void WriteSmartPrefByBoolean(int& status, bool flag);

  // Without a stream, or when the bytes are not there: 0, an empty text, False.
  int ReadSmartPrefByInteger(int& status);
  std::string ReadSmartPrefByString(int& status);
  bool ReadSmartPrefByBoolean(int& status);

  // Ends the stream; for a written file this is when it replaces the old one.
  void CloseSmartPref(int& status);
};
