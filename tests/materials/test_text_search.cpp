// The materials list's text searches through the installation's text index:
// the same searches on the same plant with and without the index return the
// same rows in the same order, whatever the user types; the index follows
// every write of a material (insert, change of name, delete, a save rolled
// back); and a plant of the first schema version gets the index when it is
// upgraded in place. On a server plant the same searches give the same rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "data/database.h"
#include "demo_data.h"
#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "materials/suprimentos_data.h"
#include "server_routines.h"
#include "server_schema.h"
#include "support/server_cluster.h"
#include "support/server_installation.h"
#include "support/test_plant.h"

namespace nuvra::test {
namespace {

using materials::SuprimentosData;
using materials::TipoCadastro;

class QuietHooks : public materials::SuprimentosHooks {
public:
    void ErrorBox(const std::string& text) override { messages.push_back(text); }
    void WarningBox(const std::string& text) override { messages.push_back(text); }
    bool DetailShowing() const override { return false; }
    void FocusDetail(const std::string&, const std::string&) override {}
    std::string LayoutFieldText() const override { return {}; }
    void ReopenWarehouses() override {}
    std::vector<std::string> messages;
};

struct Search {
    std::string campo = "Material";
    std::string operador = "Contendo";
    std::string conteudo;
    TipoCadastro tipo = TipoCadastro::Material;
    std::string situacao = "Todas";
    std::string ordem;

