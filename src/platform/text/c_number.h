// Numbers as the program writes them for itself ("12.5", "1e+20"): in
// statements, parameters, keys and stored texts. The C library's own
// conversions follow LC_NUMERIC, which the toolkit sets from the
// workstation's language at start-up (a Brazilian workstation reads "12.5"
// as 12), so every such conversion goes through here instead.
#pragma once

#include <cstddef>
#include <string>

namespace nuvra::text {

// The value as "%.15g" writes it in the C locale.
std::string cNumberText(double value);

// Reads a number at the start of `text` as strtod does in the C locale
// (leading blanks, sign, decimals with ".", exponent, "inf", "nan"); `end`
// gets the first character not read (`text` itself when nothing was read).
double cStrtod(const char* text, const char** end = nullptr);

}  // namespace nuvra::text
