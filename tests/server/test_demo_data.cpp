// The demo plant built into real installations: the invariants the windows
// and prints rely on (invoice sizes, main-unit conversions, one default
// purchase unit, stock balances that add up, invoice totals and titles,
// foreign keys, sequences above the demo's keys, who sees which materials),
// determinism per seed, and the sizes that are refused.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo_data.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "server_schema.h"

namespace nuvra::server {
namespace {

namespace fs = std::filesystem;

struct Db {
    explicit Db(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~Db() { sqlite3_close(handle); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // All rows of a query, every value as text ("NULL" for null).
    std::vector<std::vector<std::string>> rows(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string(sqlite3_errmsg(handle)) + " in " + sql);
        }
        std::vector<std::vector<std::string>> out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = sqlite3_column_text(st, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }
    std::int64_t number(const std::string& sql) const { return std::stoll(rows(sql).at(0).at(0)); }

    sqlite3* handle = nullptr;
};

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/nuvra-demo-test-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

constexpr const char* kPassword = "demo-test";

// A real installation with the server schema, filled with a demo plant.
std::string buildDemo(const TempDir& dir, const std::string& name, std::int64_t materials,
                      std::uint64_t seed) {
    const std::string path = dir.file(name);
    DemoOptions demo;
    demo.materials = materials;
    demo.seed = seed;
    engine::CreateOptions options;
    options.users.push_back({"NUVRA", kPassword});
    addServerSchema(options);
    reserveDemoKeys(options, demo);
    engine::Installation::create(path, options);
    Db db(path);
    fillDemoData(db.handle, demo);
    return path;
}

class DemoPlant : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new TempDir();
        s_path = buildDemo(*s_dir, "plant.db", kMaterials, 7);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }

    // Large enough for the supplier links to pass the start their sequence has
    // without the demo.
    static constexpr std::int64_t kMaterials = 1500;
    static inline TempDir* s_dir = nullptr;
    static inline std::string s_path;
};

TEST_F(DemoPlant, HasTheRequestedMaterialsAndCleanForeignKeys) {
    Db db(s_path);
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.MATERIAL\""), kMaterials);
    EXPECT_EQ(db.number("SELECT MIN(CODIGO_MATERIAL) FROM \"NUVRA_MAT.MATERIAL\""), 1);
    EXPECT_TRUE(db.rows("PRAGMA foreign_key_check").empty());
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA.CONFIG_NUVRA\""), 1);
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA IN "
                        "(1, 2, 3)"),
              3);
}

TEST_F(DemoPlant, EveryInvoiceSizeExistsWithAndWithoutObservation) {
    Db db(s_path);
    const auto counts = db.rows(
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA, COUNT(I.SEQUENCIAL_MATERIAL), "
        "N.OBSERVACOES IS NOT NULL FROM \"NUVRA_MAT.NOTA_ENTRADA\" N "
        "LEFT JOIN \"NUVRA_MAT.ITEM_ENTRADA\" I "
        "ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
        "GROUP BY N.SEQUENCIAL_NOTA_ENTRADA");
    std::map<int, std::pair<int, int>> bySize;  // items -> (with, without) observation
    for (const auto& row : counts) {
        auto& entry = bySize[std::stoi(row[1])];
        (row[2] == "1" ? entry.first : entry.second)++;
    }
    for (int size : {1, 11, 12, 13, 14, 20, 21, 25, 26, 37, 200}) {
        SCOPED_TRACE("invoice of " + std::to_string(size) + " items");
        EXPECT_GT(bySize[size].first, 0);
        EXPECT_GT(bySize[size].second, 0);
    }
    EXPECT_EQ(bySize.count(0), 0u) << "an invoice without items";
}

