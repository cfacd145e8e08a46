// The exchange of the integration connection against a real HTTP server on
// loopback and a real installation: the request as it goes over the wire,
// the verdict on the peer's reply (with the "mensagem" rewrite), HTTP error
// replies, a refused connection, a time-out, TLS verification, an API without
// URL, the log's classification of every status, and the supersede of older
// pending rows with the resource's last run.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/password_hash.h"
#include "engine/sqlite_util.h"
#include "http/http_client.h"
#include "integration/compact_json.h"
#include "integration/conexao.h"
#include "integration_fixture.h"
#include "support/loopback_http_server.h"
#include "support/test_certificates.h"

namespace nuvra::test {
namespace {

using integration::Json;
using integration::renderCompact;
using integration::TConexao;

const char* const kApi = "TalvenorWebhooks";
const char* const kServico = "produtos";
const std::string kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Talvenor ERP! Campos esperados: status e "
    "message, por favor verifique!";
const std::string kJsonInvalido =
    "Atenção a resposta da integração não é um Json válido para o Talvenor ERP! A resposta "
    "recebida foi gravada no log da integração, por favor verifique!";

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

std::string base64(const std::string& in) {
    static const char* const kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = -6;
    for (unsigned char c : in) {
        value = (value << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out += kAlphabet[(value >> bits) & 0x3F];
            bits -= 6;
        }
    }
    if (bits > -6) {
        out += kAlphabet[((value << 8) >> (bits + 8)) & 0x3F];
    }
    while (out.size() % 4 != 0) {
        out += '=';
    }
    return out;
}

std::string errorDocument(const std::string& message) {
    return renderCompact(TConexao::RetornaJsonErro(message));
}

Json document(const std::string& key) {
    Json doc = TConexao::RetornaHeadJson("Produtos", "insert", key);
    doc["dados"] = Json::object({{"codigo_produto", std::stoll(key)}, {"nome", "Sebo"}});
    return doc;
}

ScriptedReply reply(int status, std::string body) {
    return ScriptedReply{status,
                         status < 300 ? "OK" : "Erro",
                         {{"Content-Type", "application/json"}},
                         std::move(body)};
}

// "OK", "result: <text>" or "raised: <message>": what RequestJson did.
struct Outcome {
    std::string what;
    int status = -1;
};

class Exchange : public IntegrationTest {
protected:
    Outcome send(TConexao& conexao, const std::string& key, const std::string& method = "I",
                 const std::string& replyMode = "N", const std::string& logLetter = "I") {
        Outcome outcome;
        try {
            const std::string result = conexao.RequestJson(
                kApi, method, kServico, key, document(key), outcome.status, logLetter, replyMode);
            outcome.what = result == "OK" ? "OK" : "result: " + result;
        } catch (const std::exception& e) {
            outcome.what = std::string("raised: ") + e.what();
        }
        return outcome;
    }

