// One table of the server's built-in functions. Most map to the engine's
// ORA_ functions, which carry the server's semantics (empty text is null,
// Unicode case mapping, character positions); a few keep the engine's own
// function where both agree. DECODE, NVL2 and the aggregates are handled by
// the emitter itself. On the database server the same ORA_ names are the
// engine's support functions (see the server engine's support schema).
#include "function_map.h"

#include <array>

namespace nuvra::sql {

namespace {

constexpr std::array<FunctionInfo, 49> kFunctions = {{
    {"NVL", "IFNULL", 2, 2, DateResult::FromResults, "COALESCE", 0},
    {"COALESCE", "COALESCE", 1, -1, DateResult::FromResults, "COALESCE", 0},
    {"GREATEST", "MAX", 1, -1, DateResult::FromResults, "ORA_GREATEST", 0},
    {"LEAST", "MIN", 1, -1, DateResult::FromResults, "ORA_LEAST", 0},
    {"ABS", "ABS", 1, 1, DateResult::Never, "ABS", 0},
    {"COUNT", "COUNT", 0, 1, DateResult::Never, "COUNT", 0},
    {"SUM", "SUM", 1, 1, DateResult::Never, "SUM", 0},
    {"AVG", "AVG", 1, 1, DateResult::Never, "AVG", 0},
    {"MAX", "MAX", 1, 1, DateResult::FromFirstArg, "MAX", 0},
    {"MIN", "MIN", 1, 1, DateResult::FromFirstArg, "MIN", 0},
    {"ROW_NUMBER", "ROW_NUMBER", 0, 0, DateResult::Never, "ROW_NUMBER", 0},
    {"RANK", "RANK", 0, 0, DateResult::Never, "RANK", 0},
    {"DENSE_RANK", "DENSE_RANK", 0, 0, DateResult::Never, "DENSE_RANK", 0},
    {"LAG", "LAG", 1, 3, DateResult::FromFirstArg, "LAG", 0},
    {"LEAD", "LEAD", 1, 3, DateResult::FromFirstArg, "LEAD", 0},
    {"SUBSTR", "ORA_SUBSTR", 2, 3, DateResult::Never, "ORA_SUBSTR", 0x1},
    {"TRIM", "ORA_TRIM", 1, 1, DateResult::Never, "ORA_TRIM", 0x1},
    {"LTRIM", "ORA_LTRIM", 1, 2, DateResult::Never, "ORA_LTRIM", 0x3},
    {"RTRIM", "ORA_RTRIM", 1, 2, DateResult::Never, "ORA_RTRIM", 0x3},
    {"UPPER", "ORA_UPPER", 1, 1, DateResult::Never, "ORA_UPPER", 0x1},
    {"LOWER", "ORA_LOWER", 1, 1, DateResult::Never, "ORA_LOWER", 0x1},
    {"INITCAP", "ORA_INITCAP", 1, 1, DateResult::Never, "ORA_INITCAP", 0x1},
    {"TRANSLATE", "ORA_TRANSLATE", 3, 3, DateResult::Never, "ORA_TRANSLATE", 0x7},
    {"REPLACE", "ORA_REPLACE", 2, 3, DateResult::Never, "ORA_REPLACE", 0x7},
    {"INSTR", "ORA_INSTR", 2, 4, DateResult::Never, "ORA_INSTR", 0x3},
    {"LENGTH", "ORA_LENGTH", 1, 1, DateResult::Never, "ORA_LENGTH", 0x1},
    {"LPAD", "ORA_LPAD", 2, 3, DateResult::Never, "ORA_LPAD", 0x5},
    {"RPAD", "ORA_RPAD", 2, 3, DateResult::Never, "ORA_RPAD", 0x5},
    {"CHR", "ORA_CHR", 1, 1, DateResult::Never, "ORA_CHR", 0},
    {"ASCII", "ORA_ASCII", 1, 1, DateResult::Never, "ORA_ASCII", 0x1},
    {"CONCAT", "ORA_CONCAT", 2, 2, DateResult::Never, "ORA_CONCAT", 0x3},
    {"SIGN", "ORA_SIGN", 1, 1, DateResult::Never, "ORA_SIGN", 0},
    {"MOD", "ORA_MOD", 2, 2, DateResult::Never, "ORA_MOD", 0},
    {"ROUND", "ORA_ROUND", 1, 2, DateResult::FromFirstArg, "ORA_ROUND", 0},
    {"TRUNC", "ORA_TRUNC", 1, 2, DateResult::FromFirstArg, "ORA_TRUNC", 0},
    {"FLOOR", "ORA_FLOOR", 1, 1, DateResult::Never, "ORA_FLOOR", 0},
    {"CEIL", "ORA_CEIL", 1, 1, DateResult::Never, "ORA_CEIL", 0},
    {"POWER", "ORA_POWER", 2, 2, DateResult::Never, "ORA_POWER", 0},
    {"TO_CHAR", "ORA_TO_CHAR", 1, 2, DateResult::Never, "ORA_TO_CHAR", 0},
    {"TO_NUMBER", "ORA_TO_NUMBER", 1, 1, DateResult::Never, "ORA_TO_NUMBER", 0},
    {"TO_DATE", "ORA_TO_DATE", 1, 2, DateResult::Always, "ORA_TO_DATE", 0},
    {"ADD_MONTHS", "ORA_ADD_MONTHS", 2, 2, DateResult::Always, "ORA_ADD_MONTHS", 0},
    {"LAST_DAY", "ORA_LAST_DAY", 1, 1, DateResult::Always, "ORA_LAST_DAY", 0},
    {"MONTHS_BETWEEN", "ORA_MONTHS_BETWEEN", 2, 2, DateResult::Never, "ORA_MONTHS_BETWEEN", 0},
    {"NVL2", "", 3, 3, DateResult::Never, "", 0},
    {"DECODE", "", 3, -1, DateResult::Never, "", 0},
    {"STDDEV", "", 1, 1, DateResult::Never, "", 0},
    {"LISTAGG", "", 1, 2, DateResult::Never, "", 0},
    {"REGEXP_LIKE", "", 2, 3, DateResult::Never, "", 0},
}};

}  // namespace

const FunctionInfo* findFunction(const std::string& upperName) {
    for (const FunctionInfo& f : kFunctions) {
        if (upperName == f.name) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace nuvra::sql
