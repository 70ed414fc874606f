#include "model/ParameterCommit.h"

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"

namespace ParameterCommit {

namespace {

// The text Format gives a value that is not finite.
constexpr std::string_view kNoValue = "---";

template <class V, std::size_t N>
std::optional<ParameterFault<V>> FirstRefused(const V& page, const std::array<PageField<V>, N>& fields) {
  for (const PageField<V>& f : fields) {
    const std::string& text = page.*f.value;
    if (text.find(kNoValue) != std::string::npos)
      return ParameterFault<V>{f.value, std::string(f.label) + "の値が計算できません。入力を確認して下さい。"};
    const std::optional<double> value = TypedNumber(text);
    if (!value) return ParameterFault<V>{f.value, EntryChecks::NotANumber(f.label, text)};
    if (f.mustBePositive && !(*value > 0))
      return ParameterFault<V>{f.value, std::string(f.label) + "には0より大きい値を入力して下さい。"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ParameterFault<Parameter>> RefuseForModel(const Parameter& page) {
  return FirstRefused(page, kOneCompartmentFields);
}

std::optional<ParameterFault<Parameter2>> RefuseForModel(const Parameter2& page) {
  return FirstRefused(page, kTwoCompartmentFields);
}

void CommitToModel(const Parameter& page) {
  DMdl::ParameterSet set;
  set.BWght = Val(page.BW);
  set.Clr = Val(page.CL);
  set.Kab = Val(page.Ka);
  set.VolD = Val(page.Vdst);
  set.Kel = Val(page.Ke);
  set.BioA = Val(page.BA);
  set.Thalf = Val(page.Thlf);
  set.Vd = set.BWght * set.VolD;
  DMdl::CommitModel(set, 0);
}

void CommitToModel(const Parameter2& page) {
  DMdl::ParameterSet set;
  set.BWght2 = Val(page.BW2);
  set.Clr2 = Val(page.CL2);
  set.Kab2 = Val(page.Ka2);
  set.VolD2 = Val(page.VolD2);
  set.BioA2 = Val(page.BA2);
  set.k10 = Val(page.K10);
  set.k12 = Val(page.K12);
  set.k21 = Val(page.K21);
  set.alp = Val(page.alpha);
  set.bt = Val(page.beta);
  set.Vd2 = set.BWght2 * set.VolD2;
  DMdl::CommitModel(set, 1);
}

}  // namespace ParameterCommit
