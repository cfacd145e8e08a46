// A small decimal number used wherever Oracle's NUMBER semantics must be imitated on top of
// SQLite's doubles: rounding half away from zero at a decimal place, truncation and the text
// form of numbers. Doubles enter with 15 significant digits, which is the precision a double
// reliably carries and removes binary noise such as 2.675 being stored as 2.67499999...
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuvra::engine::functions {

enum class RoundMode { HalfAwayFromZero, TowardZero, Floor, Ceiling };

class Decimal {
public:
    static Decimal fromDouble(double value);
    static Decimal fromInteger(std::int64_t value);
    // Accepts [blanks][+|-]digits[.digits][E[+|-]digits][blanks]; nullopt when malformed.
    static std::optional<Decimal> parse(std::string_view text);

    // Rounds to `places` digits after the decimal point (negative: left of it).
    Decimal rounded(std::int64_t places, RoundMode mode) const;

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    bool isIntegral() const { return static_cast<std::int64_t>(m_digits.size()) <= m_pointPos; }
    // Significant digits without leading/trailing zeros; empty for zero.
    const std::string& digits() const { return m_digits; }
    // The value is 0.<digits> * 10^pointPos.
    int pointPos() const { return m_pointPos; }

    std::optional<std::int64_t> toInteger() const;  // when integral and within int64
    double toDouble() const;
    std::string toText() const;  // Oracle TO_CHAR(number) text

    void setResult(sqlite3_context* context) const;

private:
    void normalize();

    bool m_negative = false;
    std::string m_digits;
    int m_pointPos = 0;
};

// Exact decimal of an argument (INTEGER kept whole, REAL with 15 digits, text parsed like
// TO_NUMBER raising ORA-01722); nullopt for NULL and empty text.
std::optional<Decimal> decimalArg(sqlite3_value* value);

}  // namespace nuvra::engine::functions
