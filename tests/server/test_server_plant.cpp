// The plant built on the database server (what nuvra-db create does for a
// postgresql:// URI), read back through the module's own connection and
// compared with the embedded plant the same generator builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo_data.h"
#include "engine/engine_error.h"
#include "engine/server_connection.h"
#include "engine/sqlite_util.h"
#include "server_plant.h"
#include "support/server_cluster.h"
#include "support/server_installation.h"

namespace nuvra::test {
namespace {

constexpr const char* kPassword = "senha-do-servidor";
constexpr const char* kRolePassword = "PapelDoServidor";
constexpr std::int64_t kMaterials = 120;

std::vector<std::string> rendered(engine::Connection& c, const std::string& sql) {
    auto st = c.prepare(sql);
    st->execute(engine::Params{});
    std::vector<std::string> rows;
    while (st->next()) {
        std::string row;
        for (std::size_t i = 0; i < st->columns().size(); ++i) {
            const engine::Value v = st->value(i);
            row += (i ? "|" : "") + (v.isNull() ? std::string("NULL") : v.asText());
        }
        rows.push_back(row);
    }
    return rows;
}

std::string errorOf(engine::Connection& c, const std::string& sql) {
    try {
        c.execute(sql);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// One demo plant on the server and its embedded twin, for the whole file.
class ServerPlant : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ServerCluster* cluster = ServerCluster::instance();
        if (!cluster) {
            return;
        }
        s_database = cluster->createDatabase("plant");
        server::ServerPlantOptions options;
        options.connInfo = cluster->connInfo(s_database, "nuvra_admin");
        options.password = kPassword;
        options.rolePassword = kRolePassword;
        server::DemoOptions demo;
        demo.materials = kMaterials;
        options.demo = demo;
        options.progress = [](const std::string& stage, double) { s_stages.push_back(stage); };
        server::createServerPlant(options);
        s_embedded = std::make_unique<ServerInstallation>(kMaterials);
    }
    static void TearDownTestSuite() { s_embedded.reset(); }

    std::unique_ptr<engine::ServerConnection> connect(ServerCluster& cluster) {
        engine::ConnectOptions options;
        options.path = cluster.uri(s_database, "nuvra", kPassword);
        auto c = std::make_unique<engine::ServerConnection>(options);
        c->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        return c;
    }

    static std::string s_database;
    static std::vector<std::string> s_stages;
    static std::unique_ptr<ServerInstallation> s_embedded;
};

std::string ServerPlant::s_database;
std::vector<std::string> ServerPlant::s_stages;
std::unique_ptr<ServerInstallation> ServerPlant::s_embedded;

TEST_F(ServerPlant, HoldsEveryRowOfTheEmbeddedPlant) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto server = connect(*cluster);
    auto embedded = s_embedded->connect(false);
    const auto db = engine::openSqlite(s_embedded->path(), SQLITE_OPEN_READONLY);
    const std::vector<server::PlantTable> tables = server::plantTables(db.get(), false);
    ASSERT_GT(tables.size(), 40u);
    for (const server::PlantTable& t : tables) {
        SCOPED_TRACE(t.name);
        const std::string count = "SELECT COUNT(*) FROM " + t.name;
        EXPECT_EQ(rendered(*server, count), rendered(*embedded, count));
    }
    // Every column of the material's view, dates and numbers included, as the module reads it.
    const std::string material =
        "SELECT * FROM NUVRA_MAT.V_MATERIAL WHERE CODIGO_MATERIAL IN "
        "(SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL) ORDER BY CODIGO_MATERIAL";
    const auto onServer = rendered(*server, material);
    ASSERT_EQ(onServer.size(), 1u);
    EXPECT_EQ(onServer, rendered(*embedded, material));
    const std::string joined =
        "SELECT P.SEQUENCIAL_PRODUTO, M.NOME FROM NUVRA_VEN.V_PRODUTO P, NUVRA_MAT.MATERIAL M "
        "WHERE M.CODIGO_MATERIAL (+) = P.CODIGO_MATERIAL ORDER BY 1";
    EXPECT_EQ(rendered(*server, joined), rendered(*embedded, joined));
    EXPECT_NE(std::find(s_stages.begin(), s_stages.end(), "views"), s_stages.end());
}

TEST_F(ServerPlant, KeysChecksAndSequencesHoldOnTheServer) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto c = connect(*cluster);
    // The next material code lies above every demo material, and no rollback gives it back.
    c->startTransaction();
    const auto first = rendered(*c, "SELECT NUVRA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL FROM DUAL");
    c->rollback();
    const auto second = rendered(*c, "SELECT NUVRA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL FROM DUAL");
    const auto highest = rendered(*c, "SELECT MAX(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(std::stoll(first[0]), std::stoll(highest.at(0)));
    EXPECT_EQ(std::stoll(second.at(0)), std::stoll(first[0]) + 1);

    const auto material = rendered(*c, "SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL");
    const std::string code = material.at(0);
    struct Case {
        const char* what;
        std::string sql;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"primary key",
         "INSERT INTO NUVRA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) "
         "SELECT CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE ROWNUM = 1",
         "ORA-00001"},
        {"not null",
         "INSERT INTO NUVRA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) "
         "VALUES ('ZZ', '')",
         "ORA-01400"},
        {"check",
         "UPDATE NUVRA_MAT.MATERIAL SET TIPO_MATERIAL = 'X' WHERE CODIGO_MATERIAL = " + code,
         "ORA-02290"},
        {"foreign key",
         "UPDATE NUVRA_MAT.MATERIAL SET CODIGO_FAMILIA = 987654 WHERE CODIGO_MATERIAL = " + code,
         "ORA-02291"},
        {"referenced row", "DELETE FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = " + code,
         "ORA-02292"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c->startTransaction();
        EXPECT_EQ(errorOf(*c, k.sql).rfind(k.code, 0), 0u) << errorOf(*c, k.sql);
        c->rollback();
    }
}

TEST_F(ServerPlant, TheRoleNeedsItsPasswordAndTheDatabaseIsNotBuiltTwice) {
    NUVRA_REQUIRE_SERVER(cluster);
    engine::ConnectOptions options;
    options.path = cluster->uri(s_database, "nuvra", kPassword);
    engine::ServerConnection c(options);
    EXPECT_EQ(errorOf(c, "SET ROLE NUVRA_USER IDENTIFIED BY errada").rfind("ORA-01979", 0), 0u);
    // Role passwords compare without regard to case.
    EXPECT_EQ(errorOf(c, "SET ROLE NUVRA_USER IDENTIFIED BY papeldoservidor"), "");

    server::ServerPlantOptions again;
    again.connInfo = cluster->connInfo(s_database, "nuvra_admin");
    again.password = kPassword;
    again.rolePassword = kRolePassword;
    try {
        server::createServerPlant(again);
        ADD_FAILURE() << "a second plant was built over the first";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("--replace"), std::string::npos) << e.what();
    }
    // The refusal left the plant as it was.
    auto reader = connect(*cluster);
    EXPECT_EQ(rendered(*reader, "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"),
              rendered(*s_embedded->connect(false), "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"));
}

}  // namespace
}  // namespace nuvra::test
