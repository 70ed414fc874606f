#include "model/ParameterSetFile.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "base/TextInputStream.h"

namespace {
// The order of the values inside a set is the file's own, not the records' or the page's.
constexpr std::array<std::string Parameter::*, 7> kOneCompartmentLines = {
    &Parameter::BW, &Parameter::Ka, &Parameter::CL, &Parameter::Vdst, &Parameter::Ke, &Parameter::BA, &Parameter::Thlf};
constexpr std::array<std::string Parameter2::*, 10> kTwoCompartmentLines = {
    &Parameter2::BW2, &Parameter2::Ka2, &Parameter2::CL2,   &Parameter2::VolD2, &Parameter2::K10,
    &Parameter2::K12, &Parameter2::K21, &Parameter2::alpha, &Parameter2::beta,  &Parameter2::BA2};

void AddLine(std::string& text, const std::string& value) {
  for (const char c : value)
    if (c != '\n' && c != '\r') text += c;
  text += '\n';
}

// The count announced by a line, and how many of those sets the stores take.
struct Count {
  int announced;
  int kept;
};

Count CountOf(const std::string& line) {
  const int announced = std::max(0, ToInteger(Val(line)));
  return {announced, std::min(announced, ParameterSets::kMaxSets)};
}

template <class Named, std::size_t N, class Record>
void ReadSets(TextInputStream& in, Count count, const std::array<std::string Record::*, N>& lines,
              std::vector<Named>& into) {
  for (int i = 0; i < count.kept; ++i) {
    Named set;
    set.Name = in.ReadLine();
    for (auto field : lines) set.Values.*field = in.ReadLine();
    into.push_back(std::move(set));
  }
  // Surplus sets are skipped line by line; a huge count ends with the file.
  for (long long skipped = 0; skipped < (long long)(count.announced - count.kept) * (long long)(N + 1) && !in.Eof();
       ++skipped)
    in.ReadLine();
}
}  // namespace

std::string ParameterSetText(const ParameterSets& sets) {
  std::string text;
  AddLine(text, Str(sets.OneCompartment.size()));
  for (const NamedParameter& set : sets.OneCompartment) {
    AddLine(text, set.Name);
    for (auto field : kOneCompartmentLines) AddLine(text, set.Values.*field);
  }
  if (!sets.TwoCompartment.empty()) {
    AddLine(text, Str(sets.TwoCompartment.size()));
    for (const NamedParameter2& set : sets.TwoCompartment) {
      AddLine(text, set.Name);
      for (auto field : kTwoCompartmentLines) AddLine(text, set.Values.*field);
    }
  }
  return text;
}

ParameterSets ReadParameterSets(TextInputStream& in) {
  ParameterSets sets;
  ReadSets(in, CountOf(in.ReadLine()), kOneCompartmentLines, sets.OneCompartment);
  // The two-compartment block exists only when a line follows its count line.
  const std::string countLine = in.ReadLine();
  if (in.Eof()) return sets;
  ReadSets(in, CountOf(countLine), kTwoCompartmentLines, sets.TwoCompartment);
  return sets;
}
