// The parameter-set file: its exact lines, what reads back, and files that are not as the writer makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/Numbers.h"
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
       "1\none A\n60\n1.5\n0.05\n0.05\n0.5\n0.1\n1\n0\n", false, 0},
      {"a blank line after the last set", one + "\n", false, 0},
      {"blank lines alone", "\n \n", false, 0},
      {"blanks around counts", std::string(" 0 \n1\t\n") + kTwoSetLines, false, 0},
      {"a count written with a leading zero", std::string("01\n") + kOneSetLines, false, 0},
      {"a second byte-order mark", bom + bom + one, false, std::nullopt},
      {"a byte that is not UTF-8 in a name", "1\nA\xFF" + std::string(kOneSetLines).substr(1), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ParameterSetsRead read = ReadWhole(c.bytes);
    EXPECT_EQ(read.sound, c.sound);
    EXPECT_EQ(read.unread, c.unread);
  }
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

// ================================================================ damaged files, randomly

namespace {
// A file as the writer makes it, read with no reader of ours: the counts right, every set whole, every value a
// number, nothing after the last set but blank lines; none for any other text. A damaged file that is still one is
// well formed by accident, and its own sets are what a reader must give back.
std::optional<ParameterSets> WellFormed(const std::string& text) {
  std::vector<std::string> lines;
  auto in = TextInputStream::FromBytes(text);
  while (!in->Eof()) lines.push_back(in->ReadLine());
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
    for (auto field : {&Parameter::BW, &Parameter::Ka, &Parameter::CL, &Parameter::Vdst, &Parameter::Ke,
                       &Parameter::BA, &Parameter::Thlf})
      if (!value(set.Values.*field)) return std::nullopt;
    sets.OneCompartment.push_back(set);
  }
  if (at == lines.size()) return sets;
  const auto twos = count();
  if (!twos) return std::nullopt;
  for (std::size_t i = 0; i < *twos; ++i) {
    NamedParameter2 set;
    if (!line(set.Name)) return std::nullopt;
    for (auto field : {&Parameter2::BW2, &Parameter2::Ka2, &Parameter2::CL2, &Parameter2::VolD2, &Parameter2::K10,
                       &Parameter2::K12, &Parameter2::K21, &Parameter2::alpha, &Parameter2::beta, &Parameter2::BA2})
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
      for (auto field : {&Parameter::BW, &Parameter::Ka, &Parameter::CL, &Parameter::Vdst, &Parameter::Ke,
                         &Parameter::BA, &Parameter::Thlf})
        set.Values.*field = Value();
      sets.OneCompartment.push_back(set);
    }
    for (int i = Below(3) == 0 ? 0 : count(); i > 0; --i) {
      NamedParameter2 set{Name(), {}};
      for (auto field : {&Parameter2::BW2, &Parameter2::Ka2, &Parameter2::CL2, &Parameter2::VolD2, &Parameter2::K10,
                         &Parameter2::K12, &Parameter2::K21, &Parameter2::alpha, &Parameter2::beta, &Parameter2::BA2})
        set.Values.*field = Value();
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
  const std::string a = "one A\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n";
  const std::string b = "one B\n70\n1.2\n0.05\n0.6\n0.1\n0.8\n6.93\n";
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
      {"a value that is no number", "2\n" + a + "one B\n70\nabc\n0.05\n0.6\n0.1\n0.8\n6.93\n", "one A ",
       std::nullopt},
      {"an empty value", "2\n" + a + "one B\n70\n\n0.05\n0.6\n0.1\n0.8\n6.93\n", "one A ", std::nullopt},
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
