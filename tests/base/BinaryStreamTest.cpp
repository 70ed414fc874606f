/*
 * Checks the binary streams a FolderItem creates or opens, and their in-memory form. Values are
 * written in order, and each text carries a one-byte length ahead of it. A file takes its new
 * bytes only on a successful Close, and no temporary file is left either way. Reading gives back
 * what was written, and a short read is reported as an error that yields a zero or empty value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "support/TempFolder.h"
#include "base/AtomicFileWriter.h"
#include "base/BinaryStream.h"
#include "base/FolderItem.h"
#include "support/DovixTest.h"

using BinaryStreamTest = DovixTest;

using namespace std::string_literals;

namespace {
// Counts every entry, hidden temporary files included, so a count of 1 shows that only the written
// file is left.
int FilesIn(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}
}  // namespace

TEST_F(BinaryStreamTest, WritesBigEndianDoublesLengthPrefixedTextsAndBytes) {
  TempFolder tmp;
  FolderItem file(tmp.File("f"));
  auto out = file.CreateBinaryFile("pref");
  ASSERT_TRUE(out);
  out->WriteDouble(100);
  EXPECT_TRUE(out->WritePString("ab"));
  out->WriteByte(7);
  EXPECT_FALSE(file.Exists()) << "nothing takes effect before Close";
  ASSERT_TRUE(out->Close());
  // The expected bytes follow the write order: eight for the double, then the length byte 2 ahead
  // of "ab", then the byte 7; the s literal keeps the embedded zero bytes in the string.
  EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), "\x40\x59\0\0\0\0\0\0\x02" "ab\x07"s);
  EXPECT_EQ(FilesIn(tmp.Path()), 1) << "no temporary file stays behind";
}

TEST_F(BinaryStreamTest, ReadsBackWhatWasWritten) {
  TempFolder tmp;
  FolderItem file(tmp.File("f"));
  // 255 is the longest text a one-byte length can count, so it is the edge that must still
  // round-trip.
  const std::string longest(255, 'x');
  auto out = file.CreateBinaryFile("pref");
  out->WriteDouble(-0.1);
  out->WritePString("フォルダ");
  out->WritePString(longest);
  out->WriteDouble(INFINITY);
  ASSERT_TRUE(out->Close());

  auto in = file.OpenAsBinaryFile();
  ASSERT_TRUE(in);
  // Exact equality is expected, so the stored double must lose nothing, even for -0.1 and
  // infinity.
  EXPECT_EQ(in->ReadDouble(), -0.1);
  EXPECT_EQ(in->ReadPString(), "フォルダ");
  EXPECT_EQ(in->ReadPString(), longest);
  EXPECT_EQ(in->ReadDouble(), INFINITY);
  // Reaching the end right after the last value counts as Eof but not as a read error.
  EXPECT_TRUE(in->Eof());
  EXPECT_FALSE(in->ReadError());
}

// A file's text made in memory, before it is written, is the text a file stream writes, and reads back the same.
TEST_F(BinaryStreamTest, AStreamInMemoryWritesAndReadsAsAFileStreamDoes) {
  auto out = BinaryStream::Writing();
  out->WriteDouble(100);
  EXPECT_TRUE(out->WritePString("ab"));
  // A 256-byte text is one past what the length byte holds, so it is refused and, as the expected
  // bytes show, adds nothing to the stream.
  EXPECT_FALSE(out->WritePString(std::string(256, 'x')));
  out->WriteByte(7);
  // A writing stream has nothing to read: it is already at its end, and a read gives 0.
  EXPECT_TRUE(out->Eof()) << "nothing to read";
  EXPECT_EQ(out->ReadByte(), 0);
  EXPECT_TRUE(out->Close());
  // Bytes gives the same bytes that the file stream test expects for the same writes.
  EXPECT_EQ(out->Bytes(), "\x40\x59\0\0\0\0\0\0\x02" "ab\x07"s);

  auto in = BinaryStream::Reading(out->Bytes());
  EXPECT_EQ(in->ReadDouble(), 100);
  EXPECT_EQ(in->ReadPString(), "ab");
  EXPECT_EQ(in->ReadByte(), 7);
  EXPECT_TRUE(in->Eof());
  EXPECT_FALSE(in->ReadError());
  in->WriteByte(1);
  EXPECT_TRUE(in->WriteError()) << "a reading stream writes nothing";
}

TEST_F(BinaryStreamTest, TextTooLongForItsLengthByteIsRefusedNotWrapped) {
  TempFolder tmp;
  FolderItem file(tmp.File("f"));
  auto out = file.CreateBinaryFile("pref");
  // The length is not wrapped to 300 mod 256: the text is refused whole, so only the byte written
  // after it reaches the file.
  EXPECT_FALSE(out->WritePString(std::string(300, 'y')));
  out->WriteByte(1);
  ASSERT_TRUE(out->Close());
  EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), "\x01");
}

TEST_F(BinaryStreamTest, ShortReadsAreReported) {
  TempFolder tmp;
  struct Case {
    std::string bytes;
    std::function<bool(BinaryStream&)> readGivesNothing;
    std::string what;
  };
  const Case cases[] = {
      {"\x40\x59\0"s, [](BinaryStream& s) { return s.ReadDouble() == 0.0; }, "double cut short"},
      {"\x05" "abc"s, [](BinaryStream& s) { return s.ReadPString().empty(); }, "text shorter than its length"},
      {""s, [](BinaryStream& s) { return s.ReadByte() == 0; }, "empty file"},
  };
  for (const Case& c : cases) {
    TempFolder::Put(tmp.File("f"), c.bytes);
    auto in = FolderItem(tmp.File("f")).OpenAsBinaryFile();
    ASSERT_TRUE(in) << c.what;
    // The error comes from the failed read, not from opening a short file.
    EXPECT_FALSE(in->ReadError()) << c.what;
    // Each short read yields its type's empty value (0.0, an empty text or 0); the length byte 5
    // promises more than the three bytes that follow it.
    EXPECT_TRUE(c.readGivesNothing(*in)) << c.what;
    EXPECT_TRUE(in->ReadError()) << c.what;
    EXPECT_TRUE(in->Eof()) << c.what;
  }
}

TEST_F(BinaryStreamTest, MissingFileOrFolderGivesNoStream) {
  TempFolder tmp;
  EXPECT_FALSE(FolderItem(tmp.File("absent")).OpenAsBinaryFile());
  EXPECT_FALSE(FolderItem(tmp.Path()).OpenAsBinaryFile());
  EXPECT_FALSE(FolderItem(tmp.File("no/such/folder/f")).CreateBinaryFile("pref"));
  // A FolderItem with no path gives no stream either.
  EXPECT_FALSE(FolderItem().CreateBinaryFile("pref"));
}

TEST_F(BinaryStreamTest, FailedOrAbandonedWriteLeavesTheOldFile) {
  TempFolder tmp;
  FolderItem file(tmp.File("f"));
  TempFolder::Put(file.AbsolutePath(), "old");

  auto out = file.CreateBinaryFile("pref");
  out->WriteDouble(1);
  AtomicFileWriter::SimulateDiskFullForTests(true);
  // The simulated full disk makes Close fail, and the old bytes stay.
  EXPECT_FALSE(out->Close());
  AtomicFileWriter::SimulateDiskFullForTests(false);
  EXPECT_FALSE(out->Close()) << "a second close writes nothing";
  EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), "old");

  file.CreateBinaryFile("pref")->WriteDouble(2);  // dropped without Close
  EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), "old");
  // The dropped stream's temporary file is gone too, leaving only the old file.
  EXPECT_EQ(FilesIn(tmp.Path()), 1);
}
