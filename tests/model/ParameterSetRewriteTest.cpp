// The decision of a parameter-set file's replacement, from the file as read again and what the write is given.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ParameterSetExamples.h"
#include "model/ParameterSetFile.h"
#include "model/ParameterSetRewrite.h"

namespace {
using namespace ParameterSetRewrite;

// Each ParameterSets literal holds the one-compartment sets first and the two-compartment sets
// second, so kAT is one set of each kind.
const ParameterSets kA{{OneSet("a")}, {}};
const ParameterSets kAB{{OneSet("a"), OneSet("b")}, {}};
const ParameterSets kABC{{OneSet("a"), OneSet("b"), OneSet("c")}, {}};
const ParameterSets kAT{{OneSet("a")}, {TwoSet("t")}};

Content Of(const ParameterSets& sets) { return {ParameterSetText(sets), false}; }
const ParameterSets kAC{{OneSet("a"), OneSet("c")}, {}};
// A file whose second set has a line too long for any of ours: every line placed, that one set not read.
ParameterSets WithTooLongLine() {
  ParameterSets sets = kAB;
  // Ka is given one byte more than kMaxParameterLineBytes allows. Set "b" then has a line the
  // reader cannot take, while "a" is still read.
  sets.OneCompartment[1].Values.Ka = std::string(kMaxParameterLineBytes + 1, '1');
  return sets;
}
// Read back, this content yields only set "a", so one set goes unread. That is why the cases using
// it expect unread to be 1.
const Content kLineTooLong = Of(WithTooLongLine());
// A file with a line after its last set, which no layout places: how many sets it lacks is not known.
const Content kTrailing{ParameterSetText(kAB) + "junk\n", false};
// Content with no bytes stands for a file that exists but could not be read. Decide must answer
// Unreadable for it, even when a change is offered.
const Content kUnreadable{std::nullopt, false};

// A change that accepts by returning true after appending set "c". Applied to kAB it gives kABC.
bool AddC(ParameterSets& sets) {
  sets.OneCompartment.push_back(OneSet("c"));
  return true;
}
// A change that declines by returning false and leaves the sets as they were. Every case using it
// expects Refused, whether the file is sound or damaged.
bool Refuse(ParameterSets&) { return false; }

// Indexed by decision.index(), so the order must follow the alternatives of Decision. Reordering
// either side makes every verdict check compare the wrong name.
const std::array<const char*, 6> kVerdicts{"Write", "ChosenNotAsListed", "Refused", "LeftDamaged", "Ask",
                                           "Unreadable"};

struct Case {
  const char* what;
  // The file as found when writing. listedFrom is the content the lists were read from, or none if
  // they read no file.
  std::optional<Content> now;
  std::optional<Content> listedFrom;
  bool readDamaged;
  Request request;
  const char* verdict;
  // With Write: the sets of the whole new file.
  std::optional<ParameterSets> written;
  // The file read again, its sets taken by the lists: none, or whether it was sound.
  std::optional<bool> rereadSound;
  ChosenInFile chosen = ChosenInFile::Unchanged;
  // With Ask: the sets the replacement would lose, as far as known.
  std::optional<std::size_t> unread = std::nullopt;
};

// Defaults mean no change, no chosen set and no content the user agreed to replace.
Request Listing(const ParameterSets& listed, Change change = nullptr, ChosenSet chosen = {},
                std::optional<Content> agreed = std::nullopt) {
  return {.listed = listed, .change = std::move(change), .chosen = std::move(chosen), .agreed = std::move(agreed)};
}

TEST(ParameterSetRewriteTest, DecidesFromTheFileAsFoundAndWhatItIsGiven) {
  // In "the file changed since", the file holds a and b while the lists read only a. AddC is
  // applied to the re-read sets, giving a, b, c rather than a, c. In "damaged as the user agreed",
  // only a is read, so the write is a and c and the unread set b is dropped.
  const std::vector<Case> cases{
      {"no file: the lists' sets make it", std::nullopt, std::nullopt, false, Listing(kA), "Write", kA, std::nullopt},
      {"no file: the change is made to the lists' sets", std::nullopt, Of(kA), false, Listing(kAB, AddC), "Write",
       kABC, std::nullopt},
      {"no file: a change refused", std::nullopt, Of(kA), false, Listing(kA, Refuse), "Refused", std::nullopt,
       std::nullopt},
      {"a file that cannot be read is never replaced", kUnreadable, Of(kA), false, Listing(kA, AddC), "Unreadable",
       std::nullopt, std::nullopt},
      {"the file as the lists read it", Of(kAB), Of(kAB), false, Listing(kAB, AddC), "Write", kABC, std::nullopt},
      {"the file changed since: the change is made to its sets", Of(kAB), Of(kA), false, Listing(kA, AddC), "Write",
       kABC, true},
      {"a file where the lists read none", Of(kAB), std::nullopt, false, Listing(kA), "Write", kAB, true},
      {"a change refused over the file changed since", Of(kAB), Of(kA), false, Listing(kA, Refuse), "Refused",
       std::nullopt, true},
      {"the chosen set changed in the file", Of({{OneSet("a", "61")}, {}}), Of(kA), false,
       Listing(kA, nullptr, OneSet("a")), "ChosenNotAsListed", std::nullopt, true, ChosenInFile::Changed},
      {"the chosen set gone from the file", Of({{OneSet("b")}, {}}), Of(kA), false, Listing(kA, nullptr, OneSet("a")),
       "ChosenNotAsListed", std::nullopt, true, ChosenInFile::Gone},
      {"the chosen two-compartment set changed", Of({{OneSet("a")}, {TwoSet("t", "51")}}), Of(kAT), false,
       Listing(kAT, nullptr, TwoSet("t")), "ChosenNotAsListed", std::nullopt, true, ChosenInFile::Changed},
      {"a change elsewhere than the chosen set", Of(kAB), Of(kA), false, Listing(kA, nullptr, OneSet("a")), "Write",
       kAB, true},
      {"a chosen set the lists no longer hold", Of(kAB), Of(kA), false, Listing(kA, nullptr, OneSet("z")), "Write",
       kAB, true},
      {"the chosen set unchanged in a file as read", Of(kA), Of(kA), false, Listing(kA, nullptr, OneSet("a")),
       "Write", kA, std::nullopt},
      {"read damaged: asked first", kLineTooLong, kLineTooLong, true, Listing(kA), "Ask", std::nullopt, std::nullopt,
       ChosenInFile::Unchanged, 1},
      {"found damaged since: asked first, its sets taken", kTrailing, Of(kA), false, Listing(kA, AddC), "Ask",
       std::nullopt, false},
      {"found damaged where the lists read none", kLineTooLong, std::nullopt, false, Listing(kA), "Ask", std::nullopt,
       false, ChosenInFile::Unchanged, 1},
      {"damaged, a change refused: not asked", kLineTooLong, kLineTooLong, true, Listing(kA, Refuse), "Refused",
       std::nullopt, std::nullopt},
      {"damaged as the user agreed: replaced", kLineTooLong, kLineTooLong, true, Listing(kA, AddC, {}, kLineTooLong),
       "Write", kAC, std::nullopt},
      {"damaged since and as agreed: replaced with the change made to its sets", kLineTooLong, Of(kA), false,
       Listing(kA, AddC, {}, kLineTooLong), "Write", kAC, false},
      {"damaged and changed since the user agreed", kTrailing, kLineTooLong, true, Listing(kA, AddC, {}, kLineTooLong),
       "LeftDamaged", std::nullopt, false},
      {"damaged as read, agreed about other bytes", kLineTooLong, kLineTooLong, true, Listing(kA, AddC, {}, kTrailing),
       "LeftDamaged", std::nullopt, std::nullopt},
      {"read damaged, since replaced by a sound file: written unasked", Of(kAB), kLineTooLong, true, Listing(kAB),
       "Write", kAB, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Decide takes the file as found, the request, the content the lists were read from and
    // whether that read was damaged, in this order.
    const Decision decision = Decide(c.now, c.request, c.listedFrom, c.readDamaged);
    EXPECT_STREQ(kVerdicts[decision.index()], c.verdict);
    const Reread* const reread = RereadOf(decision);
    // A decision with no re-read must match an empty rereadSound, so an unexpected re-read fails
    // here.
    EXPECT_EQ(reread ? std::optional<bool>(reread->sound) : std::nullopt, c.rereadSound);
    if (reread) {
      EXPECT_EQ(reread->content, *c.now);
      // Sets are compared through their text, so the re-read must equal what ReadParameterSets
      // takes from the same bytes.
      EXPECT_EQ(ParameterSetText(reread->sets), ParameterSetText(ReadParameterSets(*c.now->bytes, false).sets));
    }
    if (const auto* write = std::get_if<Write>(&decision)) {
      // Stops this case when a Write comes where the table lists no written sets, before that
      // empty optional is dereferenced.
      ASSERT_TRUE(c.written);
      EXPECT_EQ(write->text, ParameterSetText(*c.written));
    }
    if (const auto* notAsListed = std::get_if<ChosenNotAsListed>(&decision)) {
      EXPECT_EQ(notAsListed->chosen, c.chosen);
    }
    if (const auto* ask = std::get_if<Ask>(&decision)) {
      EXPECT_EQ(ask->content, *c.now);
      // kTrailing has a line no layout places, so how many sets it lacks is unknown and unread
      // stays empty.
      EXPECT_EQ(ask->unread, c.unread);
    }
  }
}
}  // namespace
