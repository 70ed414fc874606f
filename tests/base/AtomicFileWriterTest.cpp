#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "base/BinaryStream.h"
#include "base/FolderItem.h"
#include "base/TextOutputStream.h"
#include "base/WriteFailure.h"
#include "support/FileSizeLimit.h"
#include "support/DovixTest.h"
#include "support/Nobody.h"
#include "support/TempFolder.h"

using AtomicFileWriterTest = DovixTest;

namespace {
const std::string kOld = "the old file, which must survive byte for byte\n";

// Each writer of the program, writing far more than a few bytes; true when it says the file was written, and
// otherwise why not.
const struct Writer {
  const char* name;
  std::function<bool(const FolderItem&, WriteFailure&)> writeSayingWhy;
  bool write(const FolderItem& file) const {
    WriteFailure why = WriteFailure::None;
    return writeSayingWhy(file, why);
  }
} kWriters[] = {
    {"binary stream",
     [](const FolderItem& file, WriteFailure& why) {
       auto out = file.CreateBinaryFile("pref", &why);
       if (!out) return false;
       for (int i = 0; i < 8; ++i) out->WriteDouble(i);
       out->WritePString("フォルダ");
       const bool written = out->Close();
       why = out->Failure();
       return written;
     }},
    {"text stream",
     [](const FolderItem& file, WriteFailure& why) {
       auto out = file.CreateTextFile(&why);
       if (!out) return false;
       for (int i = 0; i < 8; ++i) out->WriteLine("1,- - - - - - - ,急速静注,0,500,---,---");
       const bool written = out->Close();
       why = out->Failure();
       return written;
     }},
    {"whole file",
     [](const FolderItem& file, WriteFailure& why) {
       return AtomicFileWriter::WriteWhole(file.AbsolutePath(), std::string(4096, 'x'), &why);
     }},
};
}  // namespace

TEST_F(AtomicFileWriterTest, AWriteThatFailsAtItsEndKeepsTheOldFileAndSaysSo) {
  for (const Writer& writer : kWriters) {
    for (rlim_t limit : FileSizeLimit::kLimits) {
      SCOPED_TRACE(std::string(writer.name) + ", limit " + std::to_string(limit));
      TempFolder tmp;
      const FolderItem file(tmp.File("data"));
      TempFolder::Put(file.AbsolutePath(), kOld);
      bool wrote;
      {
        FileSizeLimit fsize(limit);
        wrote = writer.write(file);
      }
      EXPECT_FALSE(wrote);
      EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), kOld);
      EXPECT_EQ(EntriesIn(tmp.Path()), 1) << "no temporary file is left";

      // A new file is not made at all.
      const FolderItem fresh(tmp.File("fresh"));
      {
        FileSizeLimit fsize(limit);
        wrote = writer.write(fresh);
      }
      EXPECT_FALSE(wrote);
      EXPECT_FALSE(fresh.Exists());
      EXPECT_EQ(EntriesIn(tmp.Path()), 1);

      // Without the limit the same write goes through.
      EXPECT_TRUE(writer.write(file));
      EXPECT_NE(TempFolder::Get(file.AbsolutePath()), kOld);
    }
  }
}

// A file-size limit in a process that left its signal at the default (which ends the process): the write fails as
// a write, the process goes on, the old file keeps its bytes and no temporary file is left. Run in a child
// process, so that a write that raised the signal ends only the child.
TEST_F(AtomicFileWriterTest, AFileSizeLimitFailsTheWriteWithoutEndingTheProcess) {
  for (const Writer& writer : kWriters) {
    for (rlim_t limit : FileSizeLimit::kLimits) {
      SCOPED_TRACE(std::string(writer.name) + ", limit " + std::to_string(limit));
      TempFolder tmp;
      const FolderItem file(tmp.File("data"));
      TempFolder::Put(file.AbsolutePath(), kOld);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit lowered{};
        ::getrlimit(RLIMIT_FSIZE, &lowered);
        lowered.rlim_cur = limit;
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) ::_exit(3);
        ::_exit(writer.write(file) ? 1 : 0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must say it failed";
      EXPECT_EQ(TempFolder::Get(file.AbsolutePath()), kOld);
      EXPECT_EQ(EntriesIn(tmp.Path()), 1) << "no temporary file is left";
    }
  }
}