    Search& on(std::string c) { return campo = std::move(c), *this; }
    Search& by(std::string o) { return operador = std::move(o), *this; }
    Search& of(TipoCadastro t) { return tipo = t, *this; }
    Search& in(std::string s) { return situacao = std::move(s), *this; }
    Search& sortedBy(std::string o) { return ordem = std::move(o), *this; }
};

Search contendo(std::string text) {
    Search s;
    s.conteudo = std::move(text);
    return s;
}

// Every loaded row of the list, every column but those `skipped`, in the list's order.
std::vector<std::string> listRows(engine::Connection& connection, const Search& s,
                                  const std::vector<std::string>& skipped = {}) {
    data::Database database("Data_Base");
    database.SetHandle(&connection);
    QuietHooks hooks;
    SuprimentosData list(hooks);
    list.Tipo = s.tipo;
    list.Situacao = s.situacao;
    list.Ordem = s.ordem;
    list.Pesquisar(s.campo, s.operador, s.conteudo);
    std::vector<std::string> rows;
    data::Query& q = list.Q_Material;
    for (q.First(); !q.Eof(); q.Next()) {
        std::string row;
        for (std::size_t i = 0; i < q.FieldCount(); ++i) {
            if (std::find(skipped.begin(), skipped.end(), q.Fields(i).FieldName()) !=
                skipped.end()) {
                continue;
            }
            row += q.Fields(i).AsString() + "|";
        }
        rows.push_back(row);
    }
    return rows;
}

std::string integrity(engine::EmbeddedConnection& c) {
    try {
        engine::execNative(c.handle(),
                           "INSERT INTO \"NUVRA_MAT.MATERIAL_TEXTO\"(\"NUVRA_MAT.MATERIAL_TEXTO\", "
                           "rank) VALUES ('integrity-check', 1)");
        return "ok";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Names the demo does not give: lower case, quotes, the wildcards
// themselves, accents beside their plain letters; on the first and the last
// material among others.
void plantNames(engine::Connection& c) {
    const std::vector<std::pair<const char*, const char*>> names = {
        {"MIN", "PARAFUSO 10% INOX_A"},   {"MAX", "CHAVE D'ÁGUA \"ESPECIAL\""},
        {"300", "Chave Allen minúscula"}, {"301", "AÇÃO ÉPICA ZIRCÔNIO"},
        {"302", "ACAO EPICA ZIRCONIO"},   {"303", "ZIRCÔNIO ação épica"},
    };
    for (const auto& [which, name] : names) {
        const std::string code =
            std::string(which) == "MIN"   ? "(SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL)"
            : std::string(which) == "MAX" ? "(SELECT MAX(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL)"
                                          : "(SELECT MIN(CODIGO_MATERIAL) + " + std::string(which) +
                                                " FROM NUVRA_MAT.MATERIAL)";
        c.execute(
            "UPDATE NUVRA_MAT.MATERIAL SET NOME = :NOME, TIPO_MATERIAL = 'M' "
            "WHERE CODIGO_MATERIAL = " +
                code,
            {{"NOME", std::string(name)}});
    }
}

class TextSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_plant = new ServerInstallation(2000);
        plantNames(*s_plant->connect());
    }
    static void TearDownTestSuite() {
        delete s_plant;
        s_plant = nullptr;
    }
    void SetUp() override {
        m_indexed = s_plant->connect();
        m_scan = s_plant->connect(false);
    }

    // The search's rows through the index and by the scan; whether the index narrowed it.
    bool expectSameRows(const Search& s) {
        const std::int64_t before = m_indexed->textIndexSearches();
        const std::vector<std::string> indexed = listRows(*m_indexed, s);
        const bool narrowed = m_indexed->textIndexSearches() > before;
        EXPECT_EQ(indexed, listRows(*m_scan, s))
            << s.campo << " " << s.operador << " \"" << s.conteudo << "\"";
        EXPECT_EQ(m_scan->textIndexSearches(), 0);
        return narrowed;
    }

    std::string nameOf(const char* aggregate) {
        return m_scan
            ->query(std::string("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
                                "(SELECT ") +
                    aggregate + "(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL)")[0][0]
            .asText();
    }

    static ServerInstallation* s_plant;
    std::unique_ptr<engine::EmbeddedConnection> m_indexed;
    std::unique_ptr<engine::EmbeddedConnection> m_scan;
};

ServerInstallation* TextSearch::s_plant = nullptr;

struct SearchCase {
    Search search;
    bool narrowed;  // whether the embedded engine's text index finds the candidates
    int rows;       // how many rows the scan finds, when the planted names decide it
};
constexpr int kAny = -1;

// The searches a user may type, over the planted names; `first` and `last`
// are the names of the first and the last material.
std::vector<SearchCase> searchCases(const std::string& first, const std::string& last) {
    return {
        // One and two characters: no trigram to look for.
        {contendo("Z"), false, kAny},
        {contendo("ZI"), false, kAny},
        // Three and more, with and without accents, in any case the user types.
        {contendo("ZIR"), true, 3},
        {contendo("zircônio"), true, 2},
        {contendo("ZIRCONIO"), true, 1},
        {contendo("AÇÃO"), true, kAny},
        {contendo("ação épica"), true, 1},
        {contendo("ACAO"), true, 1},
        // Lower-case text in the row: the index finds it, LIKE (which keeps
        // case) turns it down, as the scan does.
        {contendo("minúscula"), true, 0},
        // The wildcards typed by the user stay wildcards.
        {contendo("10%"), false, kAny},
        {contendo("PARA%INOX"), true, kAny},
        {contendo("PARAFUSO_10"), true, 1},
        {contendo("P%X"), false, 100},
        {contendo("_"), false, 100},
        // Quotes.
        {contendo("D'ÁGUA"), true, 1},
        {contendo("\"ESPECIAL\""), true, 1},
        {contendo("x' OR '1'='1"), true, 0},
        // Nothing, everything, the first and the last material.
        {contendo("QWXYZQWXYZ"), true, 0},
        {contendo(""), false, 100},
        {contendo(first), true, 1},
        {contendo(last), true, 1},
        // Ends-with and starts-with.
        {contendo("ZIRCÔNIO").by("Finalizado"), true, 1},
        {contendo("CA").by("Finalizado"), false, kAny},
        {contendo("CHAVE D'").by("Iniciado"), true, 1},
        // A common word: the scan finds a page of it sooner than the index.
        {contendo("PARA"), false, 100},
        // The other indexed columns, the kind, the situation, a sort.
        {contendo("NUVRA").on("Usuário Criação"), false, 100},
        {contendo("NUVRA").on("Usuário Alteração"), true, kAny},
        {contendo("XYZ").on("XYZ"), true, 0},
        {contendo("ZIRCÔNIO").in("Desbloqueados"), true, 2},
        {contendo("ZIRCÔNIO").on("Serviço").of(TipoCadastro::Servico), true, 0},
        {contendo("ZIR").sortedBy("ORDER BY \"NOME\" ASC /* ORDER ASC */"), true, 3},
        // A column the index does not cover.
        {contendo("ZIRCÔNIO").on("Familia"), false, 0},
    };
}

TEST_F(TextSearch, SearchesReturnTheScansRowsInItsOrder) {
    const std::vector<SearchCase> cases = searchCases(nameOf("MIN"), nameOf("MAX"));
    for (const SearchCase& c : cases) {
        const bool narrowed = expectSameRows(c.search);
        EXPECT_EQ(narrowed, c.narrowed) << c.search.campo << " \"" << c.search.conteudo << "\"";
        if (c.rows != kAny) {
            EXPECT_EQ(listRows(*m_scan, c.search).size(), static_cast<std::size_t>(c.rows))
                << c.search.campo << " \"" << c.search.conteudo << "\"";
        }
    }
}

// Saves a material through the register's rules, committing or not.
void saveName(engine::Connection& c, std::int64_t codigo, const std::string& name, bool commit) {
    data::Database database("Data_Base");
    database.SetHandle(&c);
    QuietHooks hooks;
    SuprimentosData list(hooks);
    list.Pesquisar("Código Material", "=", std::to_string(codigo));
    data::Query& q = list.Q_Material;
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName("NOME").SetAsString(name);
    q.FieldByName("CODIGO_TIPO_EFD").SetAsString("07");
    database.StartTransaction();
    q.Post();
    commit ? database.Commit() : database.Rollback();
    EXPECT_EQ(hooks.messages, std::vector<std::string>{});
}

TEST_F(TextSearch, TheIndexFollowsEveryWriteOfAMaterial) {
    auto found = [&](const std::string& word) {
        return listRows(*m_indexed, contendo(word)).size();
    };
    const std::int64_t codigo =
        m_scan->query("SELECT MIN(CODIGO_MATERIAL) + 500 FROM NUVRA_MAT.MATERIAL")[0][0]
            .asInteger();
    ASSERT_EQ(integrity(*m_indexed), "ok");

    saveName(*m_indexed, codigo, "BROCA TUNGSTÊNIO 4MM", true);
    EXPECT_EQ(integrity(*m_indexed), "ok");
    EXPECT_EQ(found("TUNGSTÊNIO"), 1u);

    saveName(*m_indexed, codigo, "BROCA TITÂNIO 4MM", false);
    EXPECT_EQ(integrity(*m_indexed), "ok");
    EXPECT_EQ(found("TITÂNIO"), 0u);
    EXPECT_EQ(found("TUNGSTÊNIO"), 1u);

    saveName(*m_indexed, codigo, "BROCA COBALTO 4MM", true);
    EXPECT_EQ(integrity(*m_indexed), "ok");
    EXPECT_EQ(found("TUNGSTÊNIO"), 0u);
    EXPECT_EQ(found("COBALTO"), 1u);

    // A new material (its creation stamp is written by a second UPDATE of
    // the row) and the delete of one.
    m_indexed->query(
        "INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, NOME, "
        "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO) SELECT (SELECT MAX(CODIGO_MATERIAL) + 1 FROM "
        "NUVRA_MAT.MATERIAL), "
        "MIN(CODIGO_FAMILIA), MIN(CODIGO_GRUPO), 'BROCA VANÁDIO', MIN(CODIGO_UNIDADE_MEDIDA), "
        "MIN(CODIGO_ALMOXARIFADO) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_FAMILIA = "
        "(SELECT MIN(CODIGO_FAMILIA) FROM NUVRA_MAT.MATERIAL)");
    EXPECT_EQ(integrity(*m_indexed), "ok");
    EXPECT_EQ(expectSameRows(contendo("VANÁDIO")), true);
    EXPECT_EQ(expectSameRows(contendo("NUVRA").on("Usuário Criação")), false);
    m_indexed->query("DELETE FROM NUVRA_MAT.MATERIAL WHERE NOME = 'BROCA VANÁDIO'");
    EXPECT_EQ(integrity(*m_indexed), "ok");
    EXPECT_EQ(found("VANÁDIO"), 0u);
}

// The same searches on a server plant holding the same rows: the server's
// own trigram indexes serve them, and whatever the server's planner does,
// the list shows what the embedded scan shows (in its order where the
// search gives one) and follows the saves that are kept and not those
// rolled back. (The embedded text index's own bookkeeping, checked above,
// has no part on the server.)
class ServerTextSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!TestPlant::serverAvailable()) {
            return;
        }
        s_plant = new TestPlant(PlantEngine::Server, 2000);
        plantNames(*s_plant->connect());
        plantNames(*s_plant->embedded().connect());
    }
    static void TearDownTestSuite() {
        delete s_plant;
        s_plant = nullptr;
    }
    void SetUp() override {
        NUVRA_REQUIRE_SERVER(cluster);
        m_server = s_plant->connect();
        m_scan = s_plant->embedded().connect(false);
    }

    static TestPlant* s_plant;
    std::unique_ptr<engine::Connection> m_server;
    std::unique_ptr<engine::EmbeddedConnection> m_scan;
};

