// The plant built on the database server (what nuvra-db create does for a
// postgresql:// URI), read back through the module's own connection and
// compared with the embedded plant the same generator builds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/database.h"
#include "data/query.h"
#include "demo_data.h"
#include "engine/engine_error.h"
#include "engine/installation.h"
#include "engine/server_connection.h"
#include "engine/server_support.h"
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

    std::unique_ptr<engine::ServerConnection> connect(ServerCluster& cluster,
                                                      int lockTimeoutMs = 30000) {
        engine::ConnectOptions options;
        options.path = cluster.uri(s_database, "nuvra", kPassword);
        options.lockTimeoutMs = lockTimeoutMs;
        auto c = std::make_unique<engine::ServerConnection>(options);
        c->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        return c;
    }

    static std::string s_database;
    static std::vector<std::string> s_stages;
    static std::unique_ptr<ServerInstallation> s_embedded;
};

// One workstation of the plant: its own connection, the module's shared
// database component on it, and the materials register's data set on one
// material, saved through an update object that checks the name it read.
struct Workstation {
    Workstation(std::unique_ptr<engine::ServerConnection> c, const std::string& name,
                const std::string& code)
        : connection(std::move(c)), database(name), query("Q_Material") {
        database.SetHandle(connection.get());
        upd.ModifySQL = {"UPDATE NUVRA_MAT.MATERIAL SET NOME = :NOME",
                         "WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL AND NOME = :OLD_NOME"};
        query.DatabaseName = name;
        query.SetSQL({"SELECT CODIGO_MATERIAL, NOME FROM NUVRA_MAT.MATERIAL",
                      "WHERE CODIGO_MATERIAL = " + code});
        query.CachedUpdates = true;
        query.UpdateObject = &upd;
        query.Open();
    }
    ~Workstation() {
        query.Close();
        database.SetHandle(nullptr);
    }
    void rename(const std::string& name) {
        query.Edit();
        query.FieldByName("NOME").SetAsString(name);
        query.Post();
    }
    int pid() const { return PQbackendPID(connection->handle()); }

    std::unique_ptr<engine::ServerConnection> connection;
    data::Database database;
    data::UpdateSQL upd;
    data::Query query;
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
    // The stamps of the generation's moment differ between the two plants.
    const std::string material =
        "SELECT CODIGO_MATERIAL, NOME, TIPO_MATERIAL, SITUACAO, FAMILIA, GRUPO, "
        "NOME_ALMOXARIFADO, DESCRICAO_MARCA, UNIDADE_MEDIDA, CODIGO_NCM, "
        "DESCRICAO_CLASSIFICACAO_FISCAL, CODIGO_PIS_COFINS FROM NUVRA_MAT.V_MATERIAL "
        "WHERE CODIGO_MATERIAL IN "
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

    // The refusal comes before the support schema is brought up to date: a plant of an older
    // version keeps its older support schema, which connections refuse.
    const int support = engine::kServerSupportVersion;
    cluster->admin(s_database, "UPDATE nuvra_engine.support_version SET version = " +
                                   std::to_string(support - 1));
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
    EXPECT_EQ(cluster->admin(s_database, "SELECT version FROM nuvra_engine.support_version")
                  .at(0)
                  .at(0)
                  .value_or(""),
              std::to_string(support - 1));
    cluster->admin(s_database,
                   "UPDATE nuvra_engine.support_version SET version = " + std::to_string(support));
    // The refusal left the plant as it was.
    auto reader = connect(*cluster);
    EXPECT_EQ(rendered(*reader, "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"),
              rendered(*s_embedded->connect(false), "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"));
}

