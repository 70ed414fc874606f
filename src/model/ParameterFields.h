#pragma once
// ParameterFields: each field of the two parameter pages, said once: the value of the stored set it is kept in, its
// name in messages, whether the model needs it above zero, the value of the committed set it becomes, and the row
// of the parameter scan that steps it. The tables' order is the fill order, which is not the order of the pages'
// rows: choosing a set fills the fields in it, Edit and Append store them in it, the model refuses the first field
// in it, and New clears the fields in it. The commit, the model's refusals, the pages' fill order and the names
// in their "too long" messages, and the scan's value and field of a row are all read from here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/DMdl.h"
#include "model/Records.h"
#include "model/ScanRow.h"

// A field of a page with stored set V (Parameter, Parameter2) whose model's committed values are `Half`.
template <class V, class H>
struct ParameterField {
  using Half = H;
  std::string V::*text;
  std::string_view label;
  // The body weight and the volume, which give the total volume.
  bool mustBePositive;
  double H::*committed;
  std::optional<Scan::Row> scanRow;
};

using OneCompartmentField = ParameterField<Parameter, DMdl::OneCompartmentValues>;
using TwoCompartmentField = ParameterField<Parameter2, DMdl::TwoCompartmentValues>;

inline constexpr std::array<OneCompartmentField, 7> kOneCompartmentFields{{
    {&Parameter::BW, "体重", true, &DMdl::OneCompartmentValues::BWght, std::nullopt},
    {&Parameter::Ka, "吸収速度定数", false, &DMdl::OneCompartmentValues::Kab, Scan::Row::Ka},
    {&Parameter::CL, "クリアランス", false, &DMdl::OneCompartmentValues::Clr, Scan::Row::CL},
    {&Parameter::Vdst, "分布容積", true, &DMdl::OneCompartmentValues::VolD, Scan::Row::V},
    {&Parameter::Ke, "消失速度定数", false, &DMdl::OneCompartmentValues::Kel, Scan::Row::Kel},
    {&Parameter::BA, "生物学的利用率", false, &DMdl::OneCompartmentValues::BioA, std::nullopt},
    {&Parameter::Thlf, "半減期", false, &DMdl::OneCompartmentValues::Thalf, std::nullopt},
}};
inline constexpr std::array<TwoCompartmentField, 10> kTwoCompartmentFields{{
    {&Parameter2::BW2, "体重", true, &DMdl::TwoCompartmentValues::BWght2, std::nullopt},
    {&Parameter2::CL2, "クリアランス", false, &DMdl::TwoCompartmentValues::Clr2, Scan::Row::CL2},
    {&Parameter2::VolD2, "分布容積", true, &DMdl::TwoCompartmentValues::VolD2, Scan::Row::Vc},
    {&Parameter2::K12, "K12", false, &DMdl::TwoCompartmentValues::k12, Scan::Row::K12},
    {&Parameter2::K21, "K21", false, &DMdl::TwoCompartmentValues::k21, Scan::Row::K21},
    {&Parameter2::K10, "K10", false, &DMdl::TwoCompartmentValues::k10, Scan::Row::K10},
    {&Parameter2::alpha, "α", false, &DMdl::TwoCompartmentValues::alp, std::nullopt},
    {&Parameter2::beta, "β", false, &DMdl::TwoCompartmentValues::bt, std::nullopt},
    {&Parameter2::Ka2, "吸収速度定数", false, &DMdl::TwoCompartmentValues::Kab2, std::nullopt},
    {&Parameter2::BA2, "生物学的利用率", false, &DMdl::TwoCompartmentValues::BioA2, std::nullopt},
}};

// The table of the page whose stored set is V.
template <class V>
constexpr const auto& FieldsOf() {
  if constexpr (std::is_same_v<V, Parameter>) {
    return kOneCompartmentFields;
  } else {
    return kTwoCompartmentFields;
  }
}

// The field whose scan row is `row`, in the table of its page; the other is null, and both are when no field has
// the row. The scan's value and the page's control of a row are both found here.
struct ScanRowField {
  const OneCompartmentField* one = nullptr;
  const TwoCompartmentField* two = nullptr;
};
constexpr ScanRowField FieldOfScanRow(Scan::Row row) {
  for (const OneCompartmentField& f : kOneCompartmentFields)
    if (f.scanRow == row) return {.one = &f};
  for (const TwoCompartmentField& f : kTwoCompartmentFields)
    if (f.scanRow == row) return {.two = &f};
  return {};
}

// Whether the scan's row steps a parameter of the two-compartment page: its field is in that page's table.
constexpr bool IsTwoCompartmentRow(Scan::Row row) { return FieldOfScanRow(row).two != nullptr; }
