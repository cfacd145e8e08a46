// The C-locale conversions: a locale object of our own for reading, the
// standard's locale-free conversion for writing.
#include "c_number.h"

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cstdlib>

namespace nuvra::text {

std::string cNumberText(double value) {
    char buffer[40];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer, end);
}

double cStrtod(const char* text, const char** end) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    char* stop = nullptr;
    const double value = strtod_l(text, &stop, c);
    if (end != nullptr) {
        *end = stop;
    }
    return value;
}

}  // namespace nuvra::text
