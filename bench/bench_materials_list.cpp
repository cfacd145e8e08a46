// What the materials list costs on a large plant: its statement as the list
// sends it (the base statement over NUVRA_MAT.V_MATERIAL with the user's
// groups and six outer joins, in its order of family, group and code,
// wrapped in the ROWNUM page), first page and a
// "Contendo" search on the name, against the same query written by hand for
// SQLite, on the same connection handle of a demo installation of 200,000
// materials. Each pair runs in the same process and reports the ratio
// dialect / hand-written. The save of one material (a name change) runs
// through the register's whole rule chain (validations, the row written,
// the after-save steps) against the bare UPDATE in its own transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/database.h"
#include "demo_data.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "materials/suprimentos_data.h"
#include "server_routines.h"
#include "server_schema.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMaterials = 200'000;
constexpr const char* kUser = "NUVRA";
constexpr const char* kPassword = "bench";

// The list's base statement, as in tests/corpus/statements.sql
// (materials-list.base); the search appends its condition as a line.
const std::string kBase =
    "SELECT /*PRG# 1731*/ M.*,\n"
    "       L.DESCRICAO DESCRICAO_LAYOUT_EXP,\n"
    "       M.SITUACAO TIPO,\n"
    "       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,\n"
    "       T.CODIGO_TIPO_DEVOLUCAO,\n"
    "       T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,\n"
    "       G.CODIGO_GRUPO_ICMS,\n"
    "       G.DESCRICAO,\n"
    "       TI.CODIGO_TIPO_EFD,\n"
    "       TI.DESCRICAO DESC_TIPO_EFD,\n"
    "       GI.CODIGO CODIGO_GENERO,\n"
    "       SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,\n"
    "       CI.CODIGO CODIGO_CLASSIFICACAO,\n"
    "       SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO\n"
    "  FROM NUVRA_MAT.V_MATERIAL M,\n"
    "       NUVRA_MAT.GRUPO_USUARIO GU,\n"
    "       NUVRA_VEN.LAYOUT_EXP L,\n"
    "       NUVRA_MAT.TIPO_DEVOLUCAO T,\n"
    "       NUVRA_VEN.GRUPO_ICMS G,\n"
    "       NUVRA_FIS.TIPO_ITEM_EFD TI,\n"
    "       NUVRA_FIS.GENERO_ITEM GI,\n"
    "       NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI\n"
    " WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
    "   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
    "   AND GU.USUARIO = TRIM(USER)\n"
    "   AND GU.MANUTENCAO = 1\n"
    "   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP\n"
    "   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)\n"
    "   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD\n"
    "   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM\n"
    "   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE\n"
    "   AND M.TIPO_MATERIAL = :TIPO_MATERIAL\n"
    "   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)";

// The list's order, family, group and code, inside the page as the list sends it.
const std::string kOrder = "\n ORDER BY GU.CODIGO_FAMILIA, GU.CODIGO_GRUPO, M.CODIGO_MATERIAL";

std::string paged(const std::string& base) {
    return "SELECT TMP.* FROM (" + base + kOrder + "\n) TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)";
}

const std::string kNativeOrder =
    " ORDER BY GU.CODIGO_FAMILIA, GU.CODIGO_GRUPO, M.CODIGO_MATERIAL LIMIT ?4 * 100";

