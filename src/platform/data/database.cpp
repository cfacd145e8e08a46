// The registry of connection components by database name, adoption of a
// foreign connection, opening an own one, and transactions.
#include "database.h"

#include <map>

#include "data_error.h"
#include "engine/params.h"
#include "query.h"

namespace nuvra::data {

namespace {

// Keeps connection components findable by normalized name and manages the connection, the
// transactions and the attached queries of each. A component registers itself when constructed and
// leaves the registry when destroyed. m_connection points to the connection in use, own or
// adopted, while m_own is set only for one opened here. Closing, commit and rollback are passed on
// to the attached queries. The registry and the connector are static and have no lock, and
// SetConnector must run before Open can make a connection.
std::map<std::string, Database*>& registry() {
    static std::map<std::string, Database*> r;
    return r;
}

Database::Connector& connector() {
    static Database::Connector c;
    return c;
}

}  // namespace

Database::Database(std::string databaseName) : m_name(std::move(databaseName)) {
    auto& r = registry();
    const std::string key = engine::Params::normalize(m_name);
    // Throwing here leaves the first component's entry in place: the destructor, which erases by
    // name, does not run for an object whose constructor failed.
    if (r.count(key)) {
        throw DataError("Já existe um banco de dados com o nome " + m_name);
    }
    r[key] = this;
}

Database::~Database() {
    CloseDataSets();
    // Loops over a copy, because detach erases from m_queries and would invalidate the iterator.
    for (Query* q : std::set<Query*>(m_queries)) {
        detach(*q);
    }
    registry().erase(engine::Params::normalize(m_name));
}

Database* Database::Find(const std::string& databaseName) {
    auto& r = registry();
    auto it = r.find(engine::Params::normalize(databaseName));
    return it == r.end() ? nullptr : it->second;
}

void Database::SetParams(std::vector<std::string> lines) {
    if (Connected()) {
        throw DataError("Os parâmetros do banco de dados " + m_name +
                        " só podem ser trocados com a conexão liberada");
    }
    m_params = std::move(lines);
}

std::string Database::ParamValue(const std::string& name) const {
    const std::string key = engine::Params::normalize(name);
    for (const std::string& line : m_params) {
        // Splits at the first '=', so the value may contain others: "A=b=c" gives "b=c". The first
        // matching line wins, and a missing name gives the same empty text as an empty value.
        const auto eq = line.find('=');
        if (eq != std::string::npos && engine::Params::normalize(line.substr(0, eq)) == key) {
            return line.substr(eq + 1);
        }
    }
    return {};
}

void Database::SetHandle(engine::Connection* connection) {
    // The reset destroys the own connection, so its data sets are closed first, while it still
    // exists. Replacing an adopted connection closes no data sets.
    if (m_own) {
        CloseDataSets();
        m_own.reset();
    }
    m_connection = connection;
}

void Database::Open() {
    if (Connected()) {
        return;
    }
    if (!connector()) {
        throw DataError("Nenhuma forma de abrir o banco de dados " + m_name);
    }
    m_own = connector()(*this);
    m_connection = m_own.get();
    // m_connection is already set, so AfterConnect can use the component. If it throws, both
    // pointers are cleared and Open can be tried again.
    try {
        if (AfterConnect) {
            AfterConnect(*this);
        }
    } catch (...) {
        m_own.reset();
        m_connection = nullptr;
        throw;
    }
}

void Database::CloseDataSets() {
    for (Query* q : std::set<Query*>(m_queries)) {
        q->databaseClosing();
    }
}

void Database::Close() {
    CloseDataSets();
    m_own.reset();
    m_connection = nullptr;
}

engine::Connection& Database::Connection() const {
    if (!m_connection) {
        throw DataError("O banco de dados " + m_name + " não está conectado");
    }
    return *m_connection;
}

void Database::StartTransaction() {
    Connection().startTransaction();
}
void Database::Commit() {
    Connection().commit();
    // Reached only when the commit succeeded; if it throws, no query is told that the transaction
    // ended.
    for (Query* q : std::set<Query*>(m_queries)) {
        q->transactionEnded(true);
    }
}
void Database::Rollback() {
    Connection().rollback();
    // What the rolled-back transaction wrote from a query's cache is not
    // stored after all: the query takes its pending changes back.
    for (Query* q : std::set<Query*>(m_queries)) {
        q->transactionEnded(false);
    }
}
bool Database::InTransaction() const {
    return m_connection && m_connection->inTransaction();
}

void Database::RunInTransaction(const std::function<void()>& work) {
    // Only the call that started the transaction ends it. A nested call that fails just passes the
    // exception on, leaving the rollback to whoever opened the transaction.
    const bool own = !InTransaction();
    if (own) {
        StartTransaction();
    }
    try {
        work();
        if (own) {
            Commit();
        }
    } catch (...) {
        // The transaction may already be over, for instance when a query throws after the commit
        // went through; then there is nothing to roll back.
        if (own && InTransaction()) {
            Rollback();
        }
        throw;
    }
}

void Database::SetConnector(Connector c) {
    connector() = std::move(c);
}

void Database::attach(Query& query) {
    m_queries.insert(&query);
}
void Database::detach(Query& query) {
    m_queries.erase(&query);
}

}  // namespace nuvra::data
