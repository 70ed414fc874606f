#pragma once
// Format: a number as text by a pattern, as the fields and lists show computed values.
#include <string>
#include <string_view>

// Pattern characters: '#' an optional digit, '0' a required digit, the first '.' the decimal
// point; every other character is copied as it stands (the blank ending "#.##00 " stays).
// - The value is rounded, halves away from zero, to as many decimals as the pattern has digit
//   places after the point; the rounding works on the decimal number that Str shows, so 2.675
//   with "#.##" gives "2.68".
// - After the point, a '0' place is a required digit at its own position: trailing zeros are
//   dropped down to the last '0' place ("#.##00" shows 4 decimals, "###.#0" shows 2: 31.1 gives
//   "31.10"); with only '#' places the point is left out when no decimal follows it.
// - Before the point, a '0' place forces a digit at its position ("00" gives "05"); '#' places
//   print nothing for leading zeros, but a number always shows the digit before its point, so
//   0.25 with "##.####" gives "0.25", never ".25", which reads as a whole number at a glance.
//   Digits beyond the pattern's places are all printed.
// - A result that would show no digit at all shows "0" (0 with "##.####" gives "0").
// - A minus sign goes before the first digit (or the point) of a negative value; a value that
//   rounds to zero shows no sign.
// - A value that is not finite gives "---", which Val reads as 0 and no check accepts as a number.
std::string Format(double value, std::string_view pattern);

// Format for a computed value that a parameter is then read from: a value that the pattern would show with fewer
// than three significant digits takes the decimals that three need ("##.000": 0.009458 gives "0.00946", not
// "0.009"), so that the text read back is within 0.5 % of the value. The digits are counted on the value rounded to
// three: 0.009996 gives "0.0100", and 0.0995 gives "0.0995", not "0.100". Where the pattern shows three or more, the
// text is Format's (0.47 gives "0.470", 5.227 "5.227"). The added places are of the kind of the pattern's last
// decimal place: after a '0' they are required ("0.0100"), after a '#' trailing zeros drop ("##.####": 0.003204
// gives "0.0032"). Zero and a value that is not finite give Format's text.
std::string FormatKeepingDigits(double value, std::string_view pattern);
// The decimals FormatKeepingDigits rounds the value to: the pattern's, or more where three significant digits need
// them. A text it gives is within half a unit of that last decimal of the value.
int KeptDecimals(double value, std::string_view pattern);
