#include "base/FileLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "base/ReplacedFile.h"
#include "base/WriteFailure.h"
#include "support/DovixTest.h"
#include "support/Nobody.h"
#include "support/TempFolder.h"

using FileLockTest = DovixTest;
using std::chrono::milliseconds;

namespace {
// Another copy's hold on the folder: a flock on a descriptor of its own, which conflicts with ours even in this
// process. Closing the descriptor lets it go.
int HoldFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The names in `folder` of the temporary files a save makes there.
std::vector<std::string> SavesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".dovix-save-")) names.push_back(name);
  }
  return names;
}
}  // namespace

// The lock is the folder's, so it guards the file whether or not the file is there yet and through its renames;
// a second taker waits no longer than it was given, and takes it once the holder's descriptor is closed.
TEST_F(FileLockTest, AHeldLockTurnsAwayOtherTakersUntilItsDescriptorCloses) {
  TempFolder tmp;
  const std::string file = tmp.File("ParameterSet");
  {
    const FileLock first(file, milliseconds(0));
    ASSERT_TRUE(first.Held()) << "no file there yet";
    TempFolder::Put(file, "1\n");
    const auto start = std::chrono::steady_clock::now();
    const FileLock second(file, milliseconds(200));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.Busy());
    EXPECT_GE(waited, milliseconds(200));
    EXPECT_LT(waited, milliseconds(2000)) << "it gives up";
    EXPECT_EQ(HoldFolder(tmp.Path()), -1) << "the lock is the folder's, as another copy's taking of it sees";
  }
  const int other = HoldFolder(tmp.Path());
  ASSERT_GE(other, 0) << "let go when the lock ends";
  EXPECT_TRUE(FileLock(file, milliseconds(0)).Busy());
  ::close(other);
  EXPECT_TRUE(FileLock(file, milliseconds(0)).Held());
}

// A holder that lets go while the taker waits is waited for.
TEST_F(FileLockTest, ATakerWaitingGetsTheLockWhenTheHolderLetsGo) {
  TempFolder tmp;
  const int other = HoldFolder(tmp.Path());
  ASSERT_GE(other, 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::usleep(100000);
    ::_exit(0);
  }
  // The child shares the descriptor; it is let go once both have closed it.
  ::close(other);
  const FileLock lock(tmp.File("ParameterSet"), milliseconds(5000));
  EXPECT_TRUE(lock.Held());
  int status = 0;
  ::waitpid(child, &status, 0);
}