TEST_F(AtomicFileWriterTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  TempFolder tmp;
  const std::string old = tmp.File("old"), fresh = tmp.File("fresh");
  TempFolder::Put(old, kOld);
  ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
  ASSERT_TRUE(AtomicFileWriter::WriteWhole(old, "new"));
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(AtomicFileWriter::WriteWhole(fresh, "new"));
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(old.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(TempFolder::Get(old), "new");
}

TEST_F(AtomicFileWriterTest, AFolderOrAnUnwritablePlaceIsNeverReplaced) {
  TempFolder tmp;
  std::filesystem::create_directory(tmp.File("folder"));
  EXPECT_FALSE(AtomicFileWriter::WriteWhole(tmp.File("folder"), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp.File("folder")));
  EXPECT_FALSE(AtomicFileWriter::WriteWhole(tmp.File("no such folder/f"), "x"));
  EXPECT_FALSE(AtomicFileWriter::WriteWhole(tmp.Path() + "/", "x"));
  EXPECT_FALSE(AtomicFileWriter::WriteWhole("", "x"));
  EXPECT_EQ(EntriesIn(tmp.Path()), 1);
}

// ---------------------------------------------------------------- why a write failed

// The error a system call gives becomes the reason the user reads on the message's second line; an error with
// nothing useful to say leaves the message as it was.
TEST(WriteFailureTest, EachErrorGivesItsReasonAndTheLineThatSaysIt) {
  const std::string first = "ファイルを保存できませんでした。";
  const struct {
    int error;
    WriteFailure reason;
    const char* line;
  } cases[] = {
      {ENOENT, WriteFailure::FolderMissing, "保存先のフォルダがありません。"},
      {ENOTDIR, WriteFailure::FolderMissing, "保存先のフォルダがありません。"},
      {EACCES, WriteFailure::NoPermission, "保存先のフォルダに書き込む権限がありません。"},
      {EPERM, WriteFailure::NoPermission, "保存先のフォルダに書き込む権限がありません。"},
      {EROFS, WriteFailure::NoPermission, "保存先のフォルダに書き込む権限がありません。"},
      {ENOSPC, WriteFailure::DiskFull, "ディスクの空き容量が足りません。"},
      {EDQUOT, WriteFailure::DiskFull, "ディスクの空き容量が足りません。"},
      {EFBIG, WriteFailure::SizeLimit, "ファイルの大きさが上限を超えます。"},
      {EIO, WriteFailure::Other, ""},
      {EXDEV, WriteFailure::Other, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(WriteFailureOf(c.error), c.reason);
    EXPECT_EQ(WithWriteFailure(first, c.reason), *c.line ? first + "\n" + c.line : first);
  }
  EXPECT_EQ(WithWriteFailure(first, WriteFailure::ReadOnly), first + "\nファイルが読み取り専用です。");
  EXPECT_EQ(WithWriteFailure(first, WriteFailure::None), first);
}

// Each writer, on real failures: the reason it gives, the old file kept byte for byte, no temporary file left.
TEST_F(AtomicFileWriterTest, EveryWriterSaysWhyItFailed) {
  struct Case {
    const char* what;
    std::function<std::string(TempFolder&)> prepare;  // gives the path to write
    WriteFailure reason;
    std::function<void()> undo = [] {};
  };
  std::optional<FileSizeLimit> fsize;
  const std::vector<Case> cases = {
      {"a folder removed since it was chosen",
       [](TempFolder& tmp) {
         std::filesystem::create_directory(tmp.File("gone"));
         std::filesystem::remove(tmp.File("gone"));
         return tmp.File("gone/data");
       },
       WriteFailure::FolderMissing},
      {"a folder in the file's place",
       [](TempFolder& tmp) {
         std::filesystem::create_directory(tmp.File("place"));
         return tmp.File("place");
       },
       WriteFailure::FolderInPlace},
      {"a link whose file is gone",
       [](TempFolder& tmp) {
         TempFolder::Put(tmp.File("gone"), kOld);
         std::filesystem::create_symlink(tmp.File("gone"), tmp.File("link"));
         std::filesystem::remove(tmp.File("gone"));
         return tmp.File("link");
       },
       WriteFailure::BrokenLink},
      {"a link that leads to itself",
       [](TempFolder& tmp) {
         std::filesystem::create_symlink(tmp.File("link"), tmp.File("link"));
         return tmp.File("link");
       },
       WriteFailure::BrokenLink},
      {"a read-only file",
       [](TempFolder& tmp) {
         TempFolder::Put(tmp.File("data"), kOld);
         ::chmod(tmp.File("data").c_str(), 0444);
         return tmp.File("data");
       },
       WriteFailure::ReadOnly},
      {"a link to a read-only file",
       [](TempFolder& tmp) {
         TempFolder::Put(tmp.File("data"), kOld);
         ::chmod(tmp.File("data").c_str(), 0444);
         std::filesystem::create_symlink(tmp.File("data"), tmp.File("link"));
         return tmp.File("link");
       },
       WriteFailure::ReadOnly},
      {"a full disk",
       [](TempFolder& tmp) {
         TempFolder::Put(tmp.File("data"), kOld);
         AtomicFileWriter::SimulateDiskFullForTests(true);
         return tmp.File("data");
       },
       WriteFailure::DiskFull, [] { AtomicFileWriter::SimulateDiskFullForTests(false); }},
      {"the file-size limit",
       [&fsize](TempFolder& tmp) {
         TempFolder::Put(tmp.File("data"), kOld);
         fsize.emplace(5);
         return tmp.File("data");
       },
       WriteFailure::SizeLimit, [&fsize] { fsize.reset(); }},
  };
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer.name) + ", " + c.what);
      TempFolder tmp;
      const std::string path = c.prepare(tmp);
      const long entries = EntriesIn(tmp.Path());
      WriteFailure why = WriteFailure::None;
      const bool wrote = writer.writeSayingWhy(FolderItem(path), why);
      c.undo();
      EXPECT_FALSE(wrote);
      EXPECT_EQ(why, c.reason);
      EXPECT_EQ(EntriesIn(tmp.Path()), entries) << "no file is made, no temporary file is left";
      if (std::filesystem::exists(tmp.File("data"))) {
        EXPECT_EQ(TempFolder::Get(tmp.File("data")), kOld);
      }
    }
  }
}

