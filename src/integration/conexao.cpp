// The integration connection: opening, the registration lookups, the HTTP
// exchange with its verdict and error paths, and the log writer.
#include "conexao.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "data/data_error.h"
#include "engine/date_time.h"
#include "request_signature.h"
#include "text/strings.h"

namespace nuvra::integration {

namespace {

// exchange throws this when the words status and message are not both found somewhere in the
// reply. An empty reply ends here too, including the one left when the operation has no HTTP
// method and nothing was sent.
const char* const kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Talvenor ERP! Campos esperados: status e "
    "message, por favor verifique!";
// A reply with both words that still cannot be read as a JSON object: not
// JSON at all, cut short, or nested beyond any sensible depth.
const char* const kJsonInvalido =
    "Atenção a resposta da integração não é um Json válido para o Talvenor ERP! A resposta "
    "recebida foi gravada no log da integração, por favor verifique!";
const char* const kSemServico = "O serviço da integração não foi informado: nada foi enviado.";

// Whole seconds since the Unix epoch, independent of the time zone. exchange passes it to
// signRequest, which returns the timestamp sent beside the signature.
std::int64_t unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The longest mensagem_retorno written. The column repeats what json_retorno
// holds in full, so a long reply is kept once and only its head is repeated.
constexpr std::size_t kMensagemRetornoMax = 4000;

std::string respostaGrandeDemais(std::size_t limit) {
    return "Atenção a resposta da integração passou do limite de " + std::to_string(limit) +
           " bytes (configuração http_max_reply_bytes da instalação) e não foi lida!";
}

// The head of a text, cut on a character boundary, marked as cut.
std::string head(const std::string& text, std::size_t limit) {
    // The limit counts bytes, not characters, and the mark is added after the cut, so a shortened
    // text is slightly longer than the limit.
    if (text.size() <= limit) {
        return text;
    }
    // text[cut] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx), the
    // cut would split a character, so it moves back. With the bytes 61 C3 A9 ("aé") and limit 2,
    // text[2] is A9, cut becomes 1, and the result is "a…".
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut) + "…";
}

// What the peer has always been sent: these headers are part of what it
// expects from this module.
const char* const kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const char* const kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

// An empty text gives '\0', which matches no case label, so callers fall through to their default.
// The cast to unsigned char is needed because toupper is undefined for negative char values, such
// as the bytes of accented letters.
char firstLetter(const std::string& letter) {
    return letter.empty() ? '\0'
                          : static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
}

// Compares byte by byte, so only single-byte letters are folded. Searching for "ERRO" also finds
// "error", since ERROR begins with the same four letters.
bool containsNoCase(const std::string& text, const std::string& word) {
    const auto it =
        std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) ==
                   std::toupper(static_cast<unsigned char>(b));
        });
    return it != text.end();
}

// The join of a resource with its API that every registration lookup uses;
// the names are bound, never written into the statement.
const char* const kRecursoDaApi =
    "FROM NUVRA_MAT.INTEGRACAO_RECURSO ir, NUVRA_MAT.INTEGRACAO_API ia "
    "WHERE ir.id_integracao_api = ia.id_integracao_api "
    "AND upper(ia.nome) like ('%'||upper(:nomeApi)||'%') "
    "AND ia.url is not null";

// resolve goes into the resolve_integracao column: 1 leaves the log row open for a later exchange
// to close, 0 marks it as needing nothing more.
struct Classificacao {
    const char* situacao;
    const char* ultimaMensagem;
    int resolve;
};

// Maps a status to the texts and flag writeLog stores: 200 gives a concluded row with 0, 404 a
// client pendency with 1, 503 a server pendency with 1. 10061 is not an HTTP status; RequestJson
// passes it when the connection was refused. What fits no range, such as 422, takes the last
// return and stays open.
Classificacao classifica(int status) {
    if (status >= 200 && status <= 299) {
        return {"Integração Concluida", "Integração OK", 0};
    }
    if (status >= 300 && status <= 414) {
        return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    }
    if (status >= 500 && status <= 511) {
        return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    }
    if (status == 10061) {
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    }
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

// Queries are tied to a database by its name, so two connection objects alive together need
// different ones. The atomic counter keeps names distinct across threads: the first is
// Conexao_Integracao_1, the next Conexao_Integracao_2.
std::string uniqueDatabaseName() {
    static std::atomic<int> counter{0};
    return "Conexao_Integracao_" + std::to_string(++counter);
}

}  // namespace