    // The rows the action added to the log.
    std::vector<LogRow> newRows(const std::function<void()>& action) {
        const std::size_t before = logRows().size();
        action();
        const std::vector<LogRow> all = logRows();
        return std::vector<LogRow>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

TEST_F(Exchange, TheRequestCarriesTheDocumentWithItsMethodHeadersAndCredentials) {
    LoopbackHttpServer server(reply(200, R"({"status":"OK","message":"gravado"})"));
    const struct {
        std::string registeredUrl;
        std::string method;
        std::string expectedMethod;
        std::string expectedTarget;
    } cases[] = {
        {server.url("/api"), "I", "POST", "/api/produtos"},
        {server.url("/api/"), "U", "PUT", "/api/produtos"},       // one trailing "/" goes
        {server.url("/api//"), "D", "DELETE", "/api//produtos"},  // only one
    };
    TConexao conexao(settings());
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registeredUrl);
        pointApiAt(c.registeredUrl);
        EXPECT_EQ(send(conexao, "57", c.method).what, "OK");
        ASSERT_TRUE(server.waitForRequests(++seen, std::chrono::seconds(5)));
        const RecordedRequest request = server.requests().back();
        EXPECT_EQ(request.method, c.expectedMethod);
        EXPECT_EQ(request.target, c.expectedTarget);
        EXPECT_EQ(request.body, renderCompact(document("57")));
        EXPECT_EQ(request.header("Content-Type"), "application/json; charset=UTF-8");
        EXPECT_EQ(request.header("Accept"),
                  "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(request.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
        // Sent with the first request, user and password trimmed.
        EXPECT_EQ(request.header("Authorization"),
                  "Basic " + base64(std::string(kApiUser) + ":" + kApiPassword));
    }
}

TEST_F(Exchange, TheVerdictOnAReplyThatArrived) {
    const struct {
        const char* name;
        std::string body;
        std::string replyMode;
        std::string expected;
        std::vector<std::string> situacoes;  // of the rows the exchange adds
        std::string lastRetorno;             // json_retorno of its last row
        std::string lastMensagem;            // mensagem_retorno of its last row
    } cases[] = {
        {"accepted, with the peer's word for message",
         R"({"status":"OK","mensagem":"gravado"})",
         "N",
         "OK",
         {"Integração Concluida"},
         R"({"status":"OK","message":"gravado"})",
         R"({"status":"OK","message":"gravado"})"},
        {"refused, with the peer's word for message",
         R"({"status":"ERRO","mensagem":"Código duplicado"})",
         "N",
         "raised: Código duplicado",
         {"Integração Concluida", "Integração Pendente (Cliente)"},
         errorDocument("Código duplicado"),
         errorDocument("Código duplicado")},
        {"OK compares with case",
         R"({"status":"ok","message":"minúsculo"})",
         "N",
         "raised: minúsculo",
         {"Integração Concluida", "Integração Pendente (Cliente)"},
         errorDocument("minúsculo"),
         errorDocument("minúsculo")},
        {"a refusal without message text is told by the reply",
         R"({"status":"ERRO","detalhe":"message"})",
         "N",
         R"(raised: {"status":"ERRO","detalhe":"message"})",
         {"Integração Concluida", "Integração Pendente (Cliente)"},
         errorDocument(R"({"status":"ERRO","detalhe":"message"})"),
         errorDocument(R"({"status":"ERRO","detalhe":"message"})")},
        {"no status member: the reply is the result",
         R"({"message":"sem veredito","status_x":1})",
         "N",
         R"(result: {"message":"sem veredito","status_x":1})",
         {"Integração Concluida"},
         R"({"message":"sem veredito","status_x":1})",
         R"({"message":"sem veredito","status_x":1})"},
        {"the reply text asked for",
         R"({"status":"ERRO","message":"m"})",
         "S",
         R"(result: {"status":"ERRO","message":"m"})",
         {"Integração Concluida"},
         R"({"status":"ERRO","message":"m"})",
         R"({"status":"ERRO","message":"m"})"},
        {"without the expected words",
         R"({"resultado":"gravado"})",
         "N",
         "raised: " + kForaDoPadrao,
         {"Integração Pendente (Cliente)"},
         R"({"resultado":"gravado"})",
         kForaDoPadrao},
        {"both words but no object",
         R"(["status","message"])",
         "N",
         "raised: " + kJsonInvalido,
         {"Integração Pendente (Cliente)"},
         R"(["status","message"])",
         kJsonInvalido},
    };
    int key = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server(reply(200, c.body));
        pointApiAt(server.url("/api"));
        TConexao conexao(settings());
        const std::string chave = std::to_string(++key);
        Outcome outcome;
        const std::vector<LogRow> rows =
            newRows([&] { outcome = send(conexao, chave, "I", c.replyMode); });
        EXPECT_EQ(outcome.status, 200);
        EXPECT_EQ(outcome.what, c.expected);
        std::vector<std::string> situacoes;
        for (const LogRow& row : rows) {
            situacoes.push_back(row.situacao);
            EXPECT_EQ(row.chave, chave);
            EXPECT_EQ(row.identificador, "INCLUSÃO");
            EXPECT_EQ(row.jsonEnvio, renderCompact(document(chave)));
        }
        EXPECT_EQ(situacoes, c.situacoes);
        if (!rows.empty()) {
            EXPECT_EQ(rows.back().jsonRetorno, c.lastRetorno);
            EXPECT_EQ(rows.back().mensagemRetorno, c.lastMensagem);
        }
    }
}

// A reply with both words that is still no JSON object this module can read
// fails with the module's own message, never the JSON library's, and is one
// failed exchange in the log with the reply as it came.
TEST_F(Exchange, AnUnreadableReplyIsOneFailedExchangeWithTheModulesMessage) {
    const std::size_t deep = 100'000;
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"not JSON", "status: ERRO; message: campo x"},
        {"cut short", R"({"status":"ERRO","message":"campo)"},
        {"a refusal whose message nests past any sensible depth",
         R"({"status":"ERRO","message":)" + repeated(R"({"message":)", deep) + R"("fundo")" +
             repeated("}", deep) + "}"},
        {"an acceptance nested past any sensible depth",
         repeated("[", deep) + R"({"status":"OK","message":"ok"})" + repeated("]", deep)},
    };
    int key = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server(reply(200, c.body));
        pointApiAt(server.url("/api"));
        TConexao conexao(settings());
        const std::string chave = std::to_string(++key);
        Outcome outcome;
        const std::vector<LogRow> rows = newRows([&] { outcome = send(conexao, chave); });
        EXPECT_EQ(outcome.what, "raised: " + kJsonInvalido);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
        EXPECT_EQ(rows[0].resolve, 1);
        EXPECT_TRUE(rows[0].jsonRetorno == c.body) << "the reply as it came is in the log";
        EXPECT_EQ(rows[0].mensagemRetorno, kJsonInvalido);
    }
}