// The folder removed between the start of a save and its end: the rename finds no folder, and says so.
TEST_F(AtomicFileWriterTest, AFolderRemovedDuringTheSaveIsNamedAsTheReason) {
  TempFolder tmp;
  const std::string folder = tmp.File("patients");
  std::filesystem::create_directory(folder);
  WriteFailure why = WriteFailure::Other;
  auto writer = AtomicFileWriter::Open(folder + "/data", &why);
  ASSERT_TRUE(writer);
  EXPECT_EQ(why, WriteFailure::None);
  EXPECT_TRUE(writer->Write("new"));
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(writer->Commit());
  EXPECT_EQ(writer->Failure(), WriteFailure::FolderMissing);
}

// Real permissions, in a child process that runs as a user other than the files' owner (the superuser's child
// becomes "nobody"; any other user's keeps itself and meets a folder without write permission). A file it may not
// write is refused as read-only, though its folder would let the rename replace it; a folder it may not write in
// gives no permission. The child reports the reason as its exit code.
TEST_F(AtomicFileWriterTest, AFileThisUserMayNotWriteIsNeverReplaced) {
  if (const std::optional<std::string> why = NobodyCannotReachTemp()) GTEST_SKIP() << *why;
  const bool root = ::geteuid() == 0;
  const auto reasonInChild = [root](const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (root && (::setgid(kNobodyGroup) != 0 || ::setuid(kNobody) != 0)) ::_exit(100);
      WriteFailure why = WriteFailure::None;
      const bool wrote = AtomicFileWriter::WriteWhole(path, "new", &why);
      ::_exit(wrote ? 101 : static_cast<int>(why));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };

  TempFolder tmp;
  const std::string open = tmp.File("open"), closed = tmp.File("closed");
  ASSERT_EQ(::chmod(tmp.Path().c_str(), 0755), 0);
  std::filesystem::create_directory(open);
  std::filesystem::create_directory(closed);
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(closed.c_str(), root ? 0755 : 0555), 0);
  // Another user's file, writable only by its owner; without the superuser, one the user has made read-only.
  const std::string theirs = open + "/data";
  TempFolder::Put(theirs, kOld);
  ASSERT_EQ(::chmod(theirs.c_str(), root ? 0644 : 0444), 0);

  EXPECT_EQ(reasonInChild(theirs), static_cast<int>(WriteFailure::ReadOnly));
  EXPECT_EQ(TempFolder::Get(theirs), kOld);
  EXPECT_EQ(EntriesIn(open), 1);
  EXPECT_EQ(reasonInChild(closed + "/data"), static_cast<int>(WriteFailure::NoPermission));
  EXPECT_EQ(EntriesIn(closed), 0);
  ::chmod(closed.c_str(), 0755);
}

// ---------------------------------------------------------------- leftovers of a killed save

namespace {
// The hidden files in a folder: the temporary files of saves.
std::set<std::string> HiddenIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.front() == '.') names.insert(name);
  }
  return names;
}
}  // namespace