// The same writes on both engines leave the same server effects: the block
// history sets the situation, the change log and stamps follow every real
// change (and none for a value rewritten as it was), observations and new
// materials get their stamps and the main unit's conversion row.
TEST_F(ServerPlant, ServerEffectsMatchTheEmbeddedEngine) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto server = connect(*cluster);
    auto embedded = s_embedded->connect(false);
    const auto db = engine::openSqlite(s_embedded->path(), SQLITE_OPEN_READONLY);
    std::vector<std::string> columns;
    for (const server::PlantTable& t : server::plantTables(db.get(), false)) {
        if (t.name == "NUVRA_MAT.MATERIAL") {
            for (const auto& [name, type] : t.columns) {
                columns.push_back(name);
            }
        }
    }
    ASSERT_FALSE(columns.empty());
    std::string list;
    std::string copied;
    for (const std::string& c : columns) {
        list += (list.empty() ? "" : ", ") + c;
        copied += (copied.empty() ? "" : ", ") + (c == "CODIGO_MATERIAL" ? "9999901" : c);
    }
    const std::string code = rendered(*server,
                                      "SELECT MIN(CODIGO_MATERIAL) FROM "
                                      "NUVRA_MAT.MATERIAL WHERE SITUACAO = 'D'")
                                 .at(0);
    ASSERT_EQ(code, rendered(*embedded,
                             "SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL "
                             "WHERE SITUACAO = 'D'")
                        .at(0));
    const std::vector<std::string> writes = {
        "INSERT INTO NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
        "CODIGO_MATERIAL, DATA, MOTIVO, TIPO, USUARIO) VALUES (9999901, " +
            code + ", SYSDATE, 'teste', 'B', USER)",
        "UPDATE NUVRA_MAT.MATERIAL SET NOME = NOME, PESO_BRUTO = 12.5, ULTIMA_CONFERENCIA = "
        "TO_DATE('03/02/2024 10:20:30', 'DD/MM/YYYY HH24:MI:SS') WHERE CODIGO_MATERIAL = " +
            code,
        "INSERT INTO NUVRA_MAT.OBSERVACAO_MATERIAL (ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, "
        "OBSERVACAO) VALUES (9999901, " +
            code + ", 'observada')",
        "INSERT INTO NUVRA_MAT.MATERIAL (" + list + ") SELECT " + copied +
            " FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = " + code,
    };
    const std::vector<std::string> reads = {
        "SELECT NOME_TABELA, NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL, USUARIO, "
        "NVL2(DATA_ALTERACAO, 1, 0) FROM NUVRA.PARAMETRO_LOG WHERE CHAVE_TABELA IN ('" +
            code + "', '9999901') ORDER BY NOME_CAMPO",
        "SELECT CODIGO_MATERIAL, SITUACAO, USUARIO_CRIACAO, NVL2(DATA_CRIACAO, 1, 0), "
        "USUARIO_ALTERACAO, NVL2(DATA_ALTERACAO, 1, 0) FROM NUVRA_MAT.MATERIAL "
        "WHERE CODIGO_MATERIAL IN (" +
            code + ", 9999901) ORDER BY 1",
        "SELECT USUARIO, NVL2(DATA, 1, 0) FROM NUVRA_MAT.OBSERVACAO_MATERIAL "
        "WHERE ID_OBSERVACAO_MATERIAL = 9999901",
        "SELECT UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT FROM "
        "NUVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 9999901",
    };
    std::vector<std::vector<std::string>> results[2];
    engine::Connection* connections[2] = {server.get(), embedded.get()};
    for (int e = 0; e < 2; ++e) {
        engine::Connection& c = *connections[e];
        c.startTransaction();
        for (const std::string& w : writes) {
            ASSERT_EQ(errorOf(c, w), "") << w;
        }
        for (const std::string& r : reads) {
            results[e].push_back(rendered(c, r));
        }
        c.rollback();
    }
    for (std::size_t r = 0; r < reads.size(); ++r) {
        SCOPED_TRACE(reads[r]);
        EXPECT_FALSE(results[0][r].empty());
        EXPECT_EQ(results[0][r], results[1][r]);
    }
    // The situation, the weight and the date changed; the name was rewritten as it was.
    EXPECT_EQ(results[0][0].size(), 3u);
}

// Each connection sees only its own hand-over rows and keeps its own
// package state, whatever another connection or a rollback does.
TEST_F(ServerPlant, SessionRowsAndPackageStateBelongToTheirConnection) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto first = connect(*cluster);
    auto second = connect(*cluster);
    first->execute("INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE) VALUES ('LANGUAGE', 'PT')");
    second->execute("INSERT INTO NUVRA.NUVRA_SESSION (NAME, N_VALUE) VALUES ('EMPRESA', 2)");
    EXPECT_EQ(rendered(*first, "SELECT NAME, C_VALUE, N_VALUE FROM NUVRA.NUVRA_SESSION"),
              std::vector<std::string>{"LANGUAGE|PT|NULL"});
    EXPECT_EQ(rendered(*second, "SELECT NAME, C_VALUE, N_VALUE FROM NUVRA.NUVRA_SESSION"),
              std::vector<std::string>{"EMPRESA|NULL|2"});
    first->execute("DELETE FROM NUVRA.NUVRA_SESSION");
    EXPECT_EQ(rendered(*second, "SELECT COUNT(*) FROM NUVRA.NUVRA_SESSION"),
              std::vector<std::string>{"1"});
    // A raw client of the module's role cannot reach the rows behind the view.
    EXPECT_EQ(errorOf(*first, "SELECT * FROM NUVRA.NUVRA_SESSION_ROW").find("ORA-"), 0u);
    // The rows of a connection that ended go when the next rows arrive.
    second.reset();
    auto third = connect(*cluster);
    third->execute("INSERT INTO NUVRA.NUVRA_SESSION (NAME) VALUES ('X')");
    EXPECT_EQ(cluster->admin(s_database, "SELECT count(*) FROM \"NUVRA\".\"NUVRA_SESSION_ROW\"")
                  .at(0)
                  .at(0),
              "1");

    // A new session starts in the first company its user may see.
    const auto firstCompany = rendered(
        *first, "SELECT MIN(CODIGO_EMPRESA) FROM NUVRA.USUARIO_EMPRESA WHERE USUARIO = USER");
    ASSERT_NE(firstCompany.at(0), "NULL");
    EXPECT_EQ(rendered(*first, "SELECT NUVRA.PKG_NUVRA.GET_EMPRESA FROM DUAL"), firstCompany);
    first->startTransaction();
    first->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(77); END;");
    first->rollback();
    EXPECT_EQ(rendered(*first, "SELECT NUVRA.PKG_NUVRA.GET_EMPRESA FROM DUAL"),
              std::vector<std::string>{"77"});
    EXPECT_EQ(rendered(*third, "SELECT NUVRA.PKG_NUVRA.GET_EMPRESA FROM DUAL"), firstCompany);
    EXPECT_EQ(rendered(*first, "SELECT NUVRA.PERMISSAO_EMPRESA(" + firstCompany.at(0) +
                                   "), NUVRA.PERMISSAO_EMPRESA(77), NUVRA.PERMISSAO_EMPRESA(NULL) "
                                   "FROM DUAL"),
              std::vector<std::string>{"1|0|0"});

    // Rights of the program the session named: a restriction row, and none.
    first->startTransaction();
    first->execute(
        "INSERT INTO NUVRA.PERMISSAO_PROGRAMA (USUARIO, CODIGO_PROGRAMA, NO_INSERT, NO_DELETE) "
        "VALUES (USER, 999, 1, 0)");
    const std::string rights =
        "SELECT NUVRA.PKG_NUVRA.GET_NO_INSERT, NUVRA.PKG_NUVRA.GET_NO_UPDATE, "
        "NUVRA.PKG_NUVRA.GET_NO_DELETE FROM DUAL";
    EXPECT_EQ(rendered(*first, rights), std::vector<std::string>{"NULL|NULL|NULL"});
    first->execute("BEGIN NUVRA.PKG_NUVRA.SET_PROGRAMA(999); END;");
    EXPECT_EQ(rendered(*first, rights), std::vector<std::string>{"1|NULL|NULL"});
    first->rollback();
    EXPECT_EQ(rendered(*first, rights), std::vector<std::string>{"NULL|NULL|NULL"});
}

