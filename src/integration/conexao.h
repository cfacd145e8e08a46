// The integration connection: the module's one gateway to the suite's
// integration API. It reads the API's registration (base URL, credentials,
// resources and their service names) from the database, sends one JSON
// document by HTTP, judges the peer's reply and writes every exchange into
// NUVRA_MAT.INTEGRACAO_LOG. The log and the resource's last run are written
// through a second database connection of its own that commits each write at
// once, so an exchange stays logged when the save that asked for it is
// rolled back; lookups go through the shared connection "Data_Base".
// One instance per publication: nothing survives between two of them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "compact_json.h"
#include "data/database.h"
#include "data/query.h"
#include "data/update_sql.h"
#include "host/installation_settings.h"
#include "http/http_client.h"

namespace nuvra::integration {

// The database name of the shared connection every lookup runs on.
inline constexpr const char* kSharedDatabase = "Data_Base";

class TConexao {
public:
    // Opens the integration connection with the shared connection's "SERVER
    // NAME", "USER NAME" and "PASSWORD" and enables the role NUVRA_USER with
    // the installation's role password. Throws the database error when it
    // cannot be opened. The HTTP client takes the installation's time-outs
    // and trusted certificates; requests to a resource the installation
    // holds a signing secret for are signed (see request_signature.h).
    explicit TConexao(const host::InstallationSettings& settings);
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // True when the API (matched as a substring, without case) has a URL and
    // a resource of that name (without case).
    static bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
    // The resource's service name (last segment of the URL), else ANomeRecurso.
    static std::string RetornaNomeServico(const std::string& ANomeApi,
                                          const std::string& ANomeRecurso);
    // The resource whose service name that is, else AServico.
    static std::string RetornaNomeRecurso(const std::string& ANomeApi, const std::string& AServico);
    // "delete" for "D...", "insert" for "I...", "update" for anything else.
    static std::string RetornaOperacao(const std::string& AOperacao);
    // {"documento":..,"operacao":..,"id_integracao":<number>}: the key goes as
    // a number token whose text is Aid_integracao; throws
    // std::invalid_argument when it cannot (see numberToken).
    static Json RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                                const std::string& Aid_integracao);
    // {"errorCode":"404","status":"Erro","message":<text>}: the error document
    // this side answers with, whatever the failure.
    static Json RetornaJsonErro(const std::string& text);
    // Next value of a sequence (SCHEMA.NAME). Throws "Sequence <name> não
    // existe!" for any failure, a name that is not one included.
    static std::int64_t RetornaSequencia(const std::string& name);

    // Sends AJson to the service AServico of the API ANomeApi: "I" POST,
    // "U" PUT, "D" DELETE (any other letter sends nothing). AStatusCode gets
    // the HTTP status of any reply that arrived. AMetodoLog names the log's
    // operation word. With AJsonRetorno "N" the result is "OK" when the peer
    // accepted the document, and a refusal is raised with the peer's message;
    // a reply that is not a readable JSON object is a failure with this
    // module's message, the reply kept in the log. Otherwise the result is
    // the reply text. A reply larger than the installation allows fails
    // unread; an empty service name is refused before sending. An HTTP error status gives its
    // body or an error document as the result, never "OK". Network and
    // database failures are logged and raised again.
    std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                            const std::string& AServico, const std::string& Aid_integracao,
                            const Json& AJson, int& AStatusCode, const std::string& AMetodoLog,
                            const std::string& AJsonRetorno);

    // Writes one exchange into the log, through the integration connection:
    // classifies the status, marks older pending rows of the same resource,
    // operation word and key as resolved by the new row, and only when there
    // were none records the resource's last run. An exchange whose resource
    // is not registered is not logged. mensagem_retorno keeps only the head
    // of a long text: json_retorno holds the reply whole, once.
    void GravaLogIntegracao(const std::string& AServico, const std::string& AIdentificador,
                            const std::string& AMensagemErro, const std::string& ANomeApi,
                            const std::string& ARetorno, const std::string& AEnvio,
                            const std::string& AChave, int AStatus);

    // Refuses to publish to a resource registered without a service name
    // (the request would go to the API's base URL): logs the refusal against
    // the resource and throws its message. Nothing is sent.
    [[noreturn]] void refuseWithoutService(const std::string& ANomeApi,
                                           const std::string& ANomeRecurso,
                                           const std::string& AChave, const Json& AJson,
                                           const std::string& AMetodoLog);

    // The operation word of the log for a method letter.
    static std::string RetornaIdentificador(const std::string& AMetodoLog);

private:
    static std::optional<http::Method> RetornaMetodo(const std::string& AOperacao);
    // The log writer for a resource known by name; an empty service matches
    // any of the resource's rows.
    void writeLog(const std::string& ANomeRecurso, const std::string& AServico,
                  const std::string& AIdentificador, const std::string& AMensagemErro,
                  const std::string& ARetorno, const std::string& AEnvio, const std::string& AChave,
                  int AStatus);
    std::string exchange(const std::string& ANomeApi, const std::string& AOperacao,
                         const std::string& AServico, const std::string& Aid_integracao,
                         const std::string& body, int& AStatusCode,
                         const std::string& identificador, const std::string& AJsonRetorno,
                         std::optional<std::string>& rawReply);

    // Declared first: the queries below detach from it when they go.
    std::unique_ptr<data::Database> Conexao;
    http::HttpClient idHTTP;
    data::Query TDadosAPI;
    data::Query TIntegracaoRecurso;
    data::Query TIntegracaoLog;
    data::UpdateSQL m_updRecurso;
    data::UpdateSQL m_updLog;
    // The installation's signing secrets per resource (lower-case names).
    std::map<std::string, std::string> m_signingSecrets;
};

}  // namespace nuvra::integration