TestPlant* ServerTextSearch::s_plant = nullptr;

TEST_F(ServerTextSearch, SearchesReturnTheEmbeddedScansRows) {
    const auto nameOf = [&](const char* aggregate) {
        return m_server
            ->query(std::string("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
                                "(SELECT ") +
                    aggregate + "(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL)")[0][0]
            .asText();
    };
    std::vector<SearchCase> cases = searchCases(nameOf("MIN"), nameOf("MAX"));
    // A full first page in a total order, to compare which rows it holds.
    cases.push_back({contendo("").sortedBy("ORDER BY \"CODIGO_MATERIAL\" DESC"), false, 100});
    cases.push_back({contendo("PARA").sortedBy("ORDER BY \"CODIGO_MATERIAL\""), false, 100});
    // The change stamps are the time each engine's rows were renamed above.
    const std::vector<std::string> stamps = {"DATA_ALTERACAO"};
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.search.campo + " " + c.search.operador + " \"" + c.search.conteudo + "\" " +
                     c.search.ordem);
        std::vector<std::string> server = listRows(*m_server, c.search, stamps);
        std::vector<std::string> scan = listRows(*m_scan, c.search, stamps);
        if (c.rows != kAny) {
            EXPECT_EQ(server.size(), static_cast<std::size_t>(c.rows));
        }
        if (c.search.ordem.empty()) {
            // Without an order the rows come as each engine reads them, and
            // a full page holds whichever rows it read first.
            if (scan.size() == 100) {
                EXPECT_EQ(server.size(), scan.size());
                continue;
            }
            std::sort(server.begin(), server.end());
            std::sort(scan.begin(), scan.end());
        }
        EXPECT_EQ(server, scan);
    }
}

