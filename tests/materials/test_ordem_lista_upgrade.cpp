// An embedded installation of schema version 2 brought up to date: the
// family/group index of the materials gains the code, which the list's order
// (family, group, code) is read off, and the list reads the same rows, in the
// same order, as before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "demo_data.h"
#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "server_schema.h"
#include "support/server_installation.h"

namespace nuvra::test {
namespace {

std::vector<std::string> indexColumns(sqlite3* db) {
    std::vector<std::string> out;
    for (const auto& row : engine::queryNative(
             db, "SELECT name FROM pragma_index_info('NUVRA_MAT.IX_MATERIAL_FAMILIA_GRUPO')", {})) {
        out.push_back(row[0].asText());
    }
    return out;
}

// The list's materials in the order the list gives them.
std::vector<std::int64_t> listed(sqlite3* db) {
    std::vector<std::int64_t> out;
    for (const auto& row : engine::queryNative(
             db,
             "SELECT M.CODIGO_MATERIAL FROM \"NUVRA_MAT.MATERIAL\" M JOIN "
             "\"NUVRA_MAT.GRUPO_USUARIO\" GU ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND "
             "GU.CODIGO_GRUPO = M.CODIGO_GRUPO WHERE GU.USUARIO = ?1 AND GU.MANUTENCAO = 1 "
             "ORDER BY GU.CODIGO_FAMILIA, GU.CODIGO_GRUPO, M.CODIGO_MATERIAL",
             {std::string(ServerInstallation::kUser)})) {
        out.push_back(row[0].asInteger());
    }
    return out;
}

TEST(ListOrderUpgrade, TheFamilyGroupIndexGainsTheCode) {
    char pattern[] = "/tmp/nuvra-upgrade-order-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string path = (dir / "plant.db").string();
    std::vector<std::int64_t> before;
    {
        engine::CreateOptions options;
        options.users = {{ServerInstallation::kUser, ServerInstallation::kPassword}};
        options.roles = {{"NUVRA_USER", ServerInstallation::kRolePassword}};
        server::addServerSchema(options);
        options.schemaVersion = 2;
        server::DemoOptions demo;
        demo.materials = 300;
        demo.owner = ServerInstallation::kUser;
        server::reserveDemoKeys(options, demo);
        engine::Installation::create(path, options);
        auto db = engine::openSqlite(path, SQLITE_OPEN_READWRITE);
        server::fillDemoData(db.get(), demo);
        // Version 2 had the index on family and group alone.
        engine::execNative(db.get(),
                           "DROP INDEX \"NUVRA_MAT.IX_MATERIAL_FAMILIA_GRUPO\"; CREATE INDEX "
                           "\"NUVRA_MAT.IX_MATERIAL_FAMILIA_GRUPO\" ON \"NUVRA_MAT.MATERIAL\" "
                           "(CODIGO_FAMILIA, CODIGO_GRUPO);");
        EXPECT_EQ(indexColumns(db.get()),
                  (std::vector<std::string>{"CODIGO_FAMILIA", "CODIGO_GRUPO"}));
        before = listed(db.get());
    }
    ASSERT_GT(before.size(), 100u);
    ASSERT_EQ(engine::Installation::checkFile(path), 2);

    EXPECT_EQ(engine::Installation::upgrade(path, server::upgradeOptions()), 2);
    EXPECT_EQ(engine::Installation::checkFile(path), engine::Installation::kSupportedSchemaVersion);
    {
        auto db = engine::openSqlite(path, SQLITE_OPEN_READONLY);
        EXPECT_EQ(indexColumns(db.get()),
                  (std::vector<std::string>{"CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_MATERIAL"}));
        EXPECT_EQ(listed(db.get()), before);
    }
    // Upgrading again finds nothing to do.
    EXPECT_EQ(engine::Installation::upgrade(path, server::upgradeOptions()),
              engine::Installation::kSupportedSchemaVersion);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace nuvra::test
