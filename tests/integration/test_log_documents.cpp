// The log's documents as the log window shows them: every credential a
// document or a peer's reply may carry hidden, whatever its form (a JSON
// member, a header line, a query parameter, a URL, the API's own password
// anywhere), the rest kept, and JSON indented.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/log_documents.h"

namespace nuvra::test {
namespace {

using integration::documentoLegivel;
using integration::ocultaCredenciais;

struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> hidden;  // none of these may show
    std::vector<std::string> kept;    // all of these must show
};

const std::vector<std::string> kSecrets = {"Segr3doDaApi", "aW50ZWdyYWNhbzpTZWdyM2RvRGFBcGk="};

TEST(LogDocuments, CredentialsNeverShow) {
    const std::vector<Case> cases = {
        {"json members by name, nested and in arrays",
         R"({"status":"ERRO","senha":"abc123","dados":{"Password":"p@ss w0rd","api_key":42},)"
         R"("itens":[{"token":"tkn-987654"}],"message":"ok"})",
         {"abc123", "p@ss w0rd", "42", "tkn-987654"},
         {"\"status\": \"ERRO\"", "\"message\": \"ok\"", "\"senha\": \"********\""}},
        {"an echoed header in a json string",
         R"({"status":"ERRO","message":"Authorization: Basic aW50ZWdyYWNhbzpTZWdyM2RvRGFBcGk="})",
         {"aW50ZWdyYWNhbzpTZWdyM2RvRGFBcGk="},
         {"Authorization: ********"}},
        {"headers as plain text",
         "POST /webhooks\r\nAuthorization: Basic dXNlcjpzZWNyZXRv\r\nX-Api-Key: k3y-0001\r\n"
         "Content-Type: application/json",
         {"dXNlcjpzZWNyZXRv", "k3y-0001"},
         {"POST /webhooks", "Content-Type: application/json"}},
        {"bearer token in prose",
         "recusado: Bearer eyJhbGciOiJIUzI1NiJ9.e30.x expirou",
         {"eyJhbGciOiJIUzI1NiJ9.e30.x"},
         {"recusado:", "expirou"}},
        {"query parameters and a url password",
         "GET https://integracao:Segr3do@api.planta.local/v1?user=ana&password=xyz987&id=7",
         {"Segr3do@", "xyz987"},
         {"https://integracao:********@api.planta.local/v1", "user=ana", "id=7"}},
        {"the api's own password wherever it stands",
         R"({"status":"ERRO","message":"usuario integracao com Segr3doDaApi invalido"})",
         {"Segr3doDaApi"},
         {"usuario integracao com ******** invalido"}},
        {"a reply that is not json",
         R"(<html>"senha": "minha-senha-1"</html>)",
         {"minha-senha-1"},
         {"<html>", "</html>"}},
        {"words that only look like credentials stay",
         R"({"status":"OK","message":"basic ok","chave":"123","autor":"Ana"})",
         {},
         {"\"chave\": \"123\"", "\"autor\": \"Ana\"", "basic ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& shown :
             {documentoLegivel(c.text, kSecrets), ocultaCredenciais(c.text, kSecrets)}) {
            for (const std::string& secret : c.hidden) {
                EXPECT_EQ(shown.find(secret), std::string::npos) << secret << " in " << shown;
            }
        }
        const std::string legivel = documentoLegivel(c.text, kSecrets);
        for (const std::string& part : c.kept) {
            EXPECT_NE(legivel.find(part), std::string::npos) << part << " not in " << legivel;
        }
    }
}

TEST(LogDocuments, JsonIsIndentedAndOtherTextKeptAsItIs) {
    EXPECT_EQ(documentoLegivel(R"({"documento":"Familia","id_integracao":57,"dados":{"x":[1]}})"),
              "{\n  \"documento\": \"Familia\",\n  \"id_integracao\": 57,\n  \"dados\": {\n"
              "    \"x\": [\n      1\n    ]\n  }\n}");
    EXPECT_EQ(documentoLegivel("Atenção Json fora do padrão"), "Atenção Json fora do padrão");
    EXPECT_EQ(documentoLegivel(""), "");
    // Short secrets would hide half of any text: they are not looked for.
    EXPECT_EQ(documentoLegivel("codigo 123", {"123"}), "codigo 123");
    EXPECT_EQ(ocultaCredenciais(R"({"status":"ERRO","senha":"x1"})"),
              R"({"status":"ERRO","senha":"********"})");
}

}  // namespace
}  // namespace nuvra::test
