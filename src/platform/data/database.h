// The connection component: every query names it by its database name
// ("Data_Base", matched without regard to case). It either adopts a
// connection someone else opened (and never closes it) or opens its own
// from its parameter list through the installed connector.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/connection.h"

namespace nuvra::data {

class Query;

class Database {
public:
    explicit Database(std::string databaseName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The component registered under that name, or null.
    static Database* Find(const std::string& databaseName);

    const std::string& DatabaseName() const { return m_name; }

    // Parameter lines "NAME=VALUE"; they can only be replaced while detached.
    const std::vector<std::string>& Params() const { return m_params; }
    void SetParams(std::vector<std::string> lines);
    std::string ParamValue(const std::string& name) const;

    // Adopts a connection opened by someone else; null releases it. The
    // adopted connection is never closed here.
    void SetHandle(engine::Connection* connection);
    engine::Connection* Handle() const { return m_connection; }
    bool Connected() const { return m_connection != nullptr; }

    // Opens a connection of its own from the parameter list (runs AfterConnect).
    void Open();
    // Closes every data set using this database, then the own connection, or
    // releases the adopted one.
    void Close();
    void CloseDataSets();
    // The data sets open on this database.
    std::vector<Query*> OpenDataSets() const { return {m_queries.begin(), m_queries.end()}; }

    engine::Connection& Connection() const;  // throws when not connected

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // Runs `work` in the transaction already open, else in one of its own: committed when
    // `work` returns, rolled back when it throws.
    void RunInTransaction(const std::function<void()>& work);

    std::function<void(Database&)> AfterConnect;

    // How Open makes a connection from the parameter list.
    using Connector = std::function<std::unique_ptr<engine::Connection>(const Database&)>;
    static void SetConnector(Connector connector);

    void attach(Query& query);
    void detach(Query& query);

private:
    std::string m_name;
    std::vector<std::string> m_params;
    engine::Connection* m_connection = nullptr;
    std::unique_ptr<engine::Connection> m_own;
    std::set<Query*> m_queries;
};

}  // namespace nuvra::data
