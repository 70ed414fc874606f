#pragma once
// EntryChecks: how the pages refuse a number field whose text is not wholly a number (TypedNumber decides), so
// that every page words it alike and names the field.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace EntryChecks {

// The message for the field `label` when its text is no number: an empty field is asked for, as the pages ask for
// their other fields; any other text is asked again in half-width digits, the one form the program reads.
std::string NotANumber(std::string_view label, std::string_view text);

// The longest number a field takes, as the list or the set keeps it: what the files' readers take in a cell or
// a line, so that whatever a page accepts is read back from the program's own files.
inline constexpr std::size_t kMaxNumberBytes = 1024;

// The message for `text` typed into the field `label`, or none when the text is a number no longer than
// kMaxNumberBytes once listed.
std::optional<std::string> NumberFault(std::string_view label, std::string_view text);

// The message for `text` typed into the field `label` when it is a number below 0, which the field does not take
// (a schedule runs forward: no negative amount, no dose before the one before it); none for any other text.
std::optional<std::string> NegativeFault(std::string_view label, std::string_view text);

// The text a list keeps for a typed number: as typed, but with the digit before a naked decimal point (".5" is
// listed as "0.5", "-.5" as "-0.5"), which is misread as a whole number at a glance. Any other text stays as it is.
std::string AsListed(std::string_view typed);

// Whether a typed name shows nothing: it is empty once its outer spaces (ASCII spaces, tabs, ideographic spaces
// U+3000, as a Japanese input method types them) are left out, and would be listed as a blank row.
bool ShowsNothing(std::string_view text);

// Whether a typed text holds a control character, which shows as no character (a tab as a wide gap in a list): C0
// (U+0000..U+001F, the tab among them), DEL (U+007F) or C1 (U+0080..U+009F, C2 80..C2 9F in UTF-8).
bool HasControl(std::string_view text);

}  // namespace EntryChecks
