/*
 * Checks, converts and commits a parameter page through the field table FieldsOf<V>. The table
 * pairs each page text with its label, its positivity rule and its member in the committed half.
 * One set of templates serves both the one- and two-compartment pages through thin overloads.
 * CommitToModel passes every text through Val as it stands, so RefuseForModel's pass is what keeps
 * "---" or "1,2" from entering as numbers.
 */
#include "model/ParameterCommit.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"

namespace ParameterCommit {

namespace {

// The text Format gives a value that is not finite.
constexpr std::string_view kNoValue = "---";

template <class V>
std::optional<ParameterFault<V>> FirstRefused(const V& page) {
  for (const auto& f : FieldsOf<V>()) {
    const std::string& text = page.*f.text;
    // "---" is looked for anywhere in the text, before the number test, so that an uncomputed
    // value gets its own message instead of the not-a-number one.
    if (text.find(kNoValue) != std::string::npos)
      return ParameterFault<V>{f.text, std::string(f.label) + "の値が計算できません。入力を確認して下さい。"};
    const std::optional<double> value = TypedNumber(text);
    if (!value) return ParameterFault<V>{f.text, EntryChecks::NotANumber(f.label, text)};
    // The negated test refuses 0 and negatives alike.
    if (f.mustBePositive && !(*value > 0))
      return ParameterFault<V>{f.text, std::string(f.label) + "には0より大きい値を入力して下さい。"};
  }
  return std::nullopt;
}

// Each field's value in the committed half its row names.
template <class V>
auto CommittedValues(const V& page) {
  // The committed-values type is taken from the field table's element type, so each page fills its
  // own model's set.
  typename std::remove_cvref_t<decltype(FieldsOf<V>()[0])>::Half set;
  for (const auto& f : FieldsOf<V>()) set.*f.committed = Val(page.*f.text);
  return set;
}

template <class V>
bool SameCommitted(const V& a, const V& b) {
  // Values are compared as the commit reads them, so "1.50" and "1.5" count as the same.
  for (const auto& f : FieldsOf<V>())
    if (Val(a.*f.text) != Val(b.*f.text)) return false;
  return true;
}

template <class V, class Named>
bool TypedOverSet(const V& page, const std::string& name, const std::vector<Named>& stored,
                  const std::optional<ChosenSet<Named, V>>& chosen) {
  bool named = false;
  for (const Named& set : stored) {
    if (set.Name != name) continue;
    // A stored set under this name that holds the page's values settles it, even when other sets
    // share the name.
    if (SameCommitted(page, set.Values)) return false;
    named = true;
  }
  // No stored set holds the values under the name any more, when the set chosen was stored under it.
  if (!named) return chosen && chosen->set.Name == name;
  const bool chosenStored =
      chosen && chosen->set.Name == name && std::find(stored.begin(), stored.end(), chosen->set) != stored.end();
  // While the chosen set is still stored unchanged, a page equal to what choosing showed counts as
  // that set's, even where recomputations made it differ from the stored values.
  return !(chosenStored && SameCommitted(page, chosen->shown));
}

}  // namespace

bool TypedOver(const Parameter& page, const std::string& name, const std::vector<NamedParameter>& stored,
               const std::optional<ChosenSet<NamedParameter, Parameter>>& chosen) {
  return TypedOverSet(page, name, stored, chosen);
}

bool TypedOver(const Parameter2& page, const std::string& name, const std::vector<NamedParameter2>& stored,
               const std::optional<ChosenSet<NamedParameter2, Parameter2>>& chosen) {
  return TypedOverSet(page, name, stored, chosen);
}

std::optional<ParameterFault<Parameter>> RefuseForModel(const Parameter& page) {
  return FirstRefused(page);
}

std::optional<ParameterFault<Parameter2>> RefuseForModel(const Parameter2& page) {
  return FirstRefused(page);
}

void CommitToModel(const Parameter& page, const std::string& name, bool edited) {
  DMdl::OneCompartmentValues set = CommittedValues(page);
  // Body weight 60 with volume per kg 0.5 gives a total volume of 30.
  set.Vd = set.BWght * set.VolD;
  DMdl::CommitModel(set, name, edited);
}

void CommitToModel(const Parameter2& page, const std::string& name, bool edited) {
  DMdl::TwoCompartmentValues set = CommittedValues(page);
  set.Vd2 = set.BWght2 * set.VolD2;
  DMdl::CommitModel(set, name, edited);
}

}  // namespace ParameterCommit
