// The parameter-set file: its exact lines, what reads back, and files that are not as the writer makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextInputStream.h"
#include "model/ParameterFormulas.h"
#include "model/ParameterSetExamples.h"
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

// OneSet and TwoSet as the file writes them, named "A" and "B".
const char* const kOneSetLines = "A\n60\n1.2\n0.05\n0.7\n0.0714\n1\n9.7\n";
const char* const kTwoSetLines = "B\n50\n0.9\n0.06\n0.21\n0.2857\n0.4\n0.3\n0.8893\n0.0964\n0.8\n";

// The order of a set's values in the file, spelt out here rather than taken from the reader.
constexpr std::array<std::string Parameter::*, 7> kOneOrder = {&Parameter::BW, &Parameter::Ka,   &Parameter::CL,
                                                               &Parameter::Vdst, &Parameter::Ke, &Parameter::BA,
                                                               &Parameter::Thlf};
constexpr std::array<std::string Parameter2::*, 10> kTwoOrder = {
    &Parameter2::BW2, &Parameter2::Ka2, &Parameter2::CL2,   &Parameter2::VolD2, &Parameter2::K10,
    &Parameter2::K12, &Parameter2::K21, &Parameter2::alpha, &Parameter2::beta,  &Parameter2::BA2};

// Two one-compartment sets as the page stores them: CL, Ke and t1/2 agree with the volume.
const std::string kSetOneA = "one A\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n";
const std::string kSetOneB = "one B\n70\n1.2\n0.06\n0.6\n0.1\n0.8\n6.93\n";

// The lines of a text as the reader sees them.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  auto in = TextInputStream::FromBytes(text);
  while (!in->Eof()) lines.push_back(in->ReadLine());
  return lines;
}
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

TEST(ParameterSetFileTest, JapaneseAndEmptyNamesAndValuesAsTypedReadBackInPlace) {
  ParameterSets sets;
  sets.OneCompartment = {OneSet("バンコマイシン（成人）"), OneSet(""), OneSet("ジゴキシン")};
  sets.OneCompartment[2].Values.Ka = " +1.5e-1 ";
  sets.TwoCompartment = {TwoSet("テイコプラニン"), TwoSet("空")};
  sets.TwoCompartment[0].Values.K12 = ".5";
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
      // A count that is no count, or says more sets than follow it (as a file cut short after a set's last line
      // does), leaves the number lost unknown; one that says fewer lacks no line.
      {"count -1 before two sets", "-1\n" + OneSetNamed("A") + OneSetNamed("B"), "A B ", 0, std::nullopt},
      {"count -1 before a set of each model", "-1\n" + OneSetNamed("A") + "1\n" + kTwoSetLines, "A ", 1,
       std::nullopt},
      {"count 1,000,000,000 with one set", "1000000000\n" + OneSetNamed("A"), "A ", 0, std::nullopt},
      {"count 65 with 65 sets: 64 fit, the second block stays in place", sixtyFive, allSixtyFour, 1, 1},
      {"count 1 with two sets", "1\n" + OneSetNamed("A") + OneSetNamed("B"), "A B ", 0, 0},
      {"count 0 with a set of each model", "0\n" + OneSetNamed("A") + "1\n" + kTwoSetLines, "A ", 1, 0},
      {"count 3 with two sets", "3\n" + OneSetNamed("A") + OneSetNamed("B"), "A B ", 0, std::nullopt},
      {"a fraction", "1.6\n" + OneSetNamed("A"), "A ", 0, std::nullopt},
      {"no number", "abc\n" + OneSetNamed("A") + OneSetNamed("B") + OneSetNamed("C"), "A B C ", 0, std::nullopt},
      {"a second count of fewer sets than follow", "1\n" + OneSetNamed("A") + "0\n" + kTwoSetLines, "A ", 1, 0},
      // The line after the first block's last set is no count: that set's own lines may have pushed it there.
      {"a second count that is no count", "1\n" + OneSetNamed("A") + "x\n" + kTwoSetLines, "", 0, std::nullopt},
      {"a second count with nothing after it", "1\n" + OneSetNamed("A") + "3\n", "A ", 0, std::nullopt},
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
  // A last line with no line ending.
  const std::string unended = std::string("1\n") + kOneSetLines;
  EXPECT_EQ(Read(unended.substr(0, unended.size() - 1)).OneCompartment, std::vector<NamedParameter>{OneSet("A")});
}

namespace {
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string ended;
  for (const char c : text) ended += c == '\n' ? end : std::string(1, c);
  return ended;
}
}  // namespace