// The error texts the error window shows read the same on both engines.
TEST_F(ServerPlant, ErrorMessagesReadAsOnTheEmbeddedEngine) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto server = connect(*cluster);
    auto embedded = s_embedded->connect(false);
    const std::vector<std::string> messages = {
        "ORA-00001: unique constraint (NUVRA_MAT.PK_MATERIAL) violated",
        "Falha: ORA-01400: cannot insert NULL into (\"NUVRA_MAT\".\"MATERIAL\".\"NOME\")",
        "ORA-01400: cannot insert NULL into (NOME)",
        "ORA-01407: cannot update to NULL",
        "ORA-02290: check constraint (NUVRA_MAT.CK_TIPO) violated",
        "ORA-02291: integrity constraint (NUVRA_MAT.FK_FAMILIA) violated - parent key not found",
        "ORA-02292: integrity constraint () violated - child record found",
        "ORA-00054: resource busy and acquire with NOWAIT specified",
        "ORA-20010: Material bloqueado.\nORA-06512: at \"NUVRA_MAT.TRG\", line 3",
        "ORA-123456: six digits, then ORA-02290: check constraint (X) violated",
        "ORA-01722: invalid number",
        "uma falha sem código",
    };
    for (const std::string& m : messages) {
        SCOPED_TRACE(m);
        const std::string sql = "SELECT NUVRA.PKG_ERRO.MENSAGEM_ERRO(:m) FROM DUAL";
        auto onServer = server->prepare(sql);
        onServer->execute(engine::Params{{"m", m}});
        auto onEmbedded = embedded->prepare(sql);
        onEmbedded->execute(engine::Params{{"m", m}});
        ASSERT_TRUE(onServer->next());
        ASSERT_TRUE(onEmbedded->next());
        EXPECT_EQ(onServer->value(0).asText(), onEmbedded->value(0).asText());
    }
    const auto readable =
        rendered(*server, "SELECT NUVRA.PKG_ERRO.MENSAGEM_ERRO('ORA-02291: x (A.B)') FROM DUAL");
    EXPECT_EQ(readable, std::vector<std::string>{
                            "Registro relacionado não encontrado: um código informado não está "
                            "cadastrado (restrição A.B)."});
}

// The stock figures of every material read the same on both engines: with
// the session's company and with another, up to now and up to a past day.
TEST_F(ServerPlant, StockFiguresMatchTheEmbeddedEngine) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto server = connect(*cluster);
    auto embedded = s_embedded->connect(false);
    const std::string sql =
        "SELECT M.CODIGO_MATERIAL, ROUND(NUVRA_MAT.CUSTO_MEDIO(M.CODIGO_MATERIAL), 6), "
        "ROUND(NUVRA_MAT.CUSTO_MEDIO(M.CODIGO_MATERIAL, SYSDATE - 20, 2), 6), "
        "NUVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, M.CODIGO_ALMOXARIFADO), "
        "NUVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, M.CODIGO_ALMOXARIFADO, "
        "SYSDATE - 40), TRUNC(NUVRA_MAT.DATA_ULTIMA_ENTRADA(M.CODIGO_MATERIAL)), "
        "TRUNC(NUVRA_MAT.DATA_ULTIMA_SAIDA(M.CODIGO_MATERIAL, SYSDATE - 10)), "
        "NUVRA_MAT.CUSTO_MEDIO(NULL) FROM NUVRA_MAT.MATERIAL M ORDER BY 1";
    const auto onServer = rendered(*server, sql);
    ASSERT_EQ(onServer.size(), static_cast<std::size_t>(kMaterials));
    EXPECT_EQ(onServer, rendered(*embedded, sql));
    // The plant has stock to compare: some material has a cost and a last entry.
    const auto withStock = rendered(*server,
                                    "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL M WHERE "
                                    "NUVRA_MAT.CUSTO_MEDIO(M.CODIGO_MATERIAL) > 0 AND "
                                    "NUVRA_MAT.DATA_ULTIMA_ENTRADA(M.CODIGO_MATERIAL) IS NOT NULL");
    EXPECT_NE(withStock.at(0), "0");
}

