#pragma once
// ParameterSetFile: the file of named parameter sets of both models, one value per line. The first line counts
// the one-compartment sets, each set follows as its name and seven values; only when two-compartment sets exist
// come their count and, per set, its name and ten values. Values are kept as the texts they were typed as.
#include <string>
#include <vector>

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

// The whole file's text. Line breaks inside a value would shift every later line, so they are left out.
std::string ParameterSetText(const ParameterSets& sets);

// Reads a file's lines. A count is the number at the start of its line, rounded, and taken between 0 and 64;
// the lines of sets beyond 64 are passed over so that what follows them stays in place. A file that ends early
// gives empty values for the lines it lacks. Never fails.
ParameterSets ReadParameterSets(TextInputStream& in);
