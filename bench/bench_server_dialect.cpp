// What the dialect costs on the server engine: the materials-list shape
// ((+) joins, DECODE, ORDER BY) in full, as its first ROWNUM page and as a
// "Contendo" search, on
// 200,000 rows of a throwaway PostgreSQL cluster, against the same queries
// written by hand for PostgreSQL on the same connection; and translation
// for the server against translation for the embedded engine. Each pair runs
// in the same process and reports the ratio dialect / hand-written. And what
// a workstation's connection and the enabling of the module's role take.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "sql/translator.h"
#include "support/server_cluster.h"
#include "support/test_server_database.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kListStatement =
    "SELECT /*PRG# 1731*/ M.*, L.DESCRICAO DESCRICAO_LAYOUT, DECODE(M.SITUACAO, 'D', "
    "'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO, G.DESCRICAO FROM B.MATERIAL M, B.GRUPO G, "
    "B.LAYOUT L WHERE G.ID(+) = M.GRUPO_ID AND L.ID(+) = M.LAYOUT_ID AND M.TIPO = :tipo ORDER BY "
    "M.NOME";

const char* const kHandWritten =
    "SELECT M.*, L.\"DESCRICAO\" AS \"DESCRICAO_LAYOUT\", CASE WHEN M.\"SITUACAO\" = 'D' THEN "
    "'Desbloqueado' ELSE 'Bloqueado' END AS \"DESCRICAO_SITUACAO\", G.\"DESCRICAO\" FROM "
    "\"B\".\"MATERIAL\" M LEFT JOIN \"B\".\"GRUPO\" G ON G.\"ID\" = M.\"GRUPO_ID\" LEFT JOIN "
    "\"B\".\"LAYOUT\" L ON L.\"ID\" = M.\"LAYOUT_ID\" WHERE M.\"TIPO\" = $1 ORDER BY M.\"NOME\"";

class BigTables {
public:
    BigTables() {
        m_cluster = nuvra::test::ServerCluster::instance();
        if (!m_cluster) {
            std::fprintf(stderr, "no PostgreSQL cluster: %s\n",
                         nuvra::test::ServerCluster::startError().c_str());
            std::exit(1);
        }
        m_db = std::make_unique<nuvra::test::TestServerDatabase>(*m_cluster);
        m_cluster->admin(m_db->name(), R"SQL(
            CREATE SCHEMA "B";
            CREATE TABLE "B"."GRUPO" ("ID" numeric PRIMARY KEY, "DESCRICAO" varchar(40));
            CREATE TABLE "B"."LAYOUT" ("ID" numeric PRIMARY KEY, "DESCRICAO" varchar(40));
            CREATE TABLE "B"."MATERIAL" ("ID" numeric PRIMARY KEY, "NOME" varchar(60),
                "TIPO" varchar(1), "SITUACAO" varchar(1), "GRUPO_ID" numeric, "LAYOUT_ID" numeric);
            INSERT INTO "B"."GRUPO" SELECT i, 'Grupo ' || i FROM generate_series(1, 500) i;
            INSERT INTO "B"."LAYOUT" VALUES (1, 'Etiqueta A'), (2, 'Etiqueta B');
            INSERT INTO "B"."MATERIAL" SELECT i, 'Material ' || (i * 7919 % 200000),
                CASE WHEN i % 10 = 0 THEN 'S' ELSE 'M' END,
                CASE WHEN i % 50 = 0 THEN 'B' ELSE 'D' END,
                CASE WHEN i % 7 = 0 THEN NULL ELSE i % 600 END,
                CASE WHEN i % 3 = 0 THEN 1 END FROM generate_series(1, 200000) i;
            CREATE INDEX "MATERIAL_NOME" ON "B"."MATERIAL" ("NOME");
            GRANT USAGE ON SCHEMA "B" TO scott;
            GRANT SELECT ON ALL TABLES IN SCHEMA "B" TO scott;
            ANALYZE;
        )SQL");
    }
    std::unique_ptr<nuvra::engine::ServerConnection> connect() const { return m_db->connect(); }

private:
    nuvra::test::ServerCluster* m_cluster = nullptr;
    std::unique_ptr<nuvra::test::TestServerDatabase> m_db;
};

const BigTables& tables() {
    static BigTables t;
    return t;
}

std::int64_t drain(nuvra::engine::Statement& st) {
    std::int64_t n = 0;
    while (st.next()) {
        for (std::size_t i = 0; i < st.columns().size(); ++i) {
            benchmark::DoNotOptimize(st.value(i));
        }
        ++n;
    }
    return n;
}