// The sales product set-up and the accounting inconsistencies leave the
// same rows on both engines; the inconsistencies outlive the rollback of
// the posting that reported them.
TEST_F(ServerPlant, PackagesLeaveTheSameRowsAsOnTheEmbeddedEngine) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto server = connect(*cluster);
    auto embedded = s_embedded->connect(false);
    const std::string material =
        rendered(*server, "SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_VEN.PRODUTO").at(0);
    const std::vector<std::string> steps = {
        "UPDATE NUVRA_VEN.PRODUTO SET PRECO_VENDA = NULL, DESCRICAO_ETIQUETA = NULL, "
        "FORMA_EXPEDICAO = NULL, TARA_BALANCIM = NULL WHERE CODIGO_MATERIAL = " +
            material,
        "DELETE FROM NUVRA_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO IN (SELECT "
        "SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = " +
            material + ")",
        "BEGIN NUVRA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(" + material + "); END;",
        "BEGIN NUVRA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(" + material + "); END;",
    };
    const std::string products =
        "SELECT P.SEQUENCIAL_PRODUTO, P.PRECO_VENDA, P.CUSTO_PRECO_VENDA, P.DESCRICAO_ETIQUETA, "
        "P.FORMA_EXPEDICAO, P.TARA_BALANCIM, P.CALCULA_VALIDADE_SOBRE, PCP.ID_IDIOMA, "
        "PCP.DESCRICAO FROM NUVRA_VEN.PRODUTO P, NUVRA_VEN.PRODUTO_PCP PCP WHERE "
        "PCP.SEQUENCIAL_PRODUTO (+) = P.SEQUENCIAL_PRODUTO AND P.CODIGO_MATERIAL = " +
        material + " ORDER BY 1";
    const std::string inconsistencies =
        "SELECT CODIGO_EMPRESA, TO_CHAR(DATA, 'DD/MM/YYYY'), CHAVE, ESPECIE, DOCUMENTO, "
        "DESCRICAO_ERRO FROM NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY "
        "ID_INCONSISTENCIA_CONTABILIZACAO";
    std::vector<std::string> results[2][4];
    engine::Connection* connections[2] = {server.get(), embedded.get()};
    for (int e = 0; e < 2; ++e) {
        engine::Connection& c = *connections[e];
        c.startTransaction();
        for (const std::string& step : steps) {
            ASSERT_EQ(errorOf(c, step), "") << step;
        }
        results[e][0] = rendered(c, products);
        results[e][1] = {errorOf(c,
                                 "BEGIN NUVRA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(987654); "
                                 "END;")};
        c.rollback();

        c.startTransaction();
        c.execute(
            "BEGIN NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(NULL, "
            "TO_DATE('05/03/2024', 'DD/MM/YYYY'), 'NF 10', 'NFE', '10', 'Conta sem "
            "contrapartida'); "
            "NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(2, "
            "TO_DATE('06/03/2024', 'DD/MM/YYYY'), NULL, NULL, NULL, 'Centro de custo inativo'); "
            "END;");
        c.rollback();
        c.startTransaction();
        c.execute("BEGIN NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
        results[e][2] = rendered(c, inconsistencies);
        c.execute(
            "BEGIN NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(1, NULL, "
            "NULL, NULL, NULL, 'descartada'); "
            "NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA; "
            "NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
        results[e][3] = rendered(c, "SELECT COUNT(*) FROM NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO");
        c.rollback();
    }
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(results[0][r], results[1][r]);
    }
    ASSERT_FALSE(results[0][0].empty());
    EXPECT_EQ(results[0][1].at(0).rfind("ORA-20001: Material 987654 não cadastrado.", 0), 0u)
        << results[0][1].at(0);
    EXPECT_EQ(results[0][2].size(), 2u);
}

// The figures every incoming invoice's print shows read the same on both
// engines; an unknown invoice has none.
TEST_F(ServerPlant, InvoiceFiguresMatchTheEmbeddedEngine) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto server = connect(*cluster);
    auto embedded = s_embedded->connect(false);
    const std::string figures =
        "NUVRA_MAT.F_NATUREZA_OPERACAO(N), NUVRA_MAT.NATUREZA_DEVOLUCAO(N), "
        "NUVRA_MAT.F_BASE_ICMS(N), NUVRA_MAT.F_VALOR_ICMS(N), NUVRA_MAT.F_VALOR_IPI(N), "
        "NUVRA_MAT.F_ALIQUOTA_ICMS(N)";
    auto with = [&figures](const std::string& n) {
        std::string out = figures;
        for (auto at = out.find("(N)"); at != std::string::npos; at = out.find("(N)", at)) {
            out.replace(at, 3, "(" + n + ")");
        }
        return out;
    };
    const std::string all = "SELECT SEQUENCIAL_NOTA_ENTRADA, " + with("SEQUENCIAL_NOTA_ENTRADA") +
                            " FROM NUVRA_MAT.NOTA_ENTRADA ORDER BY 1";
    const auto onServer = rendered(*server, all);
    ASSERT_GT(onServer.size(), 3u);
    EXPECT_EQ(onServer, rendered(*embedded, all));
    EXPECT_EQ(rendered(*server, "SELECT " + with("987654") + " FROM DUAL"),
              std::vector<std::string>{"NULL|NULL|NULL|NULL|NULL|NULL"});
    const auto taxed = rendered(*server,
                                "SELECT COUNT(*) FROM NUVRA_MAT.NOTA_ENTRADA WHERE "
                                "NUVRA_MAT.F_VALOR_ICMS(SEQUENCIAL_NOTA_ENTRADA) > 0");
    EXPECT_NE(taxed.at(0), "0");
}

