/*
 * Each stream runs in one of three modes: writing through an AtomicFileWriter, writing into an
 * in-memory buffer, or reading a whole content string from a position. Put and Take refuse a call
 * from the wrong mode by setting an error flag instead of failing loudly. Once writeError_ is set,
 * every later Put is dropped. Close commits the writer and keeps its failure after the writer is
 * released.
 */
#include "base/BinaryStream.h"

#include <bit>
#include <cstring>

#include "base/AtomicFileWriter.h"
#include "base/FileBytes.h"

namespace {
// Takes the double's bits as a 64-bit integer and fills the string from its last byte forward, so
// the highest byte comes first; 1.0 gives 3F F0 00 00 00 00 00 00.
std::string BigEndianBytes(double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  std::string bytes(8, '\0');
  for (int i = 7; i >= 0; --i, bits >>= 8) bytes[i] = static_cast<char>(bits & 0xFF);
  return bytes;
}

// Shifts each byte in from the right, undoing BigEndianBytes; ReadDouble passes it exactly 8
// bytes.
double FromBigEndian(const std::string& bytes) {
  std::uint64_t bits = 0;
  for (unsigned char b : bytes) bits = (bits << 8) | b;
  return std::bit_cast<double>(bits);
}
}  // namespace

BinaryStream::~BinaryStream() = default;

std::unique_ptr<BinaryStream> BinaryStream::Create(const FolderItem& item, WriteFailure* why) {
  auto writer = AtomicFileWriter::Open(item.AbsolutePath(), why);
  if (!writer) return nullptr;
  std::unique_ptr<BinaryStream> stream(new BinaryStream());
  stream->writer_ = std::move(writer);
  return stream;
}

std::unique_ptr<BinaryStream> BinaryStream::Open(const FolderItem& item) {
  auto bytes = ReadFileBytes(item);
  if (!bytes) return nullptr;
  return Reading(std::move(*bytes));
}

std::unique_ptr<BinaryStream> BinaryStream::Reading(std::string bytes) {
  std::unique_ptr<BinaryStream> stream(new BinaryStream());
  stream->content_ = std::move(bytes);
  return stream;
}

std::unique_ptr<BinaryStream> BinaryStream::Writing() {
  std::unique_ptr<BinaryStream> stream(new BinaryStream());
  stream->inMemory_ = true;
  return stream;
}

void BinaryStream::Put(std::string_view bytes) {
  if ((!writer_ && !inMemory_) || closed_ || writeError_) {
    writeError_ = true;
    return;
  }
  if (inMemory_) {
    content_ += bytes;
  } else if (!writer_->Write(bytes)) {
    writeError_ = true;
  }
}

void BinaryStream::WriteDouble(double value) { Put(BigEndianBytes(value)); }

void BinaryStream::WriteByte(std::uint8_t value) { Put(std::string(1, static_cast<char>(value))); }

bool BinaryStream::WritePString(std::string_view text) {
  if (text.size() > kMaxPStringBytes) return false;
  Put(std::string(1, static_cast<char>(text.size())));
  Put(text);
  return !writeError_;
}

bool BinaryStream::Take(std::size_t count, std::string& out) {
  // A shortfall moves the position to the end, so Eof turns true and later reads fail too; the
  // subtraction cannot wrap because position_ never passes content_.size().
  if (writer_ || inMemory_ || closed_ || content_.size() - position_ < count) {
    readError_ = true;
    position_ = content_.size();
    return false;
  }
  out = content_.substr(position_, count);
  position_ += count;
  return true;
}

double BinaryStream::ReadDouble() {
  std::string bytes;
  return Take(8, bytes) ? FromBigEndian(bytes) : 0.0;
}

std::uint8_t BinaryStream::ReadByte() {
  std::string bytes;
  return Take(1, bytes) ? static_cast<std::uint8_t>(bytes[0]) : 0;
}

std::string BinaryStream::ReadPString() {
  std::string text;
  const std::uint8_t length = ReadByte();
  // A short body returns empty and flags the error, for example a length byte of 5 with only 3
  // bytes left.
  if (readError_ || !Take(length, text)) return {};
  return text;
}

bool BinaryStream::Eof() const { return writer_ || inMemory_ || closed_ || position_ >= content_.size(); }

bool BinaryStream::Close() {
  if (closed_) return false;
  closed_ = true;
  if (inMemory_) return !writeError_;
  if (!writer_) return true;
  const bool written = !writeError_ && writer_->Commit();
  // Stored before the writer is reset, since Failure asks the writer while it exists and reads
  // failure_ afterwards.
  failure_ = written ? WriteFailure::None : Failure();
  writer_.reset();
  return written;
}

WriteFailure BinaryStream::Failure() const {
  if (inMemory_) return writeError_ ? WriteFailure::Other : WriteFailure::None;
  if (!writer_) return failure_;
  if (writer_->Failure() != WriteFailure::None) return writer_->Failure();
  return writeError_ ? WriteFailure::Other : WriteFailure::None;
}