// The hand-written query, prepared on the benchmark's connection, its rows
// read as text as any libpq client reads them.
void prepareNative(PGconn* conn, const std::string& sql) {
    PGresult* p = PQprepare(conn, "bench_native", sql.c_str(), 1, nullptr);
    if (PQresultStatus(p) != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(p));
        std::exit(1);
    }
    PQclear(p);
}

std::int64_t drainNative(PGconn* conn, const char* tipo) {
    const char* values[] = {tipo};
    PGresult* r = PQexecPrepared(conn, "bench_native", 1, values, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    std::int64_t n = PQntuples(r);
    for (int row = 0; row < PQntuples(r); ++row) {
        for (int c = 0; c < PQnfields(r); ++c) {
            benchmark::DoNotOptimize(PQgetvalue(r, row, c));
        }
    }
    PQclear(r);
    return n;
}

void comparePair(benchmark::State& state, const std::string& dialect, const std::string& native) {
    auto c = tables().connect();
    auto st = c->prepare(dialect);
    prepareNative(c->handle(), native);
    double dialectSeconds = 0;
    double nativeSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        st->execute(nuvra::engine::Params{{"tipo", "M"}});
        benchmark::DoNotOptimize(drain(*st));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(drainNative(c->handle(), "M"));
        auto t2 = Clock::now();
        dialectSeconds += std::chrono::duration<double>(t1 - t0).count();
        nativeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["dialect_ms"] = dialectSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["native_ms"] = nativeSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = dialectSeconds / nativeSeconds;
}

void BM_ServerOuterJoinListVsHandWritten(benchmark::State& state) {
    comparePair(state, kListStatement, kHandWritten);
}
BENCHMARK(BM_ServerOuterJoinListVsHandWritten)->Unit(benchmark::kMillisecond);

void BM_ServerRownumPageVsHandWritten(benchmark::State& state) {
    comparePair(
        state,
        std::string("SELECT TMP.* FROM (") + kListStatement + ") TMP WHERE ROWNUM <= (1 * 100)",
        std::string(kHandWritten) + " LIMIT 100");
}
BENCHMARK(BM_ServerRownumPageVsHandWritten)->Unit(benchmark::kMillisecond);

// The list's "Contendo" search: the name holds the typed text anywhere.
void BM_ServerContainsSearchVsHandWritten(benchmark::State& state) {
    comparePair(state,
                "SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.ID, M.NOME FROM B.MATERIAL M WHERE "
                "M.TIPO = :tipo AND UPPER(M.NOME) LIKE '%' || '1234' || '%' ORDER BY M.NOME) TMP "
                "WHERE ROWNUM <= 100",
                "SELECT M.\"ID\", M.\"NOME\" FROM \"B\".\"MATERIAL\" M WHERE M.\"TIPO\" = $1 AND "
                "upper(M.\"NOME\") LIKE '%1234%' ORDER BY M.\"NOME\" LIMIT 100");
}
BENCHMARK(BM_ServerContainsSearchVsHandWritten)->Unit(benchmark::kMillisecond);

void BM_TranslateForServerVsEmbedded(benchmark::State& state) {
    double server = 0;
    double embedded = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(
            nuvra::sql::translateStatement(kListStatement, nullptr, nuvra::sql::Dialect::Server));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(nuvra::sql::translateStatement(kListStatement, nullptr));
        auto t2 = Clock::now();
        server += std::chrono::duration<double>(t1 - t0).count();
        embedded += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["server_us"] = server * 1e6 / static_cast<double>(state.iterations());
    state.counters["embedded_us"] = embedded * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = server / embedded;
}
BENCHMARK(BM_TranslateForServerVsEmbedded);

// A workstation's start on the server: the connection alone (login, the
// session's settings, the checks of the database, the routines' names), and
// with the module's role enabled through the server's password check (its
// bcrypt hash compared, the membership granted and taken back in one
// transaction). The role's own share is enable_ms.
void BM_ServerConnectAndEnableRole(benchmark::State& state) {
    static nuvra::test::ServerCluster* cluster = nuvra::test::ServerCluster::instance();
    if (!cluster) {
        state.SkipWithError("no PostgreSQL cluster");
        return;
    }
    static const nuvra::test::TestServerDatabase db(*cluster);
    const std::string setRole = std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") +
                                nuvra::test::TestServerDatabase::kRolePassword;
    double connectSeconds = 0;
    double enableSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto c = db.connect();
        const auto t1 = Clock::now();
        c->execute(setRole);
        const auto t2 = Clock::now();
        connectSeconds += std::chrono::duration<double>(t1 - t0).count();
        enableSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["connect_ms"] = connectSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["enable_ms"] = enableSeconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ServerConnectAndEnableRole)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
