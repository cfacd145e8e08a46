// Oracle-compatible conversion functions (TO_CHAR, TO_NUMBER) and NVL2, the functions whose
// behaviour depends on the type of their argument rather than on a single value domain.
#include "date_format.h"
#include "decimal.h"
#include "function_support.h"
#include "number_format.h"
#include "registration.h"

namespace nuvra::engine::functions {

namespace {

void oraToChar(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    if (argc == 1) {
        auto text = textArg(argv[0]);
        resultText(context, *text);
        return;
    }
    auto mask = textArg(argv[1]);
    if (!mask) {
        sqlite3_result_null(context);
        return;
    }
    if (isDateMask(*mask)) {
        resultText(context, formatDate(*dateArg(argv[0]), *mask));
        return;
    }
    resultText(context, formatNumber(*decimalArg(argv[0]), *mask));
}

void oraToNumber(sqlite3_context* context, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER:
            sqlite3_result_value(context, argv[0]);
            return;
        case SQLITE_FLOAT:
            resultNumber(context, sqlite3_value_double(argv[0]));
            return;
        default:
            break;
    }
    auto value = decimalArg(argv[0]);
    if (!value) {
        sqlite3_result_null(context);
        return;
    }
    value->setResult(context);
}

void oraNvl2(sqlite3_context* context, int, sqlite3_value** argv) {
    resultValue(context, isNull(argv[0]) ? argv[2] : argv[1]);
}

}  // namespace

void registerConversionFunctions(sqlite3* db) {
    registerGuarded<oraToChar>(db, "ORA_TO_CHAR", 1);
    registerGuarded<oraToChar>(db, "ORA_TO_CHAR", 2);
    registerGuarded<oraToNumber>(db, "ORA_TO_NUMBER", 1);
    registerGuarded<oraNvl2>(db, "ORA_NVL2", 3);
}

}  // namespace nuvra::engine::functions
