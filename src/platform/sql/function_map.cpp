// One table of the server's built-in functions. Most map to the engine's
// ORA_ functions, which carry the server's semantics (empty text is null,
// Unicode case mapping, character positions); a few keep the engine's own
// function where both agree. DECODE, NVL2 and the aggregates are handled by
// the emitter itself.
#include "function_map.h"

#include <array>

namespace nuvra::sql {

namespace {

constexpr std::array<FunctionInfo, 49> kFunctions = {{
    {"NVL", "IFNULL", 2, 2, DateResult::FromResults},
    {"COALESCE", "COALESCE", 1, -1, DateResult::FromResults},
    {"GREATEST", "MAX", 1, -1, DateResult::FromResults},
    {"LEAST", "MIN", 1, -1, DateResult::FromResults},
    {"ABS", "ABS", 1, 1, DateResult::Never},
    {"COUNT", "COUNT", 0, 1, DateResult::Never},
    {"SUM", "SUM", 1, 1, DateResult::Never},
    {"AVG", "AVG", 1, 1, DateResult::Never},
    {"MAX", "MAX", 1, 1, DateResult::FromFirstArg},
    {"MIN", "MIN", 1, 1, DateResult::FromFirstArg},
    {"ROW_NUMBER", "ROW_NUMBER", 0, 0, DateResult::Never},
    {"RANK", "RANK", 0, 0, DateResult::Never},
    {"DENSE_RANK", "DENSE_RANK", 0, 0, DateResult::Never},
    {"LAG", "LAG", 1, 3, DateResult::FromFirstArg},
    {"LEAD", "LEAD", 1, 3, DateResult::FromFirstArg},
    {"SUBSTR", "ORA_SUBSTR", 2, 3, DateResult::Never},
    {"TRIM", "ORA_TRIM", 1, 1, DateResult::Never},
    {"LTRIM", "ORA_LTRIM", 1, 2, DateResult::Never},
    {"RTRIM", "ORA_RTRIM", 1, 2, DateResult::Never},
    {"UPPER", "ORA_UPPER", 1, 1, DateResult::Never},
    {"LOWER", "ORA_LOWER", 1, 1, DateResult::Never},
    {"INITCAP", "ORA_INITCAP", 1, 1, DateResult::Never},
    {"TRANSLATE", "ORA_TRANSLATE", 3, 3, DateResult::Never},
    {"REPLACE", "ORA_REPLACE", 2, 3, DateResult::Never},
    {"INSTR", "ORA_INSTR", 2, 4, DateResult::Never},
    {"LENGTH", "ORA_LENGTH", 1, 1, DateResult::Never},
    {"LPAD", "ORA_LPAD", 2, 3, DateResult::Never},
    {"RPAD", "ORA_RPAD", 2, 3, DateResult::Never},
    {"CHR", "ORA_CHR", 1, 1, DateResult::Never},
    {"ASCII", "ORA_ASCII", 1, 1, DateResult::Never},
    {"CONCAT", "ORA_CONCAT", 2, 2, DateResult::Never},
    {"SIGN", "ORA_SIGN", 1, 1, DateResult::Never},
    {"MOD", "ORA_MOD", 2, 2, DateResult::Never},
    {"ROUND", "ORA_ROUND", 1, 2, DateResult::FromFirstArg},
    {"TRUNC", "ORA_TRUNC", 1, 2, DateResult::FromFirstArg},
    {"FLOOR", "ORA_FLOOR", 1, 1, DateResult::Never},
    {"CEIL", "ORA_CEIL", 1, 1, DateResult::Never},
    {"POWER", "ORA_POWER", 2, 2, DateResult::Never},
    {"TO_CHAR", "ORA_TO_CHAR", 1, 2, DateResult::Never},
    {"TO_NUMBER", "ORA_TO_NUMBER", 1, 1, DateResult::Never},
    {"TO_DATE", "ORA_TO_DATE", 1, 2, DateResult::Always},
    {"ADD_MONTHS", "ORA_ADD_MONTHS", 2, 2, DateResult::Always},
    {"LAST_DAY", "ORA_LAST_DAY", 1, 1, DateResult::Always},
    {"MONTHS_BETWEEN", "ORA_MONTHS_BETWEEN", 2, 2, DateResult::Never},
    {"NVL2", "", 3, 3, DateResult::Never},
    {"DECODE", "", 3, -1, DateResult::Never},
    {"STDDEV", "", 1, 1, DateResult::Never},
    {"LISTAGG", "", 1, 2, DateResult::Never},
    {"REGEXP_LIKE", "", 2, 3, DateResult::Never},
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
