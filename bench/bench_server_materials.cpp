// What the materials register costs on the database server: one plant of
// 200,000 demo materials built on a throwaway PostgreSQL cluster as
// nuvra-db create --demo does, read and written through the module's own
// code on one server connection with the module's role enabled, against
// the same work written by hand for PostgreSQL (plain libpq) on the same
// connection. The three pairs of bench_materials_list.cpp: the list's first
// page and a "Contendo" search on the name (the register's data set, its
// statement through the dialect front end and the data layer), and the save
// of one material through the register's rule chain against the bare UPDATE
// in its own transaction. Each pair runs in the same process and reports the
// ratio module / hand-written.
//
//   nuvra_bench_server_materials [--materials=N] [benchmark flags]
//
// The plant's size comes from --materials=N, else NUVRA_BENCH_MATERIALS,
// else 200,000; a few thousand make a quick run.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/database.h"
#include "data/query.h"
#include "demo_data.h"
#include "engine/date_time.h"
#include "engine/server_connection.h"
#include "materials/suprimentos_data.h"
#include "server_plant.h"
#include "support/server_cluster.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kDefaultMaterials = 200'000;
constexpr const char* kPassword = "bench-servidor";
constexpr const char* kRolePassword = "BENCHROLEPASSWORD000000000001";

std::int64_t g_materials = kDefaultMaterials;
// A pair whose two sides disagree fails the whole run, not just its line.
bool g_failed = false;

// The list's query as a PostgreSQL developer writes it: ANSI joins, the user
// bound, $n parameters, LIMIT for the page; the rows the register's
// statement gives, in the same order (family, group, code).
const std::string kHandList =
    "SELECT M.*, L.\"DESCRICAO\" AS \"DESCRICAO_LAYOUT_EXP\", M.\"SITUACAO\" AS \"TIPO\","
    " CASE WHEN M.\"SITUACAO\" = 'D' THEN 'Desbloqueado' ELSE 'Bloqueado' END"
    " AS \"DESCRICAO_SITUACAO\","
    " T.\"CODIGO_TIPO_DEVOLUCAO\", T.\"DESCRICAO\" AS \"DESCRICAO_TIPO_DEVOLUCAO\","
    " G.\"CODIGO_GRUPO_ICMS\", G.\"DESCRICAO\", TI.\"CODIGO_TIPO_EFD\","
    " TI.\"DESCRICAO\" AS \"DESC_TIPO_EFD\", GI.\"CODIGO\" AS \"CODIGO_GENERO\","
    " substr(GI.\"DESCRICAO\", 1, 150) AS \"DESC_GENERO\", CI.\"CODIGO\" AS "
    "\"CODIGO_CLASSIFICACAO\","
    " substr(CI.\"DESCRICAO\", 1, 150) AS \"DESC_CLASSIFICACAO\""
    " FROM \"NUVRA_MAT\".\"V_MATERIAL\" M"
    " JOIN \"NUVRA_MAT\".\"GRUPO_USUARIO\" GU ON GU.\"CODIGO_FAMILIA\" = M.\"CODIGO_FAMILIA\""
    "  AND GU.\"CODIGO_GRUPO\" = M.\"CODIGO_GRUPO\" AND GU.\"USUARIO\" = $1"
    "  AND GU.\"MANUTENCAO\" = 1"
    " LEFT JOIN \"NUVRA_VEN\".\"LAYOUT_EXP\" L ON L.\"ID_LAYOUT_EXP\" = M.\"ID_LAYOUT_EXP\""
    " LEFT JOIN \"NUVRA_MAT\".\"TIPO_DEVOLUCAO\" T"
    "  ON T.\"ID_TIPO_DEVOLUCAO\" = M.\"TIPO_DEVOLUCAO_DEFAULT\""
    " LEFT JOIN \"NUVRA_VEN\".\"GRUPO_ICMS\" G"
    "  ON G.\"SEQUENCIAL_GRUPO_ICMS\" = M.\"SEQUENCIAL_GRUPO_ICMS\""
    " LEFT JOIN \"NUVRA_FIS\".\"TIPO_ITEM_EFD\" TI ON TI.\"ID_TIPO_ITEM_EFD\" = "
    "M.\"ID_TIPO_ITEM_EFD\""
    " LEFT JOIN \"NUVRA_FIS\".\"GENERO_ITEM\" GI ON GI.\"ID_GENERO_ITEM\" = M.\"ID_GENERO_ITEM\""
    " LEFT JOIN \"NUVRA_FIS\".\"CLASSIFICACAO_ITEM_NFE\" CI"
    "  ON CI.\"ID_CLASSIFICACAO_ITEM_NFE\" = M.\"ID_CLASSIFICACAO_ITEM_NFE\""
    " WHERE M.\"TIPO_MATERIAL\" = $2 AND ($3 = 'T' OR M.\"SITUACAO\" = $3)";