// Needs the shared database to be registered already, since the private connection is built from
// its parameters; otherwise it throws DataError. The three member queries are prepared here once
// and then reused by each exchange with new parameter values.
TConexao::TConexao(const host::InstallationSettings& settings)
    : idHTTP(http::ClientSettings{settings.httpConnectTimeout, settings.httpTotalTimeout,
                                  settings.caFile, settings.httpMaxReplyBytes}),
      TDadosAPI("TDadosAPI"),
      TIntegracaoRecurso("TIntegracaoRecurso"),
      TIntegracaoLog("TIntegracaoLog"),
      m_signingSecrets(settings.signingSecrets) {
    const data::Database* shared = data::Database::Find(kSharedDatabase);
    if (shared == nullptr) {
        throw data::DataError("Data Base Não Conectado");
    }
    // The same statement, and so the same rule for the password, as the
    // shared connection's.
    const std::string enableRole = settings.enableRoleStatement();
    // A separate session with the same login. Log rows written through it do not depend on whether
    // work on the shared connection is later committed or rolled back.
    Conexao = std::make_unique<data::Database>(uniqueDatabaseName());
    Conexao->SetParams({"SERVER NAME=" + shared->ParamValue("SERVER NAME"),
                        "USER NAME=" + shared->ParamValue("USER NAME"),
                        "PASSWORD=" + shared->ParamValue("PASSWORD"),
                        "DEFAULT COMPANY=" + shared->ParamValue("DEFAULT COMPANY")});
    // Must be assigned before Open, so that the role is enabled as part of connecting. The
    // statement is captured by value because enableRole is a local that is gone once the
    // constructor ends.
    Conexao->AfterConnect = [enableRole](data::Database& db) {
        db.Connection().execute(enableRole);
    };
    // No transaction is ever started on it: each write commits at once.
    Conexao->Open();

    // These three run on the private connection; the name lookups and the sequence query use local
    // queries on the shared one.
    for (data::Query* q : {&TDadosAPI, &TIntegracaoRecurso, &TIntegracaoLog}) {
        q->DatabaseName = Conexao->DatabaseName();
    }
    // The API name must match in full here, ignoring case, whereas kRecursoDaApi accepts any API
    // whose name contains the given text.
    TDadosAPI.SetSQL({"SELECT id_integracao_api, nome, url,",
                      "       trim(usuario) usuario, trim(senha) senha",
                      "FROM NUVRA_MAT.INTEGRACAO_API", "WHERE UPPER(nome) = UPPER(:nome_api)"});

    // A resource registered without a service name is never sent to, but
    // its refusal is logged: it is found by its own name then.
    TIntegracaoRecurso.SetSQL(
        {"SELECT r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso,",
         "       r.stored_procedure, r.frequencia, r.id_job, r.resolve_automatico,",
         "       r.ponteiro_integracao, r.ultima_mensagem", "FROM NUVRA_MAT.INTEGRACAO_RECURSO r",
         "WHERE upper(r.nome_recurso) = upper(:nome_recurso)",
         "  AND upper(nvl(r.stored_procedure, r.nome_recurso)) like "
         "('%'||upper(:stored_procedure)||'%')",
         "  AND rownum <= 1"});
    TIntegracaoRecurso.CachedUpdates = true;
    TIntegracaoRecurso.UpdateObject = &m_updRecurso;
    // Only these two columns of the resource are written back; the rest of its registration is
    // read-only for this module.
    m_updRecurso.ModifySQL = {
        "UPDATE NUVRA_MAT.INTEGRACAO_RECURSO",
        "SET ponteiro_integracao = :PONTEIRO_INTEGRACAO, ultima_mensagem = :ULTIMA_MENSAGEM",
        "WHERE id_integracao_recurso = :OLD_ID_INTEGRACAO_RECURSO"};

    // Finds the rows a new log entry replaces: same resource, key and operation label, a lower id,
    // and still open. An open INCLUSÃO row is therefore not closed by an ALTERAÇÃO of the same
    // key.
    TIntegracaoLog.SetSQL(
        {"SELECT id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,",
         "       situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao,",
         "       id_resolve_integracao", "FROM NUVRA_MAT.INTEGRACAO_LOG",
         "WHERE id_integracao_recurso = :id_integracao_recurso",
         "  AND id_integracao_log < :id_integracao_log", "  AND identificador = :identificador",
         "  AND resolve_integracao = 1", "  AND chave = :chave", "ORDER BY id_integracao_log"});
    TIntegracaoLog.CachedUpdates = true;
    TIntegracaoLog.UpdateObject = &m_updLog;
    // An existing log row changes only in its flag and in the id of the row that closed it; the
    // recorded texts stay as first written.
    m_updLog.ModifySQL = {"UPDATE NUVRA_MAT.INTEGRACAO_LOG",
                          "SET resolve_integracao = :RESOLVE_INTEGRACAO,",
                          "    id_resolve_integracao = :ID_RESOLVE_INTEGRACAO",
                          "WHERE id_integracao_log = :OLD_ID_INTEGRACAO_LOG"};
    m_updLog.InsertSQL = {
        "INSERT INTO NUVRA_MAT.INTEGRACAO_LOG (id_integracao_log, id_integracao_recurso,",
        "    timestamp_log, identificador, chave, situacao, json_envio, json_retorno,",
        "    mensagem_retorno, resolve_integracao, id_resolve_integracao)",
        "VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR,",
        "    :CHAVE, :SITUACAO, :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO,",
        "    :RESOLVE_INTEGRACAO, :ID_RESOLVE_INTEGRACAO)"};
}

