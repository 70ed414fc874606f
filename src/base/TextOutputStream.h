#pragma once
// TextOutputStream: a text file written line by line, as the framework's text output stream.
// Text is written as UTF-8 with "\n" line endings. The file is replaced atomically at Close; a stream
// dropped without Close leaves the old file untouched.
#include <memory>
#include <string_view>

#include "base/FolderItem.h"
#include "base/WriteFailure.h"

class AtomicFileWriter;

class TextOutputStream {
 public:
  // A stream that replaces the item's file, or null (with the reason in `why`) when the file cannot be created
  // there.
  static std::unique_ptr<TextOutputStream> Create(const FolderItem& item, WriteFailure* why = nullptr);
  ~TextOutputStream();

  void Write(std::string_view text);
  // The text followed by a line ending.
  void WriteLine(std::string_view text);

  // True only when the file now holds everything written; otherwise the old file is kept.
  // A second Close gives false.
  bool Close();
  // Why the file was not written; None while nothing has failed.
  WriteFailure Failure() const;

 private:
  TextOutputStream() = default;
  std::unique_ptr<AtomicFileWriter> writer_;
  bool failed_ = false;
  WriteFailure failure_ = WriteFailure::None;  // once the writer is gone
};
