/*
 * Tests SmartPrefClass, which reads and writes preference values through a stream opened by
 * OpenSmartPref or CreateSmartPref and ended by CloseSmartPref. Every call reports its outcome
 * through an int status argument rather than by throwing. The cases cover calls with no stream, a
 * create that fails, integers kept as doubles, flag bytes and a text length limit. Files are made
 * in a TempFolder and checked byte for byte against DoubleBytes and PStringBytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/PrefBytes.h"
#include "core/SmartPrefClass.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"
#include "ui/app/Beep.h"

using SmartPrefClassTest = DovixTest;

TEST_F(SmartPrefClassTest, WithoutAStreamEveryOperationSaysSo) {
  SmartPrefClass pref;
  int status = -1;
  EXPECT_EQ(pref.ReadSmartPrefByInteger(status), 0);
  EXPECT_EQ(status, SmartPrefClass::kNoStream);
  EXPECT_EQ(pref.ReadSmartPrefByString(status), "");
  EXPECT_EQ(status, SmartPrefClass::kNoStream);
  EXPECT_FALSE(pref.ReadSmartPrefByBoolean(status));
  EXPECT_EQ(status, SmartPrefClass::kNoStream);
  pref.WriteSmartPrefByInteger(status, 1);
  EXPECT_EQ(status, SmartPrefClass::kNoStream);
  pref.CloseSmartPref(status);
  EXPECT_EQ(status, SmartPrefClass::kCloseWithoutStream);

  TempFolder tmp;
  // Opening a file that does not exist leaves the object still without a stream.
  pref.OpenSmartPref(status, FolderItem(tmp.File("absent")));
  EXPECT_EQ(status, SmartPrefClass::kNoStream);
}

TEST_F(SmartPrefClassTest, CreateThatFailsBeepsOnce) {
  TempFolder tmp;
  ResetBeepCount();
  SmartPrefClass pref;
  int status = -1;
  // The folder "gone" is never made, so the create fails and beeps exactly once.
  pref.CreateSmartPref(status, FolderItem(tmp.File("gone/Dovix 2.0 Preferences")), "pref");
  EXPECT_EQ(status, SmartPrefClass::kNotCreated);
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_FALSE(pref.B);
}

TEST_F(SmartPrefClassTest, ReadsValuesAndReportsTheOnesNotThere) {
  struct Case {
    std::string bytes;
    int integer;
    int status;
  };
  // Integers round half away from zero (2.5 gives 3, -2.5 gives -3). NaN, infinity and values
  // beyond int range (3e9 exceeds 2147483647) read as 0 with kStreamError, as does a double cut
  // short by its last byte.
  const Case cases[] = {
      {DoubleBytes(48), 48, SmartPrefClass::kDone},
      {DoubleBytes(2.5), 3, SmartPrefClass::kDone},
      {DoubleBytes(-2.5), -3, SmartPrefClass::kDone},
      {DoubleBytes(std::nan("")), 0, SmartPrefClass::kStreamError},
      {DoubleBytes(INFINITY), 0, SmartPrefClass::kStreamError},
      {DoubleBytes(1e300), 0, SmartPrefClass::kStreamError},
      {DoubleBytes(3e9), 0, SmartPrefClass::kStreamError},
      {DoubleBytes(48).substr(0, 7), 0, SmartPrefClass::kStreamError},
  };
  TempFolder tmp;
  for (const Case& c : cases) {
    TempFolder::Put(tmp.File("p"), c.bytes);
    SmartPrefClass pref;
    int status = -1;
    pref.OpenSmartPref(status, FolderItem(tmp.File("p")));
    // Opening must succeed, so the status checked below comes from the read alone.
    ASSERT_EQ(status, SmartPrefClass::kDone);
    EXPECT_EQ(pref.ReadSmartPrefByInteger(status), c.integer) << c.integer;
    EXPECT_EQ(status, c.status) << c.integer;
  }
}

TEST_F(SmartPrefClassTest, FlagByteOnlyOneIsTrue) {
  TempFolder tmp;
  // Bytes 1, 0, 2: only 1 reads true, so 2 is false though nonzero, and a fourth read passes the
  // end.
  TempFolder::Put(tmp.File("p"), std::string("\x01\x00\x02", 3));
  SmartPrefClass pref;
  int status = -1;
  pref.OpenSmartPref(status, FolderItem(tmp.File("p")));
  EXPECT_TRUE(pref.ReadSmartPrefByBoolean(status));
  EXPECT_FALSE(pref.ReadSmartPrefByBoolean(status));
  EXPECT_FALSE(pref.ReadSmartPrefByBoolean(status));
  EXPECT_EQ(status, SmartPrefClass::kDone);
  EXPECT_FALSE(pref.ReadSmartPrefByBoolean(status));
  EXPECT_EQ(status, SmartPrefClass::kStreamError) << "past the end";
}

TEST_F(SmartPrefClassTest, TextTooLongIsRefusedWithAStatus) {
  TempFolder tmp;
  SmartPrefClass pref;
  int status = -1;
  pref.CreateSmartPref(status, FolderItem(tmp.File("p")), "pref");
  pref.WriteSmartPrefByString(status, std::string(255, 'a'));
  EXPECT_EQ(status, SmartPrefClass::kDone);
  // 255 characters fit the length byte; 256 are refused and nothing is written, so the file holds
  // only the first string.
  pref.WriteSmartPrefByString(status, std::string(256, 'a'));
  EXPECT_EQ(status, SmartPrefClass::kStreamError);
  pref.CloseSmartPref(status);
  EXPECT_EQ(status, SmartPrefClass::kDone);
  EXPECT_EQ(TempFolder::Get(tmp.File("p")), PStringBytes(std::string(255, 'a')));
}
