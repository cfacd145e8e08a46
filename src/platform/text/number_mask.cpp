// The picture-mask writer and the local-form number reader. The mask is first cut into tokens
// (digit places, point, literals) so that the writer can place each digit of the rounded value
// at its place, with the number's extra leading digits in front of the first place.
#include "text/number_mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "c_number.h"
#include "text/decimal_round.h"

namespace nuvra::text {

namespace {

enum class TokenKind { ZeroPlace, HashPlace, Point, Literal };

struct Token {
    TokenKind kind;
    std::string_view literal;  // only for TokenKind::Literal
};

struct Mask {
    std::vector<Token> tokens;
    bool grouping = false;
    std::size_t integerPlaces = 0;
    std::size_t fractionPlaces = 0;
    std::size_t minimumIntegerDigits = 0;   // places from the leftmost integer "0" to the point
    std::size_t minimumFractionDigits = 0;  // places up to the last decimal "0"
};

Mask parseMask(std::string_view text) {
    Mask mask;
    bool afterPoint = false;
    std::size_t literalStart = std::string_view::npos;
    auto flushLiteral = [&](std::size_t end) {
        if (literalStart != std::string_view::npos) {
            mask.tokens.push_back(
                {TokenKind::Literal, text.substr(literalStart, end - literalStart)});
            literalStart = std::string_view::npos;
        }
    };

    std::size_t leftmostIntegerZero = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            flushLiteral(i);
            const std::size_t close = text.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            if (end > i + 1) {
                mask.tokens.push_back({TokenKind::Literal, text.substr(i + 1, end - i - 1)});
            }
            i = end;
            continue;
        }
        if (c == '0' || c == '#') {
            flushLiteral(i);
            mask.tokens.push_back({c == '0' ? TokenKind::ZeroPlace : TokenKind::HashPlace, {}});
            if (afterPoint) {
                ++mask.fractionPlaces;
                if (c == '0') {
                    mask.minimumFractionDigits = mask.fractionPlaces;
                }
            } else {
                if (c == '0' && leftmostIntegerZero == std::string_view::npos) {
                    leftmostIntegerZero = mask.integerPlaces;
                }
                ++mask.integerPlaces;
            }
            continue;
        }
        if (c == '.') {
            flushLiteral(i);
            if (!afterPoint) {
                mask.tokens.push_back({TokenKind::Point, {}});
                afterPoint = true;
            }
            continue;
        }
        if (c == ',') {
            flushLiteral(i);
            mask.grouping = mask.grouping || !afterPoint;
            continue;
        }
        if (literalStart == std::string_view::npos) {
            literalStart = i;
        }
    }
    flushLiteral(text.size());
    if (leftmostIntegerZero != std::string_view::npos) {
        mask.minimumIntegerDigits = mask.integerPlaces - leftmostIntegerZero;
    }
    return mask;
}

