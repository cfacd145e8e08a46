// Picture masks for numbers, as the invoice prints and the register's displays write amounts
// ("###,###,##0.00", "00#.###", "#0.0"), and the reverse reading of an amount typed in the same
// local form. Separators are parameters because the picture's "." and "," only mark the decimal
// point and the grouping; what is printed for them is the locale's, Brazilian by default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuvra::text {

struct NumberFormat {
    std::string decimalSeparator;
    std::string groupSeparator;
};

// "," before the decimals and "." between thousands, the setting of every plant.
NumberFormat brazilian();

// Writes `value` with a picture mask:
// - "0" and "#" are digit places, the first "." is the decimal point (further ones are ignored);
// - a "," before the point asks for thousands grouping (its position does not matter);
// - before the point, every place from the leftmost "0" to the point is printed, zero-filled;
//   places further left print only when the number needs them, and the number is never cut:
//   digits beyond the mask's places print in front of its first place;
// - after the point, "0" places always print and "#" places only when their digit is not a
//   trailing zero; the decimal separator prints only when a decimal digit follows;
// - the value is rounded to the mask's decimal places, halves away from zero, in decimal
//   (2.675 with two places gives 2,68);
// - any other character, or text quoted with ' or ", is copied as it stands ("##0.00 %");
//   a literal between integer places prints only once a digit has printed before it;
// - a negative number gets "-" in front of everything, unless all its printed digits are zero.
// An empty mask writes the number in its general form (up to 15 significant digits); a mask
// without digit places writes only its literal text. NaN and infinities give "NAN", "INF" and
// "-INF".
std::string formatNumber(std::string_view mask, double value,
                         const NumberFormat& format = brazilian());

// Reads an amount written in the local form: optional blanks around, an optional sign, digits
// with optional thousands groups (each group after the first exactly three digits), optionally
// the decimal separator and at least one digit. "1.234,50" gives 1234.5. Anything else,
// including an empty text or a value out of the double range, gives no value.
std::optional<double> parseNumber(std::string_view text, const NumberFormat& format = brazilian());

// Reads an amount as the plant's users type it into a number field: the plant's form, with or
// without thousands groups ("1.234,5", "1234,5", the very text the field shows once left), or
// a number with a point or a lone comma for the decimals ("12.5", "12,5", ",5", "1e3"). A text
// with a comma is read in the plant's form first, so "1.234,5" is 1234.5. Anything else gives
// no value.
std::optional<double> readTypedNumber(std::string_view text);

}  // namespace nuvra::text