// The same query as one would write it for SQLite: ANSI joins, the user
// bound instead of read from the session, LIMIT for the page.
const std::string kNativeBase =
    "SELECT M.*, L.DESCRICAO AS DESCRICAO_LAYOUT_EXP, M.SITUACAO AS TIPO,"
    " CASE WHEN M.SITUACAO = 'D' THEN 'Desbloqueado' ELSE 'Bloqueado' END AS DESCRICAO_SITUACAO,"
    " T.CODIGO_TIPO_DEVOLUCAO, T.DESCRICAO AS DESCRICAO_TIPO_DEVOLUCAO, G.CODIGO_GRUPO_ICMS,"
    " G.DESCRICAO, TI.CODIGO_TIPO_EFD, TI.DESCRICAO AS DESC_TIPO_EFD, GI.CODIGO AS CODIGO_GENERO,"
    " substr(GI.DESCRICAO, 1, 150) AS DESC_GENERO, CI.CODIGO AS CODIGO_CLASSIFICACAO,"
    " substr(CI.DESCRICAO, 1, 150) AS DESC_CLASSIFICACAO"
    " FROM \"NUVRA_MAT.V_MATERIAL\" M"
    " JOIN \"NUVRA_MAT.GRUPO_USUARIO\" GU ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
    "  AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = ?1 AND GU.MANUTENCAO = 1"
    " LEFT JOIN \"NUVRA_VEN.LAYOUT_EXP\" L ON L.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP"
    " LEFT JOIN \"NUVRA_MAT.TIPO_DEVOLUCAO\" T ON T.ID_TIPO_DEVOLUCAO = M.TIPO_DEVOLUCAO_DEFAULT"
    " LEFT JOIN \"NUVRA_VEN.GRUPO_ICMS\" G ON G.SEQUENCIAL_GRUPO_ICMS = M.SEQUENCIAL_GRUPO_ICMS"
    " LEFT JOIN \"NUVRA_FIS.TIPO_ITEM_EFD\" TI ON TI.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD"
    " LEFT JOIN \"NUVRA_FIS.GENERO_ITEM\" GI ON GI.ID_GENERO_ITEM = M.ID_GENERO_ITEM"
    " LEFT JOIN \"NUVRA_FIS.CLASSIFICACAO_ITEM_NFE\" CI"
    "  ON CI.ID_CLASSIFICACAO_ITEM_NFE = M.ID_CLASSIFICACAO_ITEM_NFE"
    " WHERE M.TIPO_MATERIAL = ?2 AND (?3 = 'T' OR M.SITUACAO = ?3)";

