// Small RAII helpers over the SQLite C API used inside the embedded engine.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "value.h"

namespace nuvra::engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Opens a database file; throws with `what` on failure.
SqliteDb openSqlite(const std::string& path, int flags);

// Runs engine SQL (one or more statements); throws EngineError worded as the server would.
void execNative(sqlite3* db, const std::string& sql);

// Runs one engine statement with positional values and returns its rows.
std::vector<std::vector<Value>> queryNative(sqlite3* db, const std::string& sql,
                                            const std::vector<Value>& args);

SqliteStmt prepareNative(sqlite3* db, const std::string& sql);
void bindValue(sqlite3_stmt* st, int index, const Value& value);
Value columnValue(sqlite3_stmt* st, int index, bool isDate);

// Throws EngineError for the connection's last failure.
[[noreturn]] void throwLast(sqlite3* db, bool deleting = false);

}  // namespace nuvra::engine
