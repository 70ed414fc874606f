#pragma once
// BinaryStream: a file read or written as typed binary fields, as the framework's binary stream.
// Doubles are 8 bytes big-endian, texts one length byte then their UTF-8 bytes, bytes as they are.
// A stream reads or writes, never both. A written file is replaced atomically at Close; a writing
// stream dropped without Close leaves the old file untouched.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/FolderItem.h"
#include "base/WriteFailure.h"

class AtomicFileWriter;

class BinaryStream {
 public:
  // A stream that replaces the item's file, or null (with the reason in `why`) when the file cannot be created
  // there.
  static std::unique_ptr<BinaryStream> Create(const FolderItem& item, WriteFailure* why = nullptr);
  // A stream that reads the item's file, or null when it cannot be read.
  static std::unique_ptr<BinaryStream> Open(const FolderItem& item);
  // A stream that reads `bytes` as a file's content, for a file read already.
  static std::unique_ptr<BinaryStream> Reading(std::string bytes);
  // A stream that writes into memory, for a file whose whole text is wanted before it is written; Bytes gives it.
  static std::unique_ptr<BinaryStream> Writing();
  ~BinaryStream();

  // The longest text a length byte can carry.
  static constexpr std::size_t kMaxPStringBytes = 255;

  void WriteDouble(double value);
  void WriteByte(std::uint8_t value);
  // A text longer than kMaxPStringBytes is refused (nothing is written, false), never cut or wrapped.
  bool WritePString(std::string_view text);

  // A read past the end gives 0 or an empty text and sets ReadError.
  double ReadDouble();
  std::uint8_t ReadByte();
  std::string ReadPString();

  // True once a read found fewer bytes than it needed.
  bool ReadError() const { return readError_; }
  // True once a write could not be done; such a stream never replaces the file.
  bool WriteError() const { return writeError_; }
  // True when a reading stream has nothing left (the framework's EOF; that name is the C library's macro).
  bool Eof() const;

  // Ends the stream. For a writing stream, true only when the file now holds everything written;
  // otherwise the old file is kept. A reading stream gives true. A second Close gives false.
  bool Close();
  // Why a writing stream's file was not written; None while nothing has failed.
  WriteFailure Failure() const;
  // What a stream that writes into memory holds.
  const std::string& Bytes() const { return content_; }

 private:
  BinaryStream() = default;
  bool Take(std::size_t count, std::string& out);
  void Put(std::string_view bytes);

  std::unique_ptr<AtomicFileWriter> writer_;
  bool inMemory_ = false;  // a writing stream without a file
  std::string content_;    // the whole file, for a reading stream or one that writes into memory
  std::size_t position_ = 0;
  bool readError_ = false;
  bool writeError_ = false;
  bool closed_ = false;
  WriteFailure failure_ = WriteFailure::None;  // once the writer is gone
};
