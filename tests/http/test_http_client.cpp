// The HTTP client against real servers on loopback, plain and TLS: what goes
// over the wire (method, target, headers, credentials, body bytes), what comes
// back (status, body and headers of every reply, error replies included) and
// how each way of getting no reply at all is told apart.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "http/http_client.h"
#include "support/loopback_http_server.h"
#include "support/test_certificates.h"

namespace nuvra::http {
namespace {

using namespace std::chrono_literals;
using test::ClosedLoopbackPort;
using test::LoopbackHttpServer;
using test::ScriptedReply;

// A product document as the integration sends it: UTF-8 with accents.
const std::string kDocument = R"({"documento":"PRODUTO","operacao":"insert","id_integracao":4711,)"
                              R"("descricao":"Lingüiça toscana defumada – 5 kg","unidade":"KG"})";

const std::string kJsonType = "application/json; charset=utf-8";

std::string base64(const std::string& text) {
    std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

ScriptedReply reply(int status, std::string reason, std::string body) {
    ScriptedReply scripted;
    scripted.status = status;
    scripted.reason = std::move(reason);
    scripted.body = std::move(body);
    return scripted;
}

Request post(std::string url, std::string body = kDocument) {
    Request request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.headers = {{"Content-Type", kJsonType}};
    request.body = std::move(body);
    return request;
}

// Runs the request and returns the transport error it must end in.
HttpError failureOf(const HttpClient& client, const Request& request) {
    try {
        const Response response = client.send(request);
        ADD_FAILURE() << "a reply arrived with status " << response.status;
    } catch (const HttpError& error) {
        return error;
    }
    return HttpError(TransportError::Other, "no failure");
}

TEST(HttpClientPlain, PostCarriesHeadersPreemptiveCredentialsAndTheExactBody) {
    const std::string answer = R"({"status":"OK","message":"gravado"})";
    ScriptedReply scripted = reply(201, "Created", answer);
    scripted.headers = {{"X-Request-Id", "abc-123"}};
    LoopbackHttpServer server(scripted);

    Request request = post(server.url("/api/v1/produtos?empresa=1"));
    request.headers.emplace_back("Accept", "text/html,application/xml;q=0.9,*/*;q=0.8");
    request.headers.emplace_back("User-Agent", "nuvra-materials/1");
    // A colon and non-ASCII letters in the password must survive encoding.
    request.auth = BasicAuth{"integrador", "s3nh@:çã"};

    const Response response = HttpClient().send(request);

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, answer);
    EXPECT_EQ(response.header("x-request-id"), "abc-123");
    EXPECT_EQ(response.header("content-length"), std::to_string(answer.size()));

    // One request only: the credentials went with it, not after a challenge.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& got = requests.front();
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/api/v1/produtos?empresa=1");
    EXPECT_EQ(got.body, kDocument);
    EXPECT_EQ(got.header("Content-Length"), std::to_string(kDocument.size()));
    EXPECT_EQ(got.header("Content-Type"), kJsonType);
    EXPECT_EQ(got.header("Accept"), "text/html,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(got.header("User-Agent"), "nuvra-materials/1");
    EXPECT_EQ(got.header("Authorization"), "Basic " + base64("integrador:s3nh@:çã"));
    EXPECT_EQ(got.header("Expect"), std::nullopt);
}

TEST(HttpClientPlain, WithoutContentTypeOrAuthNeitherIsInvented) {
    LoopbackHttpServer server(reply(200, "OK", "{}"));
    Request request = post(server.url("/x"));
    request.headers.clear();

    EXPECT_EQ(HttpClient().send(request).status, 200);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // libcurl's default for a body would be a form encoding.
    EXPECT_EQ(requests[0].header("Content-Type"), std::nullopt);
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    EXPECT_EQ(requests[0].body, kDocument);
}

TEST(HttpClientPlain, LargeDocumentArrivesWholeWithoutWaitingForContinue) {
    LoopbackHttpServer server(reply(200, "OK", "ok"));
    std::string big;
    for (int i = 0; big.size() < 3'000'000; ++i) {
        big += R"({"linha":)" + std::to_string(i) + R"(,"texto":"Câmara fria"},)";
    }

    EXPECT_EQ(HttpClient().send(post(server.url("/lote"), big)).body, "ok");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("Expect"), std::nullopt);
    EXPECT_TRUE(requests[0].body == big) << "body of " << requests[0].body.size() << " bytes";
}

TEST(HttpClientPlain, ARepliesBodyIsReadUpToTheLimitAndRefusedBeyondIt) {
    ClientSettings settings;
    settings.maxReplyBytes = 64 * 1024;
    const struct {
        const char* name;
        std::size_t size;
        bool announceLength;
        bool arrives;
    } cases[] = {
        {"exactly the limit, announced", 64 * 1024, true, true},
        {"exactly the limit, until the peer closes", 64 * 1024, false, true},
        {"one byte more, announced", 64 * 1024 + 1, true, false},
        {"one byte more, until the peer closes", 64 * 1024 + 1, false, false},
        {"a flood, until the peer closes", 8 * 1024 * 1024, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReply scripted = reply(200, "OK", std::string(c.size, 'x'));
        scripted.announceLength = c.announceLength;
        LoopbackHttpServer server(scripted);
        const HttpClient client(settings);
        if (c.arrives) {
            EXPECT_EQ(client.send(post(server.url("/api"))).body.size(), c.size);
        } else {
            const HttpError error = failureOf(client, post(server.url("/api")));
            EXPECT_EQ(error.kind(), TransportError::ReplyTooLarge) << error.what();
            EXPECT_NE(std::string(error.what()).find("65536 bytes"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(ClientSettings{}.maxReplyBytes, kDefaultMaxReplyBytes);
    settings.maxReplyBytes = 0;
    EXPECT_THROW(HttpClient{settings}, std::invalid_argument);
}

TEST(HttpClientPlain, RedirectIsAReplyAndIsNotFollowed) {
    // Following it would hand the credentials to whatever host it names.
    LoopbackHttpServer elsewhere(reply(200, "OK", "followed"));
    ScriptedReply moved = reply(302, "Found", "");
    moved.headers = {{"Location", elsewhere.url("/captured")}};
    LoopbackHttpServer server(moved);

    Request request = post(server.url("/api"));
    request.auth = BasicAuth{"integrador", "segredo"};
    const Response response = HttpClient().send(request);

    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(response.header("Location"), elsewhere.url("/captured"));
    EXPECT_TRUE(elsewhere.requests().empty());
}

struct MethodCase {
    Method method;
    const char* wire;
    std::string body;
};

class HttpClientMethods : public ::testing::TestWithParam<MethodCase> {};

TEST_P(HttpClientMethods, MethodAndBodyGoOutAsGiven) {
    const MethodCase& c = GetParam();
    LoopbackHttpServer server(reply(200, "OK", R"({"status":"OK","message":""})"));
    Request request;
    request.method = c.method;
    request.url = server.url("/api/familias");
    request.body = c.body;
    if (!c.body.empty()) {
        request.headers = {{"Content-Type", kJsonType}};
    }

    const Response response = HttpClient().send(request);

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"status":"OK","message":""})");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, c.wire);
    EXPECT_EQ(requests[0].body, c.body);
    EXPECT_EQ(requests[0].header("Content-Length").value_or("0"), std::to_string(c.body.size()));
}

INSTANTIATE_TEST_SUITE_P(AllMethods, HttpClientMethods,
                         ::testing::Values(MethodCase{Method::Post, "POST", kDocument},
                                           MethodCase{Method::Put, "PUT", kDocument},
                                           MethodCase{Method::Delete, "DELETE", kDocument},
                                           MethodCase{Method::Delete, "DELETE", ""},
                                           MethodCase{Method::Get, "GET", ""}),
                         [](const auto& testParam) {
                             return std::string(toString(testParam.param.method)) +
                                    (testParam.param.body.empty() ? "Empty" : "");
                         });

class HttpClientErrorReplies : public ::testing::TestWithParam<ScriptedReply> {};

TEST_P(HttpClientErrorReplies, StatusAndBodyComeBackAsAResult) {
    const ScriptedReply& scripted = GetParam();
    LoopbackHttpServer server(scripted);

    Response response;
    ASSERT_NO_THROW(response = HttpClient().send(post(server.url("/api/produtos"))));

    EXPECT_EQ(response.status, scripted.status);
    EXPECT_EQ(response.body, scripted.body);
}

INSTANTIATE_TEST_SUITE_P(
    ClientAndServerErrors, HttpClientErrorReplies,
    ::testing::Values(reply(400, "Bad Request", R"({"status":"ERRO","message":"campo x"})"),
                      reply(403, "Forbidden", ""),
                      reply(404, "Not Found", "<html>ERRO: recurso inexistente</html>"),
                      reply(415, "Unsupported Media Type", "tipo"),
                      reply(500, "Internal Server Error", "ORA-00001: unique constraint"),
                      reply(503, "Service Unavailable", "manutenção")),
    [](const auto& testParam) { return "Status" + std::to_string(testParam.param.status); });

TEST(HttpClientInput, RequestsThatCannotBeSentFaithfullyAreRefusedBeforeSending) {
    LoopbackHttpServer server(reply(200, "OK", "{}"));
    const HttpClient client;

    Request injected = post(server.url("/x"));
    injected.headers.emplace_back("X-Chave", "1\r\nX-Injetado: sim");
    EXPECT_THROW(client.send(injected), std::invalid_argument);

    Request badName = post(server.url("/x"));
    badName.headers.emplace_back("X Chave", "1");
    EXPECT_THROW(client.send(badName), std::invalid_argument);

    Request getWithBody = post(server.url("/x"));
    getWithBody.method = Method::Get;
    EXPECT_THROW(client.send(getWithBody), std::invalid_argument);

    EXPECT_TRUE(server.requests().empty());

    // Zero would mean "wait for ever" to the transport.
    EXPECT_THROW(HttpClient(ClientSettings{0ms, 60s, {}}), std::invalid_argument);
    EXPECT_THROW(HttpClient(ClientSettings{10s, 0ms, {}}), std::invalid_argument);
}

TEST(HttpClientTransport, ClosedPortIsReportedAsRefused) {
    const ClosedLoopbackPort closed;
    const HttpError error =
        failureOf(HttpClient(), post("http://127.0.0.1:" + std::to_string(closed.port()) + "/api"));

    EXPECT_EQ(error.kind(), TransportError::ConnectionRefused);
    EXPECT_NE(std::string(error.what()).find("127.0.0.1"), std::string::npos) << error.what();
}

TEST(HttpClientTransport, PeerThatNeverAnswersTimesOut) {
    LoopbackHttpServer silent(reply(200, "OK", ""), std::nullopt,
                              LoopbackHttpServer::Behaviour::NeverAnswer);
    ClientSettings settings;
    settings.totalTimeout = 300ms;

    const HttpError error = failureOf(HttpClient(settings), post(silent.url("/api")));

    EXPECT_EQ(error.kind(), TransportError::Timeout) << error.what();
    // The request was delivered: it is the wait for the reply that ended.
    EXPECT_TRUE(silent.waitForRequests(1, 5s));
}

TEST(HttpClientTransport, UnknownHostIsReportedAsNotFound) {
    // .invalid never resolves; this relies on the resolver answering at all.
    const HttpError error = failureOf(HttpClient(), post("http://nuvra-integracao.invalid/api"));

    EXPECT_EQ(error.kind(), TransportError::HostNotFound) << error.what();
    EXPECT_NE(std::string(error.what()).find("nuvra-integracao.invalid"), std::string::npos);
}

TEST(HttpClientTransport, OnlyHttpAndHttpsAreSpoken) {
    const HttpClient client;
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "dict://127.0.0.1/x"}) {
        Request request = post(url);
        EXPECT_EQ(failureOf(client, request).kind(), TransportError::Other) << url;
        request.method = Method::Get;
        request.body.clear();
        EXPECT_EQ(failureOf(client, request).kind(), TransportError::Other) << url;
    }
}

TEST(HttpClientTransport, FailureMessagesNeverCarryThePassword) {
    const ClosedLoopbackPort closed;
    LoopbackHttpServer silent(reply(200, "OK", ""), std::nullopt,
                              LoopbackHttpServer::Behaviour::NeverAnswer);
    ClientSettings settings;
    settings.totalTimeout = 300ms;
    const HttpClient client(settings);

    const std::vector<std::string> urls = {
        "http://svc:UrlSegredo77@127.0.0.1:" + std::to_string(closed.port()) + "/api",
        "http://svc:UrlSegredo77@127.0.0.1:" + std::to_string(silent.port()) + "/api",
        "http://svc:UrlSegredo77@nuvra-integracao.invalid/api",
    };
    for (const auto& url : urls) {
        Request request = post(url);
        request.auth = BasicAuth{"integrador", "SenhaDaApi-8841"};
        const std::string message = failureOf(client, request).what();
        EXPECT_EQ(message.find("SenhaDaApi-8841"), std::string::npos) << message;
        EXPECT_EQ(message.find("UrlSegredo77"), std::string::npos) << message;
        EXPECT_NE(message.find("/api"), std::string::npos) << message;
    }
}

class HttpClientTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_authority = std::make_unique<test::TestCertificateAuthority>();
        s_server = s_authority->issueServer("integracao", "IP:127.0.0.1,DNS:localhost");
        s_otherHost = s_authority->issueServer("outro", "DNS:outro.example");
    }
    static void TearDownTestSuite() { s_authority.reset(); }

