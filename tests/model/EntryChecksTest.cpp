#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/EntryChecks.h"

namespace {

using EntryChecks::AsListed;
using EntryChecks::HasControl;
using EntryChecks::NegativeFault;
using EntryChecks::NumberFault;
using EntryChecks::ShowsNothing;

TEST(EntryChecksTest, AFieldThatIsNoNumberIsNamedAndAnEmptyOneAskedFor) {
  EXPECT_EQ(NumberFault("点滴速度", "abc"), std::optional<std::string>("点滴速度には半角の数値を入力して下さい"));
  EXPECT_EQ(NumberFault("年齢", "８０"), std::optional<std::string>("年齢には半角の数値を入力して下さい"));
  EXPECT_EQ(NumberFault("初期濃度", ""), std::optional<std::string>("初期濃度を入力して下さい"));
  EXPECT_EQ(NumberFault("投与量", " 12 "), std::nullopt);
  EXPECT_EQ(NumberFault("投与量", "-0"), std::nullopt);
}

// The longest number taken is what the files' readers take: measured as the list keeps it, so that ".5" typed at
// the limit, listed with its leading zero, is one byte too long.
TEST(EntryChecksTest, ANumberLongerThanAFileCellIsRefusedByName) {
  const std::string tooLong = "投与量には1024文字以内の数値を入力して下さい";
  const struct {
    std::string text;
    bool taken;
  } cases[] = {
      {std::string(1021, '0') + "500", true},
      {std::string(1022, '0') + "500", false},
      {std::string(1030, '0') + "500", false},
      {".5" + std::string(1021, '0'), true},
      {".5" + std::string(1022, '0'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.text.size()) + " bytes");
    EXPECT_EQ(NumberFault("投与量", c.text), c.taken ? std::nullopt : std::optional<std::string>(tooLong));
  }
}

// Only a number below 0 is refused here; a text that is no number is NumberFault's.
TEST(EntryChecksTest, ANumberBelowZeroIsNamedAndZeroIsNoNegative) {
  for (const char* text : {"-500", " -12 ", "-.5", "-1e-9"})
    EXPECT_EQ(NegativeFault("投与量", text), std::optional<std::string>("投与量に負の値は入力できません")) << text;
  for (const char* text : {"0", "-0", "0.0", "1e-9", "12", "abc", "", "-", "－５"})
    EXPECT_EQ(NegativeFault("投与量", text), std::nullopt) << text;
}

TEST(EntryChecksTest, AListedNumberCarriesTheDigitBeforeItsPoint) {
  const struct {
    const char* typed;
    const char* listed;
  } cases[] = {
      {".5", "0.5"},   {"-.5", "-0.5"}, {"+.25", "+0.25"}, {" .5", " 0.5"}, {".5e1", "0.5e1"},
      {"0.5", "0.5"},  {"12", "12"},    {"5.", "5."},      {"1e3", "1e3"},  {"---", "---"},
      {"", ""},        {".", "."},      {".5.5", ".5.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(AsListed(c.typed), c.listed) << '"' << c.typed << '"';
}

// A name of spaces alone would be listed as a blank row; any other character shows, and so do spaces among others.
TEST(EntryChecksTest, ANameOfSpacesAloneShowsNothing) {
  for (const char* text : {"", " ", "   ", "\t", " \t ", "\u3000", "\u3000\u3000", " \u3000\t"})
    EXPECT_TRUE(ShowsNothing(text)) << '"' << text << '"';
  for (const char* text : {"A", " A ", "\u3000小児\u3000", "_", "\u3001", "\xE3\x80", "0"})
    EXPECT_FALSE(ShowsNothing(text)) << '"' << text << '"';
}

// A control character shows as no character: C0 (a tab among them), DEL, and C1 as UTF-8 writes it. Printable
// characters around them, a no-break space and broken UTF-8 bytes are no controls.
TEST(EntryChecksTest, AControlCharacterIsFoundWhereverItStands) {
  using namespace std::string_literals;
  for (const std::string& text : {"LI\t70kg"s, "\t"s, "A\x01"s, "\x1F"s, "a\0b"s, "DEL\x7F"s, "\u0085"s, "x\u0080"s,
                                  "\u009F y"s, "小児\x1B[0m"s})
    EXPECT_TRUE(HasControl(text)) << '"' << text << '"';
  for (const std::string& text : {""s, "LI 70kg"s, " "s, "\u3000小児"s, "\u00A0"s, "\u00C0"s, "~"s, "\xC2"s, "\x85"s,
                                  "\xE3\x80"s})
    EXPECT_FALSE(HasControl(text)) << '"' << text << '"';
}

}  // namespace
