// What the integration log window costs on a plant with a big log: 200,000
// exchanges over two years (documents of a few hundred bytes each), read
// with the window's own statement as it opens (the last thirty days, cut at
// its limit of 500 rows), for the pending ones of the whole two years, and
// for one key; each against the same statement without the cut, as a list
// that reads everything would, in the same process. Reports milliseconds
// per opening and the ratio cut / uncut.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "demo_data.h"
#include "engine/date_time.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "integration_log/log_integracao_statements.h"
#include "server_routines.h"
#include "server_schema.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nuvra::integration_log::FiltroLog;
using nuvra::integration_log::FiltroSituacao;

constexpr int kExchanges = 200'000;
constexpr int kDays = 730;
constexpr int kLimite = 500;
constexpr const char* kUser = "NUVRA";
constexpr const char* kPassword = "bench";

class BigLog {
public:
    static BigLog& instance() {
        static BigLog log;
        return log;
    }
    ~BigLog() {
        m_connection.reset();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    nuvra::engine::EmbeddedConnection& connection() { return *m_connection; }
    double today() const { return m_today; }

private:
    BigLog() {
        char pattern[] = "/tmp/nuvra-bench-log-XXXXXX";
        m_dir = mkdtemp(pattern);
        const std::string path = (m_dir / "plant.db").string();
        nuvra::server::DemoOptions demo;
        demo.materials = 100;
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
        fill();
    }

    // Oldest first, as the log grows: ids and times rise together; one exchange in ten failed
    // and is still pending.
    void fill() {
        m_today = static_cast<double>(static_cast<long long>(nuvra::engine::nowSerial()));
        const auto resources = m_connection->query(
            "SELECT ID_INTEGRACAO_RECURSO FROM NUVRA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
            "'Produtos'");
        const std::int64_t resource = resources.at(0)[0].asInteger();
        sqlite3* db = m_connection->handle();
        nuvra::engine::SqliteStmt insert = nuvra::engine::prepareNative(
            db,
            "INSERT INTO \"NUVRA_MAT.INTEGRACAO_LOG\" (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, "
            "TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
            "MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) VALUES (?1, ?2, ?3, 'ALTERAÇÃO', ?4, ?5, ?6, "
            "?7, ?8, ?9)");
        const std::string envio(320, 'e');
        const std::string retorno(120, 'r');
        const std::string mensagem(200, 'm');
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 1; i <= kExchanges; ++i) {
            const bool pendente = i % 10 == 0;
            const double when = m_today - kDays + static_cast<double>(i) * kDays / kExchanges;
            const std::string key = std::to_string(1 + i % 5000);
            sqlite3_reset(insert.get());
            sqlite3_bind_int64(insert.get(), 1, 1'000'000 + i);
            sqlite3_bind_int64(insert.get(), 2, resource);
            sqlite3_bind_double(insert.get(), 3, when);
            sqlite3_bind_text(insert.get(), 4, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert.get(), 5,
                              pendente ? "Integração Pendente (Servidor)" : "Integração Concluida",
                              -1, SQLITE_STATIC);
            sqlite3_bind_text(insert.get(), 6, envio.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert.get(), 7, retorno.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert.get(), 8, mensagem.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert.get(), 9, pendente ? 1 : 0);
            sqlite3_step(insert.get());
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }

    fs::path m_dir;
    nuvra::engine::Routines m_routines;
    std::unique_ptr<nuvra::engine::EmbeddedConnection> m_connection;
    double m_today = 0;
};

std::int64_t read(const std::string& sql, const FiltroLog& f) {
    auto& c = BigLog::instance().connection();
    auto st = c.prepare(sql);
    nuvra::engine::Params params{{"desde", nuvra::engine::DateValue{f.desde}},
                                 {"ate", nuvra::engine::DateValue{f.ate + 1}}};
    if (!f.chave.empty()) {
        params.set("chave", f.chave);
    }
    st->execute(params);
    std::int64_t rows = 0;
    while (st->next()) {
        ++rows;
    }
    return rows;
}

void compare(benchmark::State& state, const FiltroLog& filtro) {
    const std::string cut = nuvra::integration_log::SQLLogIntegracao(filtro, "", kLimite);
    const std::string whole = nuvra::integration_log::SQLLogIntegracao(filtro, "", kExchanges * 2);
    double cutSeconds = 0;
    double wholeSeconds = 0;
    std::int64_t cutRows = 0;
    std::int64_t wholeRows = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        cutRows = read(cut, filtro);
        const auto t1 = Clock::now();
        wholeRows = read(whole, filtro);
        const auto t2 = Clock::now();
        cutSeconds += std::chrono::duration<double>(t1 - t0).count();
        wholeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(cutRows);
    state.counters["rows_uncut"] = static_cast<double>(wholeRows);
    state.counters["cut_ms"] = cutSeconds * 1000 / n;
    state.counters["uncut_ms"] = wholeSeconds * 1000 / n;
    state.counters["ratio"] = cutSeconds / wholeSeconds;
}

FiltroLog period(int days, FiltroSituacao situacao, std::string key = {}) {
    const double today = BigLog::instance().today();
    return FiltroLog{today - days, today, situacao, std::move(key)};
}

void BM_LogWindowOpens(benchmark::State& state) {
    compare(state, period(30, FiltroSituacao::Todas));
}
BENCHMARK(BM_LogWindowOpens)->Unit(benchmark::kMillisecond);

void BM_LogPendingOfTwoYears(benchmark::State& state) {
    compare(state, period(kDays, FiltroSituacao::Pendentes));
}
BENCHMARK(BM_LogPendingOfTwoYears)->Unit(benchmark::kMillisecond);

void BM_LogOneKeyOfTwoYears(benchmark::State& state) {
    compare(state, period(kDays, FiltroSituacao::Todas, "123"));
}
BENCHMARK(BM_LogOneKeyOfTwoYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