TEST_F(Exchange, AReplyPastTheInstallationsLimitFailsUnreadAndIsLogged) {
    const std::string big = R"({"status":"OK","message":")" + std::string(70'000, 'x') + "\"}";
    LoopbackHttpServer server(reply(200, big));
    pointApiAt(server.url("/api"));
    host::InstallationSettings limited = settings();
    limited.httpMaxReplyBytes = 64 * 1024;
    TConexao conexao(limited);
    Outcome outcome;
    const std::vector<LogRow> rows = newRows([&] { outcome = send(conexao, "57"); });
    const std::string message =
        "Atenção a resposta da integração passou do limite de 65536 bytes (configuração "
        "http_max_reply_bytes da instalação) e não foi lida!";
    EXPECT_EQ(outcome.what, "raised: " + message);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(rows[0].jsonRetorno, errorDocument(message));
    EXPECT_EQ(rows[0].mensagemRetorno, errorDocument(message));
}

// json_retorno keeps the reply whole; mensagem_retorno repeats only its head.
TEST_F(Exchange, ALongReplyIsStoredOnceInTheLog) {
    const struct {
        const char* name;
        std::string body;
        std::string replyMode;
        std::string expected;
    } cases[] = {
        {"accepted", R"({"status":"OK","message":")" + repeated("ç", 100'000) + "\"}", "N", "OK"},
        {"the reply text asked for",
         R"({"status":"OK","message":")" + repeated("a", 200'000) + "\"}", "S", ""},
    };
    int key = 400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server(reply(200, c.body));
        pointApiAt(server.url("/api"));
        TConexao conexao(settings());
        Outcome outcome;
        const std::vector<LogRow> rows =
            newRows([&] { outcome = send(conexao, std::to_string(++key), "I", c.replyMode); });
        EXPECT_TRUE(outcome.what == (c.expected.empty() ? "result: " + c.body : c.expected));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, "Integração Concluida");
        EXPECT_TRUE(rows[0].jsonRetorno == c.body);
        const std::string& mensagem = rows[0].mensagemRetorno;
        EXPECT_LE(mensagem.size(), 4000u + std::string("…").size());
        ASSERT_GE(mensagem.size(), 3990u);
        EXPECT_EQ(mensagem.substr(mensagem.size() - std::string("…").size()), "…");
        const std::string kept = mensagem.substr(0, mensagem.size() - std::string("…").size());
        EXPECT_EQ(c.body.compare(0, kept.size(), kept), 0) << "the head of the reply";
    }
}