// A save killed part-way leaves its temporary file; the next save of the same file, by any writer, removes it. A
// leftover of another file, and the temporary file of a save still going on, stay.
TEST_F(AtomicFileWriterTest, ALeftoverOfAKilledSaveIsRemovedAtTheNextSaveOfThatFile) {
  const auto killedWhileSaving = [](const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
      auto writer = AtomicFileWriter::Open(path);
      if (writer) writer->Write("half of the new");
      ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  };
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempFolder tmp;
    const std::string data = tmp.File("data"), other = tmp.File("other");
    TempFolder::Put(data, kOld);
    TempFolder::Put(other, kOld);
    ASSERT_TRUE(killedWhileSaving(data));
    const std::set<std::string> leftOfData = HiddenIn(tmp.Path());
    ASSERT_EQ(leftOfData.size(), 1u);
    ASSERT_TRUE(killedWhileSaving(other));
    const std::set<std::string> left = HiddenIn(tmp.Path());
    ASSERT_EQ(left.size(), 2u);
    std::set<std::string> leftOfOther = left;
    leftOfOther.erase(*leftOfData.begin());
    EXPECT_EQ(TempFolder::Get(data), kOld);

    auto going = AtomicFileWriter::Open(data);  // a save still going on
    ASSERT_TRUE(going);
    ASSERT_TRUE(going->Write("the save that went on"));
    std::set<std::string> hidden = HiddenIn(tmp.Path());
    EXPECT_EQ(hidden.count(*leftOfData.begin()), 0u) << "the leftover of `data` is gone";
    EXPECT_EQ(hidden.size(), 2u) << "`other`'s leftover and the save going on stay";

    EXPECT_TRUE(writer.write(FolderItem(data)));
    EXPECT_EQ(HiddenIn(tmp.Path()), hidden) << "a save going on is no leftover";
    ASSERT_TRUE(going->Commit());
    EXPECT_EQ(TempFolder::Get(data), "the save that went on");
    EXPECT_EQ(HiddenIn(tmp.Path()), leftOfOther);
    EXPECT_TRUE(writer.write(FolderItem(other)));
    EXPECT_TRUE(HiddenIn(tmp.Path()).empty());
    EXPECT_EQ(EntriesIn(tmp.Path()), 2);
  }
}

// A new file is made whole or not at all, and never over anything that has the name: a file, a folder, a link
// that leads nowhere. A failure at its end leaves no file and no temporary file behind.
TEST_F(AtomicFileWriterTest, ANewFileIsWrittenWholeAndNeverOverAnythingOfItsName) {
  TempFolder folder;
  TempFolder::Put(folder.File("file"), kOld);
  std::filesystem::create_directory(folder.File("folder"));
  ASSERT_EQ(::symlink(folder.File("gone").c_str(), folder.File("dangling").c_str()), 0);
  for (const char* taken : {"file", "folder", "dangling"}) {
    SCOPED_TRACE(taken);
    WriteFailure why = WriteFailure::None;
    EXPECT_FALSE(AtomicFileWriter::WriteNew(folder.File(taken), "new\n", &why));
    EXPECT_EQ(why, WriteFailure::Exists);
  }
  EXPECT_EQ(TempFolder::Get(folder.File("file")), kOld);
  EXPECT_FALSE(std::filesystem::exists(folder.File("gone")));

  WriteFailure why = WriteFailure::Other;
  const std::string bytes(1 << 20, 'x');
  EXPECT_TRUE(AtomicFileWriter::WriteNew(folder.File("new"), bytes, &why));
  EXPECT_EQ(why, WriteFailure::None);
  EXPECT_EQ(TempFolder::Get(folder.File("new")), bytes);
  EXPECT_FALSE(AtomicFileWriter::WriteNew(folder.File("new"), "other\n", &why)) << "not twice under one name";
  EXPECT_EQ(TempFolder::Get(folder.File("new")), bytes);

  AtomicFileWriter::SimulateDiskFullForTests(true);
  EXPECT_FALSE(AtomicFileWriter::WriteNew(folder.File("full"), bytes, &why));
  EXPECT_EQ(why, WriteFailure::DiskFull);
  AtomicFileWriter::SimulateDiskFullForTests(false);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"file", "folder", "dangling", "new"})) << "no temporary file left";

  EXPECT_FALSE(AtomicFileWriter::WriteNew(folder.File("no folder/new"), "x", &why));
  EXPECT_EQ(why, WriteFailure::FolderMissing);
}
