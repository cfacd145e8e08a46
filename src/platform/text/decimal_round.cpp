// Rounds a double to a number of decimal places working on its 15-significant-digit decimal
// text, so that the result is the one a person computing in decimal would write.
#include "text/decimal_round.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nuvra::text {

namespace {

constexpr int kSignificantDigits = 15;

// Adds one unit in the last place of a string of decimal digits; returns whether a carry
// left the most significant digit.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

bool DecimalDigits::isZero() const {
    return integerDigits.empty() && fractionDigits.find_first_not_of('0') == std::string::npos;
}

DecimalDigits roundToPlaces(double value, std::size_t places) {
    DecimalDigits result;
    result.negative = value < 0;
    if (value == 0) {
        result.fractionDigits.assign(places, '0');
        return result;
    }

    // "%.14e" gives d.dddddddddddddde±x: 15 significant digits and the decimal exponent.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    std::string mantissa;
    mantissa.push_back(buffer[0]);
    mantissa.append(buffer + 2, kSignificantDigits - 1);
    const long exponent = std::strtol(buffer + kSignificantDigits + 2, nullptr, 10);

    // Digits of the mantissa that stand before the decimal point (may be negative).
    const long pointPosition = exponent + 1;
    std::string integerPart;
    std::string fractionPart;
    if (pointPosition <= 0) {
        fractionPart.assign(static_cast<std::size_t>(-pointPosition), '0');
        fractionPart += mantissa;
    } else if (pointPosition < kSignificantDigits) {
        const auto split = static_cast<std::size_t>(pointPosition);
        integerPart = mantissa.substr(0, split);
        fractionPart = mantissa.substr(split);
    } else {
        integerPart = mantissa;
        integerPart.append(static_cast<std::size_t>(pointPosition - kSignificantDigits), '0');
    }

    bool roundUp = false;
    if (fractionPart.size() > places) {
        roundUp = fractionPart[places] >= '5';
        fractionPart.resize(places);
    } else {
        fractionPart.append(places - fractionPart.size(), '0');
    }

    std::string all = integerPart + fractionPart;
    if (roundUp && incrementDigits(all)) {
        all.insert(all.begin(), '1');
    }
    const std::size_t integerLength = all.size() - places;
    const std::size_t firstSignificant = all.find_first_not_of('0');
    result.integerDigits = firstSignificant < integerLength
                               ? all.substr(firstSignificant, integerLength - firstSignificant)
                               : std::string();
    result.fractionDigits = all.substr(integerLength);
    return result;
}

}  // namespace nuvra::text
