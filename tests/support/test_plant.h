// A demo plant for the tests of either engine: the embedded installation, or
// the same plant row for row on the process's throwaway PostgreSQL cluster
// (the generator runs into an embedded file and the rows are copied, as
// nuvra-db create does), so one test body checks both engines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/connection.h"
#include "support/server_installation.h"

namespace nuvra::test {

enum class PlantEngine { Embedded, Server };

// "Embedded" / "Server", for the names of parameterised tests.
std::string plantEngineName(PlantEngine engine);

// The engine a program registered for both engines runs on this time:
// NUVRA_TEST_ENGINE=server in its environment means the server.
PlantEngine plantEngineOfRun();

class TestPlant {
public:
    // The server plant takes a database of its own on the process's cluster;
    // the constructor throws when there is none (check serverAvailable first).
    TestPlant(PlantEngine engine, std::int64_t demoMaterials);
    ~TestPlant();
    TestPlant(const TestPlant&) = delete;
    TestPlant& operator=(const TestPlant&) = delete;

    // Whether a server plant can be made, and if not, why.
    static bool serverAvailable(std::string* why = nullptr);

    PlantEngine engine() const { return m_engine; }
    // The database as the host hands it over ("SERVER NAME"): the file, or
    // the server's URI without credentials.
    const std::string& databaseName() const { return m_name; }
    // What a connection of the module is opened with: the name, the plant's
    // user and password, and on the embedded engine its server side.
    engine::ConnectOptions connectOptions() const;
    // A connection of the plant's user with the module's role enabled, as
    // the module's own connections are.
    std::unique_ptr<engine::Connection> connect() const;
    // The plant's database on the process's cluster, for what a test sets up
    // as the cluster's superuser (ServerCluster::admin); empty when embedded.
    const std::string& serverDatabase() const { return m_database; }
    // The embedded installation (the twin the server plant was copied from).
    const ServerInstallation& embedded() const { return *m_embedded; }

    static constexpr const char* kUser = ServerInstallation::kUser;
    static constexpr const char* kPassword = ServerInstallation::kPassword;
    static constexpr const char* kRolePassword = ServerInstallation::kRolePassword;

private:
    PlantEngine m_engine;
    std::unique_ptr<ServerInstallation> m_embedded;
    std::string m_database;  // on the cluster, for the server plant
    std::string m_name;
};

}  // namespace nuvra::test
