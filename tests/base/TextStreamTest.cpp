/*
 * Tests TextInputStream, which turns bytes from memory or a file into lines, and the text writer
 * that FolderItem::CreateTextFile returns. A reader treats LF, CRLF and CR alike and drops one
 * leading UTF-8 byte-order mark. It replaces bytes that are not UTF-8 with U+FFFD and keeps the
 * raw bytes it read. Open with a maximum reads at most that many bytes through ReadFileBytes and
 * reports whether the file went on. Writes go through AtomicFileWriter, so a failed Close leaves
 * the old file and no temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "base/FileBytes.h"
#include "base/AtomicFileWriter.h"
#include "base/FolderItem.h"
#include "base/TextInputStream.h"
#include "base/TextOutputStream.h"
#include "support/DovixTest.h"

using TextInputStreamTest = DovixTest;
using TextStreamsTest = DovixTest;

using namespace std::string_literals;

namespace {
using LineList = std::vector<std::string>;

// Lines are collected until Eof, so a final line ending adds no empty line after it.
LineList Lines(const std::string& bytes) {
  auto in = TextInputStream::FromBytes(bytes);
  LineList lines;
  while (!in->Eof()) lines.push_back(in->ReadLine());
  return lines;
}
}  // namespace

TEST_F(TextInputStreamTest, LineEndingsReadAlikeAndNoPhantomLastLine) {
  struct Case {
    std::string bytes;
    LineList lines;
    bool lastEnded;  // the last line read ended with a line ending
  };
  // In "a\n\n" the second newline ends an empty line, so two lines come back; a stream of just
  // "\n" gives one empty line, and an empty stream gives none.
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}, true},
      {"a\r\nb\r\n", {"a", "b"}, true},
      {"a\rb\r", {"a", "b"}, true},
      {"a\nb", {"a", "b"}, false},
      {"a\r\n\r\nb", {"a", "", "b"}, false},
      {"a\n\n", {"a", ""}, true},
      {"\n", {""}, true},
      {"", {}, false},
      {"\xEF\xBB\xBFv2.0\n", {"v2.0"}, true},
      {"\xEF\xBB\xBF\xEF\xBB\xBFv", {"\xEF\xBB\xBFv"}, false},  // only one leading mark is dropped
      {"v\xEF\xBB\xBF", {"v\xEF\xBB\xBF"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
    auto in = TextInputStream::FromBytes(c.bytes);
    while (!in->Eof()) in->ReadLine();
    // LineEnded shows what Lines cannot: "a\nb" and "a\nb\n" give the same lines but differ here.
    EXPECT_EQ(in->LineEnded(), c.lastEnded) << c.bytes;
  }
}

TEST_F(TextInputStreamTest, ReadsPastTheEndAndReadAll) {
  auto in = TextInputStream::FromBytes("v2.0\r\nx\ry\n");
  EXPECT_EQ(in->ReadLine(), "v2.0");
  // ReadAll turns the remaining CR ending into "\n" as well; after it, ReadLine and ReadAll return
  // empty strings.
  EXPECT_EQ(in->ReadAll(), "x\ny\n");
  EXPECT_TRUE(in->Eof());
  EXPECT_EQ(in->ReadLine(), "");
  EXPECT_EQ(in->ReadAll(), "");
}

// What the lines are read from stays as it was read: a writer compares a file with it, not with the lines.
TEST_F(TextStreamsTest, AStreamKeepsTheBytesItWasMadeFrom) {
  TempFolder tmp;
  const std::string bytes = "\xEF\xBB\xBFv2.0\r\nx\ry\xFF\n";
  TempFolder::Put(tmp.File("lines.txt"), bytes);
  EXPECT_EQ(TextInputStream::FromBytes(bytes)->Bytes(), bytes);
  EXPECT_EQ(TextInputStream::Open(FolderItem(tmp.File("lines.txt")))->Bytes(), bytes);
  auto in = TextInputStream::Open(FolderItem(tmp.File("lines.txt")), 100);
  // The limit of 100 is past the 14-byte file, so everything is read. The mark is dropped, CRLF
  // and CR become "\n", and the byte 0xFF becomes U+FFFD.
  EXPECT_EQ(in->ReadAll(), "v2.0\nx\ny\xEF\xBF\xBD\n");
  EXPECT_EQ(in->Bytes(), bytes);
  // A limit of 4 keeps only the first four raw bytes: the three-byte mark and "v".
  EXPECT_EQ(TextInputStream::Open(FolderItem(tmp.File("lines.txt")), 4)->Bytes(), bytes.substr(0, 4));
  // Whether a byte was read as U+FFFD, which the character itself, written as UTF-8, is not.
  EXPECT_TRUE(in->Replaced());
  EXPECT_FALSE(TextInputStream::FromBytes("y\xEF\xBF\xBD\n")->Replaced());
  // The first ten bytes end at "x", before 0xFF, so nothing is replaced.
  EXPECT_FALSE(TextInputStream::FromBytes(bytes.substr(0, 10))->Replaced());
}

TEST_F(TextInputStreamTest, BytesThatAreNotUtf8AreReplaced) {
  // "\xE3\x81" is a three-byte sequence cut short before its last byte; the test asks only that
  // the line consists of U+FFFD, however many there are.
  auto lines = Lines("ok\n\xFF\xFE" "a\x80\n\xE3\x81\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "ok");
  EXPECT_NE(lines[1].find("a"), std::string::npos);
  EXPECT_NE(lines[1].find("\xEF\xBF\xBD"), std::string::npos);  // U+FFFD
  EXPECT_FALSE(lines[2].empty());
  EXPECT_EQ(lines[2].find_first_not_of("\xEF\xBF\xBD"), std::string::npos);
}

// A reader that knows how large its files can be reads no further, and learns that the file went on.
TEST_F(TextStreamsTest, AStreamOverTheFirstPartOfAFileSaysWhetherTheFileGoesOn) {
  TempFolder tmp;
  const FolderItem file(tmp.File("lines.txt"));
  TempFolder::Put(file.AbsolutePath(), "first\nsecond\n");
  struct Case {
    std::size_t max;
    std::string text;
    bool truncated;
  };
  // A limit of 8 cuts "second" to "se". A limit of 13, the file's exact size, is not truncated, so
  // Truncated means bytes lay past the limit, not that the limit was reached.
  for (const Case& c : std::vector<Case>{{0, "", true}, {8, "first\nse", true}, {13, "first\nsecond\n", false},
                                         {1000, "first\nsecond\n", false}}) {
    auto in = TextInputStream::Open(file, c.max);
    ASSERT_TRUE(in) << c.max;
    EXPECT_EQ(in->ReadAll(), c.text) << c.max;
    EXPECT_EQ(in->Truncated(), c.truncated) << c.max;
  }
  EXPECT_FALSE(TextInputStream::Open(file)->Truncated());
  EXPECT_EQ(TextInputStream::Open(FolderItem(tmp.File("missing")), 100), nullptr);
  // Opening a folder with a limit gives nullptr, as a missing file does.
  EXPECT_EQ(TextInputStream::Open(FolderItem(tmp.Path()), 100), nullptr);
}

// The bytes are read in pieces that grow with the file: a limit or a file end on either side of a piece's end
// reads the same bytes as one read of the limit would.
TEST_F(TextStreamsTest, ALimitedReadOfALargeFileKeepsEveryByteUpToTheLimit) {
  TempFolder tmp;
  const FolderItem file(tmp.File("large"));
  std::string bytes(300000, '\0');
  // Neighbouring bytes differ by 138 mod 251, and the pattern repeats every 251 bytes. No multiple
  // of the piece size is a multiple of 251, so a piece read at the wrong offset would not compare
  // equal.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7919 % 251);
  TempFolder::Put(file.AbsolutePath(), bytes);
  // A piece is 65536 bytes; the limits just below, at and just above one and three pieces test
  // both sides of a piece's end.
  const std::size_t piece = 64 << 10;
  for (const std::size_t max : {std::size_t(1), piece - 1, piece, piece + 1, 3 * piece - 2, 3 * piece - 1,
                                3 * piece, bytes.size() - 1, bytes.size(), bytes.size() + 1, std::size_t(4) << 20}) {
    bool more = true;
    const std::optional<std::string> read = ReadFileBytes(file, max, more);
    ASSERT_TRUE(read) << max;
    EXPECT_EQ(*read, bytes.substr(0, max)) << max;
    // more starts as true, so this shows ReadFileBytes clears it when the limit covers the whole
    // file.
    EXPECT_EQ(more, max < bytes.size()) << max;
  }
}

TEST_F(TextStreamsTest, RoundTripThroughAFile) {
  TempFolder tmp;
  FolderItem file(tmp.File("ParameterSet"));
  auto out = file.CreateTextFile();
  ASSERT_TRUE(out);
  out->WriteLine("1");
  out->Write("点滴");
  out->WriteLine("静注");
  out->WriteLine("");
  ASSERT_TRUE(out->Close());
  // Write adds no line ending, so "点滴" and "静注" join on one line; each WriteLine ends with "\n"
  // alone.
  EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), "1\n点滴静注\n\n");

  auto in = file.OpenAsTextFile();
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadLine(), "1");
  EXPECT_EQ(in->ReadLine(), "点滴静注");
  // The stream is not at Eof yet, because the file still holds the "\n" of the empty third line.
  EXPECT_FALSE(in->Eof());
  EXPECT_EQ(in->ReadLine(), "");
  EXPECT_TRUE(in->Eof());
}

TEST_F(TextStreamsTest, FailedWriteLeavesTheOldFileAndSaysSo) {
  TempFolder tmp;
  FolderItem file(tmp.File("data.dxs"));
  TempFolder::Put(file.AbsolutePath(), "v2.0\nold\n");

  auto out = file.CreateTextFile();
  out->WriteLine("v2.0");
  AtomicFileWriter::SimulateDiskFullForTests(true);
  EXPECT_FALSE(out->Close());
  AtomicFileWriter::SimulateDiskFullForTests(false);
  EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), "v2.0\nold\n");
  // Only data.dxs is left in the folder: the writer's temporary file is gone after the failed
  // Close.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 1);

  // A file in a folder that is not there cannot be created, so CreateTextFile gives nothing.
  EXPECT_FALSE(FolderItem(tmp.File("gone/data.dxs")).CreateTextFile());
  EXPECT_FALSE(FolderItem(tmp.File("absent")).OpenAsTextFile());
}
