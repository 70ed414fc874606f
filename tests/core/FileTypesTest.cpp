/*
 * Checks that FileTypes::Register makes three file types findable by their filter codes, with
 * their names and extensions, and that all three share one creator code.
 */
#include <gtest/gtest.h>

#include "core/FileTypes.h"
#include "support/DovixTest.h"

using FileTypesTest = DovixTest;

TEST_F(FileTypesTest, ThreeTypesWithTheirCodes) {
  FileTypes::Register();
  EXPECT_EQ(FileType::ForFilter("TEXT")->Extensions, std::vector<std::string>{".dxs"});
  EXPECT_EQ(FileType::ForFilter("prmt")->Name, "prm");
  EXPECT_TRUE(FileType::ForFilter("pref")->Extensions.empty());
  for (const FileType* t : {&FileTypes::pText, &FileTypes::pPrm, &FileTypes::pPref}) EXPECT_EQ(t->MacCreator, "dVix");
}
