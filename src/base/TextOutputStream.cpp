#include "base/TextOutputStream.h"

#include "base/AtomicFileWriter.h"

TextOutputStream::~TextOutputStream() = default;

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& item) {
  auto writer = AtomicFileWriter::Open(item.AbsolutePath());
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
  if (!writer_) return false;
  const bool written = !failed_ && writer_->Commit();
  writer_.reset();
  return written;
}
