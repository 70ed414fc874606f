/*
 * Checks the text typed into page fields and builds each refusal message with the field's label
 * first. NumberFault and NegativeFault judge the text with TypedNumber. NumberFault measures the
 * length of the text as AsListed would store it. ShowsNothing and HasControl scan the raw UTF-8
 * bytes.
 */
#include "model/EntryChecks.h"

#include <string>

#include "base/Numbers.h"
#include "model/ParameterSetFile.h"
#include "model/ScheduleDataFile.h"

namespace EntryChecks {

// The length limit can only keep the program's files readable if it is no larger than what either
// file reader accepts.
static_assert(kMaxNumberBytes <= ScheduleDataFile::kMaxCellBytes && kMaxNumberBytes <= kMaxParameterLineBytes);

std::string NotANumber(std::string_view label, std::string_view text) {
  return std::string(label) + (text.empty() ? "を入力して下さい" : "には半角の数値を入力して下さい");
}

std::optional<std::string> NumberFault(std::string_view label, std::string_view text) {
  if (!TypedNumber(text)) return NotANumber(label, text);
  // A number is kept as typed: one longer than a file's cell or line would be written and then refused on reading.
  if (AsListed(text).size() > kMaxNumberBytes)
    return std::string(label) + "には" + std::to_string(kMaxNumberBytes) + "文字以内の数値を入力して下さい";
  return std::nullopt;
}

std::optional<std::string> NegativeFault(std::string_view label, std::string_view text) {
  const std::optional<double> value = TypedNumber(text);
  // Only values strictly below 0 are refused, so -0 and NaN give no message.
  if (!value || !(*value < 0)) return std::nullopt;
  return std::string(label) + "に負の値は入力できません";
}

std::string AsListed(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(" \t+-");
  // For " -.5", first is 2 and '.' is there, so the result is " -0.5".
  if (!TypedNumber(typed) || first == std::string_view::npos || typed[first] != '.') return std::string(typed);
  return std::string(typed.substr(0, first)) + "0" + std::string(typed.substr(first));
}

bool ShowsNothing(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  while (!text.empty()) {
    if (text.front() == ' ' || text.front() == '\t') {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else {
      return false;
    }
  }
  return true;
}

bool HasControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // In UTF-8 the C1 range is encoded as C2 80..C2 9F, so both bytes are tested.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80)
      return true;
  }
  return false;
}

}  // namespace EntryChecks
