#pragma once
// ParameterSetFile: the file of named parameter sets of both models, one value per line. The first line counts
// the one-compartment sets, each set follows as its name and seven values; only when two-compartment sets exist
// come their count and, per set, its name and ten values. Values are kept as the texts they were typed as. Beside
// it, the same sets as the set lists hold them in memory, a slot per list row.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/FixedArray.h"
#include "model/Records.h"

class TextInputStream;

struct NamedParameter {
  std::string Name;
  Parameter Values;
  friend bool operator==(const NamedParameter&, const NamedParameter&) = default;
};

struct NamedParameter2 {
  std::string Name;
  Parameter2 Values;
  friend bool operator==(const NamedParameter2&, const NamedParameter2&) = default;
};

struct ParameterSets {
  // The stores hold 64 sets per model.
  static constexpr int kMaxSets = 64;
  std::vector<NamedParameter> OneCompartment;
  std::vector<NamedParameter2> TwoCompartment;
};

// The sets of one model as its list holds them in memory, a slot per row: NamedParameter or NamedParameter2.
template <class Named>
using ParameterSetSlots = FixedArray<Named, 0, ParameterSets::kMaxSets - 1>;

// A row of a set list names a stored set only when it is one of the list's `count` rows and one of the 64 slots.
inline bool IsSetRow(int row, int count) { return row >= 0 && row < count && row < ParameterSets::kMaxSets; }

// Removes set `row` of the `count` sets: the sets behind it move up one place, and the freed last slot is emptied.
// False, changing nothing, when `row` names no set.
template <class Named>
bool RemoveSet(ParameterSetSlots<Named>& sets, int count, int row) {
  if (!IsSetRow(row, count)) return false;
  const int last = std::min(count, ParameterSets::kMaxSets) - 1;
  for (int i = row; i < last; ++i) sets(i) = sets(i + 1);
  sets(last) = Named{};
  return true;
}

// What a read found in a file.
struct ParameterSetsRead {
  ParameterSets sets;
  // False when the file is not as the writer makes it: a count that is no count or does not match the sets that
  // follow, a set cut short, a value that is no number, a line longer than any of ours, more sets than the stores
  // hold, lines after the last set, or a file larger than any of ours. Some of what the file holds may then be
  // missing from `sets`, and writing `sets` over the file would lose it.
  bool sound = true;
  // How many of the file's sets `sets` lacks (past the 64 a model holds, or with a line that could not be read),
  // where the reading placed every line of the file: every count line a count no smaller than the sets after it,
  // every value line a number or a line too long to read. None where lines were left unplaced, unread or read as
  // what they cannot be, which may hold any number of sets more.
  std::optional<std::size_t> unread = 0;
};

// No line of ours is longer (a name or a value as typed: the parameter page takes no longer one), and no file of
// ours is larger (ParameterSetFile.cpp checks it against the file's lines): a reader reads no further than this.
inline constexpr std::size_t kMaxParameterLineBytes = 1024;
inline constexpr std::size_t kMaxParameterFileBytes = 2u << 20;

// The whole file's text. Line breaks inside a value would shift every later line, so they are left out.
std::string ParameterSetText(const ParameterSets& sets);

// Whether a set's values agree with one another as the parameter page computes them, each computed value within the
// rounding of the text the page writes it as: one-compartment Ke with CL/Vd and t1/2 with 0.693/Ke, from whichever
// of CL, Ke and t1/2 was typed; two-compartment k10 with CL/Vc, and α and β with k10, k12 and k21, from whichever
// pair was typed, α no smaller than β; and the bioavailability no greater than 1, as the page stores it. A set read
// from lines shifted out of place, or from another set's lines, nearly never does.
bool ValuesAgree(const Parameter& set);
bool ValuesAgree(const Parameter2& set);

// Reads a file's lines as far as they are sound. A line read as a count must be a whole number, and a line read as a
// value a number (TypedNumber): a line put in or left out shifts the lines after it, and a set's name then stands
// where a number should. When the counts do not place the lines so, the one layout of sets that does is taken,
// where there is exactly one; otherwise the sets that the counts place whole, up to the first that is cut short,
// each only where its lines read as its fields and the lines after it do not show it shifted. A line longer than
// any of ours keeps its place in the layout: the set that holds it is passed over, and the sets after it are read.
// Only whole sets are read, at most 64 per model; a file that holds more, a set passed over, or lines the reading
// could not place, is reported as not sound. A file is sound only where the writer, given the sets read, writes its
// lines again. From a file that is not, a set is listed only where its lines read as a set the page stores: a name
// that is no number, then values that agree (ValuesAgree); a set that does not is passed over. Never fails.
ParameterSetsRead ReadParameterSets(TextInputStream& in);
// The same, of a file's first bytes as they were read; `more` when the file went on past them.
ParameterSetsRead ReadParameterSets(const std::string& bytes, bool more);
