// The server engine's connection: one libpq session with a PostgreSQL 15
// database that holds the engine's support schema, speaking the dialect
// through the front end's server emitter, with the server's rules the
// module relies on (statement-level rollback inside a transaction, blocks
// that leave nothing of a failed run, LOCK TABLE, SET ROLE with a password,
// a lock time-out answered with ORA-00054).
#pragma once

#include <libpq-fe.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "connection.h"
#include "sql/catalog.h"
#include "sql/translator.h"

namespace nuvra::engine {

class ServerConnection final : public Connection, private sql::Catalog {
public:
    // options.path is a postgresql:// URI or a libpq key-value string; user
    // and password, when given, take the place of those it names. Throws
    // ConnectError worded with the server's codes (ORA-01017 for a wrong
    // login, ORA-12170 when the server does not answer in time).
    explicit ServerConnection(const ConnectOptions& options);
    ~ServerConnection() override;

    std::unique_ptr<Statement> prepare(const std::string& dialectSql) override;
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_explicitTransaction; }
    std::string userName() const override { return m_user; }
    std::string translate(const std::string& dialectSql) override;

    PGconn* handle() const { return m_conn.get(); }
    bool roleEnabled(const std::string& role) const;

private:
    friend class ServerStatement;

    // A statement prepared on the server under a name of its own, with the
    // parameter types the server gave it and the description of its result.
    struct PreparedStatement {
        std::string name;
        std::vector<Oid> parameterTypes;
        std::shared_ptr<PGresult> description;
    };
    // Prepares `sql` or finds it prepared before. The module sends the same
    // statements over and over: up to kPreparedLimit of them stay prepared
    // for the connection's life (`kept`); past that, the caller deallocates
    // its own when done. With `types`, the parameters get those types (0:
    // the server's choice) and the statement is the caller's own.
    //
    // Null when the server cannot tell a parameter's type from the
    // statement alone and `typesFromValues` allows to wait for the values.
    std::shared_ptr<const PreparedStatement> prepareOnServer(const std::string& sql,
                                                             int parameterCount, bool& kept,
                                                             const std::vector<Oid>* types,
                                                             bool typesFromValues);
    static constexpr std::size_t kPreparedLimit = 2000;
    void widenWholeNumberParameters(const std::string& sql, PreparedStatement& prepared);

    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
    // Runs SQL with no parameters; throws EngineError worded as the server would.
    Result exec(const std::string& sql);
    // Runs `work` so that its failure leaves the open transaction as it was
    // before, as the server undoes one failed statement by itself.
    Result guarded(const std::function<PGresult*()>& work);
    // Runs the prepared statement `name` with `values` as guarded() runs
    // work, but in a transaction the savepoint, the statement and the
    // savepoint's release go to the server together, in one round trip
    // instead of three: a save sends a dozen statements.
    Result runPrepared(const std::string& name, const std::vector<const char*>& values);
    [[noreturn]] void fail(const PGresult* result);
    bool transactionOpen() const;
    void lockTable(const std::string& table, const std::string& mode, bool nowait);
    // PostgreSQL undoes with a rollback what the session set in it; the
    // server keeps package state and the enabled role whatever is rolled
    // back. Package state lives in the session's settings, each one named
    // in nuvra_engine.package_variable by the package that keeps it.
    struct SessionState {
        std::vector<std::pair<std::string, std::string>> settings;
        std::string role;
        bool known = false;
    };
    SessionState captureSession();
    void restoreSession(const SessionState& state);
    // Runs `undo` (a rollback) and gives the session back its state.
    void rollingBack(const char* undo);
    void setRole(const std::string& role, const std::optional<std::string>& password);
    void enableRole(const std::string& name, const std::optional<std::string>& password);
    std::string nextStatementName();
    void checkDatabase();
    void loadRoutines();

    bool isRoutine(const std::string& name) const override;
    bool routineReturnsDate(const std::string& name) const override;
    bool isDateColumn(const std::string& table, const std::string& column) const override;
    bool isNumberColumn(const std::string& table, const std::string& column) const override;

    struct ColumnKinds {
        std::set<std::string> dates;
        std::set<std::string> numbers;
    };
    const ColumnKinds& columnKinds(const std::string& table) const;

    std::unique_ptr<PGconn, decltype(&PQfinish)> m_conn;
    ConnectOptions m_options;
    std::string m_user;
    // The roles the session enabled, each with the password it was set with,
    // to enable it again after a rollback undid SET ROLE. Kept in memory
    // only; never logged or shown.
    std::map<std::string, std::optional<std::string>> m_rolePasswords;
    // Server routines by dotted name (schema.name or schema.package.name),
    // and whether each returns a date.
    std::map<std::string, bool> m_routines;
    mutable std::map<std::string, ColumnKinds> m_columnKinds;
    sql::Translator m_translator;
    bool m_explicitTransaction = false;
    std::map<std::string, std::shared_ptr<const PreparedStatement>> m_prepared;
    // Parameter types that values gave statements the server could not type alone.
    std::map<std::string, std::vector<Oid>> m_valueTypes;
    // Those statements as prepared for the types of the values first bound
    // (the text and the types, one key): the data layer builds a statement
    // object for every save, and each would otherwise ask the server to type
    // the text again, fail, and prepare it anew. Kept within kPreparedLimit,
    // counted with m_prepared.
    std::map<std::string, std::shared_ptr<const PreparedStatement>> m_preparedByValues;
    int m_statements = 0;
    int m_savepoints = 0;
};

// Whether a database name names the server: a postgresql:// (or postgres://)
// URI, or libpq's key-value form ("host=... dbname=...").
bool isServerDatabaseName(const std::string& name);

// The database name fit to be shown or logged: a password written in a URI
// or a key-value string is replaced by asterisks.
std::string displayDatabaseName(const std::string& name);

}  // namespace nuvra::engine
