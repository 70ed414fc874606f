#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/EntryChecks.h"

namespace {

using EntryChecks::AsListed;
using EntryChecks::NegativeFault;
using EntryChecks::NumberFault;

TEST(EntryChecksTest, AFieldThatIsNoNumberIsNamedAndAnEmptyOneAskedFor) {
  EXPECT_EQ(NumberFault("点滴速度", "abc"), std::optional<std::string>("点滴速度には半角の数値を入力して下さい"));
  EXPECT_EQ(NumberFault("年齢", "８０"), std::optional<std::string>("年齢には半角の数値を入力して下さい"));
  EXPECT_EQ(NumberFault("初期濃度", ""), std::optional<std::string>("初期濃度を入力して下さい"));
  EXPECT_EQ(NumberFault("投与量", " 12 "), std::nullopt);
  EXPECT_EQ(NumberFault("投与量", "-0"), std::nullopt);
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

}  // namespace