// A "contains" search of the material's name through its view can use the
// server's trigram index (the plan is forced off the table scan that the
// small plant would otherwise get).
TEST_F(ServerPlant, ContainsSearchesHaveAnIndexOnTheServer) {
    NUVRA_REQUIRE_SERVER(cluster);
    const auto plan =
        cluster->admin(s_database,
                       "SET enable_seqscan = off; EXPLAIN SELECT \"CODIGO_MATERIAL\" FROM "
                       "\"NUVRA_MAT\".\"V_MATERIAL\" WHERE \"NOME\" LIKE '%INOX%'");
    std::string text;
    for (const auto& row : plan) {
        text += row.at(0).value_or("") + "\n";
    }
    EXPECT_NE(text.find("Bitmap Index Scan on \"TX_MATERIAL_NOME\""), std::string::npos) << text;
}

// Texts compare and sort by their characters' codes on the server, as on the
// embedded engine, also in a database made with a linguistic collation
// (there "ÓLEO" would sort among the O's and NOME BETWEEN 'A' AND 'C' hold
// other rows): the lists sorted by a title click and the filters' periods of
// texts show the same rows on both engines.
TEST_F(ServerPlant, TextsSortAsOnTheEmbeddedEngineWhateverTheDatabasesCollation) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = "plant_pt_br_" + std::to_string(::getpid());
    cluster->admin("postgres", "CREATE DATABASE \"" + database +
                                   "\" TEMPLATE template0 ENCODING 'UTF8' LOCALE_PROVIDER icu "
                                   "ICU_LOCALE 'pt-BR' LOCALE 'C.UTF-8'");
    struct Drop {
        ServerCluster& cluster;
        std::string name;
        ~Drop() {
            try {
                cluster.dropDatabase(name);
            } catch (const std::exception&) {
                // The cluster goes with the process anyway.
            }
        }
    } drop{*cluster, database};
    ASSERT_EQ(cluster->admin(database, "SELECT 'ÓLEO' < 'PREGO'").at(0).at(0).value_or(""), "t");
    server::ServerPlantOptions options;
    options.connInfo = cluster->connInfo(database, "nuvra_admin");
    options.password = kPassword;
    options.rolePassword = kRolePassword;
    options.source = s_embedded->path();
    server::createServerPlant(options);
    engine::ConnectOptions connect;
    connect.path = cluster->uri(database, "nuvra", kPassword);
    {
        engine::ServerConnection server(connect);
        server.execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        auto embedded = s_embedded->connect();
        for (const std::string sql :
             {"SELECT NOME, CODIGO_MATERIAL FROM NUVRA_MAT.MATERIAL ORDER BY NOME, 2",
              "SELECT F.NOME FROM NUVRA_MAT.V_MATERIAL M, NUVRA_MAT.FAMILIA F WHERE "
              "F.CODIGO_FAMILIA = M.CODIGO_FAMILIA ORDER BY UPPER(F.NOME) DESC, M.NOME",
              "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE NOME BETWEEN 'A' AND 'P'"}) {
            SCOPED_TRACE(sql);
            EXPECT_EQ(rendered(server, sql), rendered(*embedded, sql));
        }
        const auto names = rendered(*embedded, "SELECT NOME FROM NUVRA_MAT.MATERIAL");
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) {
            return !n.empty() && static_cast<unsigned char>(n[0]) >= 0x80;
        })) << "no name of the demo plant begins with a letter beyond ASCII";
    }
}

// A plant is built again over itself when asked to replace it, with its
// rows and one record of its schema version.
TEST_F(ServerPlant, APlantIsBuiltAgainOverItselfWithReplace) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = cluster->createDatabase("again");
    server::ServerPlantOptions options;
    options.connInfo = cluster->connInfo(database, "nuvra_admin");
    options.password = kPassword;
    options.rolePassword = kRolePassword;
    options.source = s_embedded->path();
    server::createServerPlant(options);
    cluster->admin(database, "DELETE FROM \"NUVRA_MAT\".\"OBSERVACAO_MATERIAL\"");
    options.replace = true;
    EXPECT_NO_THROW(server::createServerPlant(options));
    EXPECT_EQ(cluster->admin(database, "SELECT count(*) FROM nuvra_engine.plant_version")
                  .at(0)
                  .at(0)
                  .value_or(""),
              "1");
    engine::ConnectOptions connect;
    connect.path = cluster->uri(database, "nuvra", kPassword);
    {
        engine::ServerConnection server(connect);
        server.execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        for (const char* sql : {"SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL",
                                "SELECT COUNT(*) FROM NUVRA_MAT.OBSERVACAO_MATERIAL"}) {
            EXPECT_EQ(rendered(server, sql), rendered(*s_embedded->connect(false), sql)) << sql;
        }
    }
    try {
        cluster->dropDatabase(database);
    } catch (const std::exception&) {
        // The cluster goes with the process anyway.
    }
}

