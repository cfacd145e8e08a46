// The connection interface the module's data layer is written against. The
// embedded engine implements it on SQLite, the server engine on PostgreSQL;
// the module does not know which one it talks to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "params.h"
#include "value.h"

namespace nuvra::engine {

class Routines;

struct ConnectOptions {
    // The database: an installation's file for the embedded engine; a
    // postgresql:// URI or a libpq key-value string for the server.
    std::string path;
    std::string user;
    std::string password;
    // The embedded engine's server side (the server keeps its own); may be null.
    const Routines* routines = nullptr;
    // How long a statement waits for a lock another connection holds.
    int lockTimeoutMs = 30000;
    // How long opening a connection to the server may take.
    int connectTimeoutS = 10;
    // Whether searches may be narrowed by the installation's text indexes;
    // without them every search reads the rows as the statement says.
    bool useTextIndexes = true;
    // Whether a server plant of another schema version is refused. Only the
    // program that builds the plant anew over the old one does without.
    bool checkPlantVersion = true;
};

struct ColumnMeta {
    std::string name;
    bool isDate = false;
    std::string
        declaredType;  // the column's type as declared ("VARCHAR2(40)"); empty for expressions
};

// One statement of the dialect, prepared once and run many times.
class Statement {
public:
    virtual ~Statement() = default;
    virtual bool isQuery() const = 0;
    // Parameter names the statement uses, upper case, in first-use order.
    virtual const std::vector<std::string>& parameterNames() const = 0;
    // Runs the statement; a query is positioned before its first row.
    virtual void execute(const Params& params = {}) = 0;
    // Queries: moves to the next row; false at the end.
    virtual bool next() = 0;
    virtual const std::vector<ColumnMeta>& columns() const = 0;
    virtual Value value(std::size_t column) const = 0;
    // Rows the last DML changed (the last step's, for blocks).
    virtual std::int64_t rowsAffected() const = 0;
};

class Connection {
public:
    virtual ~Connection() = default;

    virtual std::unique_ptr<Statement> prepare(const std::string& dialectSql) = 0;
    // Prepares and runs a statement that returns no rows.
    std::int64_t execute(const std::string& dialectSql, const Params& params = {});
    // Prepares and runs a query, returning every row.
    std::vector<std::vector<Value>> query(const std::string& dialectSql, const Params& params = {});

    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    virtual std::string userName() const = 0;
    // The engine's form of a statement, for the shell's --translate.
    virtual std::string translate(const std::string& dialectSql) = 0;
};

}  // namespace nuvra::engine
