// The integration log on a plant of either engine: the exchange of a save
// that is then rolled back stays logged, because the log is written on a
// connection of its own, opened as the module opens its connections (on a
// server plant a server connection) with the module's role enabled.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/database.h"
#include "engine/embedded_connection.h"
#include "engine/open_connection.h"
#include "engine/server_connection.h"
#include "integration/produtos.h"
#include "support/loopback_http_server.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"

namespace nuvra::test {
namespace {

// What a connection the module opened was when it wrote into the log.
struct LogWriter {
    bool server = false;
    bool role = false;
};

// A connection of the module, watched: each statement that writes the log
// notes what the connection under it is at that moment.
class WatchedConnection final : public engine::Connection {
public:
    WatchedConnection(std::unique_ptr<engine::Connection> inner, std::vector<LogWriter>& writers)
        : m_inner(std::move(inner)), m_writers(writers) {}

    std::unique_ptr<engine::Statement> prepare(const std::string& dialectSql) override {
        if (dialectSql.find("INSERT INTO NUVRA_MAT.INTEGRACAO_LOG") != std::string::npos) {
            LogWriter w;
            if (auto* s = dynamic_cast<engine::ServerConnection*>(m_inner.get())) {
                w.server = true;
                w.role = s->roleEnabled("NUVRA_USER");
            } else if (auto* e = dynamic_cast<engine::EmbeddedConnection*>(m_inner.get())) {
                w.role = e->roleEnabled("NUVRA_USER");
            }
            m_writers.push_back(w);
        }
        return m_inner->prepare(dialectSql);
    }
    void startTransaction() override { m_inner->startTransaction(); }
    void commit() override { m_inner->commit(); }
    void rollback() override { m_inner->rollback(); }
    bool inTransaction() const override { return m_inner->inTransaction(); }
    std::string userName() const override { return m_inner->userName(); }
    std::string translate(const std::string& dialectSql) override {
        return m_inner->translate(dialectSql);
    }

private:
    std::unique_ptr<engine::Connection> m_inner;
    std::vector<LogWriter>& m_writers;
};

class LogConnection : public ::testing::TestWithParam<PlantEngine> {
protected:
    static void TearDownTestSuite() { s_plants.clear(); }
    void SetUp() override {
        if (GetParam() == PlantEngine::Server) {
            NUVRA_REQUIRE_SERVER(cluster);
        }
        std::unique_ptr<TestPlant>& plant = s_plants[GetParam()];
        if (!plant) {
            plant = std::make_unique<TestPlant>(GetParam(), 30);
        }
        m_plant = plant.get();
        m_shared = m_plant->connect();
        m_database = std::make_unique<data::Database>("Data_Base");
        m_database->SetParams(
            {"SERVER NAME=" + m_plant->databaseName(), std::string("USER NAME=") + TestPlant::kUser,
             std::string("PASSWORD=") + TestPlant::kPassword, "DEFAULT COMPANY=1", "LANGUAGE=1"});
        m_database->SetHandle(m_shared.get());
        const engine::ConnectOptions base = m_plant->connectOptions();
        data::Database::SetConnector(
            [this, base](const data::Database& db) -> std::unique_ptr<engine::Connection> {
                engine::ConnectOptions options = base;
                options.path = db.ParamValue("SERVER NAME");
                options.user = db.ParamValue("USER NAME");
                options.password = db.ParamValue("PASSWORD");
                // Short: a log connection waiting on the save's locks fails
                // the test instead of holding it.
                options.lockTimeoutMs = 300;
                return std::make_unique<WatchedConnection>(engine::openConnection(options),
                                                           m_writers);
            });
    }
    void TearDown() override {
        data::Database::SetConnector(nullptr);
        if (m_shared && m_shared->inTransaction()) {
            m_shared->rollback();
        }
        m_database.reset();
        m_shared.reset();
    }

    host::InstallationSettings settings() const {
        host::InstallationSettings s;
        s.rolePassword = TestPlant::kRolePassword;
        s.httpConnectTimeout = std::chrono::milliseconds(2000);
        s.httpTotalTimeout = std::chrono::milliseconds(5000);
        return s;
    }
    std::string text(const std::string& sql, const engine::Params& p = {}) const {
        const auto rows = m_plant->connect()->query(sql, p);
        return rows.empty() || rows[0][0].isNull() ? std::string("<null>") : rows[0][0].asText();
    }

    static std::map<PlantEngine, std::unique_ptr<TestPlant>> s_plants;
    TestPlant* m_plant = nullptr;
    std::unique_ptr<engine::Connection> m_shared;
    std::unique_ptr<data::Database> m_database;
    std::vector<LogWriter> m_writers;
};

std::map<PlantEngine, std::unique_ptr<TestPlant>> LogConnection::s_plants;

TEST_P(LogConnection, ASaveRolledBackAfterItsPublicationKeepsTheLogRow) {
    const std::string refused = R"({"status":"ERRO","mensagem":"Recusado pelo destino"})";
    LoopbackHttpServer peer(
        ScriptedReply{200, "OK", {{"Content-Type", "application/json"}}, refused});
    m_plant->connect()->execute(
        "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = 'integracao', SENHA = 'x' "
        "WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
        engine::Params{{"url", peer.url("/webhooks")}});
    const std::string name = text("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 1");
    const std::string lastLog =
        text("SELECT NVL(MAX(ID_INTEGRACAO_LOG), 0) FROM NUVRA_MAT.INTEGRACAO_LOG");

    // The save: the change in the shared connection's transaction, the
    // publication from its commit step, the peer's refusal rolling it back.
    m_database->StartTransaction();
    m_shared->execute(
        "UPDATE NUVRA_MAT.MATERIAL SET NOME = 'Paleta nova' WHERE CODIGO_MATERIAL = 1");
    integration::TProdutos produtos(settings());
    EXPECT_EQ(produtos.Post_Produto("1", "U", "N"), "Recusado pelo destino");
    m_database->Rollback();

    EXPECT_EQ(text("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 1"), name);
    EXPECT_EQ(peer.requests().size(), 1u);
    const engine::Params after{{"id", static_cast<std::int64_t>(std::stoll(lastLog))}};
    // The exchange, and the refusal left pending for the operator to resolve.
    std::vector<std::string> kept;
    for (const auto& row : m_plant->connect()->query(
             "SELECT SITUACAO, CHAVE, JSON_RETORNO FROM NUVRA_MAT.INTEGRACAO_LOG "
             "WHERE ID_INTEGRACAO_LOG > :id ORDER BY ID_INTEGRACAO_LOG",
             after)) {
        EXPECT_EQ(row[1].asText(), "1");
        EXPECT_NE(row[2].asText().find("Recusado pelo destino"), std::string::npos);
        kept.push_back(row[0].asText());
    }
    EXPECT_EQ(kept,
              (std::vector<std::string>{"Integração Concluida", "Integração Pendente (Cliente)"}));
    ASSERT_FALSE(m_writers.empty());
    for (const LogWriter& w : m_writers) {
        EXPECT_EQ(w.server, GetParam() == PlantEngine::Server);
        EXPECT_TRUE(w.role);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, LogConnection,
                         ::testing::Values(PlantEngine::Embedded, PlantEngine::Server),
                         [](const ::testing::TestParamInfo<PlantEngine>& param) {
                             return plantEngineName(param.param);
                         });

}  // namespace
}  // namespace nuvra::test
