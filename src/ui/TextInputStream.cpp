/*
 * Reads a file's bytes, or bytes given directly, into text held in memory, decoding them once at
 * creation. ReadLine and ReadAll hand it out from a read position that only moves forward.
 */
#include "ui/TextInputStream.h"

#include <QString>
#include <algorithm>

#include "ui/FileBytes.h"

namespace {
// Valid UTF-8 with every line ending as "\n".
std::string Normalized(const std::string& bytes) {
  // Qt replaces invalid UTF-8 sequences while decoding, and a leading byte order mark is dropped.
  QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  // CRLF is replaced first; otherwise it would become two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  return text.toStdString();
}
}  // namespace

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& item) {
  auto bytes = ReadFileBytes(item);
  return bytes ? FromBytes(*bytes) : nullptr;
}

std::unique_ptr<TextInputStream> TextInputStream::FromBytes(const std::string& bytes) {
  std::unique_ptr<TextInputStream> stream(new TextInputStream());
  stream->text_ = Normalized(bytes);
  return stream;
}

std::string TextInputStream::ReadLine() {
  if (Eof()) return {};
  std::size_t end = text_.find('\n', position_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(position_, end - position_);
  // E.g. "a\nb": the first call returns "a" and moves to 2, the second returns "b" and stops at 3,
  // the end.
  position_ = std::min(end + 1, text_.size());
  return line;
}

std::string TextInputStream::ReadAll() {
  if (Eof()) return {};
  std::string rest = text_.substr(position_);
  position_ = text_.size();
  return rest;
}