TEST_F(ServerTextSearch, SearchesFollowTheSavesThatAreKept) {
    auto found = [&](const std::string& word) {
        return listRows(*m_server, contendo(word)).size();
    };
    const std::int64_t codigo =
        m_server->query("SELECT MIN(CODIGO_MATERIAL) + 500 FROM NUVRA_MAT.MATERIAL")[0][0]
            .asInteger();
    // Each save on the embedded twin as well, so that both plants keep the same rows.
    const auto save = [&](const std::string& name, bool commit) {
        saveName(*m_server, codigo, name, commit);
        saveName(*m_scan, codigo, name, commit);
    };
    save("BROCA TUNGSTÊNIO 4MM", true);
    EXPECT_EQ(found("TUNGSTÊNIO"), 1u);
    save("BROCA TITÂNIO 4MM", false);
    EXPECT_EQ(found("TITÂNIO"), 0u);
    EXPECT_EQ(found("TUNGSTÊNIO"), 1u);
    save("BROCA COBALTO 4MM", true);
    EXPECT_EQ(found("TUNGSTÊNIO"), 0u);
    EXPECT_EQ(found("COBALTO"), 1u);
    // The saved material reads the same on both, but for the moment of its change.
    EXPECT_EQ(listRows(*m_server, contendo("BROCA COBALTO"), {"DATA_ALTERACAO"}),
              listRows(*m_scan, contendo("BROCA COBALTO"), {"DATA_ALTERACAO"}));
}

