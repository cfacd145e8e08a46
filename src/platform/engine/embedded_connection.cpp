// The embedded connection: opening (file checks, credentials, attached
// auxiliary file, per-connection objects), the functions that need the
// connection (USER, sequences, server routines), transactions and locks.
//
// Transactions begin deferred and then take the main file's write lock at
// once with a write that changes nothing: a transaction that read first and
// wrote later could fail on a stale snapshot, and BEGIN IMMEDIATE would also
// lock the auxiliary file, which autonomous connections must keep writing.
#include "embedded_connection.h"

#include <strings.h>

#include <cctype>
#include <chrono>
#include <thread>

#include "embedded_statement.h"
#include "engine_error.h"
#include "oracle_functions.h"
#include "password_hash.h"
#include "text/strings.h"

namespace nuvra::engine {

namespace {

struct RoutineBinding {
    EmbeddedConnection* connection;
    const Routine* routine;
};

Value fromSqlite(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const int n = sqlite3_value_bytes(v);
            if (n == 0) {
                return Value();
            }
            return std::string(static_cast<const char*>(sqlite3_value_blob(v)),
                               static_cast<std::size_t>(n));
        }
        default:
            return Value();
    }
}

void toSqlite(sqlite3_context* ctx, const Value& v) {
    switch (v.type()) {
        case ValueType::Null:
            sqlite3_result_null(ctx);
            break;
        case ValueType::Integer:
            sqlite3_result_int64(ctx, v.asInteger());
            break;
        case ValueType::Real:
        case ValueType::Date:
            sqlite3_result_double(ctx, v.asDouble());
            break;
        case ValueType::Text: {
            const std::string text = v.asText();
            if (text.empty()) {
                sqlite3_result_null(ctx);
            } else {
                sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT);
            }
            break;
        }
    }
}

const char* const kSessionTables =
    "CREATE TEMP TABLE \"NUVRA.NUVRA_SESSION\" (NAME VARCHAR2(200), C_VALUE VARCHAR2(4000), "
    "N_VALUE NUMBER);";

}  // namespace

EmbeddedConnection::EmbeddedConnection(const ConnectOptions& options)
    : m_options(options),
      m_paths(InstallationPaths::of(options.path)),
      m_sequences(m_paths.sequences, options.lockTimeoutMs),
      m_translator(this) {
    Installation::checkFile(options.path, options.lockTimeoutMs);
    m_db = openSqlite(m_paths.main, SQLITE_OPEN_READWRITE);
    sqlite3* db = m_db.get();
    sqlite3_busy_timeout(db, options.lockTimeoutMs);
    execNative(db, "PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON;");
    queryNative(db, "ATTACH DATABASE ?1 AS AUX", {m_paths.aux});
    authenticate(options.user, options.password);
    sqlite3_set_authorizer(db, authorize, this);
    registerOracleFunctions(db);
    registerSessionFunctions();
    execNative(db, kSessionTables);
    for (const auto& row :
         queryNative(db, "SELECT SQL FROM main.NUVRA_ENGINE_SESSION_SQL ORDER BY SEQ", {})) {
        execNative(db, row[0].asText());
    }
    if (options.useTextIndexes) {
        m_textIndexes = readTextIndexes(db);
    }
}

