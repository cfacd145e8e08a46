// Oracle-compatible date functions on day serials: TO_DATE, calendar month arithmetic and
// SYSDATE. Time of day is carried through unchanged by the month arithmetic.
#include <algorithm>

#include "../date_time.h"
#include "date_format.h"
#include "decimal.h"
#include "function_support.h"
#include "registration.h"

namespace nuvra::engine::functions {

namespace {

void oraToDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto text = textArg(argv[0]);
    std::optional<std::string> mask = argc > 1 ? textArg(argv[1]) : std::string(kDefaultDateMask);
    if (!text || !mask) {
        sqlite3_result_null(context);
        return;
    }
    resultNumber(context, parseDate(*text, *mask));
}

bool isLastDayOfMonth(const CivilDateTime& date) {
    return date.day == daysInMonth(date.year, date.month);
}

void oraAddMonths(sqlite3_context* context, int, sqlite3_value** argv) {
    auto serial = dateArg(argv[0]);
    auto months = integerArg(argv[1]);
    if (!serial || !months) {
        sqlite3_result_null(context);
        return;
    }
    const CivilDateTime date = fromSerial(*serial);
    const std::int64_t monthIndex = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) +
                                    std::clamp<std::int64_t>(*months, -12 * 10000, 12 * 10000);
    CivilDateTime result = date;
    result.year = static_cast<int>(monthIndex / 12);
    result.month = static_cast<int>(monthIndex % 12) + 1;
    if (monthIndex < 12 || result.year > 9999) {
        throw OracleError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    }
    // Oracle: the last day of a month maps to the last day of the target month, and a day that
    // does not exist there is clamped to it.
    const int lastDay = daysInMonth(result.year, result.month);
    if (isLastDayOfMonth(date) || date.day > lastDay) {
        result.day = lastDay;
    }
    resultNumber(context, toSerial(result));
}

void oraLastDay(sqlite3_context* context, int, sqlite3_value** argv) {
    auto serial = dateArg(argv[0]);
    if (!serial) {
        sqlite3_result_null(context);
        return;
    }
    CivilDateTime date = fromSerial(*serial);
    date.day = daysInMonth(date.year, date.month);
    resultNumber(context, toSerial(date));
}

void oraMonthsBetween(sqlite3_context* context, int, sqlite3_value** argv) {
    auto first = dateArg(argv[0]);
    auto second = dateArg(argv[1]);
    if (!first || !second) {
        sqlite3_result_null(context);
        return;
    }
    const CivilDateTime a = fromSerial(*first);
    const CivilDateTime b = fromSerial(*second);
    const int wholeMonths = (a.year - b.year) * 12 + (a.month - b.month);
    if (a.day == b.day || (isLastDayOfMonth(a) && isLastDayOfMonth(b))) {
        sqlite3_result_int(context, wholeMonths);
        return;
    }
    // Otherwise Oracle counts the remainder in 31-day months, time of day included.
    const int secondsA = a.hour * 3600 + a.minute * 60 + a.second;
    const int secondsB = b.hour * 3600 + b.minute * 60 + b.second;
    const double days = (a.day - b.day) + (secondsA - secondsB) / 86400.0;
    Decimal::fromDouble(wholeMonths + days / 31.0).setResult(context);
}

void oraSysdate(sqlite3_context* context, int, sqlite3_value**) {
    resultNumber(context, nowSerial());
}

}  // namespace

void registerDateFunctions(sqlite3* db) {
    registerGuarded<oraToDate>(db, "ORA_TO_DATE", 1);
    registerGuarded<oraToDate>(db, "ORA_TO_DATE", 2);
    registerGuarded<oraAddMonths>(db, "ORA_ADD_MONTHS", 2);
    registerGuarded<oraLastDay>(db, "ORA_LAST_DAY", 1);
    registerGuarded<oraMonthsBetween>(db, "ORA_MONTHS_BETWEEN", 2);
    registerGuarded<oraSysdate>(db, "ORA_SYSDATE", 0, Purity::Volatile);
}

}  // namespace nuvra::engine::functions