    static ClientSettings trustingTestAuthority() {
        ClientSettings settings;
        settings.caFile = s_authority->caFile();
        return settings;
    }

    static inline std::unique_ptr<test::TestCertificateAuthority> s_authority;
    static inline test::CertificateFiles s_server;
    static inline test::CertificateFiles s_otherHost;
};

TEST_F(HttpClientTls, VerifiedPeerGetsTheRequestAndItsReplyComesBack) {
    LoopbackHttpServer server(reply(200, "OK", R"({"status":"OK","message":"ok"})"), s_server);
    Request request = post(server.url("/api/produtos"));
    request.auth = BasicAuth{"integrador", "segredo"};

    const Response response = HttpClient(trustingTestAuthority()).send(request);

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"status":"OK","message":"ok"})");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, kDocument);
    EXPECT_EQ(requests[0].header("Authorization"), "Basic " + base64("integrador:segredo"));
}

TEST_F(HttpClientTls, ErrorReplyOverTlsIsAResult) {
    LoopbackHttpServer server(reply(500, "Internal Server Error", "falhou"), s_server);

    const Response response = HttpClient(trustingTestAuthority()).send(post(server.url("/api")));

    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "falhou");
}

TEST_F(HttpClientTls, AuthorityUnknownToTheSystemIsRefused) {
    LoopbackHttpServer server(reply(200, "OK", "{}"), s_server);
    Request request = post(server.url("/api"));
    request.auth = BasicAuth{"integrador", "segredo"};

    const HttpError error = failureOf(HttpClient(), request);

    EXPECT_EQ(error.kind(), TransportError::Tls) << error.what();
    EXPECT_EQ(std::string(error.what()).find("segredo"), std::string::npos);
    // Neither the document nor the credentials went to the unverified peer.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTls, CertificateForAnotherHostIsRefused) {
    LoopbackHttpServer server(reply(200, "OK", "{}"), s_otherHost);

    const HttpError error = failureOf(HttpClient(trustingTestAuthority()), post(server.url("/")));

    EXPECT_EQ(error.kind(), TransportError::Tls) << error.what();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTls, PlainHttpStillWorksWithACaFileSet) {
    LoopbackHttpServer server(reply(200, "OK", "claro"));

    EXPECT_EQ(HttpClient(trustingTestAuthority()).send(post(server.url("/api"))).body, "claro");
}

}  // namespace
}  // namespace nuvra::http
