#include "gtin.h"

#include <algorithm>
#include <array>
#include <string>

namespace nuvra::materials {

namespace {

constexpr std::array<int, 4> kGtinLengths = {8, 12, 13, 14};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int> gtinLength(std::string_view standard) {
    for (int length : kGtinLengths) {
        if (standard == std::to_string(length)) {
            return length;
        }
    }
    return std::nullopt;
}

int gs1CheckDigit(std::string_view digits) {
    int sum = 0;
    int weight = 3;  // the digit next to the check digit weighs 3
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum % 10) % 10;
}

GtinVerdict checkGtin(std::string_view code, int length) {
    GtinVerdict v;
    v.length = static_cast<int>(code.size());
    if (code.empty() || !std::all_of(code.begin(), code.end(), isDigit)) {
        v.fault = GtinFault::NotDigits;
        return v;
    }
    if (v.length != length) {
        v.fault = GtinFault::WrongLength;
        if (std::find(kGtinLengths.begin(), kGtinLengths.end(), v.length) != kGtinLengths.end()) {
            v.fittingStandard = v.length;
        }
        return v;
    }
    const int expected = gs1CheckDigit(code.substr(0, code.size() - 1));
    if (code.back() - '0' != expected) {
        v.fault = GtinFault::WrongCheckDigit;
        v.expectedCheckDigit = expected;
    }
    return v;
}

}  // namespace nuvra::materials
