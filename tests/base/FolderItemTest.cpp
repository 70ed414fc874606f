/*
 * GetFolderItem gives an item for a name whose folder exists, and for that folder or the root; it
 * gives none under a missing folder, for a relative path or for empty text.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "base/FolderItem.h"
#include "support/DovixTest.h"

using FolderItemTest = DovixTest;

TEST_F(FolderItemTest, GetFolderItemFormsItemsOnlyInExistingFolders) {
  TempFolder tmp;
  EXPECT_EQ(GetFolderItem(tmp.File("ParameterSet"))->Name(), "ParameterSet");
  EXPECT_TRUE(GetFolderItem(tmp.Path()));
  EXPECT_TRUE(GetFolderItem("/"));
  EXPECT_FALSE(GetFolderItem(tmp.File("missing/ParameterSet")));
  EXPECT_FALSE(GetFolderItem("relative/path"));
  EXPECT_FALSE(GetFolderItem(""));
}