EmbeddedConnection::~EmbeddedConnection() {
    if (m_db && !sqlite3_get_autocommit(m_db.get())) {
        // What was not committed is lost, as when a session ends on the server.
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void EmbeddedConnection::authenticate(const std::string& user, const std::string& password) {
    const auto rows =
        queryNative(m_db.get(), "SELECT PASSWORD_HASH FROM main.NUVRA_ENGINE_USER WHERE NAME = ?1",
                    {text::upperAscii(user)});
    // One message for an unknown user and a wrong password, as the server does.
    if (rows.empty() || !verifyPassword(password, rows[0][0].asText())) {
        throw ConnectError("ORA-01017: invalid username/password; logon denied");
    }
    m_user = text::upperAscii(user);
}

void EmbeddedConnection::registerSessionFunctions() {
    sqlite3* db = m_db.get();
    auto check = [db](int rc) {
        if (rc != SQLITE_OK) {
            throwLast(db);
        }
    };
    check(sqlite3_create_function_v2(db, "ORA_USER", 0, SQLITE_UTF8, this, userFunction, nullptr,
                                     nullptr, nullptr));
    check(sqlite3_create_function_v2(db, "ORA_NEXTVAL", 1, SQLITE_UTF8, this, nextvalFunction,
                                     nullptr, nullptr, nullptr));
    check(sqlite3_create_function_v2(db, "ORA_CURRVAL", 1, SQLITE_UTF8, this, currvalFunction,
                                     nullptr, nullptr, nullptr));
    if (!m_options.routines) {
        return;
    }
    for (const auto& [name, routine] : m_options.routines->all()) {
        auto* binding = new RoutineBinding{this, &routine};
        check(sqlite3_create_function_v2(db, sql::routineFunctionName(name).c_str(), -1,
                                         SQLITE_UTF8, binding, routineFunction, nullptr, nullptr,
                                         [](void* p) { delete static_cast<RoutineBinding*>(p); }));
    }
}

int EmbeddedConnection::authorize(void* self, int action, const char* table, const char*,
                                  const char* database, const char*) {
    auto* connection = static_cast<EmbeddedConnection*>(self);
    if (connection->m_recording && table && database &&
        (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE)) {
        if (strcasecmp(database, "main") == 0) {
            connection->m_recording->emplace("main", table);
        } else if (strcasecmp(database, "aux") == 0) {
            connection->m_recording->emplace("aux", table);
        }
    }
    return SQLITE_OK;
}

void EmbeddedConnection::checkWrites(const FileWrites& writes) {
    if (sqlite3_get_autocommit(m_db.get())) {
        // No transaction is open: the statement is one of its own.
        m_written.clear();
    }
    FileWrites all = m_written;
    for (const auto& [file, table] : writes) {
        all.emplace(file, table);
    }
    if (all.size() > 1) {
        throw EngineError("a transaction cannot write both " + all.at("main") + " and " +
                          all.at("aux") +
                          ": the main tables and the integration log's tables are kept in "
                          "separate files that do not commit as one (COMMIT between them)");
    }
}

void EmbeddedConnection::noteWrites(const FileWrites& writes) {
    if (sqlite3_get_autocommit(m_db.get())) {
        m_written.clear();
        return;
    }
    for (const auto& [file, table] : writes) {
        m_written.emplace(file, table);
    }
}

void EmbeddedConnection::userFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    auto* self = static_cast<EmbeddedConnection*>(sqlite3_user_data(ctx));
    sqlite3_result_text(ctx, self->m_user.c_str(), -1, SQLITE_TRANSIENT);
}

void EmbeddedConnection::nextvalFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedConnection*>(sqlite3_user_data(ctx));
    try {
        const char* name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        sqlite3_result_int64(ctx, self->nextValue(name ? name : ""));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void EmbeddedConnection::currvalFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedConnection*>(sqlite3_user_data(ctx));
    try {
        const char* name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        sqlite3_result_int64(ctx, self->currentValue(name ? name : ""));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void EmbeddedConnection::routineFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* binding = static_cast<RoutineBinding*>(sqlite3_user_data(ctx));
    const Routine& r = *binding->routine;
    if (argc < r.minArgs || argc > r.maxArgs) {
        const std::string msg =
            "ORA-06553: PLS-306: wrong number or types of arguments in call to '" + r.name + "'";
        sqlite3_result_error(ctx, msg.c_str(), -1);
        return;
    }
    std::vector<Value> args;
    for (int i = 0; i < argc; ++i) {
        args.push_back(fromSqlite(argv[i]));
    }
    try {
        toSqlite(ctx, r.body(*binding->connection, args));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

bool EmbeddedConnection::isRoutine(const std::string& name) const {
    return m_options.routines && m_options.routines->find(name) != nullptr;
}

bool EmbeddedConnection::routineReturnsDate(const std::string& name) const {
    const Routine* r = m_options.routines ? m_options.routines->find(name) : nullptr;
    return r && r->returnsDate;
}

const EmbeddedConnection::ColumnKinds& EmbeddedConnection::columnKinds(
    const std::string& table) const {
    auto found = m_columnKinds.find(table);
    if (found == m_columnKinds.end()) {
        // By declared type, as the engine gives columns their affinity: DATE
        // first (the engine would call it numeric), then the numeric types.
        // An unknown table has none (the statement then fails on its own).
        ColumnKinds kinds;
        SqliteStmt st =
            prepareNative(m_db.get(), "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)");
        sqlite3_bind_text(st.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st.get()) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
            if (!name || !type) {
                continue;
            }
            if (sqlite3_column_int(st.get(), 2) != 0) {
                kinds.notNull.insert(text::upperAscii(name));
            }
            const std::string declared = text::upperAscii(type);
            auto has = [&declared](const char* word) {
                return declared.find(word) != std::string::npos;
            };
            if (declared.rfind("DATE", 0) == 0) {
                kinds.dates.insert(text::upperAscii(name));
            } else if (has("NUMBER") || has("INT") || has("NUMERIC") || has("DECIMAL") ||
                       has("REAL") || has("FLOA") || has("DOUB")) {
                kinds.numbers.insert(text::upperAscii(name));
            }
        }
        found = m_columnKinds.emplace(table, std::move(kinds)).first;
    }
    return found->second;
}

bool EmbeddedConnection::isDateColumn(const std::string& table, const std::string& column) const {
    return columnKinds(table).dates.count(column) > 0;
}

bool EmbeddedConnection::isNumberColumn(const std::string& table, const std::string& column) const {
    return columnKinds(table).numbers.count(column) > 0;
}

bool EmbeddedConnection::isNotNullColumn(const std::string& table,
                                         const std::string& column) const {
    return columnKinds(table).notNull.count(column) > 0;
}

bool EmbeddedConnection::hasTextIndex(const std::string& table, const std::string& column) const {
    return textIndexOf(table, column) != nullptr;
}

const TextIndexColumn* EmbeddedConnection::textIndexOf(const std::string& table,
                                                       const std::string& column) const {
    auto it = m_textIndexes.find({table, column});
    return it == m_textIndexes.end() ? nullptr : &it->second;
}

bool EmbeddedConnection::fewTextMatches(const std::string& index, const std::string& query) {
    constexpr int kFewMatches = 100;
    auto it = m_textMatchCounts.find(index);
    if (it == m_textMatchCounts.end()) {
        const std::string name = "\"" + index + "\"";
        it = m_textMatchCounts
                 .emplace(index,
                          prepareNative(m_db.get(), "SELECT count(*) FROM (SELECT 1 FROM " + name +
                                                        " WHERE " + name + " MATCH ?1 LIMIT " +
                                                        std::to_string(kFewMatches) + ")"))
                 .first;
    }
    sqlite3_stmt* st = it->second.get();
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, query.data(), static_cast<int>(query.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_ROW) {
        const int code = sqlite3_extended_errcode(m_db.get());
        const std::string text = sqlite3_errmsg(m_db.get());
        sqlite3_reset(st);
        throw EngineError(serverMessage(code, text, false));
    }
    const bool few = sqlite3_column_int64(st, 0) < kFewMatches;
    sqlite3_reset(st);
    return few;
}

std::int64_t EmbeddedConnection::nextValue(const std::string& sequence) {
    const std::int64_t value = m_sequences.next(sequence);
    m_lastSequenceValues[Params::normalize(sequence)] = value;
    return value;
}

std::int64_t EmbeddedConnection::currentValue(const std::string& sequence) const {
    auto it = m_lastSequenceValues.find(Params::normalize(sequence));
    if (it == m_lastSequenceValues.end()) {
        throw EngineError("ORA-08002: sequence " + Params::normalize(sequence) +
                          ".CURRVAL is not yet defined in this session");
    }
    return it->second;
}

std::unique_ptr<Statement> EmbeddedConnection::prepare(const std::string& dialectSql) {
    return std::make_unique<EmbeddedStatement>(*this, m_translator.translate(dialectSql));
}

std::string EmbeddedConnection::translate(const std::string& dialectSql) {
    return m_translator.translate(dialectSql)->describe();
}

// A transaction that has already read a file gets no busy wait from the engine
// when it asks for that file's write lock (the engine refuses at once to rule
// out a deadlock), so the wait the server gives LOCK TABLE is made here: the
// lock is asked again until the connection's lock time-out has passed.
void EmbeddedConnection::takeWriteLock(const std::string& lockSql) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_options.lockTimeoutMs);
    while (true) {
        const int rc = sqlite3_exec(m_db.get(), lockSql.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            return;
        }
        if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) {
            throw EngineError(serverMessage(sqlite3_extended_errcode(m_db.get()),
                                            sqlite3_errmsg(m_db.get()), false));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void EmbeddedConnection::lockFileOf(const std::string& table) {
    const std::string name = Params::normalize(table);
    for (const char* schema : {"main", "aux"}) {
        const auto rows =
            queryNative(m_db.get(),
                        std::string("SELECT 1 FROM ") + schema +
                            ".sqlite_schema WHERE type = 'table' AND upper(name) = ?1",
                        {name});
        if (!rows.empty()) {
            takeWriteLock(std::string("UPDATE ") + schema + ".NUVRA_ENGINE_LOCK SET N = N WHERE 0");
            return;
        }
    }
    throw EngineError("ORA-00942: table or view does not exist (" + name + ")");
}

void EmbeddedConnection::startTransaction() {
    if (m_explicitTransaction) {
        throw EngineError("a transaction is already active on this connection");
    }
    execNative(m_db.get(), "BEGIN");
    try {
        execNative(m_db.get(), "UPDATE main.NUVRA_ENGINE_LOCK SET N = N WHERE 0");
    } catch (...) {
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    m_explicitTransaction = true;
}

void EmbeddedConnection::commit() {
    if (!sqlite3_get_autocommit(m_db.get())) {
        execNative(m_db.get(), "COMMIT");
    }
    m_explicitTransaction = false;
    m_written.clear();
}

void EmbeddedConnection::rollback() {
    if (!sqlite3_get_autocommit(m_db.get())) {
        execNative(m_db.get(), "ROLLBACK");
    }
    m_explicitTransaction = false;
    m_written.clear();
}

bool EmbeddedConnection::inTransaction() const {
    return m_explicitTransaction;
}

Value EmbeddedConnection::packageValue(const std::string& key) const {
    auto it = m_package.find(Params::normalize(key));
    return it == m_package.end() ? Value() : it->second;
}

void EmbeddedConnection::setPackageValue(const std::string& key, Value value) {
    m_package[Params::normalize(key)] = std::move(value);
}

std::vector<std::vector<Value>> EmbeddedConnection::runNative(const std::string& sql,
                                                              const std::vector<Value>& args) {
    return queryNative(m_db.get(), sql, args);
}

void EmbeddedConnection::setRole(const std::string& role,
                                 const std::optional<std::string>& password) {
    const std::string name = text::upperAscii(role);
    const auto rows = queryNative(
        m_db.get(), "SELECT PASSWORD_HASH FROM main.NUVRA_ENGINE_ROLE WHERE NAME = ?1", {name});
    if (rows.empty()) {
        throw EngineError("ORA-01919: role '" + name + "' does not exist");
    }
    const Value& hash = rows[0][0];
    // Role passwords compare without regard to case, as unquoted ones on the server.
    if (!hash.isNull() &&
        !(password && verifyPassword(text::upperAscii(*password), hash.asText()))) {
        throw EngineError("ORA-01979: missing or invalid password for role '" + name + "'");
    }
    m_roles.insert(name);
}

bool EmbeddedConnection::roleEnabled(const std::string& role) const {
    return m_roles.count(text::upperAscii(role)) > 0;
}

}  // namespace nuvra::engine
