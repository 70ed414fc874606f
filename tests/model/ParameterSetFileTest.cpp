// The parameter-set file: its exact lines, what reads back, and files that are not as the writer makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/TextInputStream.h"
#include "model/ParameterSetFile.h"

namespace {
ParameterSets Read(const std::string& bytes) {
  auto in = TextInputStream::FromBytes(bytes);
  return ReadParameterSets(*in);
}

// Values that tell every field apart, so a value in the wrong line shows.
NamedParameter OneSet(const std::string& name) {
  Parameter p;
  p.BW = "60";
  p.Ka = "1.2";
  p.CL = "0.05";
  p.Vdst = "0.7";
  p.Ke = "0.0714";
  p.BA = "1";
  p.Thlf = "9.7";
  return {name, p};
}

NamedParameter2 TwoSet(const std::string& name) {
  Parameter2 p;
  p.BW2 = "50";
  p.Ka2 = "0.9";
  p.CL2 = "0.06";
  p.VolD2 = "0.21";
  p.K10 = "0.28";
  p.K12 = "0.5";
  p.K21 = "0.3";
  p.alpha = "1.02";
  p.beta = "0.08";
  p.BA2 = "0.8";
  return {name, p};
}

const char* const kOneSetLines = "A\n60\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\n";
const char* const kTwoSetLines = "B\n50\n0.9\n0.06\n0.21\n0.28\n0.5\n0.3\n1.02\n0.08\n0.8\n";
}  // namespace

TEST(ParameterSetFileTest, WritesTheLinesOfEachModelInTheFilesOrder) {
  struct Case {
    std::string what;
    ParameterSets sets;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"no sets", {}, "0\n"},
      {"one-compartment sets only", {{OneSet("A")}, {}}, std::string("1\n") + kOneSetLines},
      {"two-compartment sets only", {{}, {TwoSet("B")}}, std::string("0\n1\n") + kTwoSetLines},
      {"both", {{OneSet("A"), OneSet("A")}, {TwoSet("B")}},
       std::string("2\n") + kOneSetLines + kOneSetLines + "1\n" + kTwoSetLines},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterSetText(c.sets), c.bytes) << c.what;
    const ParameterSets back = Read(c.bytes);
    EXPECT_EQ(back.OneCompartment, c.sets.OneCompartment) << c.what;
    EXPECT_EQ(back.TwoCompartment, c.sets.TwoCompartment) << c.what;
  }
}

TEST(ParameterSetFileTest, JapaneseNamesAndEmptyValuesReadBackInPlace) {
  ParameterSets sets;
  sets.OneCompartment = {OneSet("バンコマイシン（成人）"), {"", {}}, OneSet("ジゴキシン")};
  sets.OneCompartment[2].Values.Ka = "";
  sets.TwoCompartment = {TwoSet("テイコプラニン"), {"空", {}}};
  sets.TwoCompartment[0].Values.K12 = "";
  const std::string text = ParameterSetText(sets);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 8 * 3 + 1 + 11 * 2);
  const ParameterSets back = Read(text);
  EXPECT_EQ(back.OneCompartment, sets.OneCompartment);
  EXPECT_EQ(back.TwoCompartment, sets.TwoCompartment);
}

TEST(ParameterSetFileTest, ALineBreakInsideAValueCannotShiftTheLinesAfterIt) {
  ParameterSets sets{{OneSet("two\nlines")}, {TwoSet("B")}};
  const ParameterSets back = Read(ParameterSetText(sets));
  ASSERT_EQ(back.OneCompartment.size(), 1u);
  EXPECT_EQ(back.OneCompartment[0].Name, "twolines");
  EXPECT_EQ(back.TwoCompartment, sets.TwoCompartment);
}

TEST(ParameterSetFileTest, CountsAreTakenBetween0And64AndSurplusSetsKeepTheSecondBlockInPlace) {
  std::string text = "70\n";
  for (int i = 0; i < 70; ++i) text += "set" + std::to_string(i) + "\n60\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\n";
  text += std::string("1\n") + kTwoSetLines;
  const ParameterSets sets = Read(text);
  ASSERT_EQ(sets.OneCompartment.size(), 64u);
  EXPECT_EQ(sets.OneCompartment[63].Name, "set63");
  EXPECT_EQ(sets.OneCompartment[63].Values, OneSet("").Values);
  EXPECT_EQ(sets.TwoCompartment, std::vector<NamedParameter2>{TwoSet("B")});

  struct Case {
    std::string what, countLine;
    std::size_t sets;
  };
  const std::vector<Case> counts = {
      {"negative", "-3", 0}, {"no number", "abc", 0}, {"a fraction rounds", "1.6", 2}, {"huge", "1e300", 64},
      {"blank", "", 0},
  };
  for (const Case& c : counts) {
    std::string file = c.countLine + "\n";
    for (int i = 0; i < 3; ++i) file += kOneSetLines;
    EXPECT_EQ(Read(file).OneCompartment.size(), c.sets) << c.what;
  }
}

TEST(ParameterSetFileTest, AFileThatEndsEarlyGivesEmptyValues) {
  const ParameterSets sets = Read("2\nA\n60\n1.2\n");
  ASSERT_EQ(sets.OneCompartment.size(), 2u);
  EXPECT_EQ(sets.OneCompartment[0].Values.Ka, "1.2");
  EXPECT_EQ(sets.OneCompartment[0].Values.CL, "");
  EXPECT_EQ(sets.OneCompartment[1], NamedParameter{});
  EXPECT_TRUE(sets.TwoCompartment.empty());

  // A second count with nothing after it announces no sets that are there.
  EXPECT_TRUE(Read(std::string("1\n") + kOneSetLines + "3\n").TwoCompartment.empty());
  EXPECT_TRUE(Read("").OneCompartment.empty());
}

TEST(ParameterSetFileTest, ReadsEveryLineEnding) {
  std::string crlf;
  for (const char c : std::string("0\n1\n") + kTwoSetLines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(Read(crlf).TwoCompartment, std::vector<NamedParameter2>{TwoSet("B")});
}