TConexao::~TConexao() = default;

// True as soon as one matching resource exists under an API that has a URL. It does not look at
// the service name, so a resource can be enabled here and still have no service to send to.
bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQLText(std::string("SELECT 1 ") + kRecursoDaApi +
                 " AND upper(ir.nome_recurso) = upper(:NomeRecurso)");
    q.ParamByName("nomeApi").SetAsString(ANomeApi);
    q.ParamByName("NomeRecurso").SetAsString(ANomeRecurso);
    q.Open();
    return !q.IsEmpty();
}

// Turns a resource name into the service name used in the URL. An unregistered resource is its own
// service name; a registered one gives its column as it stands, even when that holds no name.
std::string TConexao::RetornaNomeServico(const std::string& ANomeApi,
                                         const std::string& ANomeRecurso) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQLText(std::string("SELECT ir.stored_procedure Servico ") + kRecursoDaApi +
                 " AND upper(ir.nome_recurso) = upper(:NomeRecurso)");
    q.ParamByName("nomeApi").SetAsString(ANomeApi);
    q.ParamByName("NomeRecurso").SetAsString(ANomeRecurso);
    q.Open();
    return q.IsEmpty() ? ANomeRecurso : q.FieldByName("Servico").AsString();
}

// The reverse of RetornaNomeServico, falling back to the service name when nothing matches. Both
// the signing secret and the log row are found through its result.
std::string TConexao::RetornaNomeRecurso(const std::string& ANomeApi, const std::string& AServico) {
    data::Query q;
    q.DatabaseName = kSharedDatabase;
    q.SetSQLText(std::string("SELECT ir.nome_recurso Recurso ") + kRecursoDaApi +
                 " AND upper(ir.stored_procedure) = upper(:NomeServico)");
    q.ParamByName("nomeApi").SetAsString(ANomeApi);
    q.ParamByName("NomeServico").SetAsString(AServico);
    q.Open();
    return q.IsEmpty() ? AServico : q.FieldByName("Recurso").AsString();
}

// Only the first letter counts, in either case. Anything other than D or I, including an empty
// text, becomes "update", while RetornaMetodo gives no method for an unknown letter.
std::string TConexao::RetornaOperacao(const std::string& AOperacao) {
    switch (firstLetter(AOperacao)) {
        case 'D':
            return "delete";
        case 'I':
            return "insert";
        default:
            return "update";
    }
}

// The label is stored in the log and is also part of the search for earlier open rows. Rewording
// one would leave rows already open under the old label unmatched.
std::string TConexao::RetornaIdentificador(const std::string& AMetodoLog) {
    switch (firstLetter(AMetodoLog)) {
        case 'I':
            return "INCLUSÃO";
        case 'U':
            return "ALTERAÇÃO";
        case 'G':
            return "CONSULTA";
        case 'D':
            return "EXCLUSÃO";
        default:
            return "PATCH";
    }
}

