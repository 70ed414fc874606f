#include "base/LockedRewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "support/DovixTest.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

using LockedRewriteTest = DovixTest;
using LockedRewrite::Found;
using LockedRewrite::Result;
using std::chrono::milliseconds;

namespace {
// Whether another copy could take the lock on `folder` now.
bool FolderFree(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (fd >= 0) ::close(fd);
  return free;
}

LockedRewrite::Options Waiting(milliseconds wait, std::optional<std::size_t> maxBytes = std::nullopt) {
  return {.wait = wait, .maxBytes = maxBytes};
}
}  // namespace

// The caller is handed the file as it is now, under the lock, and what it decides replaces the file whole; a
// missing file is handed as none and made; a declined rewrite leaves the file as it was. Only as many bytes are read
// as the caller can use, with word of more.
TEST_F(LockedRewriteTest, TheCallerDecidesUnderTheLockFromTheFileAsItIsNow) {
  TempFolder tmp;
  const std::string path = tmp.File("shared");
  struct Case {
    const char* what;
    std::optional<std::string> before;  // none: no file
    std::optional<std::size_t> maxBytes;
    Found handed;
    std::optional<std::string> decided;
    Result result;
  };
  const Case cases[] = {
      {"no file", std::nullopt, std::nullopt, {false, std::nullopt, false}, "new\n", Result::Written},
      {"a file", "other copy's\n", std::nullopt, {true, "other copy's\n", false}, "both\n", Result::Written},
      {"a file longer than a reader takes", "0123456789", 4, {true, "0123", true}, "short\n", Result::Written},
      {"declined", "kept\n", std::nullopt, {true, "kept\n", false}, std::nullopt, Result::Declined},
      {"an empty file", "", 8, {true, "", false}, "filled\n", Result::Written},
      {"a folder where the file would be, which cannot be read", "/", std::nullopt, {true, std::nullopt, false},
       std::nullopt, Result::Declined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    if (c.before == "/") {
      std::filesystem::create_directory(path);
    } else if (c.before) {
      TempFolder::Put(path, *c.before);
    }
    std::vector<Found> handed;
    const auto outcome = LockedRewrite::Rewrite(path, Waiting(milliseconds(0), c.maxBytes),
                                                [&](const Found& found) {
                                                  EXPECT_FALSE(FolderFree(tmp.Path())) << "decided under the lock";
                                                  handed.push_back(found);
                                                  return c.decided;
                                                });
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.failure, WriteFailure::None);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], c.handed);
    if (c.decided) {
      EXPECT_EQ(TempFolder::Get(path), *c.decided);
    } else if (c.before != "/") {
      EXPECT_EQ(TempFolder::Get(path), *c.before);
    }
    EXPECT_TRUE(FolderFree(tmp.Path())) << "let go after";
    EXPECT_EQ(EntriesIn(tmp.Path()), 1) << "no temporary file is left";
  }
}

// What keeps the file as it was, each said apart: another copy holding the lock past the wait or a lock that cannot
// be taken (the caller is then asked nothing), a folder in the file's place, a folder that is not there, a write
// that fails part way, a read-only file.
TEST_F(LockedRewriteTest, WhatKeepsTheOldFileIsSaid) {
  TempFolder tmp;
  const std::string path = tmp.File("shared");
  const std::string old = "old\n";

  TempFolder::Put(path, old);
  {
    const int other = ::open(tmp.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    int asked = 0;
    const auto busy = LockedRewrite::Rewrite(path, Waiting(milliseconds(50)), [&](const Found&) {
      ++asked;
      return std::optional<std::string>("new\n");
    });
    ::close(other);
    EXPECT_EQ(busy.result, Result::Busy);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(TempFolder::Get(path), old);
  }

  // A folder is never replaced.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  const auto folder = LockedRewrite::Rewrite(path, Waiting(milliseconds(0)),
                                             [](const Found&) { return std::optional<std::string>("new\n"); });
  EXPECT_EQ(folder.result, Result::NotCreated);
  EXPECT_EQ(folder.failure, WriteFailure::FolderInPlace);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  std::filesystem::remove(path);

  {
    std::vector<Found> handed;
    const auto missing = LockedRewrite::Rewrite(tmp.File("gone/shared"), Waiting(milliseconds(5000)),
                                                [&](const Found& found) {
                                                  handed.push_back(found);
                                                  return std::optional<std::string>("new\n");
                                                });
    EXPECT_EQ(handed, std::vector<Found>{Found{}});
    EXPECT_EQ(missing.result, Result::NotCreated);
    EXPECT_EQ(missing.failure, WriteFailure::FolderMissing);
  }

  // The lock cannot be taken where a file stands in the folder's place: the caller is asked nothing.
  TempFolder::Put(path, old);
  {
    int asked = 0;
    const auto unlocked =
        LockedRewrite::Rewrite(tmp.File("shared/inside"), Waiting(milliseconds(0)), [&](const Found&) {
          ++asked;
          return std::optional<std::string>("new\n");
        });
    EXPECT_EQ(unlocked.result, Result::LockFailed);
    EXPECT_EQ(unlocked.failure, WriteFailure::FolderMissing);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(TempFolder::Get(path), old);
  }

  AtomicFileWriter::SimulateDiskFullForTests(true);
  const auto full = LockedRewrite::Rewrite(path, Waiting(milliseconds(0)),
                                           [](const Found&) { return std::optional<std::string>("new\n"); });
  AtomicFileWriter::SimulateDiskFullForTests(false);
  EXPECT_EQ(full.result, Result::WriteFailed);
  EXPECT_EQ(full.failure, WriteFailure::DiskFull);
  EXPECT_EQ(TempFolder::Get(path), old);

  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const auto readOnly = LockedRewrite::Rewrite(path, Waiting(milliseconds(0)),
                                               [](const Found&) { return std::optional<std::string>("new\n"); });
  EXPECT_EQ(readOnly.result, Result::NotCreated);
  EXPECT_EQ(readOnly.failure, WriteFailure::ReadOnly);
  EXPECT_EQ(TempFolder::Get(path), old);
  EXPECT_EQ(EntriesIn(tmp.Path()), 1) << "no temporary file is left";
}