std::string generalForm(double value, const NumberFormat& format) {
    // A negative zero prints as "0", as with a mask.
    const std::string plain = cNumberText(value == 0 ? 0.0 : value);
    std::string out;
    for (const char c : plain) {
        if (c == '.') {
            out += format.decimalSeparator;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Writes the integer digits of the rounded value, place by place, with thousands grouping.
class IntegerWriter {
public:
    IntegerWriter(const DecimalDigits& digits, std::size_t shown, bool grouping,
                  const NumberFormat& format, std::string& out)
        : m_digits(digits), m_shown(shown), m_grouping(grouping), m_format(format), m_out(out) {}

    // Writes the digit of the given power of ten when it is among the shown ones.
    void writePosition(std::size_t position) {
        if (position >= m_shown) {
            return;
        }
        const std::string& integer = m_digits.integerDigits;
        m_out.push_back(position < integer.size() ? integer[integer.size() - 1 - position] : '0');
        m_wroteDigit = true;
        if (m_grouping && position > 0 && position % 3 == 0) {
            m_out += m_format.groupSeparator;
        }
    }

    // Writes the positions from the highest shown one down to `lowest`.
    void writeFrom(std::size_t lowest) {
        for (std::size_t position = m_shown; position > lowest; --position) {
            writePosition(position - 1);
        }
    }

    bool wroteDigit() const { return m_wroteDigit; }

private:
    const DecimalDigits& m_digits;
    std::size_t m_shown;
    bool m_grouping;
    const NumberFormat& m_format;
    std::string& m_out;
    bool m_wroteDigit = false;
};

}  // namespace

NumberFormat brazilian() {
    return NumberFormat{",", "."};
}

std::string formatNumber(std::string_view maskText, double value, const NumberFormat& format) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (maskText.empty()) {
        return generalForm(value, format);
    }

    const Mask mask = parseMask(maskText);
    const DecimalDigits digits = roundToPlaces(value, mask.fractionPlaces);
    const std::size_t lastNonZero = digits.fractionDigits.find_last_not_of('0');
    const std::size_t fractionShown = lastNonZero == std::string::npos
                                          ? mask.minimumFractionDigits
                                          : std::max(mask.minimumFractionDigits, lastNonZero + 1);
    const std::size_t integerShown =
        std::max(digits.integerDigits.size(), mask.minimumIntegerDigits);
    const bool hasDigitPlaces = mask.integerPlaces + mask.fractionPlaces > 0;

    std::string out;
    if (digits.negative && !digits.isZero() && hasDigitPlaces) {
        out.push_back('-');
    }
    IntegerWriter integer(digits, integerShown, mask.grouping, format, out);
    std::size_t integerIndex = 0;
    std::size_t fractionIndex = 0;
    for (const Token& token : mask.tokens) {
        switch (token.kind) {
            case TokenKind::ZeroPlace:
            case TokenKind::HashPlace:
                if (integerIndex < mask.integerPlaces) {
                    const std::size_t position = mask.integerPlaces - 1 - integerIndex;
                    if (integerIndex == 0) {
                        // Digits beyond the mask's places: the number is never cut.
                        integer.writeFrom(mask.integerPlaces);
                    }
                    integer.writePosition(position);
                    ++integerIndex;
                } else {
                    if (fractionIndex < fractionShown) {
                        out.push_back(digits.fractionDigits[fractionIndex]);
                    }
                    ++fractionIndex;
                }
                break;
            case TokenKind::Point:
                if (mask.integerPlaces == 0) {
                    integer.writeFrom(0);
                }
                if (fractionShown > 0) {
                    out += format.decimalSeparator;
                }
                break;
            case TokenKind::Literal: {
                const bool betweenIntegerPlaces =
                    integerIndex > 0 && integerIndex < mask.integerPlaces;
                if (!betweenIntegerPlaces || integer.wroteDigit()) {
                    out += token.literal;
                }
                break;
            }
        }
    }
    return out;
}

std::optional<double> parseNumber(std::string_view text, const NumberFormat& format) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto takeDigits = [&](std::string& into) {
        std::size_t count = 0;
        while (!text.empty() && isDigit(text.front())) {
            into.push_back(text.front());
            text.remove_prefix(1);
            ++count;
        }
        return count;
    };
    auto takeSeparator = [&](const std::string& separator) {
        if (separator.empty() || !text.starts_with(separator)) {
            return false;
        }
        text.remove_prefix(separator.size());
        return true;
    };

    std::string plain;
    const std::size_t firstGroup = takeDigits(plain);
    bool grouped = false;
    // The decimal separator is tried first, so that equal separators read as a decimal point.
    while (!text.starts_with(format.decimalSeparator) && takeSeparator(format.groupSeparator)) {
        if (!grouped && (firstGroup == 0 || firstGroup > 3)) {
            return std::nullopt;
        }
        grouped = true;
        if (takeDigits(plain) != 3) {
            return std::nullopt;
        }
    }
    std::size_t fractionDigits = 0;
    if (takeSeparator(format.decimalSeparator)) {
        plain.push_back('.');
        fractionDigits = takeDigits(plain);
        if (fractionDigits == 0) {
            return std::nullopt;
        }
    }
    if (!text.empty() || plain.empty() || plain == ".") {
        return std::nullopt;
    }

    double value = 0;
    const char* begin = plain.data();
    const char* end = begin + plain.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // A typed "-0,00" is zero, not a negative zero that would later print as "-0".
    return negative && value != 0 ? -value : value;
}

}  // namespace nuvra::text

namespace nuvra::text {

std::optional<double> readTypedNumber(std::string_view text) {
    if (text.find(',') != std::string_view::npos) {
        if (const std::optional<double> plant = parseNumber(text)) {
            return plant;
        }
    }
    std::string plain(text);
    for (char& c : plain) {
        if (c == ',') {
            c = '.';
        }
    }
    const char* end = nullptr;
    const double value = cStrtod(plain.c_str(), &end);
    if (end == plain.c_str() || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

}  // namespace nuvra::text