TEST_F(Exchange, AnEmptyServiceNameIsRefusedBeforeSending) {
    LoopbackHttpServer server(reply(200, R"({"status":"OK","message":"ok"})"));
    pointApiAt(server.url("/api"));
    TConexao conexao(settings());
    for (const std::string servico : {"", "  "}) {
        SCOPED_TRACE("'" + servico + "'");
        int status = -1;
        try {
            conexao.RequestJson(kApi, "I", servico, "57", document("57"), status, "I", "N");
            ADD_FAILURE() << "sent without a service";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "O serviço da integração não foi informado: nada foi enviado.");
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Exchange, AnHttpErrorReplyIsTheResultNeverOkAndIsLoggedWithItsStatus) {
    const struct {
        int status;
        std::string body;
        std::string result;
        std::string situacao;
    } cases[] = {
        {422, R"({"status":"ERRO","message":"inválido"})",
         R"({"status":"ERRO","message":"inválido"})", "ERRO DESCONHECIDO"},
        {500, "falha interna", errorDocument("falha interna"), "Integração Pendente (Servidor)"},
        {403, "  \r\n", errorDocument("403 : Permissão negada"), "Integração Pendente (Cliente)"},
        {404, "", errorDocument("HTTP 404"), "Integração Pendente (Cliente)"},
        // A peer that says OK with an error status still refused the document.
        {503, "OK", errorDocument("OK"), "Integração Pendente (Servidor)"},
    };
    int key = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackHttpServer server(reply(c.status, c.body));
        pointApiAt(server.url(""));
        TConexao conexao(settings());
        Outcome outcome;
        const std::vector<LogRow> rows =
            newRows([&] { outcome = send(conexao, std::to_string(++key)); });
        EXPECT_EQ(outcome.what, "result: " + c.result);
        EXPECT_EQ(outcome.status, c.status);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, c.situacao);
        EXPECT_EQ(rows[0].resolve, 1);
        EXPECT_EQ(rows[0].jsonRetorno, c.result);
        // What the peer said stays in the log as it came.
        EXPECT_EQ(rows[0].mensagemRetorno, c.body.empty() ? c.result : c.body);
    }
}

TEST_F(Exchange, ARefusedConnectionIsLoggedAs10061WithoutTheApiPassword) {
    ClosedLoopbackPort closed;
    pointApiAt("http://127.0.0.1:" + std::to_string(closed.port()) + "/api");
    TConexao conexao(settings());
    Outcome outcome;
    const std::vector<LogRow> rows = newRows([&] { outcome = send(conexao, "57"); });
    EXPECT_EQ(outcome.what.rfind("raised: ", 0), 0u) << outcome.what;
    EXPECT_EQ(outcome.status, -1) << "no reply arrived, so no status";
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Conexão Recusada (Servidor não está online)");
    EXPECT_EQ(rows[0].resolve, 1);
    EXPECT_EQ(rows[0].jsonRetorno, errorDocument(outcome.what.substr(8)));
    EXPECT_EQ(resource("Produtos").ultimaMensagem, "Não Houve Integração");
    for (const std::string& logged :
         {outcome.what, rows[0].jsonRetorno, rows[0].mensagemRetorno, rows[0].jsonEnvio}) {
        EXPECT_EQ(logged.find(kApiPassword), std::string::npos) << logged;
    }
}

TEST_F(Exchange, ASilentPeerEndsInATimeOutThatIsLoggedAsPending) {
    LoopbackHttpServer silent(reply(200, ""), std::nullopt,
                              LoopbackHttpServer::Behaviour::NeverAnswer);
    pointApiAt(silent.url("/api"));
    host::InstallationSettings quick = settings();
    quick.httpTotalTimeout = std::chrono::milliseconds(700);
    TConexao conexao(quick);
    Outcome outcome;
    const std::vector<LogRow> rows = newRows([&] { outcome = send(conexao, "57"); });
    EXPECT_EQ(outcome.what.rfind("raised: ", 0), 0u) << outcome.what;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(rows[0].jsonRetorno, errorDocument(outcome.what.substr(8)));
}

