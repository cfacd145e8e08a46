// NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies of an online
// accounting posting that failed.
//
// The accounting code reports each inconsistency with ADICIONA_INCONSISTENCIA
// while it posts. They are kept in the session's package state, not in a
// table, because the failed posting's transaction is rolled back and would
// take table rows with it. After the failure the client calls
// GRAVA_INCONSISTENCIA, which writes the pending ones into
// NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO for the list the user sees, and
// finally ZERA_INCONSISTENCIA, which drops whatever is still pending (the
// client empties the table itself).
#include <iterator>
#include <string>

#include "engine/date_time.h"
#include "routine_support.h"

namespace nuvra::server {

namespace {

constexpr const char* kPackage = "NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.";

// One pending inconsistency per index: "<package>PENDENTE.<i>.<field>".
constexpr const char* kFields[] = {"CODIGO_EMPRESA", "DATA",      "CHAVE",
                                   "ESPECIE",        "DOCUMENTO", "DESCRICAO_ERRO"};
constexpr std::size_t kFieldCount = std::size(kFields);

std::string countKey() {
    return std::string(kPackage) + "PENDENTES";
}

std::string fieldKey(std::int64_t index, const char* field) {
    return std::string(kPackage) + "PENDENTE." + std::to_string(index) + "." + field;
}

std::int64_t pendingCount(engine::Session& session) {
    return session.packageValue(countKey()).asInteger();
}

void clearPending(engine::Session& session) {
    const std::int64_t count = pendingCount(session);
    for (std::int64_t i = 0; i < count; ++i) {
        for (const char* field : kFields) {
            session.setPackageValue(fieldKey(i, field), {});
        }
    }
    session.setPackageValue(countKey(), 0);
}

}  // namespace

// ADICIONA_INCONSISTENCIA(company, date, key, species, document, description):
// a null company is the session's current one, a null date the server's now.
engine::Value adicionaInconsistencia(engine::Session& session, const Args& args) {
    if (args[5].isNull()) {
        raiseError(20001, "Informe a descrição da inconsistência contábil.");
    }
    const std::optional<std::int64_t> company = integerArg(args, 0);
    const engine::Value values[kFieldCount] = {
        company ? engine::Value(*company) : currentCompany(session),
        engine::Value(engine::DateValue{dateArgOrNow(args, 1)}),
        args[2],
        args[3],
        args[4],
        args[5],
    };
    const std::int64_t index = pendingCount(session);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        session.setPackageValue(fieldKey(index, kFields[f]), values[f]);
    }
    session.setPackageValue(countKey(), index + 1);
    return {};
}

// Writes the pending inconsistencies in the order they were reported; they
// stay pending when a write fails, so that a second call can still record
// them.
engine::Value gravaInconsistencia(engine::Session& session, const Args&) {
    const std::int64_t count = pendingCount(session);
    for (std::int64_t i = 0; i < count; ++i) {
        std::vector<engine::Value> row;
        for (const char* field : kFields) {
            row.push_back(session.packageValue(fieldKey(i, field)));
        }
        session.runNative(
            "INSERT INTO \"NUVRA_FIS.INCONSISTENCIA_CONTABILIZACAO\""
            " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            row);
    }
    clearPending(session);
    return {};
}

engine::Value zeraInconsistencia(engine::Session& session, const Args&) {
    clearPending(session);
    return {};
}

}  // namespace nuvra::server