// A file is sound only where the writer, given the sets read, writes its lines again (line ends, a byte-order mark
// at its start and a last line left unended aside). Anything else is said, so that a rewrite is asked first, even
// where every line is placed and no set would be lost.
TEST(ParameterSetFileTest, AFileIsSoundOnlyWhereTheWriterWritesItsLinesAgain) {
  const std::string one = std::string("1\n") + kOneSetLines;
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string bytes;
    bool sound;
    std::optional<std::size_t> unread;
  } cases[] = {
      {"zero bytes", "", true, 0},
      {"a byte-order mark alone", bom, true, 0},
      {"as written", one, true, 0},
      {"a byte-order mark and \\r\\n line ends", bom + WithLineEnds(one, "\r\n"), true, 0},
      {"\\r line ends", WithLineEnds(one, "\r"), true, 0},
      {"the last line unended", one.substr(0, one.size() - 1), true, 0},
      {"a count of no two-compartment sets after the last set", one + "0\n", false, 0},
      {"a set's line doubled, its last value then read as a count of 0",
       "1\none A\n60\n1.5\n0.05\n0.05\n0.5\n0.1\n1\n0\n", false, 1},
      {"a blank line after the last set", one + "\n", false, 0},
      {"blank lines alone", "\n \n", false, 0},
      {"blanks around counts", std::string(" 0 \n1\t\n") + kTwoSetLines, false, 0},
      {"a count written with a leading zero", std::string("01\n") + kOneSetLines, false, 0},
      {"a second byte-order mark", bom + bom + one, false, std::nullopt},
      {"a byte that is not UTF-8 in a name", "1\n" + OneSetNamed("A\xFF"), false, 0},
      // What a rewrite of that file writes: the character U+FFFD itself, which reads back as written.
      {"a name holding U+FFFD", "1\n" + OneSetNamed("A\xEF\xBF\xBD"), true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ParameterSetsRead read = ReadWhole(c.bytes);
    EXPECT_EQ(read.sound, c.sound);
    EXPECT_EQ(read.unread, c.unread);
  }
}