TEST(TextIndexUpgrade, APlantOfTheFirstVersionGetsItsIndexInPlace) {
    char pattern[] = "/tmp/nuvra-upgrade-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string path = (dir / "plant.db").string();
    {
        engine::CreateOptions options;
        options.users = {{ServerInstallation::kUser, ServerInstallation::kPassword}};
        options.roles = {{"NUVRA_USER", ServerInstallation::kRolePassword}};
        server::addServerSchema(options);
        options.schemaVersion = 1;
        server::DemoOptions demo;
        demo.materials = 1500;
        demo.owner = ServerInstallation::kUser;
        server::reserveDemoKeys(options, demo);
        engine::Installation::create(path, options);
        auto db = engine::openSqlite(path, SQLITE_OPEN_READWRITE);
        server::fillDemoData(db.get(), demo);
        // The first version had the material's view in one piece.
        std::string view = engine::queryNative(db.get(),
                                               "SELECT sql FROM sqlite_schema WHERE name = "
                                               "'NUVRA_MAT.V_MATERIAL_LINHA'",
                                               {})[0][0]
                               .asText();
        view.replace(view.find("\"NUVRA_MAT.V_MATERIAL_LINHA\""), 28, "\"NUVRA_MAT.V_MATERIAL\"");
        view.erase(view.find("M.rowid ROWID_MATERIAL,"), 23);
        engine::execNative(db.get(),
                           "DROP VIEW \"NUVRA_MAT.V_MATERIAL\"; DROP VIEW "
                           "\"NUVRA_MAT.V_MATERIAL_LINHA\"; " +
                               view);
    }
    ASSERT_EQ(engine::Installation::checkFile(path), 1);
    engine::Routines routines;
    server::addServerRoutines(routines);
    engine::ConnectOptions connect;
    connect.path = path;
    connect.user = ServerInstallation::kUser;
    connect.password = ServerInstallation::kPassword;
    connect.routines = &routines;
    const Search search = contendo("LÂMINA 10");
    std::vector<std::string> before;
    {
        // Without the index, the version-1 plant searches by the scan.
        engine::EmbeddedConnection old(connect);
        before = listRows(old, search);
        EXPECT_EQ(old.textIndexSearches(), 0);
    }
    ASSERT_FALSE(before.empty());

    std::vector<double> fractions;
    engine::UpgradeOptions upgrade = server::upgradeOptions();
    upgrade.progress = [&](const std::string& stage, double fraction) {
        EXPECT_EQ(stage, "text index NUVRA_MAT.MATERIAL_TEXTO");
        fractions.push_back(fraction);
    };
    EXPECT_EQ(engine::Installation::upgrade(path, upgrade), 1);
    EXPECT_EQ(engine::Installation::checkFile(path), engine::Installation::kSupportedSchemaVersion);
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_EQ(fractions.front(), 0.0);
    EXPECT_EQ(fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    // Once is enough.
    EXPECT_EQ(engine::Installation::upgrade(path, upgrade),
              engine::Installation::kSupportedSchemaVersion);

    engine::EmbeddedConnection upgraded(connect);
    EXPECT_EQ(integrity(upgraded), "ok");
    EXPECT_EQ(listRows(upgraded, search), before);
    EXPECT_EQ(upgraded.textIndexSearches(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace nuvra::test
