#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "base/AtomicFileWriter.h"
#include "base/BinaryStream.h"
#include "base/FolderItem.h"
#include "base/TextOutputStream.h"
#include "support/FileSizeLimit.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"

using AtomicFileWriterTest = DovixTest;

namespace {
const std::string kOld = "the old file, which must survive byte for byte\n";

// Each writer of the program, writing far more than a few bytes; true when it says the file was written.
const struct Writer {
  const char* name;
  std::function<bool(const FolderItem&)> write;
} kWriters[] = {
    {"binary stream",
     [](const FolderItem& file) {
       auto out = file.CreateBinaryFile("pref");
       if (!out) return false;
       for (int i = 0; i < 8; ++i) out->WriteDouble(i);
       out->WritePString("フォルダ");
       return out->Close();
     }},
    {"text stream",
     [](const FolderItem& file) {
       auto out = file.CreateTextFile();
       if (!out) return false;
       for (int i = 0; i < 8; ++i) out->WriteLine("1,- - - - - - - ,急速静注,0,500,---,---");
       return out->Close();
     }},
    {"whole file", [](const FolderItem& file) { return AtomicFileWriter::WriteWhole(file.AbsolutePath(), std::string(4096, 'x')); }},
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
