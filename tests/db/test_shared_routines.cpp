// The shared database routines on the real server side with a small demo
// plant: lookups, configuration, sequences, the clock, the hand-over rows,
// the record-changed check and the clock tolerance.
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/query.h"
#include "db/shared_routines.h"
#include "engine/date_time.h"
#include "support/server_installation.h"

namespace nuvra::test {
namespace {

class SharedRoutines : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_installation = new ServerInstallation(40); }
    static void TearDownTestSuite() {
        delete s_installation;
        s_installation = nullptr;
    }
    void SetUp() override {
        m_connection = s_installation->connect();
        m_database = std::make_unique<data::Database>("Data_Base");
        m_database->SetHandle(m_connection.get());
    }

    engine::Value scalar(const std::string& sql) { return m_connection->query(sql)[0][0]; }

    static ServerInstallation* s_installation;
    std::unique_ptr<engine::EmbeddedConnection> m_connection;
    std::unique_ptr<data::Database> m_database;
};

ServerInstallation* SharedRoutines::s_installation = nullptr;

TEST_F(SharedRoutines, CompanyNameAndCurrentCompany) {
    EXPECT_EQ(db::NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(db::NomeEmpresa(-1), "<Todas>");
    const std::string stored =
        scalar("SELECT RAZAO_SOCIAL FROM NUVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").asText();
    std::string expected = stored;
    for (char& c : expected) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    EXPECT_EQ(db::NomeEmpresa(1), expected);
    EXPECT_EQ(db::NomeEmpresa(999), "");
    m_connection->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:e); END;", engine::Params{{"e", 2}});
    EXPECT_EQ(db::EmpresaAtual(), 2);
}

TEST_F(SharedRoutines, LookupsByKeyBindTheValue) {
    const std::string unit =
        scalar("SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE ROWNUM <= 1")
            .asText();
    const engine::Value description =
        db::BuscaValor("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida", "", unit);
    EXPECT_FALSE(description.isNull());
    EXPECT_TRUE(db::BuscaValor("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida",
                               "1 = 0", unit)
                    .isNull());
    // A value that looks like SQL is only ever a value.
    EXPECT_TRUE(db::BuscaValor("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida", "",
                               "x' OR '1'='1")
                    .isNull());
    auto record = db::BuscaRegistro("NUVRA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO",
                                    "CODIGO_EMPRESA", "", 1);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->Count(), 3u);
    EXPECT_EQ((*record)[0].Name(), "CODIGO_EMPRESA");
    EXPECT_EQ((*record)[0].AsString(), "1");
    EXPECT_EQ((*record)[2].AsString(), "");  // a null column comes as empty text
    EXPECT_FALSE(db::BuscaRegistro("NUVRA_FIS.EMPRESA", "*", "CODIGO_EMPRESA", "", 999));
}

TEST_F(SharedRoutines, ConfigurationLayoutAndIntegrationResource) {
    EXPECT_FALSE(db::BuscaConfig("FAIXA_NUMERICA_ATIVAR").isNull());
    EXPECT_EQ(db::LayoutExpAtivo(-5), 0);
    // The demo registers the API without its URL: not configured.
    EXPECT_FALSE(db::RecursoIntegracaoAtivo("TalvenorWebhooks", "Produtos"));
}

TEST_F(SharedRoutines, SequencesTrimTheNameAndExplainAMissingOne) {
    const double a = db::ProximoSequencial("  NUVRA_MAT.SQ_CODIGO_MATERIAL ");
    EXPECT_EQ(db::ProximoSequencial("NUVRA_MAT.SQ_CODIGO_MATERIAL"), a + 1);
    try {
        db::ProximoSequencial(" NUVRA_MAT.SQ_NADA ");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sequence NUVRA_MAT.SQ_NADA não existe!");
    }
}

TEST_F(SharedRoutines, ServerClockAndTheStrictTolerance) {
    EXPECT_NEAR(db::DataHoraServidor(), engine::nowSerial(), 2.0 / 86400);
    const double local = 46000.5;
    EXPECT_TRUE(db::RelogioDentroDaTolerancia(local + 0.125, local));
    EXPECT_TRUE(db::RelogioDentroDaTolerancia(local - 0.125, local));
    EXPECT_FALSE(db::RelogioDentroDaTolerancia(local + 4.0 / 24, local));
    EXPECT_FALSE(db::RelogioDentroDaTolerancia(local - 0.126, local));
}

TEST_F(SharedRoutines, HandOverRowsAreReadInOrderAndOnlyTheirsDeleted) {
    m_connection->execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '3', "
        "3)");
    m_connection->execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*SERVER NAME', "
        "'plant', 1)");
    m_connection->execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', "
        "'NUVRA', 2)");
    m_connection->execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('OUTRO', 'x', 0)");
    EXPECT_EQ(db::LeParametrosConexao(), "SERVER NAME=plant\nUSER NAME=NUVRA\nLANGUAGE=3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NUVRA.NUVRA_SESSION").asInteger(), 1);
    EXPECT_EQ(db::LeParametrosConexao(), "");
}

TEST_F(SharedRoutines, RecordChangedComparesTextsInEditAndNullsInInsert) {
    data::Query q;
    q.SetSQLText(
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM NUVRA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
    q.CachedUpdates = true;
    EXPECT_FALSE(db::RegistroAlterado(nullptr));
    EXPECT_FALSE(db::RegistroAlterado(&q));  // not open
    q.Open();
    EXPECT_FALSE(db::RegistroAlterado(&q));  // browsing
    q.Edit();
    EXPECT_FALSE(db::RegistroAlterado(&q));
    q.FieldByName("RAZAO_SOCIAL").SetAsString("Outra razão");
    EXPECT_TRUE(db::RegistroAlterado(&q));
    q.Cancel();
    q.Insert();
    EXPECT_FALSE(db::RegistroAlterado(&q));  // every field null
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(9);
    EXPECT_TRUE(db::RegistroAlterado(&q));
}

TEST_F(SharedRoutines, OpenQueryIsStoredInTheVariable) {
    std::unique_ptr<data::Query> q;
    data::Query& opened = db::AbreConsulta(q, "SELECT COUNT(*) N FROM NUVRA_MAT.MATERIAL");
    EXPECT_EQ(&opened, q.get());
    EXPECT_GE(q->FieldByName("N").AsInteger(), 40);
}

}  // namespace
}  // namespace nuvra::test
