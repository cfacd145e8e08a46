// What the text index buys the materials list on a plant of 1,000,000
// materials: its statement with a "Contendo" search on the name (the list's
// base statement, the search line, its order, the ROWNUM page), read through
// the index against the same statement read by the scan, on two connections to the
// same installation, for a word three materials hold and for one that tens
// of thousands hold (there the engine keeps to the scan). Each pair runs in
// the same process and reports the ratio scan / index. The save of one
// material through the register's rules (a name change) on the plant
// against the same save on a copy of it without the index reports what the
// index's triggers add to a save.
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
#include "materials/material_statements.h"
#include "materials/suprimentos_data.h"
#include "server_routines.h"
#include "server_schema.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMaterials = 1'000'000;
constexpr const char* kUser = "NUVRA";
constexpr const char* kPassword = "bench";
// Given to three materials far apart; no demo name holds it.
constexpr const char* kRareWord = "ZIRCÔNIO";
// In about one demo name in thirty.
constexpr const char* kCommonWord = "CAIXA";

std::string listSearch() {
    std::string sql = "SELECT TMP.* FROM (";
    for (const std::string& line : nuvra::materials::listStatement()) {
        sql += line + "\n";
    }
    return sql +
           " AND m.nome LIKE :CONTEUDO\n"
           " ORDER BY GU.CODIGO_FAMILIA, GU.CODIGO_GRUPO, M.CODIGO_MATERIAL\n"
           ") TMP WHERE ROWNUM <= (:PAGINA_INDEX * 100)";
}