// One demo plant of 200,000 materials for the whole program, built through
// the demo generator as nuvra-db create --demo --materials 200000 does.
class LargePlant {
public:
    static LargePlant& instance() {
        static LargePlant plant;
        return plant;
    }
    ~LargePlant() {
        m_connection.reset();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    nuvra::engine::EmbeddedConnection& connection() { return *m_connection; }

private:
    LargePlant() {
        char pattern[] = "/tmp/nuvra-bench-list-XXXXXX";
        m_dir = mkdtemp(pattern);
        const std::string path = (m_dir / "plant.db").string();
        nuvra::server::DemoOptions demo;
        demo.materials = kMaterials;
        demo.owner = kUser;
        nuvra::engine::CreateOptions options;
        options.users.push_back({kUser, kPassword});
        options.roles.push_back({"NUVRA_USER", "BENCHROLEPASSWORD000000000001"});
        nuvra::server::addServerSchema(options);
        nuvra::server::reserveDemoKeys(options, demo);
        nuvra::engine::Installation::create(path, options);
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        nuvra::server::fillDemoData(db, demo);
        sqlite3_close(db);
        nuvra::server::addServerRoutines(m_routines);
        nuvra::engine::ConnectOptions connect;
        connect.path = path;
        connect.user = kUser;
        connect.password = kPassword;
        connect.routines = &m_routines;
        m_connection = std::make_unique<nuvra::engine::EmbeddedConnection>(connect);
    }

    fs::path m_dir;
    nuvra::engine::Routines m_routines;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_connection;
};

// The value the list binds for "Contendo" with the typed text "caixa".
constexpr const char* kContendo = "%CAIXA%";

void compare(benchmark::State& state, const std::string& dialect, const std::string& native,
             bool search) {
    auto& c = LargePlant::instance().connection();
    auto st = c.prepare(dialect);
    nuvra::engine::Params params{{"TIPO_MATERIAL", "M"}, {"SITUACAO", "T"}, {"PAGINA_INDEX", 1}};
    if (search) {
        params.set("CONTEUDO", kContendo);
    }
    nuvra::engine::SqliteStmt nst = nuvra::engine::prepareNative(c.handle(), native);
    double dialectSeconds = 0;
    double nativeSeconds = 0;
    std::int64_t dialectRows = 0;
    std::int64_t nativeRows = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        st->execute(params);
        dialectRows = 0;
        while (st->next()) {
            ++dialectRows;
        }
        const auto t1 = Clock::now();
        sqlite3_reset(nst.get());
        sqlite3_bind_text(nst.get(), 1, kUser, -1, SQLITE_STATIC);
        sqlite3_bind_text(nst.get(), 2, "M", -1, SQLITE_STATIC);
        sqlite3_bind_text(nst.get(), 3, "T", -1, SQLITE_STATIC);
        sqlite3_bind_int(nst.get(), 4, 1);
        if (search) {
            sqlite3_bind_text(nst.get(), 5, kContendo, -1, SQLITE_STATIC);
        }
        nativeRows = 0;
        while (sqlite3_step(nst.get()) == SQLITE_ROW) {
            ++nativeRows;
        }
        const auto t2 = Clock::now();
        dialectSeconds += std::chrono::duration<double>(t1 - t0).count();
        nativeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    if (dialectRows != nativeRows) {
        state.SkipWithError("the dialect and the hand-written query return different row counts");
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(dialectRows);
    state.counters["dialect_ms"] = dialectSeconds * 1000 / n;
    state.counters["native_ms"] = nativeSeconds * 1000 / n;
    state.counters["ratio"] = dialectSeconds / nativeSeconds;
}

void BM_MaterialsListFirstPage(benchmark::State& state) {
    compare(state, paged(kBase), kNativeBase + kNativeOrder, false);
}
BENCHMARK(BM_MaterialsListFirstPage)->Unit(benchmark::kMillisecond);

void BM_MaterialsListSearchNameContains(benchmark::State& state) {
    compare(state, paged(kBase + "\n AND m.nome LIKE :CONTEUDO"),
            kNativeBase + " AND M.NOME LIKE ?5" + kNativeOrder, true);
}
BENCHMARK(BM_MaterialsListSearchNameContains)->Unit(benchmark::kMillisecond);

// The register's rules without windows: no message is expected, any is a
// failed save.
class QuietHooks : public nuvra::materials::SuprimentosHooks {
public:
    void ErrorBox(const std::string& text) override { message = text; }
    void WarningBox(const std::string& text) override { message = text; }
    bool DetailShowing() const override { return false; }
    void FocusDetail(const std::string&, const std::string&) override {}
    std::string LayoutFieldText() const override { return {}; }
    void ReopenWarehouses() override {}
    std::string message;
};

void BM_MaterialSaveThroughTheRules(benchmark::State& state) {
    auto& c = LargePlant::instance().connection();
    nuvra::data::Database database("Data_Base");
    database.SetHandle(&c);
    QuietHooks hooks;
    nuvra::materials::SuprimentosData dados(hooks);
    dados.Pesquisar("Material", "Contendo", "");
    auto& q = dados.Q_Material;
    const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    const std::string nome = q.FieldByName("NOME").AsString();
    nuvra::engine::SqliteStmt update = nuvra::engine::prepareNative(
        c.handle(), "UPDATE \"NUVRA_MAT.MATERIAL\" SET NOME = ?1 WHERE CODIGO_MATERIAL = ?2");
    double rulesSeconds = 0;
    double nativeSeconds = 0;
    std::int64_t round = 0;
    for (auto _ : state) {
        const std::string novo = nome.substr(0, 40) + " " + std::to_string(++round);
        const auto t0 = Clock::now();
        q.Edit();
        q.FieldByName("NOME").SetAsString(novo);
        database.StartTransaction();
        try {
            q.Post();
            database.Commit();
        } catch (const std::exception& e) {
            database.Rollback();
            state.SkipWithError(
                (std::string("the save was refused: ") + e.what() + " " + hooks.message).c_str());
            break;
        }
        const auto t1 = Clock::now();
        sqlite3_exec(c.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_reset(update.get());
        const std::string bare = novo + "'";
        sqlite3_bind_text(update.get(), 1, bare.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(update.get(), 2, codigo);
        sqlite3_step(update.get());
        sqlite3_exec(c.handle(), "COMMIT", nullptr, nullptr, nullptr);
        const auto t2 = Clock::now();
        rulesSeconds += std::chrono::duration<double>(t1 - t0).count();
        nativeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rules_ms"] = rulesSeconds * 1000 / n;
    state.counters["native_ms"] = nativeSeconds * 1000 / n;
    state.counters["ratio"] = rulesSeconds / nativeSeconds;
}
BENCHMARK(BM_MaterialSaveThroughTheRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
