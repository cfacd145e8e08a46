// Publication of materials, sales products and families on a real demo
// installation to a real HTTP server on loopback: the documents exactly as
// the peer receives them, the log of each exchange, a configuration that
// keeps publication off, records that do not exist, the save's transaction
// rolled back after a refusal with the log rows kept, and the operator's
// "publish" command.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "integration/familia.h"
#include "integration/pending_resend.h"
#include "integration/produtos.h"
#include "integration/publish_command.h"
#include "integration_fixture.h"
#include "support/loopback_http_server.h"

namespace nuvra::test {
namespace {

using integration::TFamilia;
using integration::TProdutos;

// The HTTP status is 200 for acceptance and refusal alike, so the publication code can learn the
// peer's decision only from the "status" inside the body.
ScriptedReply verdict(const std::string& body) {
    return ScriptedReply{200, "OK", {{"Content-Type", "application/json"}}, body};
}

// The log does not keep this reply word for word: its "mensagem" is expected there under the key
// "message".
const char* const kAccepted = R"({"status":"OK","mensagem":"recebido"})";
// The text of "mensagem" is what the caller gets back as the result of the publication, and what
// the command prints on its error stream.
const char* const kRefused = R"({"status":"ERRO","mensagem":"Recusado pelo destino"})";

// The expected documents are put together from values read out of the installation, so the tests
// do not depend on which unit, family or group material 1 has in the demo data. Only the two names
// are forced to known texts.
class Publication : public IntegrationTest {
protected:
    void SetUp() override {
        IntegrationTest::SetUp();
        const auto row = m_installation.connect()->query(
            "SELECT CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "TIPO_MATERIAL FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 1");
        // The five reads below index row 0. A fatal failure here also keeps the test body from
        // running, since the framework skips it when SetUp fails.
        ASSERT_EQ(row.size(), 1u);
        m_unit = row[0][0].asText();
        m_warehouse = row[0][1].asText();
        m_family = row[0][2].asText();
        m_group = row[0][3].asText();
        m_kind = row[0][4].asText();
        // Characters the document must escape, and some it must not.
        execute(
            "UPDATE NUVRA_MAT.MATERIAL SET NOME = 'Paleta \"suína\" 1/2\\ kg' "
            "WHERE CODIGO_MATERIAL = 1");
        // This must follow the query above, which supplies the family's code. The quotes in the
        // name have to be escaped in the document, while the ampersand and the accented letter go
        // through as they are.
        execute(
            "UPDATE NUVRA_MAT.FAMILIA SET NOME = 'Suínos & \"cortes\"' WHERE "
            "CODIGO_FAMILIA = " +
            m_family);
    }

    // Fits material 1 only, as the name and both identifiers are fixed. The raw strings hold the
    // escaped form: the one backslash stored by SetUp after "1/2" appears here as two, and the
    // slash stays bare. Type and unit are quoted, while warehouse, family and group are written as
    // JSON numbers.
    std::string materialDocument(const std::string& operacao) const {
        return R"({"documento":"Produtos","operacao":")" + operacao +
               R"(","id_integracao":1,"dados":{"codigo_produto":1,)"
               R"("nome":"Paleta \"suína\" 1/2\\ kg","tipo":")" +
               m_kind + R"(","codigo_unidade_medida":")" + m_unit + R"(","codigo_almoxarifado":)" +
               m_warehouse + R"(,"codigo_familia":)" + m_family + R"(,"codigo_grupo":)" + m_group +
               "}}";
    }

    // The operation is fixed at "insert", so this matches only a family published with the letter
    // "I".
    std::string familyDocument() const {
        return R"({"documento":"Familia","operacao":"insert","id_integracao":)" + m_family +
               R"(,"dados":{"codigo_familia":)" + m_family +
               R"(,"descricao":"Suínos & \"cortes\""}})";
    }

    // Reads the stored name back, which shows after a commit or a rollback whether the save's
    // change survived.
    std::string materialName() const {
        return text("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 1");
    }

    // Filled again by SetUp for each test. m_family is more than expected text: it is also the key
    // passed to Post_Familia and to the command.
    std::string m_unit, m_warehouse, m_family, m_group, m_kind;
};

