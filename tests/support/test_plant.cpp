#include "test_plant.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/open_connection.h"
#include "server_cluster.h"
#include "server_plant.h"

namespace nuvra::test {

std::string plantEngineName(PlantEngine engine) {
    return engine == PlantEngine::Server ? "Server" : "Embedded";
}

PlantEngine plantEngineOfRun() {
    const char* engine = std::getenv("NUVRA_TEST_ENGINE");
    return engine && std::string(engine) == "server" ? PlantEngine::Server : PlantEngine::Embedded;
}

bool TestPlant::serverAvailable(std::string* why) {
    if (ServerCluster::instance()) {
        return true;
    }
    if (why) {
        *why = ServerCluster::startError();
    }
    return false;
}

TestPlant::TestPlant(PlantEngine engine, std::int64_t demoMaterials)
    : m_engine(engine), m_embedded(std::make_unique<ServerInstallation>(demoMaterials)) {
    if (engine == PlantEngine::Embedded) {
        m_name = m_embedded->path();
        return;
    }
    ServerCluster* cluster = ServerCluster::instance();
    if (!cluster) {
        throw std::runtime_error("no PostgreSQL cluster: " + ServerCluster::startError());
    }
    m_database = cluster->createDatabase("plant");
    server::ServerPlantOptions options;
    options.connInfo = cluster->connInfo(m_database, "nuvra_admin");
    options.user = kUser;
    options.password = kPassword;
    options.rolePassword = kRolePassword;
    options.source = m_embedded->path();
    server::createServerPlant(options);
    m_name = "host=" + cluster->socketDir() + " dbname=" + m_database;
}

TestPlant::~TestPlant() {
    if (!m_database.empty()) {
        if (ServerCluster* cluster = ServerCluster::instance()) {
            try {
                cluster->dropDatabase(m_database);
            } catch (const std::exception&) {
                // A session of the test still open keeps the database; the
                // cluster goes with the process anyway.
            }
        }
    }
}

engine::ConnectOptions TestPlant::connectOptions() const {
    engine::ConnectOptions options;
    options.path = m_name;
    options.user = kUser;
    options.password = kPassword;
    if (m_engine == PlantEngine::Embedded) {
        options.routines = &m_embedded->routines();
    }
    return options;
}

std::unique_ptr<engine::Connection> TestPlant::connect() const {
    auto connection = engine::openConnection(connectOptions());
    if (m_engine == PlantEngine::Server) {
        connection->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
    }
    return connection;
}

}  // namespace nuvra::test
