/*
 * Tests the text helpers. NthField and CountFields split a string at a separator and number the
 * fields from 1. Len, Left, Right and Mid count UTF-8 characters, not bytes, and Replace changes
 * only the first match.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/DovixTest.h"
#include "ui/app/TextFields.h"

using NthFieldTest = DovixTest;
using TextFieldsTest = DovixTest;
using ReplaceTest = DovixTest;

namespace {

TEST_F(NthFieldTest, SplitsScheduleLinesAtCommas) {
  // Seven fields: the two trailing commas end two empty fields, so fields 6 and 7 are empty, while
  // 8, 0 and -1 lie outside and also give an empty string.
  const std::string line = "1,2024/01/05  09時05分,経　　口,0,100,,";
  EXPECT_EQ(CountFields(line, ","), 7);
  EXPECT_EQ(NthField(line, ",", 1), "1");
  EXPECT_EQ(NthField(line, ",", 2), "2024/01/05  09時05分");
  EXPECT_EQ(NthField(line, ",", 3), "経　　口");
  EXPECT_EQ(NthField(line, ",", 6), "");
  EXPECT_EQ(NthField(line, ",", 7), "");
  EXPECT_EQ(NthField(line, ",", 8), "");
  EXPECT_EQ(NthField(line, ",", 0), "");
  EXPECT_EQ(NthField(line, ",", -1), "");
}

TEST_F(NthFieldTest, EdgeTexts) {
  EXPECT_EQ(CountFields("", ","), 0);
  EXPECT_EQ(NthField("", ",", 1), "");
  EXPECT_EQ(CountFields("abc", ","), 1);
  EXPECT_EQ(NthField("abc", ",", 1), "abc");
  // A lone separator splits into two empty fields, but an empty text has none; an empty separator
  // leaves the whole text as field 1.
  EXPECT_EQ(CountFields(",", ","), 2);
  EXPECT_EQ(CountFields("a::b::c", "::"), 3);
  EXPECT_EQ(NthField("a::b::c", "::", 3), "c");
  EXPECT_EQ(NthField("abc", "", 1), "abc");
}

TEST_F(TextFieldsTest, CountCharactersNotBytes) {
  const std::string route = "経　　口";  // two ideographic spaces in the middle
  // Each of the four characters takes three bytes, so size() is 12 while Len is 4; Mid's start of
  // 2 is a 1-based character position.
  EXPECT_EQ(route.size(), 12u);
  EXPECT_EQ(Len(route), 4);
  EXPECT_EQ(Left(route, 1), "経");
  EXPECT_EQ(Right(route, 1), "口");
  EXPECT_EQ(Mid(route, 2, 2), "　　");

  const std::string dateTime = "2024/01/05  09時05分";
  EXPECT_EQ(Right(dateTime, 6), "09時05分");
  EXPECT_EQ(Mid(Right(dateTime, 6), 1, 2), "09");
  EXPECT_EQ(Mid(Right(dateTime, 6), 4, 2), "05");
  EXPECT_EQ(Right(dateTime, 1), "分");
  EXPECT_EQ(Left("v2.0", 2), "v2");
}

TEST_F(TextFieldsTest, CountsOutsideTheTextAreClamped) {
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Left("ab", -1), "");
  EXPECT_EQ(Right("ab", 5), "ab");
  EXPECT_EQ(Right("ab", 0), "");
  EXPECT_EQ(Mid("abc", 2), "bc");
  EXPECT_EQ(Mid("abc", 4, 1), "");
  EXPECT_EQ(Mid("abc", 0, 1), "");
  EXPECT_EQ(Len(""), 0);
}

TEST_F(TextFieldsTest, InvalidUtf8CountsOneCharacterPerByte) {
  const std::string broken = "a\xff\xe7\xb5" "b";  // a stray byte and a cut-off three-byte sequence
  // Every byte that does not complete a sequence counts as one character: a, the three broken
  // bytes and b make 5.
  EXPECT_EQ(Len(broken), 5);
  EXPECT_EQ(Right(broken, 1), "b");
  EXPECT_EQ(Left(broken, 2), "a\xff");
  EXPECT_EQ(Len("\xe7\xb5\x8c"), 1);  // 経 whole
}

TEST_F(ReplaceTest, ReplacesTheFirstOccurrenceOnly) {
  EXPECT_EQ(Replace("Dovix * Preferences", "*", "2.0"), "Dovix 2.0 Preferences");
  EXPECT_EQ(Replace("a*b*c", "*", "-"), "a-b*c");
  EXPECT_EQ(Replace("abc", "*", "-"), "abc");
  EXPECT_EQ(Replace("abc", "", "-"), "abc");
}

}  // namespace
