#pragma once
// TextFields: the string functions the program uses on cells, lines and names. Lengths and
// positions count characters (UTF-8 code points), so "経　　口" has 4; a byte that is not valid
// UTF-8 counts as one character, so no text makes them fail.
#include <string>
#include <string_view>

// Field n (from 1) of a text split at every separator; "" when there is no such field.
std::string NthField(std::string_view text, std::string_view separator, int n);
// The number of fields: separators + 1, and 0 for an empty text.
int CountFields(std::string_view text, std::string_view separator);

// Number of characters.
int Len(std::string_view text);
// The first / last `count` characters (the whole text when it has fewer).
std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
// `count` characters from character `start` (from 1); a negative count takes the rest.
std::string Mid(std::string_view text, int start, int count = -1);
// The text with the first occurrence of `find` replaced by `replacement`.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);
