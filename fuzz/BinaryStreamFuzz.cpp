// The binary stream reading an arbitrary file: the first byte chooses the sequence of field reads, the rest is
// the file. Reads never go past the end, a failed read sets ReadError and gives 0 or an empty text, and a text
// never exceeds its length byte.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/BinaryStream.h"
#include "base/FolderItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint32_t choice = data[0];
  const std::string path = ScratchFolder() + "/stream";
  PutFile(path, data + 1, size - 1);

  auto stream = BinaryStream::Open(FolderItem(path));
  FUZZ_CHECK(stream);
  for (std::size_t reads = 0; reads <= size; ++reads) {
    const bool endBefore = stream->Eof();
    choice = choice * 1103515245u + 12345u;
    switch ((choice >> 16) % 3) {
      case 0: {
        const double value = stream->ReadDouble();
        if (stream->ReadError()) FUZZ_CHECK(value == 0);
        break;
      }
      case 1: {
        const std::uint8_t value = stream->ReadByte();
        if (stream->ReadError()) FUZZ_CHECK(value == 0);
        break;
      }
      default: {
        const std::string text = stream->ReadPString();
        FUZZ_CHECK(text.size() <= BinaryStream::kMaxPStringBytes);
        if (stream->ReadError()) FUZZ_CHECK(text.empty());
        break;
      }
    }
    if (endBefore) FUZZ_CHECK(stream->ReadError());
    if (stream->ReadError()) break;
  }
  FUZZ_CHECK(stream->Close());
  FUZZ_CHECK(!stream->Close());
  return 0;
}
