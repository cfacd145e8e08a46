// The integration tables of the real server schema and the autonomous
// connection that writes them: while the shared connection holds its write
// transaction on the main file, the publication's own connection logs an
// exchange and updates the resource's last run at once, and both survive the
// shared connection's rollback. Nothing in the main file refers to the tables
// of the auxiliary file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/date_time.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "server_routines.h"
#include "server_schema.h"

namespace nuvra::test {
namespace {

using engine::Params;
using engine::Value;

class IntegrationTables : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nuvra-integration-tables-XXXXXX";
        m_dir = mkdtemp(pattern);
        m_path = (m_dir / "nuvra.db").string();
        engine::CreateOptions options;
        options.users = {{"ana", "senha"}};
        options.roles = {{"NUVRA_USER", "PAPEL"}};
        server::addServerSchema(options);
        engine::Installation::create(m_path, options);
        server::addServerRoutines(m_routines);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::unique_ptr<engine::EmbeddedConnection> connect(int lockTimeoutMs) {
        engine::ConnectOptions options;
        options.path = m_path;
        options.user = "ana";
        options.password = "senha";
        options.routines = &m_routines;
        options.lockTimeoutMs = lockTimeoutMs;
        return std::make_unique<engine::EmbeddedConnection>(options);
    }

    std::filesystem::path m_dir;
    std::string m_path;
    engine::Routines m_routines;
};

TEST_F(IntegrationTables, TheLogConnectionWritesWhileTheSharedOneHoldsItsTransaction) {
    auto shared = connect(5000);
    shared->execute(
        "INSERT INTO NUVRA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) "
        "VALUES (1, 'TalvenorWebhooks', 'http://127.0.0.1:1')");
    shared->execute(
        "INSERT INTO NUVRA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (7, 1, 'Produtos', 'produtos')");

    auto integration = connect(200);  // short wait: a lock would fail fast, not hang
    integration->execute("SET ROLE NUVRA_USER IDENTIFIED BY PAPEL");

    shared->startTransaction();
    shared->execute("UPDATE NUVRA_MAT.INTEGRACAO_API SET USUARIO = 'em edição'");
    // The shared connection reads across both files inside its transaction.
    EXPECT_EQ(shared
                  ->query("SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_RECURSO IR, "
                          "NUVRA_MAT.INTEGRACAO_API IA WHERE IR.ID_INTEGRACAO_API = "
                          "IA.ID_INTEGRACAO_API AND IA.URL IS NOT NULL")[0][0]
                  .asInteger(),
              1);

    const double now = engine::nowSerial();
    EXPECT_EQ(integration->execute(
                  "INSERT INTO NUVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, "
                  "ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, "
                  "RESOLVE_INTEGRACAO) VALUES (NUVRA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, 7, :agora, "
                  "'INCLUSÃO', '57', 'Conexão Recusada (Servidor não está online)', 1)",
                  Params{{"agora", engine::DateValue{now}}}),
              1);
    EXPECT_EQ(integration->execute(
                  "UPDATE NUVRA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :agora, "
                  "ULTIMA_MENSAGEM = 'Não Houve Integração' WHERE ID_INTEGRACAO_RECURSO = 7",
                  Params{{"agora", engine::DateValue{now}}}),
              1);
    // The main file really is locked for the integration connection.
    try {
        integration->execute("UPDATE NUVRA_MAT.INTEGRACAO_API SET SENHA = 'x'");
        FAIL() << "wrote the main file under the shared connection's transaction";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    }
    shared->rollback();

    const auto log =
        shared->query("SELECT CHAVE, SITUACAO, RESOLVE_INTEGRACAO FROM NUVRA_MAT.INTEGRACAO_LOG");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][0].asText(), "57");
    EXPECT_EQ(log[0][2].asInteger(), 1);
    const auto resource = shared->query(
        "SELECT ULTIMA_MENSAGEM, PONTEIRO_INTEGRACAO FROM NUVRA_MAT.INTEGRACAO_RECURSO");
    ASSERT_EQ(resource.size(), 1u);
    EXPECT_EQ(resource[0][0].asText(), "Não Houve Integração");
    EXPECT_NEAR(resource[0][1].asDouble(), now, 1e-6);
    EXPECT_EQ(
        shared->query("SELECT NVL(USUARIO, '-') FROM NUVRA_MAT.INTEGRACAO_API")[0][0].asText(),
        "-");
}

TEST_F(IntegrationTables, NothingInTheMainFileRefersToTheAuxiliaryTables) {
    auto c = connect(5000);
    // Views and triggers of the main file are permanent: one naming a table of
    // the auxiliary file would break on every connection without it.
    const auto rows = c->runNative(
        "SELECT NAME FROM main.sqlite_schema WHERE SQL LIKE '%INTEGRACAO_RECURSO%' OR SQL LIKE "
        "'%INTEGRACAO_LOG%'",
        {});
    EXPECT_TRUE(rows.empty()) << rows.front()[0].asText();
    const auto auxTables = c->runNative(
        "SELECT NAME FROM aux.sqlite_schema WHERE TYPE = 'table' AND NAME LIKE 'NUVRA_MAT.%' "
        "ORDER BY NAME",
        {});
    ASSERT_EQ(auxTables.size(), 2u);
    EXPECT_EQ(auxTables[0][0].asText(), "NUVRA_MAT.INTEGRACAO_LOG");
    EXPECT_EQ(auxTables[1][0].asText(), "NUVRA_MAT.INTEGRACAO_RECURSO");
}

}  // namespace
}  // namespace nuvra::test
