// The Oracle-compatible scalar SQL functions (ORA_SUBSTR, ORA_TO_CHAR, ORA_ADD_MONTHS, ...) that
// the SQL translator emits in place of Oracle built-ins whose SQLite counterparts differ in
// semantics (empty text as NULL, character positions, Unicode case, decimal rounding, dates).
#pragma once

#include <sqlite3.h>

namespace nuvra::engine {

// Registers every function on the connection. Throws std::runtime_error when SQLite refuses a
// registration or the C.UTF-8 locale needed for Unicode case mapping is missing.
void registerOracleFunctions(sqlite3* db);

}  // namespace nuvra::engine
