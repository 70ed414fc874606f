/*
 * Registers one file type, then checks that ForFilter finds it by "text" and by "TEXT", hands back
 * its extension, and gives null for unknown or empty filters.
 */
#include <gtest/gtest.h>

#include "base/FileType.h"
#include "support/DovixTest.h"

using FileTypeTest = DovixTest;

TEST_F(FileTypeTest, FilterFindsTypeByNameOrMacType) {
  FileType::Register({"text", {".dxs"}, "TEXT", "dVix", false});
  ASSERT_NE(FileType::ForFilter("text"), nullptr);
  EXPECT_EQ(FileType::ForFilter("TEXT")->Extensions.at(0), ".dxs");
  EXPECT_EQ(FileType::ForFilter("nothing"), nullptr);
  EXPECT_EQ(FileType::ForFilter(""), nullptr);
}