TEST_F(DemoPlant, UnitsAndConversionsHoldForEveryMaterial) {
    Db db(s_path);
    // The server's row for the main unit, factor 1.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.MATERIAL\" M WHERE NOT EXISTS ("
                        "SELECT 1 FROM \"NUVRA_MAT.CONVERSAO_UNIDADE\" C "
                        "WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL "
                        "AND C.UNIDADE_MEDIDA_CONVERSAO = M.CODIGO_UNIDADE_MEDIDA "
                        "AND C.FATOR_CONVERSAO = 1)"),
              0);
    // Exactly one default purchase unit, which the register requires to save.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.MATERIAL\" M WHERE (SELECT COUNT(*) "
                        "FROM \"NUVRA_MAT.CONVERSAO_UNIDADE\" C WHERE C.CODIGO_MATERIAL = "
                        "M.CODIGO_MATERIAL AND C.UNIDADE_DEFAULT = 1) <> 1"),
              0);
    // Goods have their default warehouse's stock row; services have none.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.MATERIAL\" M WHERE M.TIPO_MATERIAL = "
                        "'M' AND NOT EXISTS (SELECT 1 FROM \"NUVRA_MAT.ESTOQUE\" E WHERE "
                        "E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND E.CODIGO_ALMOXARIFADO = "
                        "M.CODIGO_ALMOXARIFADO)"),
              0);
    // The block history and the situation it sets agree.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.MATERIAL\" M WHERE M.SITUACAO IS NOT "
                        "(SELECT H.TIPO FROM \"NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL\" H WHERE "
                        "H.CODIGO_MATERIAL = M.CODIGO_MATERIAL ORDER BY H.DATA DESC LIMIT 1) "
                        "AND EXISTS (SELECT 1 FROM \"NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL\" H "
                        "WHERE H.CODIGO_MATERIAL = M.CODIGO_MATERIAL)"),
              0);
}

TEST_F(DemoPlant, BalancesAndInvoiceTotalsAddUp) {
    Db db(s_path);
    // The last balance of each stock row is what its movements leave.
    EXPECT_EQ(
        db.number("SELECT COUNT(*) FROM (SELECT S.CODIGO_MATERIAL M, S.CODIGO_ALMOXARIFADO W, "
                  "S.QUANTIDADE_SALDO Q FROM \"NUVRA_MAT.SALDO_ESTOQUE\" S WHERE S.DATA_SALDO = "
                  "(SELECT MAX(DATA_SALDO) FROM \"NUVRA_MAT.SALDO_ESTOQUE\" X WHERE "
                  "X.CODIGO_MATERIAL = S.CODIGO_MATERIAL AND X.CODIGO_ALMOXARIFADO = "
                  "S.CODIGO_ALMOXARIFADO)) B WHERE ABS(B.Q - (SELECT SUM(CASE TIPO_MOVIMENTO "
                  "WHEN 'E' THEN QUANTIDADE ELSE -QUANTIDADE END) FROM "
                  "\"NUVRA_MAT.CONTA_CORRENTE_ESTOQUE\" C WHERE C.CODIGO_MATERIAL = B.M AND "
                  "C.CODIGO_ALMOXARIFADO = B.W)) > 0.001"),
        0);
    EXPECT_GT(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.SALDO_ESTOQUE\""), 0);
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.NOTA_ENTRADA\" N WHERE "
                        "ABS(N.TOTAL_PRODUTOS - (SELECT SUM(VALOR_TOTAL) FROM "
                        "\"NUVRA_MAT.ITEM_ENTRADA\" I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                        "N.SEQUENCIAL_NOTA_ENTRADA)) > 0.005"),
              0);
    // Titles pay the invoice, to the cent.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.NOTA_ENTRADA\" N WHERE EXISTS "
                        "(SELECT 1 FROM \"NUVRA_FIN.TITULO_PAGAR\" T WHERE "
                        "T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) AND "
                        "ABS(N.VALOR_TOTAL - (SELECT SUM(VALOR) FROM \"NUVRA_FIN.TITULO_PAGAR\" T "
                        "WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)) > 0.005"),
              0);
    EXPECT_GT(db.number("SELECT COUNT(*) FROM \"NUVRA_FIN.TITULO_PAGAR\" T JOIN "
                        "\"NUVRA_FIN.ESPECIE_TITULO\" E USING (SEQUENCIAL_ESPECIE_TITULO) "
                        "WHERE E.CODIGO_ESPECIE = 'TIT'"),
              0);
}