// A copy of the program killed while it holds the lock leaves nothing that blocks the next one.
TEST_F(FileLockTest, ACopyKilledWhileHoldingTheLockLeavesItFree) {
  TempFolder tmp;
  const std::string file = tmp.File("ParameterSet");
  int taken[2];
  ASSERT_EQ(::pipe(taken), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const FileLock lock(file, milliseconds(0));
    const char held = lock.Held() ? 'y' : 'n';
    if (::write(taken[1], &held, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(taken[1]);
  char held = 0;
  ASSERT_EQ(::read(taken[0], &held, 1), 1);
  ::close(taken[0]);
  ASSERT_EQ(held, 'y');
  EXPECT_TRUE(FileLock(file, milliseconds(0)).Busy());
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(FileLock(file, milliseconds(0)).Held());
}

// A link is guarded where the file it leads to lies, as the writer replaces that file; a folder that is not there
// is no lock and no wait.
TEST_F(FileLockTest, TheLockIsTheFolderOfTheFileALinkLeadsToAndNoneForAMissingFolder) {
  TempFolder tmp, elsewhere;
  const std::string target = elsewhere.File("ParameterSet");
  TempFolder::Put(target, "1\n");
  std::filesystem::create_symlink(target, tmp.File("link"));
  const int other = HoldFolder(elsewhere.Path());
  ASSERT_GE(other, 0);
  EXPECT_TRUE(FileLock(tmp.File("link"), milliseconds(0)).Busy());
  EXPECT_TRUE(FileLock(tmp.File("ParameterSet"), milliseconds(0)).Held());
  ::close(other);

  const FileLock missing(tmp.File("gone/ParameterSet"), milliseconds(5000));
  EXPECT_FALSE(missing.Held());
  EXPECT_FALSE(missing.Busy());
  EXPECT_EQ(missing.Error(), ENOENT);
}

// The lock and the writer name the same folder for every path that leads to a file through links: the writer's
// temporary file, and so its rename, is in the folder the lock holds, and the file replaced is the one the links
// lead to, the links staying links.
TEST_F(FileLockTest, ALinksLockHoldsTheFolderTheWriterRenamesIn) {
  TempFolder here, there, third;
  const std::string file = there.File("ParameterSet");
  std::filesystem::create_symlink(file, here.File("link"));
  std::filesystem::create_symlink(here.File("link"), third.File("link to a link"));
  std::filesystem::create_symlink("../" + std::filesystem::path(there.Path()).filename().string() + "/ParameterSet",
                                  here.File("relative link"));
  std::filesystem::create_symlink(there.Path(), here.File("linked folder"));
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"a link to a file in another folder", here.File("link")},
      {"a link to a link", third.File("link to a link")},
      {"a relative link", here.File("relative link")},
      {"a file in a linked folder", here.File("linked folder") + "/ParameterSet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder::Put(file, "old\n");
    const FileLock lock(c.path, std::chrono::milliseconds(0));
    ASSERT_TRUE(lock.Held());
    EXPECT_EQ(HoldFolder(there.Path()), -1) << "the folder the file lies in is held";
    const int other = HoldFolder(here.Path());
    EXPECT_GE(other, 0) << "the link's folder is not";
    if (other >= 0) ::close(other);

    auto writer = AtomicFileWriter::Open(c.path);
    ASSERT_TRUE(writer);
    EXPECT_EQ(SavesIn(there.Path()).size(), 1u) << "the temporary file lies beside the file the lock guards";
    EXPECT_TRUE(SavesIn(here.Path()).empty());
    ASSERT_TRUE(writer->Write("new\n") && writer->Commit());
    EXPECT_EQ(TempFolder::Get(file), "new\n");
    EXPECT_TRUE(std::filesystem::equivalent(FolderOf(*ReplacedFile(c.path)), there.Path()));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(here.File("link")));
  EXPECT_TRUE(std::filesystem::is_symlink(third.File("link to a link")));
  EXPECT_TRUE(std::filesystem::is_symlink(here.File("relative link")));
}

// The lock opens the file's folder for reading, so a folder that may be written in but not read (mode 355) gives no
// lock, and the reason told is that the folder cannot be read, not that it cannot be written. Taken in a child that
// is the folder's owner and no superuser (the superuser's child becomes "nobody", who then owns the folder), since
// the superuser may read any folder; the child reports the lock's error as its exit code.
TEST_F(FileLockTest, AFolderThatMayNotBeReadGivesNoLockAndIsToldAsUnreadable) {
  if (const std::optional<std::string> why = NobodyCannotReachTemp()) GTEST_SKIP() << *why;
  const bool root = ::geteuid() == 0;
  TempFolder tmp;
  const std::string folder = tmp.File("ward");
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::chmod(tmp.Path().c_str(), 0755), 0);
  if (root) {
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobodyGroup), 0);
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0355), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (root && (::setgid(kNobodyGroup) != 0 || ::setuid(kNobody) != 0)) ::_exit(100);
    const FileLock lock(folder + "/ParameterSet", milliseconds(0));
    ::_exit(lock.Held() ? 101 : lock.Busy() ? 102 : lock.Error());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), EACCES);
  ::chmod(folder.c_str(), 0755);

  EXPECT_EQ(LockFailureOf(EACCES), WriteFailure::NoReading);
  EXPECT_EQ(WithWriteFailure("薬物動態パラメータファイルを保存できませんでした。", LockFailureOf(EACCES)),
            "薬物動態パラメータファイルを保存できませんでした。\n保存先のフォルダを読み取る権限がありません。");
  // Other errors are told as a write's.
  EXPECT_EQ(LockFailureOf(ENOSPC), WriteFailure::DiskFull);
  EXPECT_EQ(LockFailureOf(ENOENT), WriteFailure::FolderMissing);
}