// The planner has the statistics of every table the build loaded when the
// build returns, not once autovacuum gets to them (which takes ANALYZE's
// place only later, and records itself apart).
TEST_F(ServerPlant, EveryLoadedTableHasItsStatisticsWhenTheBuildEnds) {
    NUVRA_REQUIRE_SERVER(cluster);
    std::set<std::string> analyzed;
    for (const auto& row :
         cluster->admin(s_database,
                        "SELECT schemaname || '.' || relname FROM pg_stat_user_tables "
                        "WHERE last_analyze IS NOT NULL")) {
        analyzed.insert(row.at(0).value_or(""));
    }
    const auto db = engine::openSqlite(s_embedded->path(), SQLITE_OPEN_READONLY);
    const std::vector<server::PlantTable> tables = server::plantTables(db.get(), false);
    ASSERT_GT(tables.size(), 40u);
    for (const server::PlantTable& t : tables) {
        EXPECT_EQ(analyzed.count(t.name), 1u) << t.name;
    }
    const auto material = cluster->admin(
        s_database,
        "SELECT reltuples FROM pg_class WHERE oid = '\"NUVRA_MAT\".\"MATERIAL\"'::regclass");
    EXPECT_EQ(material.at(0).at(0).value_or(""), std::to_string(kMaterials));
    EXPECT_NE(std::find(s_stages.begin(), s_stages.end(), "statistics (NUVRA_MAT.MATERIAL)"),
              s_stages.end());
}

// The n-th material of the demo plant, so that each test saves one of its own.
std::string nthMaterial(engine::Connection& c, int n) {
    const auto codes = rendered(c, "SELECT CODIGO_MATERIAL FROM NUVRA_MAT.MATERIAL ORDER BY 1");
    return codes.at(static_cast<std::size_t>(n));
}

std::string storedName(ServerCluster& cluster, const std::string& database,
                       const std::string& code) {
    return cluster
        .admin(database,
               "SELECT \"NOME\" FROM \"NUVRA_MAT\".\"MATERIAL\" WHERE "
               "\"CODIGO_MATERIAL\" = " +
                   code)
        .at(0)
        .at(0)
        .value_or("NULL");
}

// Two workstations save the same material: the first one's save stands, the
// second is told the record changed under it and writes nothing, its change
// still pending to be looked at again.
TEST_F(ServerPlant, TheSecondWorkstationSavingTheSameMaterialIsToldAndWritesNothing) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto probe = connect(*cluster);
    const std::string code = nthMaterial(*probe, 10);
    Workstation first(connect(*cluster), "Estacao_1", code);
    Workstation second(connect(*cluster), "Estacao_2", code);
    first.rename("Nome da primeira estação");
    second.rename("Nome da segunda estação");

    first.database.StartTransaction();
    first.query.ApplyUpdates();
    first.database.Commit();
    first.query.CommitUpdates();

    second.database.StartTransaction();
    try {
        second.query.ApplyUpdates();
        FAIL() << "the second save wrote over the first";
    } catch (const data::DataError& e) {
        EXPECT_STREQ(e.what(), "O registro foi alterado ou excluído por outro usuário.");
    }
    second.database.Rollback();
    EXPECT_TRUE(second.query.UpdatesPending());
    EXPECT_FALSE(second.connection->inTransaction());
    EXPECT_EQ(storedName(*cluster, s_database, code), "Nome da primeira estação");
}

// What another workstation holds, a row it is saving or a table it locked,
// is waited for only up to the lock time-out, then answered as the server
// answers it; the waiting save leaves nothing and stays pending.
TEST_F(ServerPlant, WhatAnotherWorkstationHoldsIsAnsweredWithALockTimeOut) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto probe = connect(*cluster);
    struct Case {
        const char* what;
        const char* holding;   // run by the first workstation in its open transaction
        bool lockTableNowait;  // the second locks the table itself rather than save
    };
    const std::vector<Case> cases = {
        {"a row being saved",
         "UPDATE NUVRA_MAT.MATERIAL SET NOME = NOME WHERE CODIGO_MATERIAL = ", false},
        {"a locked table", "LOCK TABLE NUVRA_MAT.MATERIAL IN EXCLUSIVE MODE", false},
        {"a row being saved, the table locked without waiting",
         "UPDATE NUVRA_MAT.MATERIAL SET NOME = NOME WHERE CODIGO_MATERIAL = ", true},
    };
    int n = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string code = nthMaterial(*probe, n++);
        const std::string before = storedName(*cluster, s_database, code);
        Workstation first(connect(*cluster), "Estacao_1", code);
        Workstation second(connect(*cluster, 200), "Estacao_2", code);
        first.database.StartTransaction();
        std::string holding = c.holding;
        if (holding.back() == ' ') {
            holding += code;
        }
        first.connection->execute(holding);
        second.rename("Nome que espera");
        second.database.StartTransaction();
        try {
            if (c.lockTableNowait) {
                second.connection->execute(
                    "LOCK TABLE NUVRA_MAT.MATERIAL IN EXCLUSIVE MODE NOWAIT");
            } else {
                second.query.ApplyUpdates();
            }
            ADD_FAILURE() << "went past what the other workstation holds";
        } catch (const engine::EngineError& e) {
            EXPECT_STREQ(e.what(),
                         "ORA-00054: resource busy and acquire with NOWAIT specified or timeout "
                         "expired");
        }
        // The failed statement alone is undone: the transaction goes on.
        EXPECT_TRUE(second.connection->inTransaction());
        EXPECT_EQ(rendered(*second.connection, "SELECT 1 FROM DUAL"),
                  std::vector<std::string>{"1"});
        second.database.Rollback();
        EXPECT_TRUE(second.query.UpdatesPending());
        first.database.Rollback();
        EXPECT_EQ(storedName(*cluster, s_database, code), before);
    }
}

