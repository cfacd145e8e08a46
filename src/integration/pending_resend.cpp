// Taking, publishing again and giving back the rows of pending exchanges, for the
// operator's command and for the log window.
#include "pending_resend.h"

#include <algorithm>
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

std::vector<ResendRecord> pendingRecords(std::optional<double> since) {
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
    std::vector<ResendRecord> records;
    for (q.First(); !q.Eof(); q.Next()) {
        records.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                           q.Fields(3).AsString()});
    }
    return records;
}

// The records the chosen rows stand for, each once, in the order of their oldest chosen row.
std::vector<ResendRecord> chosenRecords(std::vector<std::int64_t> logIds) {
    std::sort(logIds.begin(), logIds.end());
    logIds.erase(std::unique(logIds.begin(), logIds.end()), logIds.end());
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({"SELECT L.ID_INTEGRACAO_RECURSO, R.NOME_RECURSO, L.CHAVE, L.IDENTIFICADOR",
              "  FROM NUVRA_MAT.INTEGRACAO_LOG L, NUVRA_MAT.INTEGRACAO_RECURSO R",
              " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO",
              "   AND L.ID_INTEGRACAO_LOG = :id"});
    std::vector<ResendRecord> records;
    for (const std::int64_t id : logIds) {
        q.Close();
        q.ParamByName("id").SetAsInteger(id);
        q.Open();
        if (q.IsEmpty()) {
            continue;
        }
        ResendRecord r{q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                       q.Fields(3).AsString()};
        const bool known = std::any_of(records.begin(), records.end(), [&](const ResendRecord& o) {
            return o.resource == r.resource && o.key == r.key && o.identificador == r.identificador;
        });
        if (!known) {
            records.push_back(std::move(r));
        }
    }
    return records;
}

// The record's rows, as the statements below name them.
constexpr const char* kRecordRows =
    "ID_INTEGRACAO_RECURSO = :recurso AND CHAVE = :chave AND IDENTIFICADOR = :identificador";

void bindRecord(data::Query& q, const ResendRecord& r) {
    q.ParamByName("recurso").SetAsInteger(r.resource);
    q.ParamByName("chave").SetAsString(r.key);
    q.ParamByName("identificador").SetAsString(r.identificador);
}

// Moves the record's rows from one RESOLVE_INTEGRACAO to another in a transaction of its
// own, naming the exchange that resolved them when there is one; the number of rows moved.
std::int64_t moveRows(const ResendRecord& r, int from, int to,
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

std::int64_t newestExchange(const ResendRecord& r) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({"SELECT NVL(MAX(ID_INTEGRACAO_LOG), 0) FROM NUVRA_MAT.INTEGRACAO_LOG",
              " WHERE " + std::string(kRecordRows)});
    bindRecord(q, r);
    q.Open();
    return q.Fields(0).AsInteger();
}

bool anyTaken(const ResendRecord& r) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQL({"SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_LOG",
              " WHERE RESOLVE_INTEGRACAO = 2 AND " + std::string(kRecordRows)});
    bindRecord(q, r);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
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

