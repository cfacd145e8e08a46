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

// A top-level condition "column LIKE :param" of a query block, on a table or
// view the engine keeps a text index for. The condition stays as written; an
// engine that can narrow the rows with its index adds a condition of its own
// where `marker` (a comment right after the condition) stands. It may also
// read the table from another view of the same rows: `sourceMarker` follows
// the table's name in the FROM list, and `starMarker` precedes the block's
// "alias".* (empty when the block has none; no source marker when the block
// selects an unqualified *).
struct TextSearch {
    std::string marker;
    std::string sourceMarker;
    std::string starMarker;
    std::string alias;   // the block's name for the table, as written in `sql`
    std::string table;   // upper case, as the statement names it
    std::string column;  // upper case
    int parameter = 0;   // the pattern's position among the parameters (?n)
};

struct Translation {
    StatementKind kind = StatementKind::Null;
    std::string sql;                       // one engine statement (not for Block/Lock/SetRole...)
    std::vector<std::string> parameters;   // parameter name of ?1, ?2, ...
    std::vector<ColumnInfo> columns;       // Query only
    std::vector<Translation> steps;        // Block only, flattened
    std::vector<TextSearch> textSearches;  // Query only
    std::string table;                     // Lock
    std::string lockMode;                  // Lock
    bool nowait = false;                   // Lock
    std::string role;                      // SetRole
    std::optional<std::string> password;   // SetRole

    // Every parameter name the statement or its steps use, in first-use order.
    std::vector<std::string> allParameters() const;
    // A readable rendering for the shell's --translate; secrets masked.
    std::string describe() const;
};

}  // namespace nuvra::sql