// The demo plant, built as nuvra-db create --demo --materials 1000000 does,
// and a copy of it without the text index.
class LargePlant {
public:
    static LargePlant& instance() {
        static LargePlant plant;
        return plant;
    }
    ~LargePlant() {
        m_indexed.reset();
        m_scan.reset();
        m_unindexed.reset();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    // The plant, searched through its index.
    nuvra::engine::EmbeddedConnection& indexed() { return *m_indexed; }
    // The same plant, searched by the scan.
    nuvra::engine::EmbeddedConnection& scan() { return *m_scan; }
    // The copy without the index and its triggers.
    nuvra::engine::EmbeddedConnection& unindexed() { return *m_unindexed; }

private:
    LargePlant() {
        char pattern[] = "/tmp/nuvra-bench-text-XXXXXX";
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
        {
            nuvra::engine::SqliteDb db = nuvra::engine::openSqlite(path, SQLITE_OPEN_READWRITE);
            nuvra::server::fillDemoData(db.get(), demo);
        }
        const std::string copy = (m_dir / "copy.db").string();
        for (const char* suffix : {"", "-aux", "-seq"}) {
            fs::copy_file(path + suffix, copy + suffix);
        }
        {
            nuvra::engine::SqliteDb db = nuvra::engine::openSqlite(copy, SQLITE_OPEN_READWRITE);
            nuvra::engine::execNative(
                db.get(),
                "DROP TRIGGER \"NUVRA_MAT.MATERIAL_TEXTO_AI\"; DROP TRIGGER "
                "\"NUVRA_MAT.MATERIAL_TEXTO_AU\"; DROP TRIGGER \"NUVRA_MAT.MATERIAL_TEXTO_AD\"; "
                "DROP TABLE \"NUVRA_MAT.MATERIAL_TEXTO\"; DELETE FROM NUVRA_ENGINE_TEXT_INDEX;");
        }
        nuvra::server::addServerRoutines(m_routines);
        m_indexed = connect(path, true);
        m_scan = connect(path, false);
        m_unindexed = connect(copy, true);
        // Through a connection of the engine: the server's triggers stamp the change.
        for (const double at : {0.1, 0.5, 0.9}) {
            m_indexed->query(
                "UPDATE NUVRA_MAT.MATERIAL SET NOME = 'ARRUELA ' || :PALAVRA || ' ' || "
                "CODIGO_MATERIAL WHERE CODIGO_MATERIAL = (SELECT MIN(CODIGO_MATERIAL) + "
                "TRUNC((MAX(CODIGO_MATERIAL) - MIN(CODIGO_MATERIAL)) * :ONDE) FROM "
                "NUVRA_MAT.MATERIAL)",
                {{"PALAVRA", std::string(kRareWord)}, {"ONDE", at}});
        }
    }

    std::unique_ptr<nuvra::engine::EmbeddedConnection> connect(const std::string& path,
                                                               bool textIndexes) {
        nuvra::engine::ConnectOptions connect;
        connect.path = path;
        connect.user = kUser;
        connect.password = kPassword;
        connect.routines = &m_routines;
        connect.useTextIndexes = textIndexes;
        return std::make_unique<nuvra::engine::EmbeddedConnection>(connect);
    }

    fs::path m_dir;
    nuvra::engine::Routines m_routines;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_indexed;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_scan;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_unindexed;
};

// Reads the first page; returns the rows and adds the time taken.
std::int64_t readPage(nuvra::engine::Statement& st, const nuvra::engine::Params& params,
                      double& seconds, std::string& codes) {
    const auto t0 = Clock::now();
    st.execute(params);
    std::int64_t rows = 0;
    codes.clear();
    while (st.next()) {
        ++rows;
        codes += st.value(0).asText() + ",";
    }
    seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    return rows;
}

void compareSearch(benchmark::State& state, const std::string& word) {
    auto& plant = LargePlant::instance();
    const std::string sql = listSearch();
    auto indexed = plant.indexed().prepare(sql);
    auto scan = plant.scan().prepare(sql);
    const nuvra::engine::Params params{{"TIPO_MATERIAL", "M"},
                                       {"SITUACAO", "T"},
                                       {"PAGINA_INDEX", 1},
                                       {"CONTEUDO", "%" + word + "%"}};
    double indexSeconds = 0;
    double scanSeconds = 0;
    std::int64_t rows = 0;
    std::string indexCodes;
    std::string scanCodes;
    // Once untimed, so that both read a plant whose pages are in memory.
    readPage(*indexed, params, indexSeconds, indexCodes);
    readPage(*scan, params, scanSeconds, scanCodes);
    indexSeconds = scanSeconds = 0;
    const std::int64_t narrowedBefore = plant.indexed().textIndexSearches();
    for (auto _ : state) {
        rows = readPage(*indexed, params, indexSeconds, indexCodes);
        readPage(*scan, params, scanSeconds, scanCodes);
    }
    if (indexCodes != scanCodes) {
        state.SkipWithError("the index and the scan return different rows");
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["narrowed"] =
        static_cast<double>(plant.indexed().textIndexSearches() - narrowedBefore) / n;
    state.counters["index_ms"] = indexSeconds * 1000 / n;
    state.counters["scan_ms"] = scanSeconds * 1000 / n;
    state.counters["ratio"] = scanSeconds / indexSeconds;
}

void BM_ContendoRareWord(benchmark::State& state) {
    compareSearch(state, kRareWord);
}
BENCHMARK(BM_ContendoRareWord)->Unit(benchmark::kMillisecond)->MinTime(5);

void BM_ContendoCommonWord(benchmark::State& state) {
    compareSearch(state, kCommonWord);
}
BENCHMARK(BM_ContendoCommonWord)->Unit(benchmark::kMillisecond)->MinTime(5);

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

// One register on one plant: a material of it saved with a new name.
class Register {
public:
    explicit Register(nuvra::engine::EmbeddedConnection& c)
        : m_database("Data_Base"), m_data(m_hooks) {
        m_database.SetHandle(&c);
        m_data.Pesquisar("Material", "Contendo", "");
        m_name = m_data.Q_Material.FieldByName("NOME").AsString().substr(0, 40);
    }
    // Seconds the save took; throws when the rules refuse it.
    double save(std::int64_t round) {
        auto& q = m_data.Q_Material;
        const auto t0 = Clock::now();
        q.Edit();
        q.FieldByName("NOME").SetAsString(m_name + " " + std::to_string(round));
        m_database.StartTransaction();
        try {
            q.Post();
            m_database.Commit();
        } catch (...) {
            m_database.Rollback();
            throw std::runtime_error("the save was refused: " + m_hooks.message);
        }
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }

private:
    nuvra::data::Database m_database;
    QuietHooks m_hooks;
    nuvra::materials::SuprimentosData m_data;
    std::string m_name;
};

void BM_MaterialSaveWithTheIndexTriggers(benchmark::State& state) {
    auto& plant = LargePlant::instance();
    double withSeconds = 0;
    double withoutSeconds = 0;
    std::int64_t round = 0;
    try {
        // The data layer names one database "Data_Base" at a time.
        for (auto _ : state) {
            ++round;
            {
                Register indexed(plant.indexed());
                withSeconds += indexed.save(round);
            }
            Register unindexed(plant.unindexed());
            withoutSeconds += unindexed.save(round);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["with_ms"] = withSeconds * 1000 / n;
    state.counters["without_ms"] = withoutSeconds * 1000 / n;
    state.counters["ratio"] = withSeconds / withoutSeconds;
}
BENCHMARK(BM_MaterialSaveWithTheIndexTriggers)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
