// Builds the test installation the way nuvra-db create does.
#include "server_installation.h"

#include <unistd.h>

#include "demo_data.h"
#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "server_routines.h"
#include "server_schema.h"

namespace nuvra::test {

ServerInstallation::ServerInstallation(std::int64_t demoMaterials) {
    char pattern[] = "/tmp/nuvra-server-XXXXXX";
    m_dir = mkdtemp(pattern);
    m_path = (m_dir / "plant.db").string();
    engine::CreateOptions options;
    options.users = {{kUser, kPassword}};
    options.roles = {{"NUVRA_USER", kRolePassword}};
    server::addServerSchema(options);
    server::DemoOptions demo;
    demo.materials = demoMaterials;
    demo.owner = kUser;
    if (demoMaterials > 0) {
        server::reserveDemoKeys(options, demo);
    }
    engine::Installation::create(m_path, options);
    if (demoMaterials > 0) {
        auto db = engine::openSqlite(m_path, SQLITE_OPEN_READWRITE);
        server::fillDemoData(db.get(), demo);
    }
    server::addServerRoutines(m_routines);
}

ServerInstallation::~ServerInstallation() {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

std::unique_ptr<engine::EmbeddedConnection> ServerInstallation::connect(bool useTextIndexes) const {
    engine::ConnectOptions options;
    options.useTextIndexes = useTextIndexes;
    options.path = m_path;
    options.user = kUser;
    options.password = kPassword;
    options.routines = &m_routines;
    return std::make_unique<engine::EmbeddedConnection>(options);
}

}  // namespace nuvra::test