TEST_F(Exchange, TlsPeersAreVerifiedAgainstTheTrustedAuthorities) {
    TestCertificateAuthority authority;
    const CertificateFiles certificate = authority.issueServer("peer", "IP:127.0.0.1");
    LoopbackHttpServer server(reply(200, R"({"status":"OK","message":"ok"})"), certificate);
    pointApiAt(server.url("/api"));
    host::InstallationSettings trusting = settings();
    trusting.caFile = authority.caFile();
    {
        TConexao conexao(trusting);
        EXPECT_EQ(send(conexao, "57").what, "OK");
    }
    TConexao strict(settings());  // system roots only: the test authority is unknown
    const std::vector<LogRow> rows =
        newRows([&] { EXPECT_EQ(send(strict, "58").what.rfind("raised: ", 0), 0u); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
}

TEST_F(Exchange, NothingIsSentOrLoggedForAnApiWithoutUrlOrAnUnsentMethod) {
    LoopbackHttpServer server(reply(200, R"({"status":"OK","message":"ok"})"));
    pointApiAt("");
    TConexao conexao(settings());
    Outcome outcome;
    EXPECT_TRUE(newRows([&] { outcome = send(conexao, "57"); }).empty());
    EXPECT_EQ(outcome.what, "result: " + errorDocument("URL API não informado."));
    EXPECT_EQ(outcome.status, -1);

    // "G" has no method: nothing goes out and the empty reply fails the check.
    pointApiAt(server.url("/api"));
    const std::vector<LogRow> rows = newRows([&] { outcome = send(conexao, "57", "G", "N", "G"); });
    EXPECT_EQ(outcome.what, "raised: " + kForaDoPadrao);
    EXPECT_TRUE(server.requests().empty());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].identificador, "CONSULTA");
    EXPECT_EQ(rows[0].jsonRetorno, errorDocument(kForaDoPadrao));
}