TEST_F(DemoPlant, SequencesGiveNumbersAboveEveryDemoKey) {
    engine::ConnectOptions options;
    options.path = s_path;
    options.user = "NUVRA";
    options.password = kPassword;
    engine::EmbeddedConnection connection(options);
    Db db(s_path);
    const std::pair<const char*, const char*> keyed[] = {
        {"NUVRA_MAT.SQ_CODIGO_MATERIAL", "SELECT MAX(CODIGO_MATERIAL) FROM \"NUVRA_MAT.MATERIAL\""},
        {"NUVRA_MAT.SQ_MATERIAL_FORNECEDOR",
         "SELECT MAX(SEQUENCIAL_MATERIAL_FORNECEDOR) FROM \"NUVRA_MAT.MATERIAL_FORNECEDOR\""},
        {"NUVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL",
         "SELECT MAX(ID_HISTORICO_BLOQUEIO_MATERIAL) FROM "
         "\"NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL\""},
        {"NUVRA_VEN.SQ_PRODUTO", "SELECT MAX(SEQUENCIAL_PRODUTO) FROM \"NUVRA_VEN.PRODUTO\""},
        {"NUVRA_VEN.SQ_TABELA_NUTRICIONAL",
         "SELECT MAX(ID_TABELA_NUTRICIONAL) FROM \"NUVRA_VEN.TABELA_NUTRICIONAL\""},
    };
    for (const auto& [sequence, maxKey] : keyed) {
        SCOPED_TRACE(sequence);
        auto st = connection.prepare(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL");
        st->execute();
        ASSERT_TRUE(st->next());
        const auto rows = db.rows(maxKey);
        const std::int64_t highest = rows[0][0] == "NULL" ? 0 : std::stoll(rows[0][0]);
        EXPECT_GT(st->value(0).asInteger(), highest);
    }
}

TEST_F(DemoPlant, EveryUserSeesTheMaterialsOfTheGroupsHeMaintains) {
    Db db(s_path);
    // The owner maintains every group, so the list shows him every material.
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.MATERIAL\" M JOIN "
                        "\"NUVRA_MAT.GRUPO_USUARIO\" G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
                        "AND G.CODIGO_GRUPO = M.CODIGO_GRUPO WHERE G.USUARIO = 'NUVRA' AND "
                        "G.MANUTENCAO = 1"),
              kMaterials);
    for (const std::string& user : demoUserNames()) {
        SCOPED_TRACE(user);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA.USUARIO\" WHERE ATIVO = 1 AND "
                            "USUARIO = '" +
                            user + "'"),
                  1);
        EXPECT_GT(db.number("SELECT COUNT(*) FROM \"NUVRA_MAT.GRUPO_USUARIO\" WHERE USUARIO = '" +
                            user + "' AND MANUTENCAO = 1"),
                  0);
        EXPECT_GT(db.number("SELECT COUNT(*) FROM \"NUVRA.USUARIO_EMPRESA\" WHERE USUARIO = '" +
                            user + "'"),
                  0);
    }
}

TEST_F(DemoPlant, RegistersTheIntegrationResourcesInTheAuxiliaryFileWithoutAUrl) {
    // Through the engine, as the module reads them: the API in the main file,
    // its resources beside the log in the auxiliary file.
    engine::ConnectOptions options;
    options.path = s_path;
    options.user = "NUVRA";
    options.password = kPassword;
    engine::EmbeddedConnection connection(options);
    const auto resources = connection.query(
        "SELECT IR.NOME_RECURSO, IR.STORED_PROCEDURE, IA.NOME, NVL(IA.URL, '-') "
        "FROM NUVRA_MAT.INTEGRACAO_RECURSO IR, NUVRA_MAT.INTEGRACAO_API IA "
        "WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API ORDER BY IR.ID_INTEGRACAO_RECURSO");
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0][0].asText(), "Produtos");
    EXPECT_EQ(resources[0][1].asText(), "produtos");
    EXPECT_EQ(resources[1][0].asText(), "Familia");
    EXPECT_EQ(resources[1][2].asText(), "TalvenorWebhooks");
    EXPECT_EQ(resources[1][3].asText(), "-");  // publication stays off

    Db main(s_path);
    EXPECT_EQ(
        main.number("SELECT COUNT(*) FROM sqlite_master WHERE NAME LIKE '%INTEGRACAO_RECURSO%'"),
        0);
    Db aux(engine::InstallationPaths::of(s_path).aux);
    EXPECT_EQ(aux.number("SELECT COUNT(*) FROM \"NUVRA_MAT.INTEGRACAO_RECURSO\""), 2);
}

