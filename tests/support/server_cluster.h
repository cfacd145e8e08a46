// A throwaway PostgreSQL cluster for the tests of one process, started on
// first use with scripts/pg-cluster.sh and stopped when the process ends
// (the script's watchdog stops it too when the process dies). Each test
// takes a database of its own from it.
//
// A test that needs the server and cannot have one fails, so that a machine
// without the packages cannot pass for green; with NUVRA_PG_TESTS=skip in
// the environment (a developer's machine without PostgreSQL) it is skipped
// with the reason instead.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nuvra::test {

class ServerCluster {
public:
    // The process's cluster, started on the first call; null, with the
    // reason in startError(), when it could not be started.
    static ServerCluster* instance();
    static const std::string& startError();

    ServerCluster(const ServerCluster&) = delete;
    ServerCluster& operator=(const ServerCluster&) = delete;
    ~ServerCluster();

    // The folder of the cluster's Unix socket.
    const std::string& socketDir() const { return m_dir; }
    // Key-value connection string for `database` as `user` (no password).
    std::string connInfo(const std::string& database, const std::string& user) const;
    // A URI naming `database` on this cluster for `user` with `password`.
    std::string uri(const std::string& database, const std::string& user,
                    const std::string& password) const;

    // Runs statements as the cluster's superuser on `database`; throws with
    // the server's message on failure. Returns the rows of the last one, as text.
    std::vector<std::vector<std::optional<std::string>>> admin(const std::string& database,
                                                               const std::string& sql) const;
    // A new, empty database with a name no other test of this process uses.
    std::string createDatabase(const std::string& prefix = "t");
    void dropDatabase(const std::string& name);

private:
    explicit ServerCluster(std::string dir) : m_dir(std::move(dir)) {}

    std::string m_dir;
    int m_databases = 0;
};

// The cluster, or ends the test: a failure in CI and by default, a skip when
// NUVRA_PG_TESTS=skip.
#define NUVRA_REQUIRE_SERVER(cluster)                                                     \
    ::nuvra::test::ServerCluster* cluster = ::nuvra::test::ServerCluster::instance();     \
    if (!cluster) {                                                                       \
        if (::nuvra::test::serverTestsMaySkip()) {                                        \
            GTEST_SKIP() << "no PostgreSQL cluster (NUVRA_PG_TESTS=skip): "               \
                         << ::nuvra::test::ServerCluster::startError();                   \
        }                                                                                 \
        FAIL() << "the PostgreSQL cluster could not be started (set NUVRA_PG_TESTS=skip " \
                  "to skip the server tests on a machine without PostgreSQL 15): "        \
               << ::nuvra::test::ServerCluster::startError();                             \
    }

bool serverTestsMaySkip();

}  // namespace nuvra::test