// With no value returned, exchange skips the sending; the reply then stays empty and the call ends
// in the kForaDoPadrao exception.
std::optional<http::Method> TConexao::RetornaMetodo(const std::string& AOperacao) {
    switch (firstLetter(AOperacao)) {
        case 'I':
            return http::Method::Post;
        case 'U':
            return http::Method::Put;
        case 'D':
            return http::Method::Delete;
        default:
            return std::nullopt;
    }
}

// Members keep this order in the rendered text because Json is an ordered type. The id must be a
// number in its plain form: "123" is written as 123, while "057" makes numberToken throw.
Json TConexao::RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                               const std::string& Aid_integracao) {
    Json head = Json::object();
    head["documento"] = ADocumento;
    head["operacao"] = AOperacao;
    head["id_integracao"] = numberToken(Aid_integracao);
    return head;
}

// Uses the same status and message members that are expected of a peer's reply. errorCode is the
// text "404" whatever the real HTTP status was.
Json TConexao::RetornaJsonErro(const std::string& text) {
    Json error = Json::object();
    error["errorCode"] = "404";
    error["status"] = "Erro";
    error["message"] = text;
    return error;
}

// Each call draws a new number, and a sequence does not take numbers back, so gaps in the ids are
// normal.
std::int64_t TConexao::RetornaSequencia(const std::string& name) {
    const std::string sequence = text::trim(name);
    const std::string failure = "Sequence " + sequence + " não existe!";
    // The name is written into the statement: only a plain SCHEMA.NAME may.
    const bool plain =
        !sequence.empty() && std::all_of(sequence.begin(), sequence.end(), [](char c) {
            // A name such as nuvra_mat.sq_integracao_log passes; a space, quote, semicolon or
            // parenthesis is refused before a statement is built.
            return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' ||
                   c == '$' || c == '#';
        });
    if (!plain) {
        throw std::runtime_error(failure);
    }
    try {
        data::Query q;
        q.DatabaseName = kSharedDatabase;
        q.SetSQLText("SELECT " + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL");
        q.Open();
        return q.FieldByName("SEQUENCIAL").AsInteger();
    } catch (const std::exception&) {
        // Whatever made the query fail, the caller receives this one message in place of the
        // database's own.
        throw std::runtime_error(failure);
    }
}

// Runs exchange and turns its exceptions into a log row before passing them on. AStatusCode is set
// only once an HTTP answer arrives; after a transport failure it keeps the caller's value.
std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const Json& AJson, int& AStatusCode,
                                  const std::string& AMetodoLog, const std::string& AJsonRetorno) {
    // Rendered once, so the text sent, the text signed and the text logged are the same bytes.
    const std::string body = renderCompact(AJson);
    const std::string identificador = RetornaIdentificador(AMetodoLog);
    // exchange fills this only when a reply arrived but could not be used. The log then holds the
    // reply itself with the reason as its message; otherwise an error document built from the
    // exception serves as both.
    std::optional<std::string> rawReply;
    try {
        return exchange(ANomeApi, AOperacao, AServico, Aid_integracao, body, AStatusCode,
                        identificador, AJsonRetorno, rawReply);
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // The raw reply is logged as it is, never copied: it may be as large
        // as the installation lets a reply be.
        const std::string errorDocument =
            rawReply ? std::string() : renderCompact(RetornaJsonErro(message));
        const std::string& result = rawReply ? *rawReply : errorDocument;
        // Only a refused connection gets its own status. A timeout, a database error or a peer's
        // refusal is logged as 404, which classifica turns into a client pendency.
        const auto* network = dynamic_cast<const http::HttpError*>(&e);
        const int status =
            network != nullptr && network->kind() == http::TransportError::ConnectionRefused ? 10061
                                                                                             : 404;
        GravaLogIntegracao(AServico, identificador, rawReply ? message : result, ANomeApi, result,
                           body, Aid_integracao, status);
        // Rethrows the original object, so a caller can still catch HttpError as such.
        throw;
    }
}