TEST(ParameterSetFileTest, ReadsEveryLineEnding) {
  const std::string crlf = WithLineEnds(std::string("0\n1\n") + kTwoSetLines, "\r\n");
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

// ================================================================ damaged files, randomly

namespace {
// A file as the writer makes it, read with no reader of ours: the counts right, every set whole, every value a
// number, nothing after the last set but blank lines; none for any other text. A damaged file that is still one is
// well formed by accident, and its own sets are what a reader must give back.
std::optional<ParameterSets> WellFormed(const std::string& text) {
  std::vector<std::string> lines = LinesOf(text);
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
  std::size_t at = 0;
  const auto count = [&]() -> std::optional<std::size_t> {
    if (at >= lines.size()) return std::nullopt;
    std::string digits = lines[at++];
    digits.erase(0, digits.find_first_not_of(" \t"));
    digits.erase(digits.find_last_not_of(" \t") + 1);
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    return std::stoul(digits);
  };
  const auto line = [&](std::string& into) {
    if (at >= lines.size() || lines[at].size() > kMaxParameterLineBytes) return false;
    into = lines[at++];
    return true;
  };
  const auto value = [&](std::string& into) { return line(into) && TypedNumber(into).has_value(); };
  ParameterSets sets;
  if (lines.empty()) return sets;
  const auto ones = count();
  if (!ones) return std::nullopt;
  for (std::size_t i = 0; i < *ones; ++i) {
    NamedParameter set;
    if (!line(set.Name)) return std::nullopt;
    for (const auto field : kOneOrder)
      if (!value(set.Values.*field)) return std::nullopt;
    sets.OneCompartment.push_back(set);
  }
  if (at == lines.size()) return sets;
  const auto twos = count();
  if (!twos) return std::nullopt;
  for (std::size_t i = 0; i < *twos; ++i) {
    NamedParameter2 set;
    if (!line(set.Name)) return std::nullopt;
    for (const auto field : kTwoOrder)
      if (!value(set.Values.*field)) return std::nullopt;
    sets.TwoCompartment.push_back(set);
  }
  if (at != lines.size()) return std::nullopt;
  return sets;
}

class RandomSets {
 public:
  explicit RandomSets(unsigned seed) : rng_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // A name is never a number: a set whose name is one may be read in its neighbour's place without a sign.
  std::string Name() {
    static const std::vector<std::string> words = {"VCM", "バンコマイシン", "成人", "fit", "ジゴキシン", "A", "x(1)",
                                                   "腎機能低下", "70kg", "scan"};
    std::string name = words[std::size_t(Below(int(words.size())))];
    for (int more = Below(3); more > 0; --more) name += " " + words[std::size_t(Below(int(words.size())))];
    if (Below(3) == 0) name += " " + std::to_string(Below(100));
    return name;
  }
  // Values as they are typed: whole numbers (which could pass for a count), decimals, an exponent, a sign, blanks.
  std::string Value() {
    switch (Below(8)) {
      case 0: return std::to_string(Below(4));
      case 1: return std::to_string(Below(200));
      case 2: return "0." + std::to_string(Below(1000));
      case 3: return std::to_string(Below(90)) + "." + std::to_string(Below(100));
      case 4: return std::to_string(1 + Below(9)) + "e-" + std::to_string(Below(4));
      case 5: return "+" + std::to_string(Below(10));
      case 6: return " " + std::to_string(Below(50)) + ".5 ";
      default: return ".0" + std::to_string(Below(10));
    }
  }
  ParameterSets Sets() {
    ParameterSets sets;
    const auto count = [&] { return Below(4) == 0 ? 60 + Below(11) : Below(4) == 0 ? 0 : Below(71); };
    for (int i = count(); i > 0; --i) {
      NamedParameter set{Name(), {}};
      for (const auto field : kOneOrder) set.Values.*field = Value();
      sets.OneCompartment.push_back(set);
    }
    for (int i = Below(3) == 0 ? 0 : count(); i > 0; --i) {
      NamedParameter2 set{Name(), {}};
      for (const auto field : kTwoOrder) set.Values.*field = Value();
      sets.TwoCompartment.push_back(set);
    }
    return sets;
  }

  enum Damage { kInsert, kInsertBlank, kDouble, kDelete, kCutShort, kTooLong, kDamages };
  static constexpr const char* kDamageNames[] = {"a line inserted", "a blank line inserted", "a line doubled",
                                                 "a line deleted",  "cut short",             "a line too long"};
  // The text damaged, and the line the damage is at.
  std::pair<std::string, std::size_t> Damaged(const std::string& text, Damage damage) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    const std::size_t at = std::size_t(Below(int(lines.size()) + (damage == kInsert || damage == kInsertBlank)));
    switch (damage) {
      case kInsert: {
        const std::string inserted[] = {Value(), Name(), std::to_string(Below(70)), "0"};
        lines.insert(lines.begin() + std::ptrdiff_t(at), inserted[Below(4)]);
        break;
      }
      case kInsertBlank: lines.insert(lines.begin() + std::ptrdiff_t(at), Below(2) ? "" : " "); break;
      case kDouble: lines.insert(lines.begin() + std::ptrdiff_t(at), lines[at]); break;
      case kDelete: lines.erase(lines.begin() + std::ptrdiff_t(at)); break;
      case kTooLong: lines[at] = std::string(kMaxParameterLineBytes + 1, '7'); break;
      case kCutShort: return {text.substr(0, std::size_t(Below(int(text.size())))), 0};
      case kDamages: break;
    }
    std::string damaged;
    for (const std::string& line : lines) damaged += line + "\n";
    return {damaged, at};
  }

 private:
  std::mt19937 rng_;
};

// The sets of `truth` that `listed` gives back, each listed set matched to one of them with all its values; the
// listed sets that match none are counted in `wrong`.
template <class Named>
std::size_t Matched(std::vector<Named> truth, const std::vector<Named>& listed, std::size_t& wrong) {
  std::size_t matched = 0;
  for (const Named& set : listed) {
    const auto found = std::find(truth.begin(), truth.end(), set);
    if (found == truth.end()) {
      ++wrong;
    } else {
      truth.erase(found);
      ++matched;
    }
  }
  return matched;
}
}  // namespace

// Sound files of both models, up to 70 sets each, damaged in one line: where the read gives a number of sets that a
// rewrite would lose, writing back what it lists loses exactly that many of the file's sets, and every set it lists
// is one of them with its own values. A file that the damage left well formed (a cut after a set's last line, a
// last value cut to a shorter number) is a file of other sets, which it must give back as any sound file.
TEST(ParameterSetFileTest, ADamagedFileGivesANumberOfSetsLostOnlyWhereItIsTheNumberLost) {
  RandomSets random(20240611);
  struct Tally {
    int files = 0, miscounted = 0;
    std::string first;  // the first file miscounted
  };
  Tally tally[RandomSets::kDamages];
  int files = 0;
  std::size_t listedWrong = 0;  // where the number is not known
  for (; files < 3000; ++files) {
    const ParameterSets original = random.Sets();
    const auto damage = RandomSets::Damage(files % RandomSets::kDamages);
    const auto [text, line] = random.Damaged(ParameterSetText(original), damage);
    const ParameterSetsRead read = ReadWhole(text);
    const std::optional<ParameterSets> accident = WellFormed(text);
    const ParameterSets& truth = accident ? *accident : original;
    std::size_t wrong = 0;
    const std::size_t kept = Matched(truth.OneCompartment, read.sets.OneCompartment, wrong) +
                             Matched(truth.TwoCompartment, read.sets.TwoCompartment, wrong);
    const std::size_t lost = truth.OneCompartment.size() + truth.TwoCompartment.size() - kept;
    // A line too long in a set keeps the number known; in a count line it is no count.
    const bool inASet = line != 0 && (original.TwoCompartment.empty() || line != 1 + 8 * original.OneCompartment.size());
    const bool miscounted = (read.sound && !accident) || (read.unread && (wrong != 0 || lost != *read.unread)) ||
                            (damage == RandomSets::kTooLong && inASet && !read.unread);
    Tally& t = tally[damage];
    ++t.files;
    if (miscounted && t.miscounted++ == 0) t.first = text;
    if (!read.unread) listedWrong += wrong;
  }
  for (int d = 0; d < RandomSets::kDamages; ++d) {
    const Tally& t = tally[d];
    EXPECT_EQ(t.miscounted, 0) << RandomSets::kDamageNames[d] << ", of " << t.files << " files; the first:\n" << t.first;
  }
  // Where the number is not known, the sets listed are still nearly always the file's own: a set is not listed
  // where the set after it shows its lines shifted.
  EXPECT_LE(listedWrong * 1000, std::size_t(files));
}

