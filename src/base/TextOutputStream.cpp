/*
 * Wraps an AtomicFileWriter and passes each write on as it comes. The first failed write marks the
 * stream, so Close will not commit. Close then commits or drops the writer and keeps the reason
 * once the writer is gone.
 */
#include "base/TextOutputStream.h"

#include "base/AtomicFileWriter.h"

TextOutputStream::~TextOutputStream() = default;

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& item, WriteFailure* why) {
  auto writer = AtomicFileWriter::Open(item.AbsolutePath(), why);
  if (!writer) return nullptr;
  std::unique_ptr<TextOutputStream> stream(new TextOutputStream());
  stream->writer_ = std::move(writer);
  return stream;
}

void TextOutputStream::Write(std::string_view text) {
  if (!writer_ || !writer_->Write(text)) failed_ = true;
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write("\n");
}

bool TextOutputStream::Close() {
  if (!writer_) {
    if (failure_ == WriteFailure::None) failure_ = WriteFailure::Other;
    return false;
  }
  // Failure is read before the reset, while it can still ask the writer. After the reset failure_
  // answers, and a second Close finds no writer and reports Other.
  const bool written = !failed_ && writer_->Commit();
  failure_ = written ? WriteFailure::None : Failure();
  writer_.reset();
  return written;
}

WriteFailure TextOutputStream::Failure() const {
  if (!writer_) return failure_;
  if (writer_->Failure() != WriteFailure::None) return writer_->Failure();
  return failed_ ? WriteFailure::Other : WriteFailure::None;
}