// The caller gets "OK" for an accepted document, or the text of a reply or error document.
// Refusals in a 2xx reply, unusable replies and transport failures leave as exceptions, which
// RequestJson logs.
std::string TConexao::exchange(const std::string& ANomeApi, const std::string& AOperacao,
                               const std::string& AServico, const std::string& Aid_integracao,
                               const std::string& body, int& AStatusCode,
                               const std::string& identificador, const std::string& AJsonRetorno,
                               std::optional<std::string>& rawReply) {
    // The query is a member shared by successive calls, so it is closed before the new name is
    // bound; otherwise the previous API's row would still be open.
    TDadosAPI.Close();
    TDadosAPI.ParamByName("nome_api").SetAsString(ANomeApi);
    TDadosAPI.Open();
    std::string url = TDadosAPI.IsEmpty() ? std::string() : TDadosAPI.FieldByName("url").AsString();
    // One trailing "/" goes, since the service is appended after a "/" of
    // its own; a second one stays, as it was registered.
    if (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    // Covers an API that is not registered as well as one without a URL. This result is returned,
    // not thrown, so no log row is written for it.
    if (url.empty()) {
        return renderCompact(RetornaJsonErro("URL API não informado."));
    }
    // Without a service the request would go to the API's base URL.
    if (text::trim(AServico).empty()) {
        throw std::runtime_error(kSemServico);
    }

    std::string reply;
    const std::optional<http::Method> method = RetornaMetodo(AOperacao);
    if (method) {
        http::Request request;
        request.method = *method;
        request.url = url + "/" + AServico;
        // The charset travels in the content type; a Content-Encoding of
        // "UTF-8" would announce a compression that is not there.
        request.headers = {{"Content-Type", "application/json; charset=UTF-8"},
                           {"Accept", kAccept},
                           {"User-Agent", kUserAgent}};
        request.body = body;
        // With no secrets configured, the extra lookup of the resource name is skipped.
        if (!m_signingSecrets.empty()) {
            // Secrets are keyed by resource name in lower case, not by service name. A resource
            // without an entry is sent unsigned.
            const auto secret =
                m_signingSecrets.find(text::lowerAscii(RetornaNomeRecurso(ANomeApi, AServico)));
            if (secret != m_signingSecrets.end()) {
                // The signature is computed over the final body; changing request.body after this
                // point would make the two disagree.
                const RequestSignature signature =
                    signRequest(secret->second, request.body, unixNow());
                request.headers.push_back({kSignatureTimestampHeader, signature.timestamp});
                request.headers.push_back({kSignatureHeader, signature.signature});
            }
        }
        const std::string usuario = TDadosAPI.FieldByName("usuario").AsString();
        const std::string senha = TDadosAPI.FieldByName("senha").AsString();
        // Either value alone is enough to send basic authentication. The row opened at the start
        // is still current, because RetornaNomeRecurso works on a query of its own.
        if (!usuario.empty() || !senha.empty()) {
            request.auth = http::BasicAuth{usuario, senha};
        }
        http::Response response;
        try {
            response = idHTTP.send(request);
        } catch (const http::HttpError& e) {
            // Replaced so that the message names the limit in force. Other transport errors pass
            // unchanged, since RequestJson needs their type to recognise a refused connection.
            if (e.kind() == http::TransportError::ReplyTooLarge) {
                throw std::runtime_error(respostaGrandeDemais(idHTTP.settings().maxReplyBytes));
            }
            throw;
        }
        // Set before the status is judged, so the caller sees it for error answers too.
        AStatusCode = static_cast<int>(response.status);
        if (response.status < 200 || response.status > 299) {
            // The peer answered with an error status: its body, or an error
            // document around it, is the result. Never "OK", even when the
            // body says so: a refused document must fail the save.
            std::string result;
            // A blank 403 gets a fixed text. Otherwise a body mentioning "erro" is returned as it
            // is, and any other is wrapped: an empty 502 becomes an error document with the
            // message "HTTP 502".
            if (response.status == 403 && text::trim(response.body).empty()) {
                result = renderCompact(RetornaJsonErro("403 : Permissão negada"));
            } else if (containsNoCase(response.body, "ERRO")) {
                result = response.body;
            } else {
                result = renderCompact(RetornaJsonErro(
                    text::trim(response.body).empty() ? "HTTP " + std::to_string(response.status)
                                                      : response.body));
            }
            // The peer's answer is logged as received, so the log tells why.
            GravaLogIntegracao(AServico, identificador,
                               response.body.empty() ? result : response.body, ANomeApi, result,
                               body, Aid_integracao, AStatusCode);
            // Returned and not thrown, so RequestJson does not log the same answer again.
            return result;
        }
        reply = std::move(response.body);
    }

    const std::string kMensagem = "\"mensagem\"";
    // Accepts the Portuguese key by renaming its first occurrence. This happens before logging, so
    // the stored reply shows "message".
    if (const auto at = reply.find(kMensagem); at != std::string::npos) {
        reply.replace(at, kMensagem.size(), "\"message\"");
    }
    // A plain text search, not a check of members: the two words may stand anywhere, even inside a
    // value. Whether they are top-level members is looked at only after parsing.
    if (reply.find("status") == std::string::npos || reply.find("message") == std::string::npos) {
        if (!reply.empty()) {
            rawReply = std::move(reply);
        }
        throw std::runtime_error(kForaDoPadrao);
    }

    // Any value but exactly "N" hands the reply back unparsed and logged as concluded, so reading
    // the verdict is then up to the caller.
    if (AJsonRetorno != "N") {
        GravaLogIntegracao(AServico, identificador, "", ANomeApi, reply, body, Aid_integracao,
                           AStatusCode);
        return reply;
    }
    // Read before the exchange is logged as concluded: a reply that cannot
    // be read is a failed exchange, logged once as one, with the reply as
    // it came.
    const std::optional<Json> parsed = parseReply(reply);
    // Valid JSON that is an array or a bare value is refused as well, since the verdict is read
    // from named members.
    if (!parsed || !parsed->is_object()) {
        rawReply = std::move(reply);
        throw std::runtime_error(kJsonInvalido);
    }
    // This row reflects the HTTP status alone. If the verdict below is a refusal, the exception
    // makes RequestJson add a second row, with status 404, that stays open.
    GravaLogIntegracao(AServico, identificador, "", ANomeApi, reply, body, Aid_integracao,
                       AStatusCode);
    const Json& verdict = *parsed;
    const auto status = verdict.find("status");
    // The word status was in the text but not as a top-level member, so there is no verdict to
    // judge and the reply goes back whole.
    if (status == verdict.end()) {
        return reply;
    }
    // The comparison is exact: "ok" in lower case or the number 200 counts as a refusal.
    if (status->is_string() && status->get_ref<const std::string&>() == "OK") {
        return "OK";
    }
    // The refusal carries the peer's message; without one, the reply itself
    // says what happened (an empty message would hide the refusal).
    const auto message = verdict.find("message");
    if (message != verdict.end() && message->is_string() &&
        !message->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(message->get<std::string>());
    }
    // A message that is an object, array, number or boolean is shown as its compact text, for
    // example {"code":5}. Null, empty or absent, it gives way to the whole reply.
    if (message != verdict.end() && !message->is_string() && !message->is_null()) {
        throw std::runtime_error(renderCompact(*message));
    }
    throw std::runtime_error(reply);
}

// Log rows belong to resources, while the exchange knows only the service, so the name is
// translated back first. An empty AMensagemErro makes writeLog use the reply as the message.
void TConexao::GravaLogIntegracao(const std::string& AServico, const std::string& AIdentificador,
                                  const std::string& AMensagemErro, const std::string& ANomeApi,
                                  const std::string& ARetorno, const std::string& AEnvio,
                                  const std::string& AChave, int AStatus) {
    writeLog(RetornaNomeRecurso(ANomeApi, AServico), AServico, AIdentificador, AMensagemErro,
             ARetorno, AEnvio, AChave, AStatus);
}

// Always ends in an exception. It calls writeLog directly with the resource name, because there is
// no service name from which GravaLogIntegracao could find it.
void TConexao::refuseWithoutService(const std::string& ANomeApi, const std::string& ANomeRecurso,
                                    const std::string& AChave, const Json& AJson,
                                    const std::string& AMetodoLog) {
    const std::string message = "O recurso " + ANomeRecurso + " da API " + ANomeApi +
                                " não tem nome de serviço cadastrado: nada foi enviado.";
    writeLog(ANomeRecurso, "", RetornaIdentificador(AMetodoLog), message,
             renderCompact(RetornaJsonErro(message)), renderCompact(AJson), AChave, 404);
    throw std::runtime_error(message);
}

// Finds the resource, takes an id, closes the earlier open rows for the same key and operation,
// adds the new row and, for a key with none open, updates the resource.
void TConexao::writeLog(const std::string& ANomeRecurso, const std::string& AServico,
                        const std::string& AIdentificador, const std::string& AMensagemErro,
                        const std::string& ARetorno, const std::string& AEnvio,
                        const std::string& AChave, int AStatus) {
    const Classificacao c = classifica(AStatus);
    const std::string mensagem =
        head(AMensagemErro.empty() ? ARetorno : AMensagemErro, kMensagemRetornoMax);

    TIntegracaoRecurso.Close();
    TIntegracaoRecurso.ParamByName("nome_recurso").SetAsString(ANomeRecurso);
    TIntegracaoRecurso.ParamByName("stored_procedure").SetAsString(AServico);
    TIntegracaoRecurso.Open();
    // A log row needs a resource to belong to. Without one, nothing is written and no sequence
    // number is used.
    if (TIntegracaoRecurso.IsEmpty()) {
        return;
    }
    const std::int64_t recurso =
        TIntegracaoRecurso.FieldByName("id_integracao_recurso").AsInteger();
    // Taken before the search, because the query looks for ids below it and the closed rows must
    // point to it.
    const std::int64_t id = RetornaSequencia("nuvra_mat.sq_integracao_log");
    // Read once, so the log row and the resource's pointer carry the same moment.
    const double agora = engine::nowSerial();

    TIntegracaoLog.Close();
    TIntegracaoLog.ParamByName("id_integracao_recurso").SetAsInteger(recurso);
    TIntegracaoLog.ParamByName("id_integracao_log").SetAsInteger(id);
    TIntegracaoLog.ParamByName("identificador").SetAsString(AIdentificador);
    TIntegracaoLog.ParamByName("chave").SetAsString(AChave);
    TIntegracaoLog.Open();
    // Must be read before Append, after which the query would also hold the new row.
    const bool superseded = !TIntegracaoLog.IsEmpty();
    // If rows 101 and 107 are open and the new id is 120, both get id_resolve_integracao 120 and
    // flag 0. This happens even when the new exchange failed: its own row then carries the
    // pendency, so a key that keeps failing does not pile up open rows.
    for (TIntegracaoLog.First(); !TIntegracaoLog.Eof(); TIntegracaoLog.Next()) {
        TIntegracaoLog.Edit();
        TIntegracaoLog.FieldByName("id_resolve_integracao").SetAsInteger(id);
        TIntegracaoLog.FieldByName("resolve_integracao").SetAsInteger(0);
        TIntegracaoLog.Post();
        TIntegracaoLog.ApplyUpdates();
        TIntegracaoLog.CommitUpdates();
    }

    TIntegracaoLog.Append();
    TIntegracaoLog.FieldByName("id_integracao_log").SetAsInteger(id);
    TIntegracaoLog.FieldByName("id_integracao_recurso").SetAsInteger(recurso);
    TIntegracaoLog.FieldByName("timestamp_log").SetAsDateTime(agora);
    TIntegracaoLog.FieldByName("identificador").SetAsString(AIdentificador);
    TIntegracaoLog.FieldByName("chave").SetAsString(AChave);
    TIntegracaoLog.FieldByName("situacao").SetAsString(c.situacao);
    TIntegracaoLog.FieldByName("json_envio").SetAsString(AEnvio);
    TIntegracaoLog.FieldByName("json_retorno").SetAsString(ARetorno);
    TIntegracaoLog.FieldByName("mensagem_retorno").SetAsString(mensagem);
    TIntegracaoLog.FieldByName("resolve_integracao").SetAsInteger(c.resolve);
    TIntegracaoLog.Post();
    TIntegracaoLog.ApplyUpdates();
    TIntegracaoLog.CommitUpdates();

    // When earlier open rows were closed, this was a repeat of a pending key, and the resource
    // keeps its pointer and last message. Only an exchange with nothing pending before it moves
    // them.
    if (!superseded) {
        TIntegracaoRecurso.Edit();
        TIntegracaoRecurso.FieldByName("ponteiro_integracao").SetAsDateTime(agora);
        TIntegracaoRecurso.FieldByName("ultima_mensagem").SetAsString(c.ultimaMensagem);
        TIntegracaoRecurso.Post();
        TIntegracaoRecurso.ApplyUpdates();
        TIntegracaoRecurso.CommitUpdates();
    }
}

}  // namespace nuvra::integration
