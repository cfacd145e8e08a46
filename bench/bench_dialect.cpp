// What the dialect costs: translation cold and from the cache, and dialect
// queries ((+) join, ROWNUM page) against the same queries written by hand
// for the engine, on 200,000 rows. Each pair runs in the same process and
// reports the ratio dialect / hand-written.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/sqlite_util.h"
#include "sql/translator.h"
#include "support/test_installation.h"

namespace {

using nuvra::test::TestInstallation;
using Clock = std::chrono::steady_clock;

const char* const kListStatement =
    "SELECT /*PRG# 1731*/ M.*, L.DESCRICAO DESCRICAO_LAYOUT, DECODE(M.SITUACAO, 'D', "
    "'Desbloqueado', "
    "'Bloqueado') DESCRICAO_SITUACAO, G.DESCRICAO FROM B.MATERIAL M, B.GRUPO G, B.LAYOUT L "
    "WHERE G.ID(+) = M.GRUPO_ID AND L.ID(+) = M.LAYOUT_ID AND M.TIPO = :tipo ORDER BY M.NOME";

class BigTables {
public:
    BigTables() {
        auto c = m_db.connect();
        nuvra::engine::execNative(c->handle(), R"(
            CREATE TABLE "B.GRUPO" (ID NUMBER PRIMARY KEY, DESCRICAO VARCHAR2(40));
            CREATE TABLE "B.LAYOUT" (ID NUMBER PRIMARY KEY, DESCRICAO VARCHAR2(40));
            CREATE TABLE "B.MATERIAL" (ID NUMBER PRIMARY KEY, NOME VARCHAR2(60), TIPO VARCHAR2(1),
                SITUACAO VARCHAR2(1), GRUPO_ID NUMBER, LAYOUT_ID NUMBER);
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500)
                INSERT INTO "B.GRUPO" SELECT I, 'Grupo ' || I FROM N;
            INSERT INTO "B.LAYOUT" VALUES (1, 'Etiqueta A'), (2, 'Etiqueta B');
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200000)
                INSERT INTO "B.MATERIAL" SELECT I, 'Material ' || (I * 7919 % 200000),
                    CASE WHEN I % 10 = 0 THEN 'S' ELSE 'M' END, CASE WHEN I % 50 = 0 THEN 'B' ELSE 'D' END,
                    CASE WHEN I % 7 = 0 THEN NULL ELSE I % 600 END, CASE WHEN I % 3 = 0 THEN 1 END FROM N;
            CREATE INDEX "B.MATERIAL_NOME" ON "B.MATERIAL" (NOME);
        )");
    }
    std::unique_ptr<nuvra::engine::EmbeddedConnection> connect() const { return m_db.connect(); }

private:
    TestInstallation m_db;
};

const BigTables& tables() {
    static BigTables t;
    return t;
}

std::int64_t drain(nuvra::engine::Statement& st) {
    std::int64_t n = 0;
    while (st.next()) {
        ++n;
    }
    return n;
}

std::int64_t drainNative(sqlite3* db, const std::string& sql, const char* tipo) {
    static std::map<std::string, nuvra::engine::SqliteStmt> cache;
    auto& st = cache[sql];
    if (!st) {
        st = nuvra::engine::prepareNative(db, sql);
    }
    sqlite3_reset(st.get());
    sqlite3_bind_text(st.get(), 1, tipo, -1, SQLITE_STATIC);
    std::int64_t n = 0;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        ++n;
    }
    return n;
}

void comparePair(benchmark::State& state, const std::string& dialect, const std::string& native) {
    auto c = tables().connect();
    auto st = c->prepare(dialect);
    double dialectSeconds = 0;
    double nativeSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        st->execute(nuvra::engine::Params{{"tipo", "M"}});
        benchmark::DoNotOptimize(drain(*st));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(drainNative(c->handle(), native, "M"));
        auto t2 = Clock::now();
        dialectSeconds += std::chrono::duration<double>(t1 - t0).count();
        nativeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["dialect_ms"] = dialectSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["native_ms"] = nativeSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = dialectSeconds / nativeSeconds;
}

void BM_OuterJoinListVsHandWritten(benchmark::State& state) {
    comparePair(state, kListStatement,
                "SELECT M.*, L.DESCRICAO AS DESCRICAO_LAYOUT, CASE WHEN M.SITUACAO = 'D' THEN "
                "'Desbloqueado' ELSE 'Bloqueado' END AS DESCRICAO_SITUACAO, G.DESCRICAO FROM "
                "\"B.MATERIAL\" M "
                "LEFT JOIN \"B.GRUPO\" G ON G.ID = M.GRUPO_ID LEFT JOIN \"B.LAYOUT\" L ON L.ID = "
                "M.LAYOUT_ID "
                "WHERE M.TIPO = ?1 ORDER BY M.NOME");
}
BENCHMARK(BM_OuterJoinListVsHandWritten)->Unit(benchmark::kMillisecond);

void BM_RownumPageVsHandWritten(benchmark::State& state) {
    comparePair(
        state,
        std::string("SELECT TMP.* FROM (") + kListStatement + ") TMP WHERE ROWNUM <= (1 * 100)",
        "SELECT M.*, L.DESCRICAO AS DESCRICAO_LAYOUT, CASE WHEN M.SITUACAO = 'D' THEN "
        "'Desbloqueado' ELSE 'Bloqueado' END AS DESCRICAO_SITUACAO, G.DESCRICAO FROM "
        "\"B.MATERIAL\" M "
        "LEFT JOIN \"B.GRUPO\" G ON G.ID = M.GRUPO_ID LEFT JOIN \"B.LAYOUT\" L ON L.ID = "
        "M.LAYOUT_ID "
        "WHERE M.TIPO = ?1 ORDER BY M.NOME LIMIT 100");
}
BENCHMARK(BM_RownumPageVsHandWritten)->Unit(benchmark::kMillisecond);

// The list's "Contendo" search: the name holds the typed text anywhere.
void BM_ContainsSearchVsHandWritten(benchmark::State& state) {
    comparePair(state,
                "SELECT TMP.* FROM (SELECT /*PRG# 1731*/ M.ID, M.NOME FROM B.MATERIAL M WHERE "
                "M.TIPO = :tipo AND UPPER(M.NOME) LIKE '%' || '1234' || '%' ORDER BY M.NOME) TMP "
                "WHERE ROWNUM <= 100",
                "SELECT M.ID, M.NOME FROM \"B.MATERIAL\" M WHERE M.TIPO = ?1 AND upper(M.NOME) "
                "LIKE '%1234%' ORDER BY M.NOME LIMIT 100");
}
BENCHMARK(BM_ContainsSearchVsHandWritten)->Unit(benchmark::kMillisecond);

void BM_TranslateColdVsCached(benchmark::State& state) {
    nuvra::sql::Translator translator;
    translator.translate(kListStatement);
    double cold = 0;
    double cached = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(nuvra::sql::translateStatement(kListStatement, nullptr));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(translator.translate(kListStatement));
        auto t2 = Clock::now();
        cold += std::chrono::duration<double>(t1 - t0).count();
        cached += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["cold_us"] = cold * 1e6 / static_cast<double>(state.iterations());
    state.counters["cached_us"] = cached * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = cold / cached;
}
BENCHMARK(BM_TranslateColdVsCached);

}  // namespace

BENCHMARK_MAIN();
