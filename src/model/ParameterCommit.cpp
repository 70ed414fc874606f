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
  DMdl::BWght = Val(page.BW);
  DMdl::Clr = Val(page.CL);
  DMdl::Kab = Val(page.Ka);
  DMdl::VolD = Val(page.Vdst);
  DMdl::Kel = Val(page.Ke);
  DMdl::BioA = Val(page.BA);
  DMdl::Thalf = Val(page.Thlf);
  DMdl::Vd = DMdl::BWght * DMdl::VolD;
  DMdl::CommitModel(0);
}

void CommitToModel(const Parameter2& page) {
  DMdl::BWght2 = Val(page.BW2);
  DMdl::Clr2 = Val(page.CL2);
  DMdl::Kab2 = Val(page.Ka2);
  DMdl::VolD2 = Val(page.VolD2);
  DMdl::BioA2 = Val(page.BA2);
  DMdl::k10 = Val(page.K10);
  DMdl::k12 = Val(page.K12);
  DMdl::k21 = Val(page.K21);
  DMdl::alp = Val(page.alpha);
  DMdl::bt = Val(page.beta);
  DMdl::Vd2 = DMdl::BWght2 * DMdl::VolD2;
  DMdl::CommitModel(1);
}

}  // namespace ParameterCommit
