// The embedded engine's connection: a SQLite connection to one installation
// with the server's rules laid over it (users, roles, sequences, package
// state, hand-over rows per connection, blocks, table locks).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "connection.h"
#include "installation.h"
#include "routines.h"
#include "sequence_store.h"
#include "sql/catalog.h"
#include "sql/translator.h"
#include "sqlite_util.h"
#include "text_index.h"

namespace nuvra::engine {

class EmbeddedConnection final : public Connection, public Session, private sql::Catalog {
public:
    // Throws ConnectError for a missing or foreign file, a newer schema and
    // wrong credentials.
    explicit EmbeddedConnection(const ConnectOptions& options);
    ~EmbeddedConnection() override;

    std::unique_ptr<Statement> prepare(const std::string& dialectSql) override;
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    std::string userName() const override { return m_user; }
    std::string translate(const std::string& dialectSql) override;

    Value packageValue(const std::string& key) const override;
    void setPackageValue(const std::string& key, Value value) override;
    std::vector<std::vector<Value>> runNative(const std::string& sql,
                                              const std::vector<Value>& args) override;

    bool roleEnabled(const std::string& role) const;

    // The tables a statement writes, by database file ("main", "aux"): a
    // table of each file is kept to name it in messages.
    using FileWrites = std::map<std::string, std::string>;
    // Collects the writes of the statements prepared until the next call with
    // null; the engine's authorizer sees every table a statement (and the
    // triggers it fires) may write.
    void recordWrites(FileWrites* into) { m_recording = into; }
    // The main file and the auxiliary file commit one after the other, so a
    // transaction may write only one of them: refuses, before it writes
    // anything, a statement that would add the other file.
    void checkWrites(const FileWrites& writes);
    void noteWrites(const FileWrites& writes);
    sqlite3* handle() const { return m_db.get(); }

    // The text index of a searched column, or null.
    const TextIndexColumn* textIndexOf(const std::string& table, const std::string& column) const;
    // Whether the index query finds so few rows that narrowing by them pays:
    // beyond a page of the list, reading the table in its own order finds the
    // page's rows sooner than walking the candidates' part of it.
    bool fewTextMatches(const std::string& index, const std::string& query);
    // How many executions a text index has narrowed on this connection.
    std::int64_t textIndexSearches() const { return m_textIndexSearches; }

private:
    friend class EmbeddedStatement;

    bool isRoutine(const std::string& name) const override;
    bool routineReturnsDate(const std::string& name) const override;
    bool isDateColumn(const std::string& table, const std::string& column) const override;
    bool isNumberColumn(const std::string& table, const std::string& column) const override;
    bool isNotNullColumn(const std::string& table, const std::string& column) const override;
    bool hasTextIndex(const std::string& table, const std::string& column) const override;
    void authenticate(const std::string& user, const std::string& password);
    void registerSessionFunctions();
    void lockFileOf(const std::string& table);
    void takeWriteLock(const std::string& lockSql);
    void setRole(const std::string& role, const std::optional<std::string>& password);
    std::int64_t nextValue(const std::string& sequence);
    std::int64_t currentValue(const std::string& sequence) const;

    static int authorize(void* self, int action, const char* table, const char*,
                         const char* database, const char*);
    static void userFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
    static void nextvalFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
    static void currvalFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
    static void routineFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);

    ConnectOptions m_options;
    InstallationPaths m_paths;
    SqliteDb m_db;
    std::string m_user;
    std::set<std::string> m_roles;
    std::map<std::string, Value> m_package;
    std::map<std::string, std::int64_t> m_lastSequenceValues;
    // Date and number columns of each table or view asked about, read once
    // from the schema.
    struct ColumnKinds {
        std::set<std::string> dates;
        std::set<std::string> numbers;
        std::set<std::string> notNull;
    };
    const ColumnKinds& columnKinds(const std::string& table) const;
    mutable std::map<std::string, ColumnKinds> m_columnKinds;
    SequenceStore m_sequences;
    sql::Translator m_translator;
    bool m_explicitTransaction = false;
    FileWrites* m_recording = nullptr;
    // What the open transaction has written, by file.
    FileWrites m_written;
    TextIndexCatalogue m_textIndexes;
    std::map<std::string, SqliteStmt> m_textMatchCounts;
    std::int64_t m_textIndexSearches = 0;
};

}  // namespace nuvra::engine