TEST_F(Publication, AMaterialGoesAsItsDocumentByPostWhateverTheOperation) {
    LoopbackHttpServer server(verdict(kAccepted));
    // The base URL ends in a slash here and in no other test. The target checked below has a
    // single slash before "produtos", so joining the two parts must not double it.
    pointApiAt(server.url("/webhooks/"));
    // One letter leads to two different words: "I" becomes "insert" in the document and "INCLUSÃO"
    // in the log, "U" becomes "update" and "ALTERAÇÃO".
    const struct {
        const char* letter;
        const char* operacao;
        const char* identificador;
    } cases[] = {{"I", "insert", "INCLUSÃO"}, {"U", "update", "ALTERAÇÃO"}};
    // Both cases share one server, whose list of requests keeps growing, so the count waited for
    // is 1 in the first pass and 2 in the second.
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        TProdutos produtos(settings());
        EXPECT_EQ(produtos.Post_Produto("1", c.letter, "N"), "OK");
        // Has to be fatal: back() on the next line is undefined for an empty list.
        ASSERT_TRUE(server.waitForRequests(++sent, std::chrono::seconds(5)));
        const RecordedRequest request = server.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/webhooks/produtos");
        EXPECT_EQ(request.body, materialDocument(c.operacao));

        const LogRow row = logRows().back();
        EXPECT_EQ(row.identificador, c.identificador);
        EXPECT_EQ(row.chave, "1");
        EXPECT_EQ(row.situacao, "Integração Concluida");
        EXPECT_EQ(row.resolve, 0);
        // The log must hold the very bytes the peer received, not a document built a second time.
        EXPECT_EQ(row.jsonEnvio, request.body);
        EXPECT_EQ(row.jsonRetorno, R"({"status":"OK","message":"recebido"})");
    }
    // One row for each accepted publication. A refused one leaves two, as the rollback test shows.
    EXPECT_EQ(logRows().size(), 2u);
    // The resource keeps a last message of its own, worded differently from the "Integração
    // Concluida" of the log row.
    EXPECT_EQ(resource("Produtos").ultimaMensagem, "Integração OK");
    EXPECT_TRUE(resource("Produtos").hasPonteiro);
}

TEST_F(Publication, AFamilyGoesAsItsDocument) {
    LoopbackHttpServer server(verdict(kAccepted));
    pointApiAt(server.url("/webhooks"));
    TFamilia familia(settings());
    EXPECT_EQ(familia.Post_Familia(m_family, "I", "N"), "OK");
    // No wait is needed here: "OK" can only come from the peer's reply, so the request has already
    // arrived.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/webhooks/familia");
    EXPECT_EQ(server.requests()[0].body, familyDocument());
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].chave, m_family);
    EXPECT_EQ(resource("Familia").ultimaMensagem, "Integração OK");
}

