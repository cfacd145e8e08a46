// The engine's form of one statement of the dialect: the SQL to prepare, the
// bind parameters by position, and what the caller needs to know of the
// result columns. Blocks become a list of steps run in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ast.h"

namespace nuvra::sql {

// The engine a statement is written out for: the embedded engine's SQL or
// the database server's (PostgreSQL with the engine's support functions).
enum class Dialect { Embedded, Server };

struct ColumnInfo {
    std::string name;     // as the server names it: upper case unless quoted
    bool isDate = false;  // the expression yields a date although no column says so
};

struct Translation {
    StatementKind kind = StatementKind::Null;
    std::string sql;                      // one engine statement (not for Block/Lock/SetRole...)
    std::vector<std::string> parameters;  // parameter name of ?1, ?2, ...
    std::vector<ColumnInfo> columns;      // Query only
    std::vector<Translation> steps;       // Block only, flattened
    std::string table;                    // Lock
    std::string lockMode;                 // Lock
    bool nowait = false;                  // Lock
    std::string role;                     // SetRole
    std::optional<std::string> password;  // SetRole

    // Every parameter name the statement or its steps use, in first-use order.
    std::vector<std::string> allParameters() const;
    // A readable rendering for the shell's --translate; secrets masked.
    std::string describe() const;
};

}  // namespace nuvra::sql
