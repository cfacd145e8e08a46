// Decimal arithmetic for Oracle NUMBER imitation: see decimal.h for why doubles are taken with
// 15 significant digits.
#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "function_support.h"

namespace nuvra::engine::functions {

namespace {

constexpr int kDoubleDigits = 15;
// Beyond this many characters the fixed notation is replaced by scientific, as Oracle does
// for TO_CHAR without a format.
constexpr std::size_t kMaxFixedWidth = 40;
// Exponents this large are far outside any double; clamping keeps the arithmetic in int.
constexpr long kMaxExponent = 100000;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void Decimal::normalize() {
    std::size_t first = m_digits.find_first_not_of('0');
    if (first == std::string::npos) {
        m_digits.clear();
        m_pointPos = 0;
        m_negative = false;
        return;
    }
    m_digits.erase(0, first);
    m_pointPos -= static_cast<int>(first);
    m_digits.erase(m_digits.find_last_not_of('0') + 1);
}

Decimal Decimal::fromInteger(std::int64_t value) {
    Decimal result;
    result.m_negative = value < 0;
    // Work on the unsigned magnitude so INT64_MIN does not overflow.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    result.m_digits = std::to_string(magnitude);
    result.m_pointPos = static_cast<int>(result.m_digits.size());
    result.normalize();
    return result;
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) {
        throw OracleError("ORA-01426: numeric overflow");
    }
    // Integral doubles within int64 are exact; keep every digit of them.
    if (value == std::trunc(value) && std::fabs(value) < 9.2e18) {
        return fromInteger(static_cast<std::int64_t>(value));
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, kDoubleDigits - 1);
    (void)ec;
    // buffer holds "d.dddddddddddddde[+-]xx".
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    Decimal result;
    result.m_negative = value < 0;
    result.m_digits.push_back(text[0]);
    result.m_digits.append(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    result.m_pointPos = exponent + 1;
    result.normalize();
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    std::size_t end = text.size();
    while (end > i && isBlank(text[end - 1])) {
        --end;
    }
    Decimal result;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        result.m_negative = text[i] == '-';
        ++i;
    }
    int integerDigits = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            result.m_digits.push_back(c);
            integerDigits += seenPoint ? 0 : 1;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == end) {
            return std::nullopt;
        }
        for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kMaxExponent);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != end) {
        return std::nullopt;
    }
    result.m_pointPos = integerDigits + static_cast<int>(exponent);
    result.normalize();
    return result;
}

Decimal Decimal::rounded(std::int64_t places, RoundMode mode) const {
    places = std::clamp<std::int64_t>(places, -kMaxExponent, kMaxExponent);
    const std::int64_t keep = m_pointPos + places;
    if (keep >= static_cast<std::int64_t>(m_digits.size())) {
        return *this;
    }
    // Something non-zero is dropped (digits carry no trailing zeros).
    bool roundUp = false;
    switch (mode) {
        case RoundMode::HalfAwayFromZero:
            roundUp = keep >= 0 && m_digits[static_cast<std::size_t>(keep)] >= '5';
            break;
        case RoundMode::TowardZero:
            break;
        case RoundMode::Floor:
            roundUp = m_negative;
            break;
        case RoundMode::Ceiling:
            roundUp = !m_negative;
            break;
    }
    Decimal result;
    result.m_negative = m_negative;
    if (keep < 0) {
        if (roundUp) {
            result.m_digits = "1";
            result.m_pointPos = static_cast<int>(1 - places);
        }
        result.normalize();
        return result;
    }
    result.m_digits = m_digits.substr(0, static_cast<std::size_t>(keep));
    result.m_pointPos = m_pointPos;
    if (roundUp) {
        std::size_t i = result.m_digits.size();
        while (i > 0 && result.m_digits[i - 1] == '9') {
            result.m_digits[--i] = '0';
        }
        if (i == 0) {
            result.m_digits.insert(result.m_digits.begin(), '1');
            ++result.m_pointPos;
        } else {
            ++result.m_digits[i - 1];
        }
    }
    result.normalize();
    return result;
}

std::optional<std::int64_t> Decimal::toInteger() const {
    if (!isIntegral() || m_pointPos > 19) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (int i = 0; i < m_pointPos; ++i) {
        const auto digit =
            static_cast<std::size_t>(i) < m_digits.size()
                ? static_cast<std::uint64_t>(m_digits[static_cast<std::size_t>(i)] - '0')
                : 0;
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    constexpr auto kMaxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (m_negative) {
        if (magnitude > kMaxPositive + 1) {
            return std::nullopt;
        }
        return magnitude == kMaxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                             : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > kMaxPositive) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

double Decimal::toDouble() const {
    if (isZero()) {
        return 0.0;
    }
    std::string text = m_negative ? "-0." : "0.";
    text += m_digits;
    text += 'e';
    text += std::to_string(m_pointPos);
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched on overflow/underflow.
        return m_pointPos > 0 ? (m_negative ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    return value;
}

std::string Decimal::toText() const {
    if (isZero()) {
        return "0";
    }
    const auto size = static_cast<int>(m_digits.size());
    std::string text = m_negative ? "-" : "";
    if (m_pointPos <= 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-m_pointPos), '0');
        text += m_digits;
    } else if (m_pointPos >= size) {
        text += m_digits;
        text.append(static_cast<std::size_t>(m_pointPos - size), '0');
    } else {
        text += m_digits.substr(0, static_cast<std::size_t>(m_pointPos));
        text += '.';
        text += m_digits.substr(static_cast<std::size_t>(m_pointPos));
    }
    if (text.size() <= kMaxFixedWidth) {
        return text;
    }
    std::string scientific = m_negative ? "-" : "";
    scientific += m_digits[0];
    if (size > 1) {
        scientific += '.';
        scientific += m_digits.substr(1);
    }
    const int exponent = m_pointPos - 1;
    scientific += exponent < 0 ? "E-" : "E+";
    scientific += std::to_string(exponent < 0 ? -exponent : exponent);
    return scientific;
}

void Decimal::setResult(sqlite3_context* context) const {
    if (auto integer = toInteger()) {
        sqlite3_result_int64(context, *integer);
        return;
    }
    resultNumber(context, toDouble());
}

std::optional<Decimal> decimalArg(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return Decimal::fromInteger(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return Decimal::fromDouble(sqlite3_value_double(value));
        default: {
            const auto* bytes = sqlite3_value_text(value);
            const int size = sqlite3_value_bytes(value);
            if (size == 0) {
                return std::nullopt;
            }
            auto parsed = Decimal::parse(std::string_view(reinterpret_cast<const char*>(bytes),
                                                          static_cast<std::size_t>(size)));
            if (!parsed) {
                throwInvalidNumber();
            }
            return parsed;
        }
    }
}

}  // namespace nuvra::engine::functions
