// The text of the integration documents without a database or a peer: the
// compact rendering (member order, escapes, UTF-8 as is, number tokens in
// the peer's format whatever the locale), the key as a number token, the
// head and error documents, and the letters the exchange reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <stdexcept>
#include <string>

#include "integration/compact_json.h"
#include "integration/conexao.h"

namespace nuvra::integration {
namespace {

TEST(CompactJson, NumbersAreWrittenWithFifteenSignificantDigitsAndAPoint) {
    // A host that switched the numeric locale to a comma language must not
    // change the document.
    for (const char* comma : {"pt_BR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, comma) != nullptr) {
            break;
        }
    }
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.0, "12"},
        {12.5, "12.5"},
        {0.1 + 0.2, "0.3"},
        {-3.25, "-3.25"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346e+15"},
        {0.0, "0"},
        {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(c.value), c.text);
        EXPECT_EQ(renderCompact(Json(c.value)), c.text);
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST(CompactJson, MembersKeepTheirOrderAndOnlyRequiredCharactersAreEscaped) {
    Json doc = Json::object();
    doc["z"] = "Paleta \"suína\" 1/2\\ kg\t\x01 ação €";
    doc["a"] = std::int64_t{-57};
    doc["m"] = Json::array({true, false, nullptr, 2.5});
    doc["b"] = Json::object();
    EXPECT_EQ(renderCompact(doc),
              "{\"z\":\"Paleta \\\"suína\\\" 1/2\\\\ kg\\t\\u0001 ação €\",\"a\":-57,"
              "\"m\":[true,false,null,2.5],\"b\":{}}");
    // Bytes that are not UTF-8 never reach the peer as such.
    EXPECT_EQ(renderCompact(Json(std::string("a\xff"
                                             "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

// Depth costs no call frames: a value nested far beyond what any stack
// holds renders whole.
TEST(CompactJson, AnyDepthRendersWithoutRecursion) {
    const std::size_t depth = 200'000;
    Json root = Json::object();
    Json* inner = &root;
    for (std::size_t i = 0; i < depth; ++i) {
        Json& next = (*inner)["message"];
        next = i % 2 == 0 ? Json::array() : Json::object();
        if (next.is_array()) {
            next.push_back(Json::object());
            inner = &next[0];
            ++i;
        } else {
            inner = &next;
        }
    }
    (*inner)["fim"] = 1;
    const std::string text = renderCompact(root);
    EXPECT_EQ(text.rfind(R"({"message":[{"message":)", 0), 0u);
    EXPECT_NE(text.find(R"({"fim":1})"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), std::count(text.begin(), text.end(), '}'));
    EXPECT_EQ(std::count(text.begin(), text.end(), '['), std::count(text.begin(), text.end(), ']'));
}

TEST(CompactJson, AReplyIsReadOnlyWhenItIsJsonWithinTheDepthLimit) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    const struct {
        std::string text;
        bool readable;
    } cases[] = {
        {R"({"status":"OK","message":"ok"})", true},
        {R"({"status":"OK","message":"[[[[{{{{"})", true},  // brackets in text do not nest
        {R"({"status":"OK","message":"\"[[["})", true},
        {nested(kMaxReplyDepth), true},
        {nested(kMaxReplyDepth + 1), false},
        {nested(1'000'000), false},
        {R"({"status":"OK")", false},
        {"status message", false},
        {"", false},
        {"{} {}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const std::optional<Json> parsed = parseReply(c.text);
        EXPECT_EQ(parsed.has_value(), c.readable);
        if (parsed) {
            EXPECT_EQ(renderCompact(*parsed), c.text);
        }
    }
}

TEST(CompactJson, AKeyIsANumberTokenOnlyWhenItsTextSurvivesUnchanged) {
    for (const char* good : {"57", "0", "-12", "12.5", "18446744073709551615"}) {
        SCOPED_TRACE(good);
        EXPECT_EQ(renderCompact(numberToken(good)), good);
    }
    for (const char* bad :
         {"", "ABC1", "057", "1e2", "12.50", " 57", "57 ", "+5", "0x1A", "-", "1."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(numberToken(bad), std::invalid_argument);
    }
}

TEST(Documents, HeadAndErrorDocuments) {
    EXPECT_EQ(renderCompact(TConexao::RetornaHeadJson("Familia", "insert", "57")),
              R"({"documento":"Familia","operacao":"insert","id_integracao":57})");
    EXPECT_THROW(TConexao::RetornaHeadJson("Produtos", "insert", "P-10"), std::invalid_argument);
    EXPECT_EQ(renderCompact(TConexao::RetornaJsonErro("URL API não informado.")),
              R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
}

TEST(Documents, LettersGiveTheirOperationAndLogWords) {
    const struct {
        const char* letter;
        const char* operacao;
        const char* identificador;
    } cases[] = {
        {"I", "insert", "INCLUSÃO"},  {"U", "update", "ALTERAÇÃO"},
        {"D", "delete", "EXCLUSÃO"},  {"G", "update", "CONSULTA"},
        {"X", "update", "PATCH"},     {"Inclui", "insert", "INCLUSÃO"},
        {"u", "update", "ALTERAÇÃO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(TConexao::RetornaOperacao(c.letter), c.operacao);
        EXPECT_EQ(TConexao::RetornaIdentificador(c.letter), c.identificador);
    }
}

}  // namespace
}  // namespace nuvra::integration
