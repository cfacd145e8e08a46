// GS1 bar codes (GTIN-8, -12, -13 and -14): the length each standard takes and
// the modulo-10 check digit of the last position. A material's bar code is
// checked when the user types it under one of these standards; codes for
// internal use follow no rule.
#pragma once

#include <optional>
#include <string_view>

namespace nuvra::materials {

enum class GtinFault {
    None,
    NotDigits,       // a letter, space or sign in the code
    WrongLength,     // digits, but not as many as the standard takes
    WrongCheckDigit  // the right length, but the last digit does not check
};

struct GtinVerdict {
    GtinFault fault = GtinFault::None;
    int expectedCheckDigit = -1;  // WrongCheckDigit: the digit the code should end in
    int length = 0;               // the code's length in characters
    // WrongLength: the GTIN standard whose length the code has, when it has one's.
    std::optional<int> fittingStandard;
};

// The standard's length for a stored PADRAO_CODIGO_BARRA value ("8", "12", "13", "14"),
// or nothing for internal use ("UI") and anything else.
std::optional<int> gtinLength(std::string_view standard);

// The GS1 check digit of the digits that precede it (weights 3 and 1 from the right).
int gs1CheckDigit(std::string_view digits);

// Checks `code` against the GTIN standard of `length` digits.
GtinVerdict checkGtin(std::string_view code, int length);

}  // namespace nuvra::materials
