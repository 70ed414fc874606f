#pragma once
// ParameterCommit: the commit of a parameter page into the model's committed set.
//
// A page is handled as a set record: its fields' texts, as typed or as the page's recomputations wrote them.
#include <optional>
#include <string>
#include <vector>

#include "model/ParameterFields.h"
#include "model/ParameterSetFile.h"
#include "model/Records.h"

namespace ParameterCommit {

// Why the model cannot take a page, and the field to correct.
template <class V>
struct ParameterFault {
  std::string V::*field;
  std::string message;
};

// The first field, in fill order (ParameterFields.h), that the model cannot take: a value the page could not
// compute ("---", which must never enter the model as 0), a text that is not wholly a number ("1,2" must not enter
// as 1), or a body weight or volume that is not above zero, which would give a total volume of 0 or less.
std::optional<ParameterFault<Parameter>> RefuseForModel(const Parameter& page);
std::optional<ParameterFault<Parameter2>> RefuseForModel(const Parameter2& page);

// The page's values as a set of that model, each field's text to the value its row names (the number at the start
// of the text, 0 when there is none), with the total volume = body weight × volume per kg; clearance and volume stay
// per kg. They become the committed set's under `name` (marked as typed over a stored set when `edited`), with that
// model the one drawn; the other model's committed values are left as they are.
void CommitToModel(const Parameter& page, const std::string& name, bool edited);
void CommitToModel(const Parameter2& page, const std::string& name, bool edited);

// Whether the page, committed under `name`, is typed over the stored set of that name, so that the name must not
// head it bare: some set of `stored` (the model's sets as the file holds them) is named so, and none of them holds
// the page's values, each compared as the commit takes it; or none is named so any more, while the set last chosen
// was (another writer deleted or renamed it). `chosen` is the set last chosen from the list with the page as
// choosing it left it (its recomputations may have rewritten a field the set holds): while that set is still
// stored under `name`, a page unchanged since is that set's too.
template <class Named, class V>
struct ChosenSet {
  Named set;
  V shown;
};
bool TypedOver(const Parameter& page, const std::string& name, const std::vector<NamedParameter>& stored,
               const std::optional<ChosenSet<NamedParameter, Parameter>>& chosen);
bool TypedOver(const Parameter2& page, const std::string& name, const std::vector<NamedParameter2>& stored,
               const std::optional<ChosenSet<NamedParameter2, Parameter2>>& chosen);

}  // namespace ParameterCommit