// The connection dropped in the middle of a save (the server ended the
// session): the save fails with the server's lost-connection code, nothing
// of it is stored, and the data set keeps its changes, still in edit when
// it was writing as it posted.
TEST_F(ServerPlant, ASaveWhoseConnectionDropsFailsCleanlyAndKeepsItsChanges) {
    NUVRA_REQUIRE_SERVER(cluster);
    auto probe = connect(*cluster);
    enum class Drop { BeforeApply, BeforeCommit, WhilePosting };
    const std::vector<std::pair<const char*, Drop>> cases = {
        {"before the changes are applied", Drop::BeforeApply},
        {"after they are applied, before the commit", Drop::BeforeCommit},
        {"as a data set without a cache posts", Drop::WhilePosting},
    };
    int n = 30;
    for (const auto& [what, drop] : cases) {
        SCOPED_TRACE(what);
        const std::string code = nthMaterial(*probe, n++);
        const std::string before = storedName(*cluster, s_database, code);
        Workstation w(connect(*cluster), "Estacao_1", code);
        const std::string kill = "SELECT pg_terminate_backend(" + std::to_string(w.pid()) + ")";
        try {
            if (drop == Drop::WhilePosting) {
                w.query.CachedUpdates = false;
                w.query.Edit();
                w.query.FieldByName("NOME").SetAsString("Nome que cai");
                w.database.StartTransaction();
                cluster->admin(s_database, kill);
                w.query.Post();
            } else {
                w.rename("Nome que cai");
                w.database.StartTransaction();
                if (drop == Drop::BeforeApply) {
                    cluster->admin(s_database, kill);
                }
                w.query.ApplyUpdates();
                if (drop == Drop::BeforeCommit) {
                    cluster->admin(s_database, kill);
                }
                w.database.Commit();
            }
            ADD_FAILURE() << "saved on a dropped connection";
        } catch (const engine::EngineError& e) {
            EXPECT_EQ(
                std::string(e.what()).rfind("ORA-03113: end-of-file on communication channel", 0),
                0u)
                << e.what();
        }
        EXPECT_NO_THROW(w.database.Rollback());
        EXPECT_FALSE(w.database.InTransaction());
        if (drop == Drop::WhilePosting) {
            EXPECT_EQ(w.query.State(), data::DataSetState::Edit);
        } else {
            EXPECT_TRUE(w.query.UpdatesPending());
        }
        EXPECT_EQ(w.query.FieldByName("NOME").AsString(), "Nome que cai");
        EXPECT_EQ(storedName(*cluster, s_database, code), before);
    }
}

