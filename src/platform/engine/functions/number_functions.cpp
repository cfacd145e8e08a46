// Oracle-compatible numeric functions. Rounding and truncation work on decimal digits so that
// results match Oracle's decimal NUMBER rather than binary floating point; TRUNC and ROUND also
// accept a date unit as second argument, in which case the first argument is a day serial.
#include <algorithm>
#include <cmath>
#include <limits>

#include "date_format.h"
#include "decimal.h"
#include "function_support.h"
#include "registration.h"

namespace nuvra::engine::functions {

namespace {

// Results of binary arithmetic are cut to 15 significant digits, hiding representation noise
// (POWER(1.1, 2) is 1.21, not 1.2100000000000002).
void resultClean(sqlite3_context* context, double value) {
    Decimal::fromDouble(value).setResult(context);
}

// A second argument of TRUNC/ROUND that is text but not a number names a date unit.
bool isDateUnit(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_TEXT || isNull(value)) {
        return false;
    }
    const auto text = textArg(value);
    return !Decimal::parse(*text);
}

void roundOrTruncate(sqlite3_context* context, int argc, sqlite3_value** argv, RoundMode mode) {
    if (argc > 1 && isDateUnit(argv[1])) {
        auto serial = dateArg(argv[0]);
        if (!serial) {
            sqlite3_result_null(context);
            return;
        }
        const auto unit = textArg(argv[1]);
        resultNumber(context, truncateDate(*serial, *unit, mode == RoundMode::HalfAwayFromZero));
        return;
    }
    auto value = decimalArg(argv[0]);
    std::optional<std::int64_t> places = argc > 1 ? integerArg(argv[1]) : 0;
    if (!value || !places) {
        sqlite3_result_null(context);
        return;
    }
    value->rounded(*places, mode).setResult(context);
}

void oraRound(sqlite3_context* context, int argc, sqlite3_value** argv) {
    roundOrTruncate(context, argc, argv, RoundMode::HalfAwayFromZero);
}
// With one argument TRUNC is numeric truncation toward zero. For a day serial that is the date
// at midnight, but only from 1899-12-30 on: earlier dates have negative serials, which truncate
// toward the following day. TRUNC(date, 'DD') has no such limit.
void oraTrunc(sqlite3_context* context, int argc, sqlite3_value** argv) {
    roundOrTruncate(context, argc, argv, RoundMode::TowardZero);
}

template <RoundMode Mode>
void roundToInteger(sqlite3_context* context, int, sqlite3_value** argv) {
    auto value = decimalArg(argv[0]);
    if (!value) {
        sqlite3_result_null(context);
        return;
    }
    value->rounded(0, Mode).setResult(context);
}

void oraSign(sqlite3_context* context, int, sqlite3_value** argv) {
    auto value = numberArg(argv[0]);
    if (!value) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, *value > 0 ? 1 : (*value < 0 ? -1 : 0));
}

void oraMod(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
        sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const std::int64_t a = sqlite3_value_int64(argv[0]);
        const std::int64_t b = sqlite3_value_int64(argv[1]);
        // b == -1 is special-cased because INT64_MIN % -1 overflows.
        sqlite3_result_int64(context, b == 0 ? a : (b == -1 ? 0 : a % b));
        return;
    }
    auto a = decimalArg(argv[0]);
    auto b = decimalArg(argv[1]);
    if (!a || !b) {
        sqlite3_result_null(context);
        return;
    }
    if (b->isZero()) {
        a->setResult(context);
        return;
    }
    const double x = a->toDouble();
    const double y = b->toDouble();
    // Oracle's MOD is x - y * TRUNC(x / y). The quotient is taken at 15 digits so that an exact
    // decimal quotient (5.5 / 1.1) is not truncated one below, and the remainder is rounded to
    // the scale of the operands, which is the exact decimal result.
    const double quotient = Decimal::fromDouble(x / y).rounded(0, RoundMode::TowardZero).toDouble();
    const auto scaleOf = [](const Decimal& d) {
        return static_cast<std::int64_t>(d.digits().size()) - d.pointPos();
    };
    const std::int64_t scale = std::max<std::int64_t>({scaleOf(*a), scaleOf(*b), 0});
    Decimal::fromDouble(x - y * quotient)
        .rounded(scale, RoundMode::HalfAwayFromZero)
        .setResult(context);
}

// Exact integer power when it fits in int64.
std::optional<std::int64_t> integerPower(std::int64_t base, std::int64_t exponent) {
    std::int64_t result = 1;
    while (exponent > 0) {
        if ((exponent & 1) != 0 && __builtin_mul_overflow(result, base, &result)) {
            return std::nullopt;
        }
        exponent >>= 1;
        if (exponent > 0 && __builtin_mul_overflow(base, base, &base)) {
            return std::nullopt;
        }
    }
    return result;
}

void oraPower(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
        sqlite3_value_type(argv[1]) == SQLITE_INTEGER && sqlite3_value_int64(argv[1]) >= 0) {
        if (auto exact = integerPower(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]))) {
            sqlite3_result_int64(context, *exact);
            return;
        }
    }
    auto base = numberArg(argv[0]);
    auto exponent = numberArg(argv[1]);
    if (!base || !exponent) {
        sqlite3_result_null(context);
        return;
    }
    if (*base < 0 && *exponent != std::trunc(*exponent)) {
        throwOutOfRange(argv[0]);
    }
    resultClean(context, std::pow(*base, *exponent));
}

// The '/' operator: SQLite divides integers as integers and yields NULL for a zero divisor,
// Oracle does neither.
void oraDiv(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
        sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const std::int64_t a = sqlite3_value_int64(argv[0]);
        const std::int64_t b = sqlite3_value_int64(argv[1]);
        if (b != 0 && b != -1 && a % b == 0) {
            sqlite3_result_int64(context, a / b);
            return;
        }
    }
    auto dividend = numberArg(argv[0]);
    auto divisor = numberArg(argv[1]);
    if (!dividend || !divisor) {
        sqlite3_result_null(context);
        return;
    }
    if (*divisor == 0.0) {
        throw OracleError("ORA-01476: divisor is equal to zero");
    }
    resultNumber(context, *dividend / *divisor);
}

}  // namespace

void registerNumberFunctions(sqlite3* db) {
    registerGuarded<oraDiv>(db, "ORA_DIV", 2);
    registerGuarded<oraSign>(db, "ORA_SIGN", 1);
    registerGuarded<oraMod>(db, "ORA_MOD", 2);
    registerGuarded<oraRound>(db, "ORA_ROUND", 1);
    registerGuarded<oraRound>(db, "ORA_ROUND", 2);
    registerGuarded<oraTrunc>(db, "ORA_TRUNC", 1);
    registerGuarded<oraTrunc>(db, "ORA_TRUNC", 2);
    registerGuarded<roundToInteger<RoundMode::Floor>>(db, "ORA_FLOOR", 1);
    registerGuarded<roundToInteger<RoundMode::Ceiling>>(db, "ORA_CEIL", 1);
    registerGuarded<oraPower>(db, "ORA_POWER", 2);
}

}  // namespace nuvra::engine::functions
