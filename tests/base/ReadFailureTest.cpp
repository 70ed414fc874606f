// Why a file cannot be read, as the user is told it beside the message that names the file.
#include "base/ReadFailure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/DovixTest.h"
#include "support/TempFolder.h"

namespace {

using ReadFailureTest = DovixTest;

TEST_F(ReadFailureTest, TheReasonIsTheOneThePathGives) {
  TempFolder folder;
  TempFolder::Put(folder.File("file"), "x\n");
  std::filesystem::create_directory(folder.File("folder"));
  // The link points at a name that was never created, so it dangles; ReadFailureOf must report
  // BrokenLink, not Missing.
  ASSERT_EQ(::symlink(folder.File("gone").c_str(), folder.File("dangling").c_str()), 0);
  // A link that points at itself cannot be resolved, and the table below expects BrokenLink for it
  // too.
  ASSERT_EQ(::symlink(folder.File("loop").c_str(), folder.File("loop").c_str()), 0);
  struct Case {
    const char* name;
    ReadFailure failure;
    const char* line;  // the second line of the message
  };
  // Both "missing/below" and "file/below" expect Missing, so a path through an absent folder or
  // through a plain file is reported like an absent file.
  const Case cases[] = {
      {"file", ReadFailure::None, nullptr},
      {"missing", ReadFailure::Missing, "ファイルがありません。"},
      {"missing/below", ReadFailure::Missing, "ファイルがありません。"},
      {"folder", ReadFailure::FolderInPlace, "ファイルの場所に同じ名前のフォルダがあります。"},
      {"dangling", ReadFailure::BrokenLink, "ファイルのリンク先がありません。"},
      {"loop", ReadFailure::BrokenLink, "ファイルのリンク先がありません。"},
      {"file/below", ReadFailure::Missing, "ファイルがありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadFailure failure = ReadFailureOf(folder.File(c.name));
    EXPECT_EQ(failure, c.failure);
    // With None the message stays "first." alone; any other failure adds its reason on a second
    // line after a newline.
    EXPECT_EQ(WithReadFailure("first.", failure), c.line ? std::string("first.\n") + c.line : "first.");
  }
}

}  // namespace
