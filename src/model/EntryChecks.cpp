#include "model/EntryChecks.h"

#include "base/Numbers.h"

namespace EntryChecks {

std::string NotANumber(std::string_view label, std::string_view text) {
  return std::string(label) + (text.empty() ? "を入力して下さい" : "には半角の数値を入力して下さい");
}

std::optional<std::string> NumberFault(std::string_view label, std::string_view text) {
  if (TypedNumber(text)) return std::nullopt;
  return NotANumber(label, text);
}

std::optional<std::string> NegativeFault(std::string_view label, std::string_view text) {
  const std::optional<double> value = TypedNumber(text);
  if (!value || !(*value < 0)) return std::nullopt;
  return std::string(label) + "に負の値は入力できません";
}

std::string AsListed(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(" \t+-");
  if (!TypedNumber(typed) || first == std::string_view::npos || typed[first] != '.') return std::string(typed);
  return std::string(typed.substr(0, first)) + "0" + std::string(typed.substr(first));
}

}  // namespace EntryChecks
