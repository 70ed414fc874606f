#pragma once
// TextInputStream: a text file read line by line, as the framework's text input stream.
// The file is read as UTF-8: bytes that are not UTF-8 come back as U+FFFD, and a leading byte-order
// mark is dropped. "\n", "\r\n" and "\r" all end a line; a final line ending starts no further line.
#include <cstddef>
#include <memory>
#include <string>

#include "base/FolderItem.h"

class TextInputStream {
 public:
  // A stream over the item's file, or null when it cannot be read.
  static std::unique_ptr<TextInputStream> Open(const FolderItem& item);
  // A stream over no more than the first `maxBytes` bytes of the item's file: a reader that knows how large its
  // files can be need not read a huge file whole to refuse it. Truncated() tells whether the file held more.
  static std::unique_ptr<TextInputStream> Open(const FolderItem& item, std::size_t maxBytes);
  // A stream over text already in memory.
  static std::unique_ptr<TextInputStream> FromBytes(std::string bytes);

  // The next line without its ending; an empty text at the end.
  std::string ReadLine();
  // Whether the line last read ended with a line ending: the last line of a file cut short may itself be cut.
  bool LineEnded() const { return lineEnded_; }
  // The rest of the text, line endings given as "\n".
  std::string ReadAll();
  // True when nothing is left to read (the framework's EOF; that name is the C library's macro).
  bool Eof() const { return position_ >= text_.size(); }
  void Close() { position_ = text_.size(); }
  // True when the file goes on past what the stream read: its last line may have been cut anywhere.
  bool Truncated() const { return truncated_; }
  // The bytes the stream was made from, as read: a writer that must not replace a file changed since it was read
  // compares the file with these.
  const std::string& Bytes() const { return bytes_; }
  // Whether some bytes were no UTF-8 and read as U+FFFD: a text written back would not give them back.
  bool Replaced() const { return replaced_; }

 private:
  TextInputStream() = default;
  std::string bytes_;
  std::string text_;  // valid UTF-8, line endings already "\n"
  std::size_t position_ = 0;
  bool replaced_ = false;
  bool lineEnded_ = false;
  bool truncated_ = false;
};