// What the user types into the search: the register looks for it, upper
// case, anywhere in the name.
constexpr const char* kTyped = "caixa";
constexpr const char* kContendo = "%CAIXA%";

void check(PGconn* conn, PGresult* r, const char* what) {
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", what, PQerrorMessage(conn));
        std::exit(1);
    }
}

void prepareHandWritten(PGconn* conn, const char* name, const std::string& sql) {
    PGresult* r = PQprepare(conn, name, sql.c_str(), 0, nullptr);
    check(conn, r, name);
    PQclear(r);
}

// The plant, its server connection as the register's host opens it (the
// plant's login, the module's role enabled) and the database component the
// register's data sets name, for the whole program.
class BenchPlant {
public:
    static BenchPlant& instance() {
        static BenchPlant plant;
        return plant;
    }
    ~BenchPlant() {
        m_database.reset();
        m_connection.reset();
        if (m_cluster) {
            try {
                m_cluster->dropDatabase(m_name);
            } catch (const std::exception&) {
                // The cluster goes with the process anyway.
            }
        }
    }
    nuvra::engine::ServerConnection& connection() { return *m_connection; }
    PGconn* handle() { return m_connection->handle(); }

private:
    BenchPlant() {
        m_cluster = nuvra::test::ServerCluster::instance();
        if (!m_cluster) {
            std::fprintf(stderr, "no PostgreSQL cluster: %s\n",
                         nuvra::test::ServerCluster::startError().c_str());
            std::exit(1);
        }
        m_name = m_cluster->createDatabase("bench_plant");
        nuvra::server::ServerPlantOptions options;
        options.connInfo = m_cluster->connInfo(m_name, "nuvra_admin");
        options.password = kPassword;
        options.rolePassword = kRolePassword;
        nuvra::server::DemoOptions demo;
        demo.materials = g_materials;
        options.demo = demo;
        const auto t0 = Clock::now();
        nuvra::server::createServerPlant(options);
        const auto t1 = Clock::now();
        std::fprintf(stderr, "server plant of %lld materials built in %.1f s\n",
                     static_cast<long long>(g_materials),
                     std::chrono::duration<double>(t1 - t0).count());

        nuvra::engine::ConnectOptions connect;
        connect.path = m_cluster->uri(m_name, "nuvra", kPassword);
        m_connection = std::make_unique<nuvra::engine::ServerConnection>(connect);
        m_connection->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        m_database = std::make_unique<nuvra::data::Database>("Data_Base");
        m_database->SetHandle(m_connection.get());

        const std::string order =
            " ORDER BY GU.\"CODIGO_FAMILIA\", GU.\"CODIGO_GRUPO\", M.\"CODIGO_MATERIAL\""
            " LIMIT $4 * 100";
        prepareHandWritten(handle(), "hand_list", kHandList + order);
        prepareHandWritten(handle(), "hand_search", kHandList + " AND M.\"NOME\" LIKE $5" + order);
        prepareHandWritten(handle(), "hand_save",
                           "UPDATE \"NUVRA_MAT\".\"MATERIAL\" SET \"NOME\" = $1"
                           " WHERE \"CODIGO_MATERIAL\" = $2");
    }

    nuvra::test::ServerCluster* m_cluster = nullptr;
    std::string m_name;
    std::unique_ptr<nuvra::engine::ServerConnection> m_connection;
    std::unique_ptr<nuvra::data::Database> m_database;
};

// The register's rules without windows: no message is expected, any is a
// failed action.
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

// The hand-written list, its every value read as text as a libpq client
// reads it; `search` adds the name's pattern.
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result runHandList(PGconn* conn, const std::string& user, bool search) {
    const char* values[] = {user.c_str(), "M", "T", "1", kContendo};
    Result r(PQexecPrepared(conn, search ? "hand_search" : "hand_list", search ? 5 : 4, values,
                            nullptr, nullptr, 0),
             PQclear);
    check(conn, r.get(), "the hand-written list");
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        for (int c = 0; c < PQnfields(r.get()); ++c) {
            benchmark::DoNotOptimize(PQgetvalue(r.get(), row, c));
        }
    }
    return r;
}