// A plant whose support schema or plant schema is of another version than
// this program's is refused at connection, saying what to do, before any
// statement can work on tables that may not fit.
TEST_F(ServerPlant, APlantOfAnotherSchemaVersionIsRefusedWithWhatToDo) {
    NUVRA_REQUIRE_SERVER(cluster);
    struct Case {
        const char* table;
        int version;
        std::string expected;
    };
    const int support = engine::kServerSupportVersion;
    const int plant = engine::Installation::kSupportedSchemaVersion;
    const std::string v = "version ";
    const std::vector<Case> cases = {
        {"support_version", support - 1,
         "support schema is of " + v + std::to_string(support - 1) +
             ", older than this program needs (" + std::to_string(support) +
             "): it must be installed again by this program's version"},
        {"plant_version", plant - 1,
         "the plant on this database is of schema " + v + std::to_string(plant - 1) +
             ", older than this program needs (" + std::to_string(plant) +
             "): it must be brought to that version"},
        {"plant_version", plant + 1,
         "the plant on this database is of schema " + v + std::to_string(plant + 1) +
             ", newer than this program knows (" + std::to_string(plant) + "): update the program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.version));
        const std::string table = std::string("nuvra_engine.") + c.table;
        const int kept = c.table == std::string("plant_version") ? plant : support;
        cluster->admin(s_database,
                       "UPDATE " + table + " SET version = " + std::to_string(c.version));
        std::string failure;
        try {
            connect(*cluster);
        } catch (const engine::ConnectError& e) {
            failure = e.what();
        }
        cluster->admin(s_database, "UPDATE " + table + " SET version = " + std::to_string(kept));
        EXPECT_NE(failure.find(c.expected), std::string::npos) << failure;
    }
    EXPECT_NO_THROW(connect(*cluster));
}

// A database made with a language's collation (the server's default is the machine's locale,
// pt_BR at a plant) still sorts and compares the plant's texts as the embedded engine does, by
// their bytes: the items of an invoice print in the same order whichever server holds them.
TEST(ServerPlantCollation, TextsSortAndCompareByTheirBytesWhateverTheDatabasesLocale) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = "plant_pt_br";
    cluster->admin("postgres", "CREATE DATABASE " + database +
                                   " TEMPLATE template0 ENCODING 'UTF8' LOCALE_PROVIDER icu "
                                   "ICU_LOCALE 'pt-BR' LOCALE 'C.UTF-8'");
    const ServerInstallation embedded(40);
    server::ServerPlantOptions options;
    options.connInfo = cluster->connInfo(database, "nuvra_admin");
    options.password = kPassword;
    options.rolePassword = kRolePassword;
    options.source = embedded.path();
    server::createServerPlant(options);
    {
        engine::ConnectOptions connect;
        connect.path = cluster->uri(database, "nuvra", kPassword);
        engine::ServerConnection server(connect);
        server.execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        auto local = embedded.connect(false);
        // Accented and unaccented names side by side ("MÁSCARA ..." after "MOTOR ...").
        for (const char* sql : {
                 "SELECT NOME FROM NUVRA_MAT.MATERIAL ORDER BY NOME, CODIGO_MATERIAL",
                 "SELECT M.NOME FROM NUVRA_MAT.ITEM_ENTRADA I, NUVRA_MAT.MATERIAL M WHERE "
                 "M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = 59 "
                 "ORDER BY M.NOME, I.SEQUENCIAL_MATERIAL",
                 "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE NOME > 'MOTOR' AND NOME < 'N'",
                 "SELECT MAX(NOME) FROM NUVRA_MAT.MATERIAL WHERE NOME < 'N'",
                 "SELECT NOME FROM NUVRA_MAT.V_MATERIAL ORDER BY NOME DESC, CODIGO_MATERIAL",
             }) {
            SCOPED_TRACE(sql);
            const auto rows = rendered(server, sql);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows, rendered(*local, sql));
        }
        // The byte order must not take the case of accented letters with it: a name typed in
        // lower case is found by its upper-case search on both engines.
        for (engine::Connection* c : {static_cast<engine::Connection*>(&server),
                                      static_cast<engine::Connection*>(local.get())}) {
            c->execute(
                "UPDATE NUVRA_MAT.MATERIAL SET NOME = 'açúcar cristal ãõ' WHERE CODIGO_MATERIAL "
                "= (SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL)");
        }
        for (const char* sql : {
                 "SELECT UPPER(NOME), LOWER(UPPER(NOME)), INITCAP(NOME) FROM NUVRA_MAT.MATERIAL "
                 "WHERE NOME LIKE 'açúcar%'",
                 "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE UPPER(NOME) LIKE '%AÇÚCAR CRISTAL "
                 "ÃÕ%'",
             }) {
            SCOPED_TRACE(sql);
            const auto rows = rendered(server, sql);
            EXPECT_EQ(rows, rendered(*local, sql));
            EXPECT_EQ(rows, (std::vector<std::string>{
                                std::string(sql).find("COUNT") != std::string::npos
                                    ? "1"
                                    : "AÇÚCAR CRISTAL ÃÕ|açúcar cristal ãõ|Açúcar Cristal Ãõ"}));
        }
    }
    cluster->dropDatabase(database);
}

// A plant built before the server recorded its schema version is older than
// any recorded one: refused at connection with what to do, like a plant of
// an older version; and what the refusal proposes, building it again over
// the old one with --replace, mends both.
TEST(ServerPlantVersion, APlantWithoutItsVersionIsRefusedAndBuiltAgainWithReplace) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = cluster->createDatabase("oldplant");
    server::ServerPlantOptions options;
    options.connInfo = cluster->connInfo(database, "nuvra_admin");
    options.password = kPassword;
    options.rolePassword = kRolePassword;
    server::createServerPlant(options);
    engine::ConnectOptions login;
    login.path = cluster->uri(database, "nuvra", kPassword);
    const int plant = engine::Installation::kSupportedSchemaVersion;
    const struct {
        const char* what;
        std::string sql;
        std::string expected;
    } cases[] = {
        {"no version recorded", "DROP TABLE nuvra_engine.plant_version",
         "the plant on this database was built before its schema version was recorded, older "
         "than this program needs (" +
             std::to_string(plant) + "): it must be brought to that version"},
        {"an older version",
         "UPDATE nuvra_engine.plant_version SET version = " + std::to_string(plant - 1),
         "the plant on this database is of schema version " + std::to_string(plant - 1) +
             ", older than this program needs"},
    };
    options.replace = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cluster->admin(database, c.sql);
        std::string failure;
        try {
            engine::ServerConnection refused(login);
        } catch (const engine::ConnectError& e) {
            failure = e.what();
        }
        EXPECT_NE(failure.find(c.expected), std::string::npos) << failure;
        EXPECT_NE(failure.find("nuvra-db create URI --replace"), std::string::npos) << failure;
        EXPECT_NE(failure.find("--from INSTALLATION"), std::string::npos) << failure;

        ASSERT_NO_THROW(server::createServerPlant(options));
        EXPECT_NO_THROW(engine::ServerConnection rebuilt(login));
        EXPECT_EQ(cluster->admin(database,
                                 "SELECT string_agg(version::text, ',') FROM "
                                 "nuvra_engine.plant_version")[0][0],
                  std::to_string(plant));
    }
    // A database with the support schema alone holds no plant to refuse.
    const std::string bare = cluster->createDatabase("bare");
    engine::installServerSupport(cluster->connInfo(bare, "nuvra_admin"));
    engine::ConnectOptions admin;
    admin.path = cluster->connInfo(bare, "nuvra_admin");
    EXPECT_NO_THROW(engine::ServerConnection support(admin));
    cluster->dropDatabase(bare);
    cluster->dropDatabase(database);
}

}  // namespace
}  // namespace nuvra::test
