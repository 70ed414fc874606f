// The parameter-set file: its exact lines, what reads back, and files that are not as the writer makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/TextInputStream.h"
#include "model/ParameterSetFile.h"

namespace {
ParameterSetsRead ReadWhole(const std::string& bytes) {
  auto in = TextInputStream::FromBytes(bytes);
  return ReadParameterSets(*in);
}

ParameterSets Read(const std::string& bytes) {
  const ParameterSetsRead read = ReadWhole(bytes);
  EXPECT_TRUE(read.sound) << bytes;
  return read.sets;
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

namespace {
std::string OneSetNamed(const std::string& name) { return name + std::string(kOneSetLines).substr(1); }

std::string Names(const std::vector<NamedParameter>& sets) {
  std::string names;
  for (const auto& set : sets) names += set.Name + " ";
  return names;
}
}  // namespace

// A file whose counts do not match its sets is read as far as it is sound and said to be damaged: no set is ever
// invented, and none that the file holds is dropped without the reading saying so.
namespace {
// A file that is not as the writer makes it: the one-compartment sets read, each with the values of OneSet,
// whether the two-compartment set "B" of kTwoSetLines was read too, and how many of the file's sets were not read
// (none where the reading could not place every line, so that the count is not known).
struct DamagedCase {
  std::string what, bytes;
  std::string ones;  // the one-compartment names read
  std::size_t twos;
  std::optional<std::size_t> unread;
};

void ExpectReadAsDamaged(const DamagedCase& c) {
  const ParameterSetsRead read = ReadWhole(c.bytes);
  EXPECT_FALSE(read.sound) << c.what;
  EXPECT_EQ(Names(read.sets.OneCompartment), c.ones) << c.what;
  for (const auto& set : read.sets.OneCompartment) EXPECT_EQ(set.Values, OneSet("").Values) << c.what;
  ASSERT_EQ(read.sets.TwoCompartment.size(), c.twos) << c.what;
  if (c.twos == 1) {
    EXPECT_EQ(read.sets.TwoCompartment[0], TwoSet("B")) << c.what;
  }
  EXPECT_EQ(read.unread, c.unread) << c.what;
}
}  // namespace

TEST(ParameterSetFileTest, ADamagedFileIsReadAsFarAsItIsSoundAndSaidToBeDamaged) {
  std::string sixtyFive = "65\n";
  for (int i = 0; i < 65; ++i) sixtyFive += OneSetNamed("s" + std::to_string(i));
  sixtyFive += std::string("1\n") + kTwoSetLines;
  std::string allSixtyFour;
  for (int i = 0; i < 64; ++i) allSixtyFour += "s" + std::to_string(i) + " ";

  const std::vector<DamagedCase> cases = {
      {"count -1 before two sets", "-1\n" + OneSetNamed("A") + OneSetNamed("B"), "A B ", 0, 0},
      {"count -1 before a set of each model", "-1\n" + OneSetNamed("A") + "1\n" + kTwoSetLines, "A ", 1, 0},
      {"count 1,000,000,000 with one set", "1000000000\n" + OneSetNamed("A"), "A ", 0, 0},
      {"count 65 with 65 sets: 64 fit, the second block stays in place", sixtyFive, allSixtyFour, 1, 1},
      {"count 1 with two sets", "1\n" + OneSetNamed("A") + OneSetNamed("B"), "A B ", 0, 0},
      {"count 3 with two sets", "3\n" + OneSetNamed("A") + OneSetNamed("B"), "A B ", 0, 0},
      {"a fraction", "1.6\n" + OneSetNamed("A"), "A ", 0, 0},
      {"no number", "abc\n" + OneSetNamed("A") + OneSetNamed("B") + OneSetNamed("C"), "A B C ", 0, 0},
      {"a second count that is wrong", "1\n" + OneSetNamed("A") + "x\n" + kTwoSetLines, "A ", 1, 0},
      {"a second count with nothing after it", "1\n" + OneSetNamed("A") + "3\n", "A ", 0, 0},
      {"a set cut short, nothing placed whole after it", "2\nA\n60\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\nB\n60\n", "A ", 0, std::nullopt},
      {"a file that is only cut short", "2\nA\n60\n1.2\n", "", 0, std::nullopt},
  };
  for (const DamagedCase& c : cases) ExpectReadAsDamaged(c);
}

// What a rewrite of a file read damaged would lose: the sets past the 64 of each model are counted, as another
// writer may leave them; a file read only in part (larger than any of ours, or cut off in a line) holds an unknown
// number more. A sound file loses nothing.
TEST(ParameterSetFileTest, TheSetsAReadLeavesOutAreCountedWhereEveryLineIsPlaced) {
  std::string seventy = "70\n";
  for (int i = 0; i < 70; ++i) seventy += OneSetNamed("s" + std::to_string(i));
  std::string sixtySixTwos = "66\n";
  for (int i = 0; i < 66; ++i) sixtySixTwos += kTwoSetLines;
  const struct {
    const char* what;
    std::string bytes;
    bool more;
    std::size_t ones;
    std::optional<std::size_t> unread;
  } cases[] = {
      {"70 one-compartment sets", seventy, false, 64, 6},
      {"70 one- and 66 two-compartment sets", seventy + sixtySixTwos, false, 64, 8},
      {"70 sets, the file going on past what was read", seventy, true, 64, std::nullopt},
      {"a sound file", "1\n" + OneSetNamed("A"), false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ParameterSetsRead read = ReadParameterSets(c.bytes, c.more);
    EXPECT_EQ(read.sets.OneCompartment.size(), c.ones);
    EXPECT_EQ(read.unread, c.unread);
    EXPECT_EQ(read.sound, c.unread == std::size_t(0));
  }
}

TEST(ParameterSetFileTest, FilesAsTheWriterMakesThemAreSound) {
  EXPECT_TRUE(Read("").OneCompartment.empty());
  EXPECT_TRUE(Read("0\n").OneCompartment.empty());
  // A second count of no sets, and blank lines after the last set.
  EXPECT_EQ(Read(std::string("1\n") + kOneSetLines + "0\n").OneCompartment.size(), 1u);
  EXPECT_EQ(Read(std::string("1\n") + kOneSetLines + "\n\n").OneCompartment.size(), 1u);
  // The last values empty: their lines are blank, yet belong to the set.
  const ParameterSets sets = Read("0\n1\nB\n\n\n\n\n\n\n\n\n\n\n");
  ASSERT_EQ(sets.TwoCompartment.size(), 1u);
  EXPECT_EQ(sets.TwoCompartment[0], (NamedParameter2{"B", {}}));
}

TEST(ParameterSetFileTest, ReadsEveryLineEnding) {
  std::string crlf;
  for (const char c : std::string("0\n1\n") + kTwoSetLines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(Read(crlf).TwoCompartment, std::vector<NamedParameter2>{TwoSet("B")});
}

// A name or value of the longest line the reader takes reads back unchanged, in either model; one byte longer and
// the line is beyond what the file holds (the page refuses such an entry).
TEST(ParameterSetFileTest, ALineAtTheReadersLimitReadsBackUnchanged) {
  const std::string longest(kMaxParameterLineBytes, '0');
  std::string japanese = "x";  // three bytes a character
  while (japanese.size() < kMaxParameterLineBytes) japanese += "あ";
  ParameterSets sets{{OneSet("A"), OneSet(japanese), OneSet("C")}, {TwoSet("B"), TwoSet("D")}};
  sets.OneCompartment[0].Values.BW = longest;
  sets.TwoCompartment[1].Values.BA2 = longest.substr(1) + "5";
  ASSERT_EQ(sets.OneCompartment[1].Name.size(), kMaxParameterLineBytes);
  const ParameterSets back = Read(ParameterSetText(sets));
  EXPECT_EQ(back.OneCompartment, sets.OneCompartment);
  EXPECT_EQ(back.TwoCompartment, sets.TwoCompartment);
}

// A line longer than any of ours cannot be read: the set that holds it is passed over and the file is said to be
// damaged, but every set after it is read, the other model's among them, so that a rewrite the user agrees to
// loses that one set and no other.
TEST(ParameterSetFileTest, ALineTooLongToReadCostsOnlyItsOwnSet) {
  const std::string tooLong(kMaxParameterLineBytes + 1, '0');
  std::string longValue = OneSetNamed("B");
  longValue.replace(longValue.find("\n1.2\n"), 5, "\n" + tooLong + "\n");
  const std::vector<DamagedCase> cases = {
      {"a value", "3\n" + OneSetNamed("A") + longValue + OneSetNamed("C") + "1\n" + kTwoSetLines, "A C ", 1, 1},
      {"a name", "3\n" + OneSetNamed("A") + OneSetNamed(tooLong) + OneSetNamed("C") + "1\n" + kTwoSetLines, "A C ",
       1, 1},
      {"the first set's name", "2\n" + OneSetNamed(tooLong) + OneSetNamed("C"), "C ", 0, 1},
      {"a two-compartment value", "1\n" + OneSetNamed("A") + "2\n" + kTwoSetLines + "X\n" + tooLong +
                                      std::string(kTwoSetLines).substr(std::string(kTwoSetLines).find("\n0.9")),
       "A ", 1, 1},
      {"a line of a megabyte", "2\n" + OneSetNamed(std::string(1u << 20, 'x')) + OneSetNamed("C"), "C ", 0, 1},
  };
  for (const DamagedCase& c : cases) ExpectReadAsDamaged(c);
}

// The sets in memory behind a set list: rows checked, and a delete that keeps names and values together.
TEST(ParameterSetFileTest, ARowNamesASetOnlyInsideTheListAndTheSlots) {
  struct Case {
    int row, count;
    bool names;
  };
  for (const Case& c : std::vector<Case>{{0, 1, true}, {2, 3, true}, {3, 3, false}, {-1, 3, false}, {0, 0, false},
                                         {63, 64, true}, {64, 70, false}}) {
    EXPECT_EQ(IsSetRow(c.row, c.count), c.names) << c.row << " of " << c.count;
  }
}

TEST(ParameterSetFileTest, DeletingASetMovesTheLaterOnesUpWithTheirNames) {
  ParameterSetSlots<NamedParameter> sets;
  const std::vector<std::string> abc = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) {
    sets(i).Name = abc[std::size_t(i)];
    sets(i).Values.BW = abc[std::size_t(i)] + "-bw";
  }
  ASSERT_TRUE(RemoveSet(sets, 4, 1));
  EXPECT_EQ((std::vector<std::string>{sets(0).Name, sets(1).Name, sets(2).Name, sets(3).Name}),
            (std::vector<std::string>{"A", "C", "D", ""}));
  EXPECT_EQ((std::vector<std::string>{sets(0).Values.BW, sets(1).Values.BW, sets(2).Values.BW}),
            (std::vector<std::string>{"A-bw", "C-bw", "D-bw"}));
  EXPECT_EQ(sets(3).Values, Parameter{});

  // The last set, and a row that names none.
  ASSERT_TRUE(RemoveSet(sets, 3, 2));
  EXPECT_EQ(sets(1).Name, "C");
  EXPECT_EQ(sets(2).Name, "");
  EXPECT_FALSE(RemoveSet(sets, 2, 2));
  EXPECT_FALSE(RemoveSet(sets, 2, -1));
  EXPECT_EQ(sets(1).Name, "C");
}

TEST(ParameterSetFileTest, AFullStoreLosesItsFirstSetAndFreesTheLastSlot) {
  ParameterSetSlots<NamedParameter2> sets;
  for (int i = 0; i < 64; ++i) {
    sets(i).Name = std::to_string(i);
    sets(i).Values.K12 = std::to_string(i);
  }
  ASSERT_TRUE(RemoveSet(sets, 64, 0));
  EXPECT_EQ(sets(0).Name, "1");
  EXPECT_EQ(sets(62).Values.K12, "63");
  EXPECT_EQ(sets(63).Name, "");
  EXPECT_EQ(sets(63).Values, Parameter2{});
}
