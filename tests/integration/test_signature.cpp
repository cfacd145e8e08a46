// Signed publications: the HMAC against the published test vectors, the
// receiving side's check against tampering, replay and a wrong secret, and
// the exchange over a real loopback peer that checks every request it gets:
// signed with the resource's secret, unsigned for a resource without one, and
// the secret in no log row.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>

#include "integration/compact_json.h"
#include "integration/conexao.h"
#include "integration/request_signature.h"
#include "integration_fixture.h"
#include "support/loopback_http_server.h"

namespace nuvra::test {
namespace {

using integration::hmacSha256Hex;
using integration::Json;
using integration::renderCompact;
using integration::signRequest;
using integration::TConexao;
using integration::verifyRequestSignature;

// Largest distance in seconds between the signed time and the receiver's clock, in either
// direction: the cases below accept 300 seconds late and refuse 301 seconds late or 301 early.
constexpr std::chrono::seconds kTolerance{300};
// The last test searches headers, bodies and log columns for this text as a substring, so it must
// be something an ordinary request would not contain.
constexpr const char* kSecret = "s3gr3do-da-planta";

TEST(RequestSignature, HmacMatchesThePublishedTestVectors) {
    // RFC 4231, test cases 1 and 2.
    EXPECT_EQ(hmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // The digest is plain lower-case hex; the "sha256=" in front of a request's signature is added
    // by signRequest, not here.
    EXPECT_EQ(hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// The signed text is the decimal time, a dot and the body, here "1765800000." followed by the
// JSON. The time is passed in rather than read from the clock, so the expected signature can be
// rebuilt by hand.
TEST(RequestSignature, TheSignatureCoversTheTimeAndTheBodyExactly) {
    const std::string body = R"({"documento":"Produtos","dados":{"nome":"Sebo"}})";
    const auto s = signRequest(kSecret, body, 1765800000);
    EXPECT_EQ(s.timestamp, "1765800000");
    EXPECT_EQ(s.signature, "sha256=" + hmacSha256Hex(kSecret, "1765800000." + body));
}

// Raises the hex digits and leaves the "sha256=" scheme in lower case, so a refusal can come from
// the digits alone. The loop starts at index 7. The cast to unsigned char is needed because
// std::toupper is undefined for negative char values.
std::string upperHex(std::string signature) {
    for (std::size_t i = std::string("sha256=").size(); i < signature.size(); ++i) {
        signature[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(signature[i])));
    }
    return signature;
}

// Signs one request, then feeds the check a table of variations. A refused row spoils a single
// input and keeps the others valid, so its refusal points at one rule: "time moved", for instance,
// is one second off, well inside the tolerance, and can fail on the HMAC alone.
TEST(RequestSignature, TheReceiverRefusesAnythingButTheGenuineRequest) {
    const std::string body = R"({"documento":"Produtos","dados":{"valor":10}})";
    const std::int64_t signedAt = 1765800000;
    const auto s = signRequest(kSecret, body, signedAt);
    std::string tampered = body;
    // The replacement has the same length and leaves valid JSON, so neither size nor syntax gives
    // the change away.
    tampered.replace(tampered.find("10"), 2, "99");
    const struct {
        const char* what;
        std::string secret;
        std::string body;
        std::string timestamp;
        std::string signature;
        // The receiver's clock, passed in so that both edges of the tolerance can be hit to the
        // second.
        std::int64_t now;
        bool accepted;
    } cases[] = {
        {"genuine", kSecret, body, s.timestamp, s.signature, signedAt + 5, true},
        {"at the edge of the tolerance", kSecret, body, s.timestamp, s.signature,
         signedAt + kTolerance.count(), true},
        {"tampered body", kSecret, tampered, s.timestamp, s.signature, signedAt, false},
        {"one more byte", kSecret, body + " ", s.timestamp, s.signature, signedAt, false},
        {"time moved", kSecret, body, "1765800001", s.signature, signedAt, false},
        {"replayed later", kSecret, body, s.timestamp, s.signature,
         signedAt + kTolerance.count() + 1, false},
        {"from the future", kSecret, body, s.timestamp, s.signature,
         signedAt - kTolerance.count() - 1, false},
        {"wrong secret", "outro", body, s.timestamp, s.signature, signedAt, false},
        {"no scheme", kSecret, body, s.timestamp, s.signature.substr(7), signedAt, false},
        {"upper-case hex", kSecret, body, s.timestamp, upperHex(s.signature), signedAt, false},
        {"time not a number", kSecret, body, "17658x0000", s.signature, signedAt, false},
        {"no time", kSecret, body, "", s.signature, signedAt, false},
    };
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the label
        // tells which row failed.
        EXPECT_EQ(
            verifyRequestSignature(c.secret, c.body, c.timestamp, c.signature, c.now, kTolerance),
            c.accepted)
            << c.what;
    }
}

// Adds nothing to the fixture; the derived type gives the exchange a suite name of its own.
class SignedExchange : public IntegrationTest {};

TEST_F(SignedExchange, TheLoopbackPeerChecksEveryRequestOfASignedResource) {
    // One scripted reply has to serve all three requests of the test.
    LoopbackHttpServer server(ScriptedReply{200,
                                            "OK",
                                            {{"Content-Type", "application/json"}},
                                            R"({"status":"OK","message":"gravado"})"});
    pointApiAt(server.url("/api"));
    // The secret goes into a local copy of the settings, and it must be there before TConexao is
    // built from them.
    host::InstallationSettings s = settings();
    s.signingSecrets["produtos"] = kSecret;  // the resource "Produtos", service "produtos"
    TConexao conexao(s);

    for (const char* key : {"57", "58"}) {
        Json doc = TConexao::RetornaHeadJson("Produtos", "insert", key);
        // The name "Sebo" is needed later: the altering step looks it up in the recorded body, and
        // replace would throw if it were absent. The key "57" goes into the document as the number
        // 57.
        doc["dados"] = Json::object({{"codigo_produto", std::stoll(key)}, {"nome", "Sebo"}});
        int status = 0;
        EXPECT_EQ(
            conexao.RequestJson("TalvenorWebhooks", "I", "produtos", key, doc, status, "I", "N"),
            "OK");
    }
    // The family's resource has no secret: its request goes unsigned.
    Json family = TConexao::RetornaHeadJson("Familia", "insert", "3");
    int status = 0;
    EXPECT_EQ(
        conexao.RequestJson("TalvenorWebhooks", "I", "familia", "3", family, status, "I", "N"),
        "OK");

    // Fatal on failure, because the checks below index requests 0 to 2.
    ASSERT_TRUE(server.waitForRequests(3, std::chrono::seconds(5)));
    // A copy of the recorded requests, in the order sent: the two signed ones first, the family's
    // last.
    const auto requests = server.requests();
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    for (std::size_t i = 0; i < 2; ++i) {
        const RecordedRequest& r = requests[i];
        // Both headers are optionals that are dereferenced below, so a missing one has to stop the
        // test here.
        ASSERT_TRUE(r.header("X-Signature").has_value());
        ASSERT_TRUE(r.header("X-Signature-Timestamp").has_value());
        // The check runs on the body as received, not on a fresh rendering of doc, since the
        // signature covers exact bytes.
        EXPECT_TRUE(verifyRequestSignature(kSecret, r.body, *r.header("X-Signature-Timestamp"),
                                           *r.header("X-Signature"), now, kTolerance));
        // The same request with its body altered on the way is refused.
        std::string altered = r.body;
        altered.replace(altered.find("Sebo"), 4, "Sebo bovino");
        EXPECT_FALSE(verifyRequestSignature(kSecret, altered, *r.header("X-Signature-Timestamp"),
                                            *r.header("X-Signature"), now, kTolerance));
    }
    // A resource without a secret sends neither header, not even the time alone.
    EXPECT_FALSE(requests[2].header("X-Signature").has_value());
    EXPECT_FALSE(requests[2].header("X-Signature-Timestamp").has_value());

    // The secret is sent nowhere and written nowhere.
    for (const RecordedRequest& r : requests) {
        for (const auto& [name, value] : r.headers) {
            EXPECT_EQ(value.find(kSecret), std::string::npos) << name;
        }
        EXPECT_EQ(r.body.find(kSecret), std::string::npos);
    }
    // The log rows are read after the exchange, so they include what these requests left there.
    for (const LogRow& row : logRows()) {
        for (const std::string* column : {&row.jsonEnvio, &row.jsonRetorno, &row.mensagemRetorno}) {
            EXPECT_EQ(column->find(kSecret), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace nuvra::test
