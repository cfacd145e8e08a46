// Decimal rounding of doubles for printed amounts. A double such as 2.675 is stored a little
// below its decimal value, so rounding the binary value would print 2,67 where the invoice's
// own arithmetic (and the user) expects 2,68. The value is read with 15 significant digits,
// the precision a double reliably holds, and that decimal text is rounded half away from zero.
#pragma once

#include <cstddef>
#include <string>

namespace nuvra::text {

struct DecimalDigits {
    bool negative = false;       // the value was below zero (the digits may still be all zero)
    std::string integerDigits;   // without leading zeros; empty when the integer part is 0
    std::string fractionDigits;  // exactly the requested number of places

    bool isZero() const;
};

// `value` must be finite.
DecimalDigits roundToPlaces(double value, std::size_t places);

}  // namespace nuvra::text