// Every row of every table of the schemas, in the main and the auxiliary
// file, in key order, without the stamps the server takes from the clock.
std::string dump(const std::string& path) {
    Db db(path);
    db.rows("ATTACH DATABASE '" + engine::InstallationPaths::of(path).aux + "' AS AUX");
    std::string out;
    // The text index is made from the tables it covers, not data of its own.
    for (const auto& table :
         db.rows("SELECT 'main', NAME FROM main.sqlite_master T WHERE TYPE = 'table' AND NAME LIKE "
                 "'NUVRA%.%' AND NOT EXISTS (SELECT 1 FROM main.sqlite_master V WHERE V.SQL LIKE "
                 "'CREATE VIRTUAL TABLE%' AND (T.NAME = V.NAME OR T.NAME LIKE V.NAME || '\\_%' "
                 "ESCAPE '\\')) UNION ALL SELECT 'AUX', NAME FROM AUX.sqlite_master WHERE TYPE = "
                 "'table' AND NAME LIKE 'NUVRA%.%' ORDER BY 1, 2")) {
        const std::string name = table[0] + ".\"" + table[1] + "\"";
        std::string columns;
        for (const auto& c : db.rows("PRAGMA " + table[0] + ".table_info(\"" + table[1] + "\")")) {
            if (c[1] != "DATA_CRIACAO" && c[1] != "DATA_ALTERACAO") {
                columns += (columns.empty() ? "" : ", ") + c[1];
            }
        }
        out += name + "\n";
        for (const auto& row : db.rows("SELECT " + columns + " FROM " + name + " ORDER BY rowid")) {
            for (const std::string& v : row) {
                out += v + "|";
            }
            out += "\n";
        }
    }
    return out;
}

TEST(DemoData, SameSeedGivesTheSameDataAnotherSeedOther) {
    TempDir dir;
    const std::string first = dump(buildDemo(dir, "a.db", 40, 11));
    const std::string again = dump(buildDemo(dir, "b.db", 40, 11));
    const std::string other = dump(buildDemo(dir, "c.db", 40, 12));
    EXPECT_GT(first.size(), 10000u);
    EXPECT_TRUE(first == again) << "one seed gave two different plants";
    EXPECT_FALSE(first == other) << "two seeds gave the same plant";
}

TEST(DemoData, AttachesTheAuxiliaryFileOnlyForTheFill) {
    TempDir dir;
    DemoOptions demo;
    demo.materials = 1;
    for (const bool attachedBefore : {false, true}) {
        SCOPED_TRACE(attachedBefore ? "AUX attached by the caller" : "bare handle");
        const std::string path = dir.file(attachedBefore ? "attached.db" : "bare.db");
        engine::CreateOptions options;
        options.users.push_back({"NUVRA", kPassword});
        addServerSchema(options);
        engine::Installation::create(path, options);
        Db db(path);
        if (attachedBefore) {
            db.rows("ATTACH DATABASE '" + engine::InstallationPaths::of(path).aux + "' AS AUX");
        }
        fillDemoData(db.handle, demo);
        EXPECT_EQ(db.rows("PRAGMA database_list").size(), attachedBefore ? 2u : 1u);
        Db aux(engine::InstallationPaths::of(path).aux);
        EXPECT_EQ(aux.number("SELECT COUNT(*) FROM \"NUVRA_MAT.INTEGRACAO_RECURSO\""), 2);
    }
}

TEST(DemoData, RefusesSizesOutsideItsRangeAndWritesNothing) {
    TempDir dir;
    const std::string path = dir.file("empty.db");
    engine::CreateOptions options;
    options.users.push_back({"NUVRA", kPassword});
    addServerSchema(options);
    engine::Installation::create(path, options);
    for (std::int64_t size :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-2000}, kMaxDemoMaterials + 1}) {
        SCOPED_TRACE(size);
        DemoOptions demo;
        demo.materials = size;
        EXPECT_THROW(checkDemoOptions(demo), std::invalid_argument);
        EXPECT_THROW(reserveDemoKeys(options, demo), std::invalid_argument);
        Db db(path);
        EXPECT_THROW(fillDemoData(db.handle, demo), std::invalid_argument);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM \"NUVRA_FIS.EMPRESA\""), 0);
    }
    DemoOptions smallest;
    smallest.materials = 1;
    EXPECT_NO_THROW(checkDemoOptions(smallest));
}

}  // namespace
}  // namespace nuvra::server