// Takes the record's pending rows, publishes it again and gives the rows back: resolved by
// the new exchange when one was logged, pending again otherwise.
ResendOutcome resendRecord(const host::InstallationSettings& settings, const ResendRecord& r) {
    const std::string resource = text::upperAscii(text::trim(r.resourceName));
    const bool material = resource == "PRODUTOS";
    const std::string operation = r.identificador == "INCLUSÃO"    ? "I"
                                  : r.identificador == "ALTERAÇÃO" ? "U"
                                                                   : "";
    if ((!material && resource != "FAMILIA") || operation.empty() || r.key.empty()) {
        return {r, ResendResult::NotResent, {}};
    }
    if (moveRows(r, kPendente, kEmReenvio) == 0) {
        return {r, anyTaken(r) ? ResendResult::TakenElsewhere : ResendResult::NotPending, {}};
    }
    const std::int64_t before = newestExchange(r);
    std::string result;
    try {
        if (!recordExists(material, r.key)) {
            moveRows(r, kEmReenvio, kPendente);
            return {r, ResendResult::Missing, {}};
        }
        // Switched off, the publication answers "OK" without sending: the rows stay pending.
        if (!TConexao::RecursoHabilitado(kWebhooksApi, material ? "Produtos" : "Familia")) {
            moveRows(r, kEmReenvio, kPendente);
            return {r, ResendResult::NotConfigured, {}};
        }
        result = material ? TProdutos(settings).Post_Produto(r.key, operation, "N")
                          : TFamilia(settings).Post_Familia(r.key, operation, "N");
    } catch (const std::exception& e) {
        result = e.what();
    }
    // A new exchange, logged whatever its verdict, answers the rows taken; without one
    // (a failure before sending) they stay pending.
    if (const std::int64_t newest = newestExchange(r); newest > before) {
        moveRows(r, kEmReenvio, kResolvida, newest);
    } else {
        moveRows(r, kEmReenvio, kPendente);
    }
    if (result == "OK") {
        return {r, ResendResult::Sent, {}};
    }
    return {r, ResendResult::Failed, result};
}

ResendSummary resendAll(const host::InstallationSettings& settings,
                        const std::vector<ResendRecord>& records, const ResendProgress& progress) {
    ResendSummary summary;
    summary.pending = static_cast<int>(records.size());
    int index = 0;
    for (const ResendRecord& r : records) {
        if (progress.starting) {
            progress.starting(r, ++index, summary.pending);
        }
        const ResendOutcome outcome = resendRecord(settings, r);
        switch (outcome.result) {
            case ResendResult::Sent:
                ++summary.sent;
                break;
            case ResendResult::Failed:
                ++summary.failed;
                break;
            case ResendResult::Missing:
                ++summary.missing;
                break;
            default:
                ++summary.skipped;
                break;
        }
        if (progress.finished) {
            progress.finished(outcome);
        }
    }
    return summary;
}

// The operator's progress line of an outcome, after "[i/n] resource key (operation): ".
std::string progressText(const ResendOutcome& o) {
    const bool material = text::upperAscii(text::trim(o.record.resourceName)) == "PRODUTOS";
    switch (o.result) {
        case ResendResult::Sent:
            return "OK";
        case ResendResult::Failed:
            return "falhou: " + o.message;
        case ResendResult::Missing:
            return (material ? "o material " : "a família ") + o.record.key +
                   " não existe mais: nada foi enviado";
        case ResendResult::NotResent:
            return "não é reenviado por aqui";
        case ResendResult::TakenElsewhere:
            return "já está sendo reenviado por outra estação";
        case ResendResult::NotPending:
            return "não está mais pendente";
        case ResendResult::NotConfigured:
            return "o recurso não está configurado na integração: nada foi enviado";
    }
    return {};
}

}  // namespace

ResendSummary resendPending(const host::InstallationSettings& settings, std::optional<double> since,
                            std::ostream& progress) {
    ResendProgress lines;
    lines.starting = [&](const ResendRecord& r, int index, int total) {
        progress << "[" << index << "/" << total << "] " << r.resourceName << " " << r.key << " ("
                 << r.identificador << "): " << std::flush;
    };
    lines.finished = [&](const ResendOutcome& o) { progress << progressText(o) << "\n"; };
    return resendAll(settings, pendingRecords(since), lines);
}

ResendSummary resendChosen(const host::InstallationSettings& settings,
                           const std::vector<std::int64_t>& logIds,
                           const ResendProgress& progress) {
    return resendAll(settings, chosenRecords(logIds), progress);
}

std::int64_t releaseTaken(const std::vector<std::int64_t>& logIds) {
    std::int64_t released = 0;
    for (const ResendRecord& r : chosenRecords(logIds)) {
        released += moveRows(r, kEmReenvio, kPendente);
    }
    return released;
}

}  // namespace nuvra::integration