// The file of the report: two one-compartment sets, the first with its body weight written twice. No set is read
// from lines shifted out of place, and the question cannot say that nothing would be lost.
TEST(ParameterSetFileTest, SetsReadFromLinesShiftedOutOfPlaceAreNotCountedAsRead) {
  const std::string& a = kSetOneA;
  const std::string& b = kSetOneB;
  const std::string doubled = "one A\n60\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n";
  const struct {
    const char* what;
    std::string bytes;
    std::string ones;
    std::optional<std::size_t> unread;
  } cases[] = {
      {"the first set's body weight doubled", "2\n" + doubled + b, "", std::nullopt},
      {"the same with a two-compartment count of 0 after it", "2\n" + doubled + b + "0\n", "", std::nullopt},
      {"a line deleted from the first set", "2\n" + a.substr(a.find('\n') + 1) + b, "", std::nullopt},
      // The blank line might as well be a number put in among one A's values, which then reads as a set.
      {"a blank line between the sets", "2\n" + a + "\n" + b, "", std::nullopt},
      {"a set cut off whole: the count says more sets", "3\n" + a + b, "one A one B ", std::nullopt},
      {"a value that is no number", "2\n" + a + "one B\n70\nabc\n0.06\n0.6\n0.1\n0.8\n6.93\n", "one A ",
       std::nullopt},
      {"an empty value", "2\n" + a + "one B\n70\n\n0.06\n0.6\n0.1\n0.8\n6.93\n", "one A ", std::nullopt},
      {"a count that is no whole number", "2.0\n" + a + b, "one A one B ", std::nullopt},
      {"a count beyond any file", "99999\n" + a + b, "one A one B ", std::nullopt},
      {"a line after the last set that is no count", "2\n" + a + b + "6.93\n", "one A ", std::nullopt},
      {"the last values empty", "2\n" + a + "one B\n70\n1.2\n0.05\n\n\n\n\n", "one A ", std::nullopt},
      // Cut inside a value: "6.93" read as "6.", the file having held a third set.
      {"the last line cut inside a value", "3\n" + a + b.substr(0, b.size() - 3), "one A ", std::nullopt},
      // A count below the sets that follow lacks no line: every line is placed, and nothing would be lost.
      {"a count of fewer sets than follow", "1\n" + a + b, "one A one B ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ParameterSetsRead read = ReadWhole(c.bytes);
    EXPECT_FALSE(read.sound);
    EXPECT_EQ(Names(read.sets.OneCompartment), c.ones);
    EXPECT_EQ(read.unread, c.unread);
  }
}

// ================================================================ sets as the parameter page computes them

namespace {
using namespace ParameterFormulas;

// Sets as the parameter page stores them: the values its mode has typed, at up to four significant digits as a user
// types them, and the others computed and written as the page writes them.
class PageSets {
 public:
  explicit PageSets(unsigned seed) : rng_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string Typed(double low, double high) {
    const double value = low * std::pow(high / low, std::uniform_real_distribution<double>(0, 1)(rng_));
    const int digits = 1 + Below(4);
    const int decimals = std::max(0, digits - 1 - int(std::floor(std::log10(value))));
    return Format(value, decimals == 0 ? "#" : "#." + std::string(std::size_t(decimals), '#'));
  }

  // `mode`: 0 CL typed, 1 Ke typed, 2 t1/2 typed.
  Parameter One(int mode) {
    Parameter p;
    p.BW = Typed(2, 150);
    p.Ka = Typed(0.1, 5);
    p.BA = Typed(0.1, 1);
    p.Vdst = Typed(0.05, 5);
    const double volume = FieldValue(p.Vdst);
    if (mode == 0) {
      p.CL = Typed(0.002, 10);
      const KelAndHalfLife r = FromClearance(FieldValue(p.CL), volume);
      p.Ke = FormatKeepingDigits(r.kel, kRatePattern);
      p.Thlf = FormatKeepingDigits(r.thalf, kHalfLifePattern);
    } else if (mode == 1) {
      p.Ke = Typed(0.001, 3);
      const ClearanceAndHalfLife r = FromKel(FieldValue(p.Ke), volume);
      p.CL = FormatKeepingDigits(r.clr, kClearancePattern);
      p.Thlf = FormatKeepingDigits(r.thalf, kHalfLifePattern);
    } else {
      p.Thlf = Typed(0.2, 700);
      const KelAndClearance r = FromHalfLife(FieldValue(p.Thlf), volume);
      p.Ke = FormatKeepingDigits(r.kel, kRatePattern);
      p.CL = FormatKeepingDigits(r.clr, kClearancePattern);
    }
    return p;
  }

  // `mode`: 0 k12 and k21 typed, 1 α and β typed; k10 always from CL and Vc, and the rates from k10 as shown.
  Parameter2 Two(int mode) {
    Parameter2 p;
    p.BW2 = Typed(2, 150);
    p.Ka2 = Typed(0.1, 5);
    p.BA2 = Typed(0.1, 1);
    p.CL2 = Typed(0.002, 10);
    p.VolD2 = Typed(0.05, 5);
    p.K10 = FormatKeepingDigits(K10(FieldValue(p.CL2), FieldValue(p.VolD2)), kRatePattern);
    const double k10 = FieldValue(p.K10);
    if (mode == 0) {
      p.K12 = Typed(0.005, 5);
      p.K21 = Typed(0.005, 5);
      const HybridRates r = FromTransferRates(FieldValue(p.K12), FieldValue(p.K21), k10);
      p.alpha = FormatKeepingDigits(r.alpha, kRatePattern);
      p.beta = FormatKeepingDigits(r.beta, kRatePattern);
    } else {
      p.alpha = Typed(0.05, 20);
      do p.beta = Typed(0.001, FieldValue(p.alpha));
      while (FieldValue(p.beta) > FieldValue(p.alpha));  // α the larger, as a user types them
      const TransferRates r = FromHybridRates(FieldValue(p.alpha), FieldValue(p.beta), k10);
      p.K21 = FormatKeepingDigits(r.k21, kRatePattern);
      p.K12 = FormatKeepingDigits(r.k12, kRatePattern);
    }
    return p;
  }

 private:
  std::mt19937 rng_;
};

// A set's values in the file's order, and back.
template <class Record, std::size_t N>
std::vector<std::string> InFileOrder(const Record& set, const std::array<std::string Record::*, N>& order) {
  std::vector<std::string> values;
  for (const auto field : order) values.push_back(set.*field);
  return values;
}
template <class Record, std::size_t N>
Record FromFileOrder(const std::vector<std::string>& values, const std::array<std::string Record::*, N>& order) {
  Record set;
  for (std::size_t k = 0; k < N; ++k) set.*order[k] = values[k];
  return set;
}

// Whether the page computes with the value: all but a body weight, an absorption rate and a bioavailability.
bool Related(std::string Parameter::*field) {
  return field != &Parameter::BW && field != &Parameter::Ka && field != &Parameter::BA;
}
bool Related(std::string Parameter2::*field) {
  return field != &Parameter2::BW2 && field != &Parameter2::Ka2 && field != &Parameter2::BA2;
}

// The values of a set read where a line among them was doubled or lost, the value after them being `next`'s first:
// one variant per line, those that leave the values the page computes with as they were (a body weight, an
// absorption rate or a bioavailability alone changed) left out.
template <class Record, std::size_t N>
std::vector<Record> Shifted(const Record& set, const std::array<std::string Record::*, N>& order,
                            const std::string& next) {
  const std::vector<std::string> values = InFileOrder(set, order);
  const auto changesARelatedValue = [&](const std::vector<std::string>& other) {
    for (std::size_t k = 0; k < N; ++k) {
      if (Related(order[k]) && other[k] != values[k]) return true;
    }
    return false;
  };
  std::vector<Record> shifted;
  for (std::size_t k = 0; k < N; ++k) {
    std::vector<std::string> doubled = values;
    doubled.insert(doubled.begin() + std::ptrdiff_t(k), values[k]);
    doubled.pop_back();
    if (changesARelatedValue(doubled)) shifted.push_back(FromFileOrder(doubled, order));
    std::vector<std::string> lost = values;
    lost.erase(lost.begin() + std::ptrdiff_t(k));
    lost.push_back(next);
    if (changesARelatedValue(lost)) shifted.push_back(FromFileOrder(lost, order));
  }
  return shifted;
}
}  // namespace

// The rounding allowed is that of the text the page writes: half a unit of the last decimal of its format, or of the
// third significant digit where the format shows fewer. One unit off is a different value.
TEST(ParameterSetFileTest, ValuesAgreeWithinTheRoundingOfThePagesFormats) {
  const auto one = [](const char* cl, const char* vd, const char* ke, const char* thalf) {
    Parameter p{};
    p.BW = "60", p.Ka = "1", p.BA = "1", p.CL = cl, p.Vdst = vd, p.Ke = ke, p.Thlf = thalf;
    return ValuesAgree(p);
  };
  // CL 0.05 / Vd 0.7: Ke 0.0714286, t1/2 9.702.
  EXPECT_TRUE(one("0.05", "0.7", "0.0714", "9.70"));
  EXPECT_TRUE(one("0.05", "0.7", "0.0714", "9.7"));  // the same value typed without its trailing zero
  EXPECT_FALSE(one("0.05", "0.7", "0.0715", "9.70"));
  EXPECT_TRUE(one("0.05", "0.7", "0.0714", "9.71"));  // Ke typed 0.0714: t1/2 9.706
  EXPECT_FALSE(one("0.05", "0.7", "0.0714", "9.72"));
  // Ke typed 0.1 with Vd 0.5: CL 0.0500, t1/2 6.93.
  EXPECT_TRUE(one("0.0500", "0.5", "0.1", "6.93"));
  EXPECT_FALSE(one("0.0501", "0.5", "0.1", "6.93"));
  // Three digits kept where the format shows fewer: Ke 0.000321 from CL 0.0006428 / Vd 2, t1/2 2156.19.
  EXPECT_TRUE(one("0.0006428", "2", "0.000321", "2156.19"));
  EXPECT_FALSE(one("0.0006428", "2", "0.000322", "2156.19"));
  EXPECT_FALSE(one("0.0006428", "2", "0.0003", "2156.19"));
  // t1/2 typed 2000 with Vd 1: Ke and CL 0.000347.
  EXPECT_TRUE(one("0.000347", "1", "0.000347", "2000"));
  // A half-life of 0 agrees with no Ke, nor does a volume of 0 with any value.
  EXPECT_FALSE(one("0.05", "0.5", "0.1", "0"));
  EXPECT_FALSE(one("0", "0", "0", "0"));

  const auto two = [](const char* cl, const char* vc, const char* k10, const char* k12, const char* k21,
                      const char* alpha, const char* beta) {
    Parameter2 p{};
    p.BW2 = "60", p.Ka2 = "1", p.BA2 = "1", p.CL2 = cl, p.VolD2 = vc, p.K10 = k10, p.K12 = k12, p.K21 = k21;
    p.alpha = alpha, p.beta = beta;
    return ValuesAgree(p);
  };
  // CL 0.1 / Vc 0.4: k10 0.25; k12 0.45 and k21 0.4 give α 1 and β 0.1, and α 1, β 0.1 give them back.
  EXPECT_TRUE(two("0.1", "0.4", "0.25", "0.45", "0.4", "1", "0.1"));
  EXPECT_TRUE(two("0.1", "0.4", "0.25", "0.45", "0.4", "1.0", "0.10"));
  EXPECT_FALSE(two("0.1", "0.4", "0.2501", "0.45", "0.4", "1", "0.1"));
  EXPECT_FALSE(two("0.1", "0.4", "0.25", "0.45", "0.4", "1.0001", "0.1"));
  EXPECT_FALSE(two("0.1", "0.4", "0.25", "0.45", "0.4", "1", "0.1001"));
  // k10 0.00189 from CL 0.00946 / Vc 5, with k12 0.3 and k21 0.05: α 0.3516, β 0.000269.
  EXPECT_TRUE(two("0.00946", "5", "0.00189", "0.3", "0.05", "0.3516", "0.000269"));
  EXPECT_FALSE(two("0.00946", "5", "0.00189", "0.3", "0.05", "0.3516", "0.00027"));
  // α 1.0 and β 0.00123 typed, k10 0.25 shown: k21 0.00492 and k12 0.7463 computed.
  EXPECT_TRUE(two("0.009459", "0.03784", "0.25", "0.7463", "0.00492", "1.0", "0.00123"));
  EXPECT_FALSE(two("0.009459", "0.03784", "0.25", "0.7463", "0.0048", "1.0", "0.00123"));
}

// Every set the page computes agrees, whatever its mode. Its values read a line out of place nearly never do: only
// where the line shifted into a computed value's place holds the same value by chance (a t1/2 of 33.00 followed by
// a body weight of 33, a bioavailability of 0.63 before a t1/2 of 0.630), about one in a hundred thousand. In a file
// such a shift also pushes the next set's name out of place, which the reader sees.
TEST(ParameterSetFileTest, SetsThePageComputesAgreeAndTheirLinesShiftedNearlyNever) {
  PageSets page(7193);
  int sets = 0, shifted = 0, agreeing = 0;
  for (; sets < 5000; ++sets) {
    const Parameter one = page.One(sets % 3);
    const Parameter nextOne = page.One(page.Below(3));
    ASSERT_TRUE(ValuesAgree(one)) << ParameterSetText({{{"x", one}}, {}});
    for (const Parameter& wrong : Shifted(one, kOneOrder, nextOne.BW)) {
      ++shifted;
      if (ValuesAgree(wrong)) ++agreeing;
    }
    const Parameter2 two = page.Two(sets % 2);
    const Parameter2 nextTwo = page.Two(page.Below(2));
    ASSERT_TRUE(ValuesAgree(two)) << ParameterSetText({{}, {{"x", two}}});
    for (const Parameter2& wrong : Shifted(two, kTwoOrder, nextTwo.BW2)) {
      ++shifted;
      if (ValuesAgree(wrong)) ++agreeing;
    }
  }
  EXPECT_GT(shifted, 20 * sets);
  EXPECT_LE(agreeing * 10000, shifted);
}

namespace {
std::string NamesOf(const ParameterSetsRead& read) {
  std::string names = Names(read.sets.OneCompartment) + "|";
  for (const auto& set : read.sets.TwoCompartment) names += " " + set.Name;
  return names;
}
}  // namespace

// A damaged file lists a set only where its lines read as that set: a name that is no number, then values that
// agree. Each set listed is one the file held, with its own values; a file read as sound lists its sets as they are.
TEST(ParameterSetFileTest, ADamagedFileListsOnlyTheSetsItHeldWithTheirOwnValues) {
  const std::string& a = kSetOneA;
  const std::string& b = kSetOneB;
  const std::string twoA = "two A\n50\n0.9\n0.06\n0.21\n0.2857\n0.4\n0.3\n0.8893\n0.0964\n0.8\n";
  const std::string twoB = "two B\n65\n1.1\n0.12\n0.48\n0.25\n0.45\n0.4\n1\n0.1\n0.9\n";
  const std::string twos = "2\n" + twoA + twoB;
  const auto with = [](std::string text, const std::string& line, const std::string& by) {
    return text.replace(text.find(line), line.size(), by);
  };
  const struct {
    const char* what;
    std::string bytes;
    std::string listed;  // the one-compartment names, "|", the two-compartment names
    bool sound;
  } cases[] = {
      {"as written", "2\n" + a + b + twos, "one A one B | two A two B", true},
      // A set stored by hand with a half-life of 0, its clearance line then doubled: the last value, 0, was read
      // as a count of no two-compartment sets, and the set with its values shifted.
      {"a doubled line leaving a 0 where a count stands", "1\none A\n60\n1.5\n0.05\n0.05\n0.5\n0.1\n1\n0\n", "|",
       false},
      {"the same with a half-life of 12", "1\none A\n60\n1.5\n0.05\n0.05\n0.5\n0.1\n1\n12\n", "|", false},
      {"a 5 put before two two-compartment sets", "5\n0\n" + twos, "|", false},
      // A shifted set pushes the next one's name among its values: neither is listed, nor, where no layout places
      // the lines, any set after them.
      {"a value line doubled", "2\n" + with(a, "\n0.05\n", "\n0.05\n0.05\n") + b + twos, "|", false},
      {"a value line lost", "2\n" + with(a, "\n0.05\n", "\n") + b + twos, "|", false},
      {"a number put in between two sets", "2\n" + a + "12\n" + b + twos, "|", false},
      {"a text put in between two sets", "2\n" + a + "note\n" + b + twos, "|", false},
      {"a two-compartment value doubled", "2\n" + a + b + "2\n" + with(twoA, "\n0.4\n", "\n0.4\n0.4\n") + twoB,
       "one A one B |", false},
      {"a count changed", "3\n" + a + b + twos, "one A one B | two A two B", false},
      {"a second count changed", "2\n" + a + b + "3\n" + twoA + twoB, "one A one B | two A two B", false},
      // A name line replaced, in a file damaged elsewhere: by a text it reads as a rename; a number is no name.
      {"a name replaced by a text", "3\n" + with(a, "one A", "renamed") + b, "renamed one B |", false},
      {"a name replaced by a number", "3\n" + with(a, "one A", "12") + b, "one B |", false},
      {"a set whose values do not agree", "3\n" + with(a, "\n6.93\n", "\n0\n") + b, "one B |", false},
      // A sound file lists its sets as they are, whatever they hold.
      {"a half-life of 0 and a name of digits, as written", "2\n" + with(a, "\n6.93\n", "\n0\n") + with(b, "one B", "12"),
       "one A 12 |", true},
  };
  const std::vector<std::string> held = {a, b, twoA, twoB};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ParameterSetsRead read = ReadWhole(c.bytes);
    EXPECT_EQ(NamesOf(read), c.listed);
    EXPECT_EQ(read.sound, c.sound);
    if (c.sound) continue;
    // Each set listed with the values the file held under its name (or under the name it replaced).
    for (const auto& set : read.sets.OneCompartment) {
      const std::string lines = ParameterSetText({{set}, {}});
      EXPECT_TRUE(lines.find(a.substr(a.find('\n'))) != std::string::npos ||
                  lines.find(b.substr(b.find('\n'))) != std::string::npos)
          << lines;
    }
    for (const auto& set : read.sets.TwoCompartment) {
      const std::string lines = ParameterSetText({{}, {set}});
      EXPECT_TRUE(lines.find(twoA) != std::string::npos || lines.find(twoB) != std::string::npos) << lines;
    }
  }
}

