#include "pending_resend.h"

#include <exception>
#include <string>
#include <vector>

#include "conexao.h"
#include "data/database.h"
#include "data/query.h"
#include "familia.h"
#include "produtos.h"
#include "publication.h"
#include "text/strings.h"

namespace nuvra::integration {

namespace {

// RESOLVE_INTEGRACAO of rows a workstation is resending.
constexpr int kBeingResent = 2;

struct PendingRecord {
    std::int64_t resource = 0;
    std::string resourceName;
    std::string key;
    std::string identificador;
};

std::vector<PendingRecord> pendingRecords(std::optional<double> since) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({"SELECT L.ID_INTEGRACAO_RECURSO, R.NOME_RECURSO, L.CHAVE, L.IDENTIFICADOR,",
              "       MIN(L.ID_INTEGRACAO_LOG) PRIMEIRO",
              "  FROM NUVRA_MAT.INTEGRACAO_LOG L, NUVRA_MAT.INTEGRACAO_RECURSO R",
              " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO",
              "   AND L.RESOLVE_INTEGRACAO = 1", since ? "   AND L.TIMESTAMP_LOG >= :desde" : "",
              " GROUP BY L.ID_INTEGRACAO_RECURSO, R.NOME_RECURSO, L.CHAVE, L.IDENTIFICADOR",
              " ORDER BY 5"});
    if (since) {
        q.ParamByName("desde").SetAsDateTime(*since);
    }
    q.Open();
    std::vector<PendingRecord> records;
    for (q.First(); !q.Eof(); q.Next()) {
        records.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                           q.Fields(3).AsString()});
    }
    return records;
}

// The record's rows, as the statements below name them.
constexpr const char* kRecordRows =
    "ID_INTEGRACAO_RECURSO = :recurso AND CHAVE = :chave AND IDENTIFICADOR = :identificador";

void bindRecord(data::Query& q, const PendingRecord& r) {
    q.ParamByName("recurso").SetAsInteger(r.resource);
    q.ParamByName("chave").SetAsString(r.key);
    q.ParamByName("identificador").SetAsString(r.identificador);
}

// Moves the record's rows from one RESOLVE_INTEGRACAO to another in a transaction of its
// own, naming the exchange that resolved them when there is one; the number of rows moved.
std::int64_t moveRows(const PendingRecord& r, int from, int to,
                      std::optional<std::int64_t> resolvedBy = std::nullopt) {
    data::Database* db = data::Database::Find(kSharedDatabase);
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({"UPDATE NUVRA_MAT.INTEGRACAO_LOG",
              std::string("   SET RESOLVE_INTEGRACAO = :para") +
                  (resolvedBy ? ", ID_RESOLVE_INTEGRACAO = :resolvedor" : ""),
              " WHERE RESOLVE_INTEGRACAO = :de AND " + std::string(kRecordRows)});
    q.ParamByName("para").SetAsInteger(to);
    q.ParamByName("de").SetAsInteger(from);
    if (resolvedBy) {
        q.ParamByName("resolvedor").SetAsInteger(*resolvedBy);
    }
    bindRecord(q, r);
    db->StartTransaction();
    try {
        const std::int64_t moved = q.ExecSQL();
        db->Commit();
        return moved;
    } catch (...) {
        db->Rollback();
        throw;
    }
}

std::int64_t newestExchange(const PendingRecord& r) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({"SELECT NVL(MAX(ID_INTEGRACAO_LOG), 0) FROM NUVRA_MAT.INTEGRACAO_LOG",
              " WHERE " + std::string(kRecordRows)});
    bindRecord(q, r);
    q.Open();
    return q.Fields(0).AsInteger();
}

bool recordExists(bool material, const std::string& key) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({material ? "SELECT 1 FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :codigo"
                       : "SELECT 1 FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :codigo"});
    q.ParamByName("codigo").SetAsString(key);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

ResendSummary resendPending(const host::InstallationSettings& settings, std::optional<double> since,
                            std::ostream& progress) {
    ResendSummary summary;
    const std::vector<PendingRecord> records = pendingRecords(since);
    summary.pending = static_cast<int>(records.size());
    int index = 0;
    for (const PendingRecord& r : records) {
        progress << "[" << ++index << "/" << records.size() << "] " << r.resourceName << " "
                 << r.key << " (" << r.identificador << "): " << std::flush;
        const std::string resource = text::upperAscii(text::trim(r.resourceName));
        const bool material = resource == "PRODUTOS";
        const std::string operation = r.identificador == "INCLUSÃO"    ? "I"
                                      : r.identificador == "ALTERAÇÃO" ? "U"
                                                                       : "";
        if ((!material && resource != "FAMILIA") || operation.empty()) {
            progress << "não é reenviado por aqui\n";
            ++summary.skipped;
            continue;
        }
        if (moveRows(r, 1, kBeingResent) == 0) {
            progress << "já está sendo reenviado por outra estação\n";
            ++summary.skipped;
            continue;
        }
        const std::int64_t before = newestExchange(r);
        std::string result;
        try {
            if (!recordExists(material, r.key)) {
                moveRows(r, kBeingResent, 1);
                progress << (material ? "o material " : "a família ") << r.key
                         << " não existe mais: nada foi enviado\n";
                ++summary.missing;
                continue;
            }
            result = material ? TProdutos(settings).Post_Produto(r.key, operation, "N")
                              : TFamilia(settings).Post_Familia(r.key, operation, "N");
        } catch (const std::exception& e) {
            result = e.what();
        }
        // A new exchange, logged whatever its verdict, answers the rows taken; without one
        // (the resource switched off, a failure before sending) they stay pending.
        if (const std::int64_t newest = newestExchange(r); newest > before) {
            moveRows(r, kBeingResent, 0, newest);
        } else {
            moveRows(r, kBeingResent, 1);
        }
        if (result == "OK") {
            progress << "OK\n";
            ++summary.sent;
        } else {
            progress << "falhou: " << result << "\n";
            ++summary.failed;
        }
    }
    return summary;
}

}  // namespace nuvra::integration