TEST_F(Publication, ASalesProductSendsNullTextAsEmptyAndNullNumbersAsZero) {
    LoopbackHttpServer server(verdict(kAccepted));
    pointApiAt(server.url("/webhooks"));
    // A product of its own: only the columns that may not be null.
    const std::string sequencial = "90001";
    execute(
        "INSERT INTO NUVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
        "VALUES (90001, '4711', 'Linguiça')");
    TProdutos produtos(settings());
    // The record is looked up by its sequence number, 90001, but that number never reaches the
    // peer; the document identifies the product by its code, 4711.
    EXPECT_EQ(produtos.Post_Produto_Novo(sequencial, "U", "N"), "OK");
    ASSERT_EQ(server.requests().size(), 1u);
    // The code 4711 appears twice in different forms: as a number in id_integracao and as a string
    // in codigo_produto, where a material's document has a number. The unit, left null by the
    // insert, becomes an empty string, and the three null codes become 0.
    EXPECT_EQ(server.requests()[0].body,
              R"({"documento":"Produtos","operacao":"update","id_integracao":4711,)"
              R"("dados":{"codigo_produto":"4711","nome":"Linguiça","tipo":"P",)"
              R"("codigo_unidade_medida":"","codigo_almoxarifado":0,"codigo_familia":0,)"
              R"("codigo_grupo":0}})");

    // A product code with letters cannot be the document's number: nothing
    // goes out rather than a document the peer cannot read.
    execute("UPDATE NUVRA_VEN.PRODUTO SET CODIGO_PRODUTO = 'P-10' WHERE SEQUENCIAL_PRODUTO = " +
            sequencial);
    // The same object is used again after the row changed. The new code in its answer shows that
    // the record is read at each call and not kept from the first one.
    const std::string result = produtos.Post_Produto_Novo(sequencial, "U", "N");
    EXPECT_NE(result, "OK");
    EXPECT_NE(result.find("P-10"), std::string::npos) << result;
    // Still the one request of the first call.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Publication, PublicationOffOrAMissingRecordSendsAndLogsNothing) {
    LoopbackHttpServer server(verdict(kAccepted));
    const struct {
        const char* name;
        bool withUrl;
        bool dropFamilyResource;
        std::string material;
        std::string materialResult;
        // An empty text here means the installation's own family, filled in by the loop; it does
        // not mean that an empty key is published.
        std::string family;
        std::string familyResult;
    } cases[] = {
        {"API without URL", false, false, "1", "OK", "", "OK"},
        {"records that do not exist", true, false, "abc", "Produto não foi encontrado, Verifique.",
         "99999", "Familia não foi encontrada, Verifique."},
        {"resource Familia missing", true, true, "999999", "Produto não foi encontrado, Verifique.",
         "", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With an empty URL publication is off, and the result is still "OK". A caller that
        // commits only on "OK" can therefore save normally on an installation without the
        // integration.
        pointApiAt(c.withUrl ? server.url("/webhooks") : "");
        // The row stays deleted for whatever iteration follows, so the case that drops it belongs
        // at the end of the table.
        if (c.dropFamilyResource) {
            execute("DELETE FROM NUVRA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Familia'");
        }
        TProdutos produtos(settings());
        // A key that is not a number, "abc", gets the same answer as the unused number 999999: a
        // text for the user, not an exception.
        EXPECT_EQ(produtos.Post_Produto(c.material, "I", "N"), c.materialResult);
        TFamilia familia(settings());
        EXPECT_EQ(familia.Post_Familia(c.family.empty() ? m_family : c.family, "I", "N"),
                  c.familyResult);
        // The server and the log are shared by the three cases, so these checks also cover the
        // iterations before.
        EXPECT_TRUE(server.requests().empty());
        EXPECT_TRUE(logRows().empty());
    }
}

// Without a service name the request would go to the API's base URL: the
// publication is refused before anything is sent, and the refusal is logged
// against the resource.
TEST_F(Publication, AResourceWithoutServiceNameIsRefusedAndLogged) {
    LoopbackHttpServer server(verdict(kAccepted));
    pointApiAt(server.url("/webhooks"));
    // Null and a name made of blanks must both count as no name. The values are pasted into the
    // SQL as they stand, so NULL is the keyword and the second value brings its own quotes.
    for (const char* servico : {"NULL", "'   '"}) {
        SCOPED_TRACE(servico);
        execute(std::string("UPDATE NUVRA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = ") +
                servico + " WHERE NOME_RECURSO = 'Produtos'");
        // The row logged by the first pass is still there in the second, so growth is measured and
        // not the total.
        const std::size_t before = logRows().size();
        TProdutos produtos(settings());
        const std::string message =
            "O recurso Produtos da API TalvenorWebhooks não tem nome de serviço cadastrado: nada "
            "foi enviado.";
        EXPECT_EQ(produtos.Post_Produto("1", "U", "N"), message);
        EXPECT_TRUE(server.requests().empty());
        const std::vector<LogRow> rows = logRows();
        ASSERT_EQ(rows.size(), before + 1);
        EXPECT_EQ(rows.back().identificador, "ALTERAÇÃO");
        EXPECT_EQ(rows.back().chave, "1");
        EXPECT_EQ(rows.back().situacao, "Integração Pendente (Cliente)");
        // 1 marks a row as pending, which makes it one that a later resend can pick up.
        EXPECT_EQ(rows.back().resolve, 1);
        // The document is built and logged although it was not sent, so the row shows what would
        // have gone out.
        EXPECT_EQ(rows.back().jsonEnvio, materialDocument("update"));
        EXPECT_EQ(rows.back().mensagemRetorno, message);
    }
}

TEST_F(Publication, ARefusedPublicationRollsTheSaveBackAndTheLogStays) {
    // The refused case has to run first. Once the accepted one has committed "Paleta nova", a
    // rollback would return to that name and not to the one set by SetUp. A refusal leaves two
    // rows in this order: the exchange, which did complete, and then the pending row that records
    // the peer's answer.
    const struct {
        const char* reply;
        std::string result;
        bool committed;
        std::vector<std::string> situacoes;
    } cases[] = {
        {kRefused,
         "Recusado pelo destino",
         false,
         {"Integração Concluida", "Integração Pendente (Cliente)"}},
        {kAccepted, "OK", true, {"Integração Concluida"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // A server gives the reply it was built with, so each case needs its own, and the API must
        // be pointed at it again.
        LoopbackHttpServer server(verdict(c.reply));
        pointApiAt(server.url("/webhooks"));
        const std::size_t before = logRows().size();
        // The save: the record's change inside the shared connection's
        // transaction, then the publication from the commit step.
        m_database->StartTransaction();
        // Runs on m_shared so that the change belongs to the transaction just started; otherwise
        // the rollback below could not undo it.
        m_shared->execute(
            "UPDATE NUVRA_MAT.MATERIAL SET NOME = 'Paleta nova' "
            "WHERE CODIGO_MATERIAL = 1");
        TProdutos produtos(settings());
        const std::string result = produtos.Post_Produto("1", "U", "N");
        // Only the exact text "OK" commits. Any other result is a message for the user and undoes
        // the save.
        if (result == "OK") {
            m_database->Commit();
        } else {
            m_database->Rollback();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(materialName(), c.committed ? "Paleta nova" : "Paleta \"suína\" 1/2\\ kg");
        // Read after the commit or rollback. The rows of the refused case can be found here only
        // if they were written outside the save's transaction.
        const std::vector<LogRow> rows = logRows();
        std::vector<std::string> situacoes;
        for (std::size_t i = before; i < rows.size(); ++i) {
            situacoes.push_back(rows[i].situacao);
        }
        EXPECT_EQ(situacoes, c.situacoes);
    }
}

TEST_F(Publication, AnIntegrationConnectionThatCannotOpenFailsTheCaller) {
    LoopbackHttpServer server(verdict(kAccepted));
    pointApiAt(server.url("/webhooks"));
    // A changed copy: the settings used by the fixture itself stay valid.
    host::InstallationSettings wrongRole = settings();
    wrongRole.rolePassword = "ERRADA";
    TProdutos produtos(wrongRole);
    // Failing to connect is reported by an exception, unlike a refusal, which comes back as text.
    // A caller must be ready for both.
    EXPECT_THROW(produtos.Post_Produto("1", "I", "N"), std::exception);
    EXPECT_TRUE(server.requests().empty());
}

class PublishCommand : public Publication {
protected:
    // Both streams are emptied first, so an assertion after a run sees the output of that run
    // alone. The settings are passed in, which leaves the environment out of these tests.
    int run(const std::vector<std::string>& args) {
        m_out.str("");
        m_err.str("");
        return integration::runPublishCommand(args, m_out, m_err, settings());
    }
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(PublishCommand, ResendsOneRecordAndSaysWhatHappened) {
    LoopbackHttpServer accepting(verdict(kAccepted));
    pointApiAt(accepting.url("/webhooks"));
    // The leading word "publish" is optional, as the next command shows. With no --operation the
    // record goes as an update, which the first document below confirms.
    EXPECT_EQ(run({"publish", "--material", "1"}), 0);
    EXPECT_EQ(m_out.str(), "OK\n");
    EXPECT_EQ(run({"--family", m_family, "--operation", "I"}), 0);
    ASSERT_EQ(accepting.requests().size(), 2u);
    EXPECT_EQ(accepting.requests()[0].body, materialDocument("update"));
    EXPECT_EQ(accepting.requests()[1].body, familyDocument());

    LoopbackHttpServer refusing(verdict(kRefused));
    pointApiAt(refusing.url("/webhooks"));
    // A refusal ends with exit code 1, and its text goes to the error stream only, so the standard
    // output stays empty.
    EXPECT_EQ(run({"publish", "--material", "1", "--operation", "I"}), 1);
    EXPECT_EQ(m_err.str(), "Recusado pelo destino\n");
    EXPECT_EQ(m_out.str(), "");

    // With publication off the command still succeeds and prints "OK", but says on the error
    // stream that nothing was sent. The refusing server keeps its single request.
    pointApiAt("");
    EXPECT_EQ(run({"--material", "1"}), 0);
    EXPECT_EQ(m_out.str(), "OK\n");
    EXPECT_NE(m_err.str().find("nada foi enviado"), std::string::npos) << m_err.str();
    EXPECT_EQ(refusing.requests().size(), 1u);
}

TEST_F(PublishCommand, RefusesCommandLinesItCannotRun) {
    // Each line must be turned down before anything is published. They cover a command with no
    // target, an option without its value, a key that is not a positive number, two targets at
    // once, an unsupported or repeated operation, an unknown option, a day the calendar does not
    // have, and --since without --pending.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"publish"},
        {"--material"},
        {"--material", "abc"},
        {"--material", "-1"},
        {"--material", "1", "--family", "2"},
        {"--material", "1", "--operation", "D"},
        {"--material", "1", "--operation", "I", "--operation", "U"},
        {"--materiais", "1"},
        {"--pending", "--material", "1"},
        {"--pending", "--since", "31/02/2026"},
        {"--pending", "--since"},
        {"--since", "01/12/2026"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(::testing::PrintToString(args));
        // Exit code 2 tells a command that could not run from a publication that failed, which
        // gives 1.
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(m_err.str().find("uso: publish"), std::string::npos) << m_err.str();
    }
    // Comes after the loop because the shared database stays without a connection from here on.
    // The exit code is again 2, but the message names the connection in place of the usage text.
    m_database->SetHandle(nullptr);
    EXPECT_EQ(run({"--material", "1"}), 2);
    EXPECT_EQ(m_err.str(), "Data Base Não Conectado\n");
}

// What the API refused or never got is resent with --pending: once per record and
// operation, the new exchange resolving the old rows; a record taken by another workstation
// is left to it, one that no longer exists is named, and a second run finds nothing.
TEST_F(PublishCommand, PendingExchangesAreResentOnce) {
    LoopbackHttpServer refusing(verdict(kRefused));
    pointApiAt(refusing.url("/webhooks"));
    EXPECT_EQ(run({"--material", "1"}), 1);
    EXPECT_EQ(run({"--material", "1"}), 1);  // twice: one record, one resend
    EXPECT_EQ(run({"--family", m_family, "--operation", "I"}), 1);
    // A pending row written by hand for a material that does not exist; a publication could not
    // produce it, since an unknown record logs nothing.
    execute(
        "INSERT INTO NUVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, "
        "TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO) SELECT "
        "NUVRA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, ID_INTEGRACAO_RECURSO, SYSDATE, 'ALTERAÇÃO', "
        "'987654', 'Erro', 1 FROM NUVRA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
        "'Produtos'");
    auto pendentes = [&] {
        return text("SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_LOG WHERE RESOLVE_INTEGRACAO = 1");
    };
    // The three are the second refusal of material 1, the refusal of the family and the row
    // inserted by hand.
    ASSERT_EQ(pendentes(), "3");  // the second refusal resolved the first
    // Rows written by the resend get higher ids than this one, which later separates what the
    // resend resolved from what the second refusal had already resolved.
    const std::string antes = text("SELECT MAX(ID_INTEGRACAO_LOG) FROM NUVRA_MAT.INTEGRACAO_LOG");

    LoopbackHttpServer accepting(verdict(kAccepted));
    pointApiAt(accepting.url("/webhooks"));
    // One record that cannot be found is enough for exit code 1, even though the other two are
    // sent.
    EXPECT_EQ(run({"publish", "--pending"}), 1);  // the missing material
    const std::string out = m_out.str();
    EXPECT_NE(out.find("[1/3] Produtos 1 (ALTERAÇÃO): OK"), std::string::npos) << out;
    EXPECT_NE(out.find("Familia " + m_family + " (INCLUSÃO): OK"), std::string::npos) << out;
    EXPECT_NE(out.find("o material 987654 não existe mais"), std::string::npos) << out;
    // The counts add up to the total: 2 sent, 0 failed and 1 without a record make 3.
    EXPECT_NE(out.find("3 registro(s) pendente(s): 2 enviado(s), 0 com falha, 1 sem registro"),
              std::string::npos)
        << out;
    ASSERT_EQ(accepting.requests().size(), 2u);
    EXPECT_EQ(accepting.requests()[0].body, materialDocument("update"));
    EXPECT_EQ(accepting.requests()[1].body, familyDocument());
    // Only the missing material's row is still pending; the others name the resend's row.
    EXPECT_EQ(pendentes(), "1");
    EXPECT_EQ(text("SELECT CHAVE FROM NUVRA_MAT.INTEGRACAO_LOG WHERE RESOLVE_INTEGRACAO = 1"),
              "987654");
    // The first refusal of material 1 was resolved by a row no newer than the saved id, so it is
    // not counted. What remains is one row for the material and one for the family.
    EXPECT_EQ(text("SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_LOG WHERE CHAVE <> '987654' AND "
                   "ID_RESOLVE_INTEGRACAO > " +
                   antes),
              "2");

    // Rows another workstation is resending are left to it.
    execute(
        "UPDATE NUVRA_MAT.INTEGRACAO_LOG SET RESOLVE_INTEGRACAO = 2 WHERE "
        "RESOLVE_INTEGRACAO = 1");
    // State 2 means taken by a workstation. Such a row is outside what --pending looks for, so the
    // run has nothing to do and succeeds.
    EXPECT_EQ(run({"publish", "--pending"}), 0);
    EXPECT_NE(m_out.str().find("0 registro(s) pendente(s)"), std::string::npos) << m_out.str();
    EXPECT_EQ(accepting.requests().size(), 2u);

    // A period that starts after every exchange finds nothing.
    EXPECT_EQ(run({"publish", "--pending", "--since", "01/01/2999"}), 0);
    EXPECT_NE(m_out.str().find("0 registro(s) pendente(s)"), std::string::npos) << m_out.str();
}

// The log window's resend: the records of the chosen rows, each once however many of its rows
// were chosen. Publication switched off sends nothing and leaves them pending; a record already
// resolved is not sent again; one another workstation took is left to it until released.
TEST_F(PublishCommand, ChosenRowsAreResentOnceEach) {
    using integration::ResendResult;
    LoopbackHttpServer refusing(verdict(kRefused));
    pointApiAt(refusing.url("/webhooks"));
    EXPECT_EQ(run({"--material", "1"}), 1);
    EXPECT_EQ(run({"--material", "1"}), 1);
    EXPECT_EQ(run({"--family", m_family, "--operation", "I"}), 1);
    // Takes the ids of all the rows, resolved ones included, so material 1 is chosen several times
    // over.
    std::vector<std::int64_t> all;
    for (const LogRow& row : logRows()) {
        all.push_back(row.id);
    }
    const auto pendentes = [&] {
        return text("SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_LOG WHERE RESOLVE_INTEGRACAO = 1");
    };
    ASSERT_EQ(pendentes(), "2");

    std::vector<integration::ResendOutcome> outcomes;
    integration::ResendProgress progress;
    // The callback stores into outcomes by reference, so outcomes is declared first and outlives
    // it.
    progress.finished = [&](const integration::ResendOutcome& o) { outcomes.push_back(o); };
    // Starts from an empty list, so results() describes the latest resend only.
    const auto resend = [&](const std::vector<std::int64_t>& ids) {
        outcomes.clear();
        return integration::resendChosen(settings(), ids, progress);
    };
    const auto results = [&] {
        std::vector<ResendResult> r;
        for (const auto& o : outcomes) {
            r.push_back(o.result);
        }
        return r;
    };

    pointApiAt("");
    integration::ResendSummary s = resend(all);
    EXPECT_EQ(s.sent, 0);
    // Two records, not the number of rows chosen. A skipped record counts neither as sent nor as
    // failed.
    EXPECT_EQ(s.skipped, 2);
    EXPECT_EQ(results(), (std::vector{ResendResult::NotConfigured, ResendResult::NotConfigured}));
    EXPECT_EQ(pendentes(), "2");
    // The command reports the same two records as left aside and still exits with 0, because
    // skipping them is not a failure.
    EXPECT_EQ(run({"--pending"}), 0);
    EXPECT_NE(m_out.str().find("Produtos 1 (ALTERAÇÃO): o recurso não está configurado na "
                               "integração: nada foi enviado"),
              std::string::npos)
        << m_out.str();
    EXPECT_NE(m_out.str().find("0 enviado(s), 0 com falha, 0 sem registro, 2 deixado(s) de lado"),
              std::string::npos)
        << m_out.str();

    LoopbackHttpServer accepting(verdict(kAccepted));
    pointApiAt(accepting.url("/webhooks"));
    s = resend(all);
    EXPECT_EQ(s.pending, 2);
    EXPECT_EQ(s.sent, 2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].record.key, "1");
    EXPECT_EQ(outcomes[0].record.identificador, "ALTERAÇÃO");
    EXPECT_EQ(outcomes[1].record.key, m_family);
    ASSERT_EQ(accepting.requests().size(), 2u);
    EXPECT_EQ(accepting.requests()[0].body, materialDocument("update"));
    EXPECT_EQ(pendentes(), "0");

    // The ids are the same as before, but the rows are resolved by now. The state in the database
    // decides, not the caller's choice.
    s = resend(all);
    EXPECT_EQ(s.sent, 0);
    EXPECT_EQ(results(), (std::vector{ResendResult::NotPending, ResendResult::NotPending}));
    EXPECT_EQ(accepting.requests().size(), 2u);

    // Taken by a workstation that stopped: left alone until released, then sent once.
    pointApiAt(refusing.url("/webhooks"));
    EXPECT_EQ(run({"--material", "1"}), 1);
    // The last row of a refused publication is the pending one, written after the row of the
    // exchange itself.
    const std::int64_t taken = logRows().back().id;
    execute(
        "UPDATE NUVRA_MAT.INTEGRACAO_LOG SET RESOLVE_INTEGRACAO = 2 WHERE "
        "RESOLVE_INTEGRACAO = 1");
    pointApiAt(accepting.url("/webhooks"));
    resend({taken});
    EXPECT_EQ(results(), std::vector{ResendResult::TakenElsewhere});
    EXPECT_EQ(accepting.requests().size(), 2u);
    // Returns how many rows it gave back. The second call finds the row pending and no longer
    // taken, so it returns 0.
    EXPECT_EQ(integration::releaseTaken({taken}), 1);
    EXPECT_EQ(integration::releaseTaken({taken}), 0);
    // One id given twice still makes one request, which brings the total from 2 to 3.
    EXPECT_EQ(resend({taken, taken}).sent, 1);
    EXPECT_EQ(accepting.requests().size(), 3u);
    EXPECT_EQ(pendentes(), "0");
}

// Two workstations at once: while this one waits for the peer on a record it took, the other
// one's resend of everything pending finds nothing to send. The peer gets one request.
TEST_F(PublishCommand, AnotherWorkstationLeavesARecordBeingResentAlone) {
    LoopbackHttpServer refusing(verdict(kRefused));
    pointApiAt(refusing.url("/webhooks"));
    EXPECT_EQ(run({"--material", "1"}), 1);
    const std::int64_t pendente = logRows().back().id;

    // The reply is never given. The server only holds the request open, which keeps the record
    // taken for as long as this side waits.
    LoopbackHttpServer silent(verdict(kAccepted), std::nullopt,
                              LoopbackHttpServer::Behaviour::NeverAnswer);
    pointApiAt(silent.url("/webhooks"));
    std::string other;
    std::thread workstation([&] {
        // The arrival of the request is the signal that this process has already taken the record.
        // If it does not come in ten seconds the thread gives up, other stays empty and the check
        // on it fails instead of the test hanging.
        if (!silent.waitForRequests(1, std::chrono::seconds(10))) {
            return;
        }
        // The other workstation is the real program in a process of its own. Its error output is
        // merged into the pipe, so a failure to start shows up in the assertion's message.
        const std::string command = std::string("NUVRA_SETTINGS=/nonexistent NUVRA_PASSWORD=") +
                                    ServerInstallation::kPassword +
                                    " NUVRA_ROLE_PASSWORD=" + ServerInstallation::kRolePassword +
                                    " '" NUVRA_HOST_BIN "' publish --db '" + m_installation.path() +
                                    "' --user " + ServerInstallation::kUser + " --pending 2>&1";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe)) {
                other += buffer;
            }
            // Waits for the program to end, so the join below also means that its output is
            // complete.
            pclose(pipe);
        }
    });
    host::InstallationSettings waiting = settings();
    // This wait must outlast the other program's run. If it ended sooner, the record would be
    // pending again and the other side could rightly send it.
    waiting.httpTotalTimeout = std::chrono::milliseconds(4000);
    const integration::ResendSummary s = integration::resendChosen(waiting, {pendente});
    // Must come before other is read, since the thread writes to it without a lock.
    workstation.join();
    EXPECT_EQ(s.failed, 1);  // the peer never answered this one
    EXPECT_NE(other.find("0 registro(s) pendente(s)"), std::string::npos) << other;
    EXPECT_EQ(silent.requests().size(), 1u);
    // The exchange that timed out is pending again, for the next resend.
    EXPECT_EQ(text("SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_LOG WHERE RESOLVE_INTEGRACAO = 1"),
              "1");
}

TEST_F(PublishCommand, TakesTheInstallationSettingsFromTheEnvironment) {
    LoopbackHttpServer server(verdict(kAccepted));
    pointApiAt(server.url("/webhooks"));
    // The environment belongs to the whole process, so both variables are removed again at the
    // end; otherwise they would reach the tests that run later.
    setenv("NUVRA_SETTINGS", "/nonexistent/nuvra-test.conf", 1);
    setenv("NUVRA_ROLE_PASSWORD", ServerInstallation::kRolePassword, 1);
    std::ostringstream out, err;
    EXPECT_EQ(integration::runPublishCommand({"--material", "1"}, out, err), 0) << err.str();
    // The same command now fails, which proves that the role password really comes from this
    // variable. The request count below stays at 1.
    setenv("NUVRA_ROLE_PASSWORD", "ERRADA", 1);
    EXPECT_NE(integration::runPublishCommand({"--material", "1"}, out, err), 0);
    unsetenv("NUVRA_ROLE_PASSWORD");
    unsetenv("NUVRA_SETTINGS");
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace nuvra::test
