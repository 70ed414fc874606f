#pragma once
// ParameterCommit: the stored parameter sets of one model as the set lists keep them (one store of named sets,
// aligned with the list's rows), and the commit of a parameter page into the model's committed set.
//
// A page is handled as a set record: its fields' texts, as typed or as the page's recomputations wrote them.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/FixedArray.h"
#include "model/ParameterSetFile.h"
#include "model/Records.h"

namespace ParameterCommit {

// A row of a set list names a stored set only when it is one of the list's `count` rows and one of the 64 slots.
inline bool IsSetRow(int row, int count) { return row >= 0 && row < count && row < ParameterSets::kMaxSets; }

// The stored sets of one model, a slot per row of its list: NamedParameter or NamedParameter2.
template <class Named>
using SetStore = FixedArray<Named, 0, ParameterSets::kMaxSets - 1>;

// Removes set `row` of the `count` sets: the sets behind it move up one place, and the freed last slot is emptied.
// False, changing nothing, when `row` names no set.
template <class Named>
bool RemoveSet(SetStore<Named>& sets, int count, int row) {
  if (!IsSetRow(row, count)) return false;
  const int last = std::min(count, ParameterSets::kMaxSets) - 1;
  for (int i = row; i < last; ++i) sets(i) = sets(i + 1);
  sets(last) = Named{};
  return true;
}

// A page field as the model takes it: which value of the set, its name in messages, and whether the model
// needs it above zero (the body weight and the volume, which give the total volume).
template <class V>
struct PageField {
  std::string V::*value;
  std::string_view label;
  bool mustBePositive;
};

// The page's values in the order in which choosing a set fills the fields and Edit and Append store them.
inline constexpr std::array<PageField<Parameter>, 7> kOneCompartmentFields{{
    {&Parameter::BW, "体重", true},
    {&Parameter::Ka, "吸収速度定数", false},
    {&Parameter::CL, "クリアランス", false},
    {&Parameter::Vdst, "分布容積", true},
    {&Parameter::Ke, "消失速度定数", false},
    {&Parameter::BA, "生物学的利用率", false},
    {&Parameter::Thlf, "半減期", false},
}};
inline constexpr std::array<PageField<Parameter2>, 10> kTwoCompartmentFields{{
    {&Parameter2::BW2, "体重", true},
    {&Parameter2::CL2, "クリアランス", false},
    {&Parameter2::VolD2, "分布容積", true},
    {&Parameter2::K12, "K12", false},
    {&Parameter2::K21, "K21", false},
    {&Parameter2::K10, "K10", false},
    {&Parameter2::alpha, "α", false},
    {&Parameter2::beta, "β", false},
    {&Parameter2::Ka2, "吸収速度定数", false},
    {&Parameter2::BA2, "生物学的利用率", false},
}};

// Why the model cannot take a page, and the field to correct.
template <class V>
struct ParameterFault {
  std::string V::*field;
  std::string message;
};

// The first field, in page order, that the model cannot take: a value the page could not compute ("---", which
// must never enter the model as 0), a text that is not wholly a number ("1,2" must not enter as 1), or a body
// weight or volume that is not above zero, which would give a total volume of 0 or less.
std::optional<ParameterFault<Parameter>> RefuseForModel(const Parameter& page);
std::optional<ParameterFault<Parameter2>> RefuseForModel(const Parameter2& page);

// The page's values as a set of that model (each the number at the start of its text, 0 when there is none), with
// the total volume = body weight × volume per kg; clearance and volume stay per kg. They become the committed set's,
// with that model the one drawn; the other model's committed values are left as they are.
void CommitToModel(const Parameter& page);
void CommitToModel(const Parameter2& page);

}  // namespace ParameterCommit
