// SQLite plumbing: opening, running, binding and reading values with the
// server's conventions (empty text is NULL, dates as day serials).
#include "sqlite_util.h"

#include "engine_error.h"

namespace nuvra::engine {

SqliteDb openSqlite(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
        throw ConnectError("cannot open database file " + path + ": " +
                           (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    sqlite3_extended_result_codes(raw, 1);
    // A misspelt "NAME" must fail as an unknown column, never turn into text.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    return db;
}

void throwLast(sqlite3* db, bool deleting) {
    throw EngineError(serverMessage(sqlite3_extended_errcode(db), sqlite3_errmsg(db), deleting));
}

void execNative(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string text = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        throw EngineError(serverMessage(sqlite3_extended_errcode(db), text, false));
    }
}

SqliteStmt prepareNative(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        throwLast(db);
    }
    return SqliteStmt(raw);
}

void bindValue(sqlite3_stmt* st, int index, const Value& value) {
    switch (value.type()) {
        case ValueType::Null:
            sqlite3_bind_null(st, index);
            break;
        case ValueType::Integer:
            sqlite3_bind_int64(st, index, value.asInteger());
            break;
        case ValueType::Real:
        case ValueType::Date:
            sqlite3_bind_double(st, index, value.asDouble());
            break;
        case ValueType::Text: {
            const std::string text = value.asText();
            if (text.empty()) {
                sqlite3_bind_null(st, index);  // the server keeps no empty text
            } else {
                sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
            break;
        }
    }
}

Value columnValue(sqlite3_stmt* st, int index, bool isDate) {
    switch (sqlite3_column_type(st, index)) {
        case SQLITE_INTEGER:
            if (isDate) {
                return DateValue{static_cast<double>(sqlite3_column_int64(st, index))};
            }
            return static_cast<std::int64_t>(sqlite3_column_int64(st, index));
        case SQLITE_FLOAT:
            if (isDate) {
                return DateValue{sqlite3_column_double(st, index)};
            }
            return sqlite3_column_double(st, index);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st, index));
            const int n = sqlite3_column_bytes(st, index);
            if (n == 0) {
                return Value();
            }
            return std::string(p, static_cast<std::size_t>(n));
        }
        default:
            return Value();
    }
}

std::vector<std::vector<Value>> queryNative(sqlite3* db, const std::string& sql,
                                            const std::vector<Value>& args) {
    SqliteStmt st = prepareNative(db, sql);
    for (std::size_t i = 0; i < args.size(); ++i) {
        bindValue(st.get(), static_cast<int>(i + 1), args[i]);
    }
    std::vector<std::vector<Value>> rows;
    const int n = sqlite3_column_count(st.get());
    for (;;) {
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc != SQLITE_ROW) {
            throwLast(db);
        }
        std::vector<Value> row;
        for (int i = 0; i < n; ++i) {
            const char* decl = sqlite3_column_decltype(st.get(), i);
            row.push_back(columnValue(st.get(), i, decl && std::string(decl) == "DATE"));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace nuvra::engine
