// The tests' fixture schema on the server engine: a database of its own on
// the process's throwaway cluster, with the engine's support schema, the
// same departments, employees, projects, log table, sequences and routines
// (in PL/pgSQL, their state in the session's settings) as the embedded
// fixture, and the same users and role.
#pragma once

#include <memory>
#include <string>

#include "engine/server_connection.h"
#include "server_cluster.h"

namespace nuvra::test {

class TestServerDatabase {
public:
    explicit TestServerDatabase(ServerCluster& cluster);
    ~TestServerDatabase();
    TestServerDatabase(const TestServerDatabase&) = delete;
    TestServerDatabase& operator=(const TestServerDatabase&) = delete;

    const std::string& name() const { return m_name; }
    // The database as the module names it: a postgresql:// URI for `user`.
    std::string uri(const std::string& user = "scott", const std::string& password = "tiger") const;
    std::unique_ptr<engine::ServerConnection> connect(const std::string& user = "scott",
                                                      const std::string& password = "tiger",
                                                      int lockTimeoutMs = 5000) const;
    ServerCluster& cluster() const { return m_cluster; }

    static constexpr const char* kRolePassword = "Segredo";

private:
    ServerCluster& m_cluster;
    std::string m_name;
};

}  // namespace nuvra::test