// Whether the data layer's value is the one the server wrote as `text`.
bool sameValue(const nuvra::engine::Value& v, const PGresult* r, int row, int column) {
    const bool textNull = PQgetisnull(r, row, column) || !*PQgetvalue(r, row, column);
    if (v.isNull() || textNull) {
        return v.isNull() && textNull;
    }
    const char* text = PQgetvalue(r, row, column);
    switch (v.type()) {
        case nuvra::engine::ValueType::Integer:
        case nuvra::engine::ValueType::Real: {
            const double expected = std::strtod(text, nullptr);
            return std::fabs(v.asDouble() - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
        }
        case nuvra::engine::ValueType::Date: {
            nuvra::engine::CivilDateTime c{0, 1, 1, 0, 0, 0};
            std::sscanf(text, "%d-%d-%d %d:%d:%d", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                        &c.second);
            return nuvra::engine::isValidCivil(c) &&
                   std::fabs(v.asDate().serial - nuvra::engine::toSerial(c)) < 0.5 / 86400;
        }
        case nuvra::engine::ValueType::Text:
            return v.asText() == text;
        case nuvra::engine::ValueType::Null:
            break;
    }
    return false;
}

// Empty when the register's data set holds the hand-written result row for
// row, column for column; else what differs first.
std::string difference(const nuvra::data::Query& q, const PGresult* r) {
    if (q.RecordCount() != PQntuples(r)) {
        return "the register reads " + std::to_string(q.RecordCount()) +
               " rows, the hand-written query " + std::to_string(PQntuples(r));
    }
    if (q.FieldCount() != static_cast<std::size_t>(PQnfields(r))) {
        return "the register reads " + std::to_string(q.FieldCount()) +
               " columns, the hand-written query " + std::to_string(PQnfields(r));
    }
    for (int row = 0; row < PQntuples(r); ++row) {
        for (int c = 0; c < PQnfields(r); ++c) {
            const auto v =
                q.visibleValue(static_cast<std::size_t>(row), static_cast<std::size_t>(c));
            if (!sameValue(v, r, row, c)) {
                return "row " + std::to_string(row + 1) + ", column " + PQfname(r, c) +
                       ": the register reads \"" + v.asText() + "\", the hand-written query \"" +
                       PQgetvalue(r, row, c) + "\"";
            }
        }
    }
    return {};
}

void fail(benchmark::State& state, const std::string& why) {
    g_failed = true;
    state.SkipWithError(why.c_str());
}

// The register's list (Pesquisar, as its search button does: the data set
// closed and opened on the page's statement) against the hand-written query.
void compareList(benchmark::State& state, const char* typed, bool search) {
    auto& plant = BenchPlant::instance();
    const std::string user = plant.connection().userName();
    QuietHooks hooks;
    nuvra::materials::SuprimentosData dados(hooks);
    auto& q = dados.Q_Material;
    dados.Pesquisar("Material", "Contendo", typed);
    {
        const Result r = runHandList(plant.handle(), user, search);
        std::string why = difference(q, r.get());
        if (why.empty() && q.RecordCount() == 0) {
            why = "the plant has no row for the query";
        }
        if (!why.empty()) {
            fail(state, why);
            return;
        }
    }
    double moduleSeconds = 0;
    double handSeconds = 0;
    int moduleRows = 0;
    int handRows = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        dados.Pesquisar("Material", "Contendo", typed);
        moduleRows = q.RecordCount();
        const auto t1 = Clock::now();
        handRows = PQntuples(runHandList(plant.handle(), user, search).get());
        const auto t2 = Clock::now();
        moduleSeconds += std::chrono::duration<double>(t1 - t0).count();
        handSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    if (moduleRows != handRows || !hooks.message.empty()) {
        fail(state, "the register and the hand-written query disagree: " + hooks.message);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rows"] = moduleRows;
    state.counters["module_ms"] = moduleSeconds * 1000 / n;
    state.counters["native_ms"] = handSeconds * 1000 / n;
    state.counters["ratio"] = moduleSeconds / handSeconds;
}

void BM_ServerMaterialsListFirstPage(benchmark::State& state) {
    compareList(state, "", false);
}
BENCHMARK(BM_ServerMaterialsListFirstPage)->Unit(benchmark::kMillisecond);

void BM_ServerMaterialsListSearchNameContains(benchmark::State& state) {
    compareList(state, kTyped, true);
}
BENCHMARK(BM_ServerMaterialsListSearchNameContains)->Unit(benchmark::kMillisecond);

std::string storedName(PGconn* conn, std::int64_t codigo) {
    const std::string code = std::to_string(codigo);
    const char* values[] = {code.c_str()};
    Result r(PQexecParams(conn,
                          "SELECT \"NOME\" FROM \"NUVRA_MAT\".\"MATERIAL\""
                          " WHERE \"CODIGO_MATERIAL\" = $1",
                          1, nullptr, values, nullptr, nullptr, 0),
             PQclear);
    check(conn, r.get(), "reading the material back");
    return PQntuples(r.get()) == 1 ? PQgetvalue(r.get(), 0, 0) : "";
}

void bareSave(PGconn* conn, const std::string& nome, std::int64_t codigo) {
    const std::string code = std::to_string(codigo);
    const char* values[] = {nome.c_str(), code.c_str()};
    PQclear(PQexec(conn, "BEGIN"));
    Result r(PQexecPrepared(conn, "hand_save", 2, values, nullptr, nullptr, 0), PQclear);
    check(conn, r.get(), "the bare UPDATE");
    PQclear(PQexec(conn, "COMMIT"));
}

// One material's new name saved as the register saves it: edit, the rules
// before and after the post, the row written in the transaction the window
// opens, commit; against the bare UPDATE in its own transaction.
void BM_ServerMaterialSaveThroughTheRules(benchmark::State& state) {
    auto& plant = BenchPlant::instance();
    nuvra::data::Database& database = *nuvra::data::Database::Find("Data_Base");
    QuietHooks hooks;
    nuvra::materials::SuprimentosData dados(hooks);
    dados.Pesquisar("Material", "Contendo", "");
    auto& q = dados.Q_Material;
    const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
    const std::string nome = q.FieldByName("NOME").AsString();
    std::int64_t round = 0;
    auto rulesSave = [&](const std::string& novo) {
        q.Edit();
        q.FieldByName("NOME").SetAsString(novo);
        database.StartTransaction();
        try {
            q.Post();
            database.Commit();
        } catch (const std::exception& e) {
            database.Rollback();
            fail(state, std::string("the save was refused: ") + e.what() + " " + hooks.message);
            return false;
        }
        return true;
    };
    // Both sides write what they are given, once, before the clock runs.
    {
        const std::string novo = nome.substr(0, 40) + " 0";
        if (!rulesSave(novo)) {
            return;
        }
        if (storedName(plant.handle(), codigo) != novo) {
            fail(state, "the register's save left the name as \"" +
                            storedName(plant.handle(), codigo) + "\"");
            return;
        }
        bareSave(plant.handle(), novo + "'", codigo);
        if (storedName(plant.handle(), codigo) != novo + "'") {
            fail(state,
                 "the bare UPDATE left the name as \"" + storedName(plant.handle(), codigo) + "\"");
            return;
        }
    }
    double rulesSeconds = 0;
    double handSeconds = 0;
    for (auto _ : state) {
        const std::string novo = nome.substr(0, 40) + " " + std::to_string(++round);
        const auto t0 = Clock::now();
        if (!rulesSave(novo)) {
            break;
        }
        const auto t1 = Clock::now();
        bareSave(plant.handle(), novo + "'", codigo);
        const auto t2 = Clock::now();
        rulesSeconds += std::chrono::duration<double>(t1 - t0).count();
        handSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rules_ms"] = rulesSeconds * 1000 / n;
    state.counters["native_ms"] = handSeconds * 1000 / n;
    state.counters["ratio"] = rulesSeconds / handSeconds;
}
BENCHMARK(BM_ServerMaterialSaveThroughTheRules)->Unit(benchmark::kMillisecond);

// --materials=N, taken out of the arguments before the library reads them.
bool takeMaterials(int& argc, char** argv) {
    if (const char* env = std::getenv("NUVRA_BENCH_MATERIALS")) {
        g_materials = std::atoll(env);
    }
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--materials=", 12) == 0) {
            g_materials = std::atoll(argv[i] + 12);
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    if (g_materials < 1 || g_materials > nuvra::server::kMaxDemoMaterials) {
        std::fprintf(stderr, "--materials (or NUVRA_BENCH_MATERIALS) must lie in 1..%lld\n",
                     static_cast<long long>(nuvra::server::kMaxDemoMaterials));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!takeMaterials(argc, argv)) {
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