TEST_F(Exchange, TheLogClassifiesEveryStatus) {
    const struct {
        int status;
        const char* situacao;
        const char* ultimaMensagem;
        int resolve;
    } cases[] = {
        {200, "Integração Concluida", "Integração OK", 0},
        {299, "Integração Concluida", "Integração OK", 0},
        {199, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {300, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {414, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {499, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {500, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1},
    };
    TConexao conexao(settings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string chave = std::to_string(c.status);
        const std::vector<LogRow> rows = newRows([&] {
            conexao.GravaLogIntegracao(kServico, "INCLUSÃO", "", kApi, "{}", "{\"a\":1}", chave,
                                       c.status);
        });
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, c.situacao);
        EXPECT_EQ(rows[0].resolve, c.resolve);
        EXPECT_EQ(rows[0].mensagemRetorno, "{}");  // the reply, without an error message
        EXPECT_EQ(resource("Produtos").ultimaMensagem, c.ultimaMensagem);
    }
    // A service nobody registered is not logged at all.
    EXPECT_TRUE(newRows([&] {
                    conexao.GravaLogIntegracao("desconhecido", "INCLUSÃO", "", kApi, "{}", "{}",
                                               "1", 200);
                }).empty());
}

TEST_F(Exchange, ALaterExchangeResolvesOlderPendingRowsOfTheSameResourceWordAndKey) {
    TConexao conexao(settings());
    auto log = [&](const std::string& word, const std::string& chave, int status) {
        conexao.GravaLogIntegracao(kServico, word, "", kApi, "{}", "{}", chave, status);
        return logRows().back().id;
    };
    auto mark = [&] {
        execute(
            "UPDATE NUVRA_MAT.INTEGRACAO_RECURSO SET ULTIMA_MENSAGEM = 'marca', "
            "PONTEIRO_INTEGRACAO = NULL WHERE NOME_RECURSO = 'Produtos'");
    };
    auto row = [&](std::int64_t id) {
        for (const LogRow& r : logRows()) {
            if (r.id == id) {
                return r;
            }
        }
        ADD_FAILURE() << "no log row " << id;
        return LogRow{};
    };

    const std::int64_t first = log("INCLUSÃO", "57", 500);
    EXPECT_EQ(resource("Produtos").ultimaMensagem, "Integração com pendências");
    const std::int64_t otherKey = log("INCLUSÃO", "58", 500);
    const std::int64_t otherWord = log("ALTERAÇÃO", "57", 500);
    mark();

    const std::int64_t second = log("INCLUSÃO", "57", 503);
    EXPECT_EQ(row(first).resolve, 0);
    EXPECT_EQ(row(first).idResolve, second);
    EXPECT_EQ(row(second).resolve, 1);
    EXPECT_EQ(resource("Produtos").ultimaMensagem, "marca") << "superseding leaves the resource";
    EXPECT_FALSE(resource("Produtos").hasPonteiro);

    const std::int64_t success = log("INCLUSÃO", "57", 200);
    EXPECT_EQ(row(second).resolve, 0);
    EXPECT_EQ(row(second).idResolve, success);
    EXPECT_EQ(resource("Produtos").ultimaMensagem, "marca");

    log("INCLUSÃO", "57", 200);  // nothing pending any more: the resource's last run
    EXPECT_EQ(resource("Produtos").ultimaMensagem, "Integração OK");
    EXPECT_TRUE(resource("Produtos").hasPonteiro);

    // Other keys and other operation words were left pending.
    EXPECT_EQ(row(otherKey).resolve, 1);
    EXPECT_EQ(row(otherWord).resolve, 1);
    EXPECT_EQ(row(otherWord).idResolve, 0);
}

TEST_F(Exchange, TheIntegrationConnectionOpensOnlyWithTheRoleAndTheSharedConnection) {
    host::InstallationSettings wrong = settings();
    wrong.rolePassword = "OUTRA";
    EXPECT_THROW(TConexao{wrong}, std::exception);
    host::InstallationSettings injected = settings();
    injected.rolePassword = std::string(ServerInstallation::kRolePassword) + "\" OR 1=1";
    EXPECT_THROW(TConexao{injected}, std::runtime_error);
    host::InstallationSettings none = settings();
    none.rolePassword.clear();
    EXPECT_THROW(TConexao{none}, std::runtime_error);

    for (const char* unwritable : {"PAPEL\nDETESTE", "PAPEL\tDETESTE"}) {
        host::InstallationSettings broken = settings();
        broken.rolePassword = unwritable;
        EXPECT_THROW(TConexao{broken}, std::runtime_error) << unwritable;
    }

    TConexao ok(settings());  // and with them it opens
    EXPECT_GT(TConexao::RetornaSequencia("nuvra_mat.sq_integracao_log"), 0);
    for (const char* bad : {"nuvra_mat.nao_existe", "dual; drop table x", ""}) {
        SCOPED_TRACE(bad);
        try {
            TConexao::RetornaSequencia(bad);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Sequence " + std::string(bad) + " não existe!");
        }
    }
}

// The integration connection enables the role with the same statement, and
// so under the same rule, as the shared connection: the password as
// configured, whatever letters, digits and signs it holds.
TEST_F(Exchange, TheRolePasswordFollowsTheSharedConnectionsRule) {
    const std::string password = "Papel_de-Teste#2024 çã";
    // The embedded engine keeps role passwords as the server keeps unquoted
    // ones, without regard to letter case.
    std::string folded = password;
    for (char& c : folded) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    {
        auto main = engine::openSqlite(m_installation.path(), SQLITE_OPEN_READWRITE);
        engine::queryNative(main.get(),
                            "UPDATE NUVRA_ENGINE_ROLE SET PASSWORD_HASH = ?1 WHERE NAME = "
                            "'NUVRA_USER'",
                            {engine::hashPassword(folded)});
    }
    host::InstallationSettings configured = settings();
    configured.rolePassword = password;
    EXPECT_EQ(configured.enableRoleStatement(),
              "SET ROLE NUVRA_USER IDENTIFIED BY \"" + password + "\"");
    TConexao conexao(configured);
    EXPECT_GT(TConexao::RetornaSequencia("nuvra_mat.sq_integracao_log"), 0);
}

}  // namespace
}  // namespace nuvra::test