// Files the writer makes of sets the page computes, damaged in one line (put in, doubled, lost or replaced by a
// value, a name, a count or another line of the file): the file reads as sound exactly where the writer writes its
// lines again from the sets read, and every set listed from one that is not is one the file held, with its own
// values; a set one of whose lines was replaced in its place (a rename, or a value edited as by hand) is the set the
// file now holds.
TEST(ParameterSetFileTest, ASetListedFromARandomlyDamagedFileIsOneTheFileHeld) {
  RandomSets random(97531);
  PageSets page(24680);
  int files = 0, damaged = 0, listed = 0;
  for (; files < 4000; ++files) {
    ParameterSets original;
    const int ones = random.Below(4) == 0 ? 60 + random.Below(6) : random.Below(6);
    const int twos = random.Below(3) == 0 ? 0 : random.Below(5);
    for (int i = 0; i < ones; ++i) original.OneCompartment.push_back({random.Name(), page.One(page.Below(3))});
    for (int i = 0; i < twos; ++i) original.TwoCompartment.push_back({random.Name(), page.Two(page.Below(2))});
    std::vector<std::string> lines = LinesOf(ParameterSetText(original));
    const int kind = files % 4;  // put in, doubled, lost, replaced
    const std::size_t at = std::size_t(random.Below(int(lines.size()) + (kind == 0 ? 1 : 0)));
    const std::string other[] = {random.Value(), random.Name(), std::to_string(random.Below(70)), "0",
                                 lines[std::size_t(random.Below(int(lines.size())))]};
    const std::string line = other[random.Below(5)];
    ParameterSets truth = original;
    if (kind == 0) lines.insert(lines.begin() + std::ptrdiff_t(at), line);
    if (kind == 1) lines.insert(lines.begin() + std::ptrdiff_t(at), lines[at]);
    if (kind == 2) lines.erase(lines.begin() + std::ptrdiff_t(at));
    if (kind == 3) {
      lines[at] = line;
      // A line of a set replaced, its place kept: a rename, or a value changed as by hand, which the file then
      // holds (and which is listed only where the values still agree).
      const std::size_t twosAt = 2 + 8 * truth.OneCompartment.size();
      if (at >= 1 && at < twosAt - 1) {
        NamedParameter& set = truth.OneCompartment[(at - 1) / 8];
        const std::size_t k = (at - 1) % 8;
        (k == 0 ? set.Name : set.Values.*kOneOrder[k - 1]) = line;
      } else if (at >= twosAt) {
        NamedParameter2& set = truth.TwoCompartment[(at - twosAt) / 11];
        const std::size_t k = (at - twosAt) % 11;
        (k == 0 ? set.Name : set.Values.*kTwoOrder[k - 1]) = line;
      }
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\n";

    const ParameterSetsRead read = ReadWhole(text);
    ASSERT_EQ(read.sound, text.empty() || text == ParameterSetText(read.sets)) << text;
    if (read.sound) continue;  // a file of other sets, listed as they are
    ++damaged;
    std::size_t wrong = 0;
    listed += int(Matched(truth.OneCompartment, read.sets.OneCompartment, wrong) +
                  Matched(truth.TwoCompartment, read.sets.TwoCompartment, wrong));
    ASSERT_EQ(wrong, 0u) << text;
  }
  // Most files damaged, and many of their sets still listed.
  EXPECT_GT(damaged * 2, files);
  EXPECT_GT(listed, 10 * damaged);
}
