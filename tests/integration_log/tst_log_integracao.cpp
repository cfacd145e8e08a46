// The integration log window on a demo plant, offscreen, as a user works
// it: a known log listed newest first and filtered by period, status and
// key, sorted by a column title, cut at its limit, and empty; a publication
// that failed with the peer down found there and resent once the peer is up,
// with a new log row and the old one resolved by it; a second resend of the
// same rows, from another window, sending nothing; a material or family that
// no longer exists named; no credential in what the window shows; rows left
// taken by a stopped workstation released only after the user confirms; a
// user without the right to change materials only looking; the
// window reached from the materials register's toolbar; its languages.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "engine/connection.h"
#include "engine/params.h"
#include "integration/produtos.h"
#include "integration_log/tf_log_integracao.h"
#include "materials/modulo_na_planta.h"
#include "materials/tf_suprimentos.h"
#include "support/loopback_http_server.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"
#include "support/window_test_support.h"
#include "text/language.h"
#include "ui/db_grid.h"
#include "ui/language_switcher.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
using nuvra::engine::Params;
using nuvra::engine::Value;
using nuvra::integration_log::TF_LogIntegracao;
using nuvra::test::ClosedLoopbackPort;
using nuvra::test::LoopbackHttpServer;
using nuvra::test::MessageRecorder;
using nuvra::test::ScriptedReply;

namespace {

// Stored by apontaApi as the API's password, so a test can search the window's texts for it.
const char* const kSenha = "Segr3doDaApi";
const char* const kAceito = R"({"status":"OK","mensagem":"recebido"})";

ScriptedReply resposta(const char* corpo) {
    return ScriptedReply{200, "OK", {{"Content-Type", "application/json"}}, corpo};
}

// Looks a column up by its field name and not by its title, so it works in any language and column
// order. Gives -1 for a field the grid does not have.
int coluna(TF_LogIntegracao& w, const std::string& campo) {
    const auto& colunas = w.DBGrid1->columns();
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (colunas[i].FieldName == campo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// What the list shows in a column, row by row.
QStringList mostrado(TF_LogIntegracao& w, const std::string& campo) {
    QStringList textos;
    // Goes by the grid's own model and displayed text, so what is compared is what the user reads,
    // not the values stored in the log.
    for (int linha = 0; linha < w.DBGrid1->model()->rowCount(); ++linha) {
        textos << w.textoMostrado(linha, coluna(w, campo));
    }
    return textos;
}

}  // namespace

// One plant serves the whole run, because creating it for each test would repeat the installation.
// The tests are kept apart by init, which empties the log and switches publication off before each
// one.
class TestLogIntegracao : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    // Declared after the plant it connects to, so it is destroyed before it even when
    // cleanupTestCase has not run.
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to the module when it starts. Any text that lands here during a test makes that test
    // fail in cleanup.
    QStringList m_errors;

    // Commits at once, so a change made by a test never waits in an open transaction of this
    // connection.
    void executa(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    // Returns the first column of the first row, or 0 when there is no row. Besides counting, it
    // is used to draw the next id from the sequence.
    std::int64_t conta(const std::string& sql, const Params& params = {}) {
        const auto linhas = m_connection->query(sql, params);
        return linhas.empty() ? 0 : linhas[0][0].asInteger();
    }
    // An empty URL is stored as null, which turns publication off. The user and password are
    // written each time, also with no URL.
    void apontaApi(const std::string& url) {
        executa(
            "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = 'integracao', SENHA = "
            ":senha WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
            Params{{"url", url.empty() ? Value() : Value(url)}, {"senha", kSenha}});
    }
    // A log row of `recurso` made `dias` days ago; its id.
    std::int64_t registra(const std::string& recurso, double dias, const std::string& operacao,
                          const std::string& chave, const std::string& situacao, int resolve,
                          const std::string& mensagem = "", const std::string& envio = "",
                          const std::string& retorno = "") {
        // The id is drawn before the insert because the caller needs it to recognise the row
        // later.
        const std::int64_t id = conta("SELECT NUVRA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL");
        // The row hangs on the resource found by name. An unknown name would insert nothing while
        // the id is still returned. Days are subtracted from the server's clock, so a larger
        // number gives an older row and a fraction gives hours.
        executa(
            "INSERT INTO NUVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, "
            "TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
            "MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) SELECT :id, ID_INTEGRACAO_RECURSO, SYSDATE - "
            ":dias, :op, :chave, :situacao, :envio, :retorno, :mensagem, :resolve FROM "
            "NUVRA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = :recurso",
            Params{{"id", id},
                   {"dias", dias},
                   {"op", operacao},
                   {"chave", chave},
                   {"situacao", situacao},
                   {"envio", envio},
                   {"retorno", retorno},
                   {"mensagem", mensagem},
                   {"resolve", resolve},
                   {"recurso", recurso}});
        return id;
    }
    // Picks the status by the item's data, not by its visible text, and then searches. A status
    // that does not exist would clear the choice, since findData gives -1.
    void escolhe(TF_LogIntegracao& w, const QString& situacao) {
        w.cbSituacao->setCurrentIndex(w.cbSituacao->findData(situacao));
        w.B_Localizar->click();
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        const auto engine = nuvra::test::plantEngineOfRun();
        m_plant = std::make_unique<nuvra::test::TestPlant>(engine, 30);
        m_connection = m_plant->connect();
        // Needs both the plant and the open connection, so it comes last.
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        // The reverse of the start: the module goes first, as it was started on the connection,
        // then the connection, and the plant last.
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    // The order of the tests must not matter, so rows, URL, collected errors and dialog counters
    // all go back to their starting state.
    void init() {
        executa("DELETE FROM NUVRA_MAT.INTEGRACAO_LOG");
        apontaApi("");
        m_errors.clear();
        ui::ModalRunner::resetCounters();
    }
    void cleanup() {
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // A dialog that no test announced counts as a failure, even if all the other checks
        // passed.
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
    }

    void listsAndFiltersAKnownLog() {
        // Longer than the 1000 characters the list reads of a message, so the list and the pane
        // must show different lengths.
        const std::string longa = "O servidor da integração respondeu: " + std::string(1400, 'x');
        // Forty days old, so it is outside the thirty days shown on opening and appears only once
        // the period is widened.
        registra("Produtos", 40, "ALTERAÇÃO", "11", "Integração Concluida", 0);
        const std::int64_t b =
            registra("Produtos", 5, "ALTERAÇÃO", "12", "Integração Pendente (Servidor)", 1, longa);
        registra("Familia", 2, "INCLUSÃO", "3", "Integração Concluida", 0);
        registra("Produtos", 1, "INCLUSÃO", "12", "Conexão Recusada (Servidor não está online)", 2);
        MessageRecorder r(ui::Ok);
        TF_LogIntegracao w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Log de Integração"));
        // The last thirty days, newest first.
        QCOMPARE(mostrado(w, "CHAVE"), (QStringList{"12", "3", "12"}));
        QCOMPARE(mostrado(w, "NOME_RECURSO"), (QStringList{"Produtos", "Familia", "Produtos"}));
        // State 2 is shown as "Em reenvio", 0 as nothing and 1 as "Pendente".
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO"),
                 (QStringList{"Em reenvio", QString(), "Pendente"}));
        QVERIFY(mostrado(w, "TIMESTAMP_LOG")[0].contains(QLatin1Char(':')));

        // The list reads the head of a long message; the chosen row shows it whole.
        QCOMPARE(mostrado(w, "MENSAGEM")[2].size(), 1000);
        w.DBGrid1->selectRow(2);
        // Selecting a grid row must move the dataset to the same record, because the panes take
        // their text from the current one.
        QCOMPARE(w.Q_Log.FieldByName("ID_INTEGRACAO_LOG").AsInteger(), b);
        QCOMPARE(w.memMensagem->toPlainText(), QString::fromStdString(longa));

        // "Com falha" covers both the pending row and the one being resent, which is why key 12
        // appears twice; "Pendentes" holds just the first of them.
        const std::pair<const char*, QStringList> situacoes[] = {
            {"Pendentes", {"12"}},  {"Com falha", {"12", "12"}},  {"Concluídas", {"3"}},
            {"Em reenvio", {"12"}}, {"Todas", {"12", "3", "12"}},
        };
        for (const auto& [situacao, chaves] : situacoes) {
            escolhe(w, QString::fromUtf8(situacao));
            QCOMPARE(mostrado(w, "CHAVE"), chaves);
        }
        // Sixty days back takes in the row that is forty days old.
        w.edtDe->setDate(QDate::currentDate().addDays(-60));
        w.B_Localizar->click();
        QCOMPARE(mostrado(w, "CHAVE"), (QStringList{"12", "3", "12", "11"}));
        w.edtChave->setText(QStringLiteral("12"));
        w.B_Localizar->click();
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO"), (QStringList{"Em reenvio", "Pendente"}));
        // There is no search after this. The title click below still brings back all four rows, so
        // sorting reads the list again with the filter as it now stands.
        w.edtChave->clear();

        // Sorted by a column title, ascending then descending, the rest newest first.
        w.DBGrid1->OnTitleClick(*w.DBGrid1, coluna(w, "CHAVE"));
        // Keys are text and sort as text, so "3" comes after "12".
        QCOMPARE(mostrado(w, "CHAVE"), (QStringList{"11", "12", "12", "3"}));
        // Of the two rows with key 12 the newer comes first, although the sort is on the key
        // alone.
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO")[1], QStringLiteral("Em reenvio"));
        w.DBGrid1->OnTitleClick(*w.DBGrid1, coluna(w, "CHAVE"));
        QCOMPARE(mostrado(w, "CHAVE"), (QStringList{"3", "12", "12", "11"}));
        QCOMPARE(w.DBGrid1->sortField(), std::string("CHAVE"));

        // A plant with a big log gets the first rows of its filter and is told so.
        w.Limite = 2;
        // The limit takes effect with the next search: four rows fit the filter and two are read.
        w.B_Localizar->click();
        QCOMPARE(w.DBGrid1->model()->rowCount(), 2);
        QVERIFY2(w.lbAviso->text().contains(QStringLiteral("primeiras 2")),
                 qPrintable(w.lbAviso->text()));

        // A period the wrong way round is refused and the list left as it was.
        w.edtDe->setDate(QDate::currentDate().addDays(1));
        // The start is now tomorrow, later than the end of the period.
        w.B_Localizar->click();
        QCOMPARE(r.texts(ui::MessageIcon::Warning),
                 QStringList{QStringLiteral("A data inicial do período é maior que a final.")});
        // The two rows of the limited search are still there, so the dates were checked before the
        // list was touched.
        QCOMPARE(w.DBGrid1->model()->rowCount(), 2);

        // Nothing in the filter: an empty list, empty panes.
        w.edtDe->setDate(QDate::currentDate());
        // The start date had to be made valid first. Otherwise this search would be refused as
        // well and the two old rows would remain.
        w.edtChave->setText(QStringLiteral("sem-registro"));
        w.B_Localizar->click();
        QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
        QVERIFY(w.memEnvio->toPlainText().isEmpty() && w.memMensagem->toPlainText().isEmpty());
        QVERIFY(w.escolhidas().empty());
        w.B_Reenviar->click();
        // The recorder keeps every message of the test, so only the last one belongs to this
        // click.
        QCOMPARE(r.texts(ui::MessageIcon::Information).last(),
                 QStringLiteral("Escolha na lista as integrações a reenviar."));
    }

    // The peer is down when the material is saved; the log shows the failure, and once the
    // peer is up "Reenviar" sends it once: a new row, the old one resolved by it. Another
    // window that still shows the old row pending resends nothing.
    void aFailedPublicationIsResentOnce() {
        ClosedLoopbackPort fechada;
        apontaApi("http://127.0.0.1:" + std::to_string(fechada.port()) + "/webhooks");
        // Fails because nothing listens on the port. The row it logs is the one both windows below
        // open with.
        QVERIFY(nuvra::integration::TProdutos().Post_Produto("1", "U", "N") != "OK");
        MessageRecorder r(ui::Ok);
        TF_LogIntegracao w;
        // Opened before the resend and not refreshed afterwards, so it keeps showing the old state
        // as a second user's screen would.
        TF_LogIntegracao outra;
        w.show();
        outra.show();
        QCOMPARE(mostrado(w, "SITUACAO"),
                 QStringList{QStringLiteral("Conexão Recusada (Servidor não está online)")});
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO"), QStringList{QStringLiteral("Pendente")});
        // The document is laid out with line breaks and indentation for reading, while the one
        // sent to the peer has none.
        QVERIFY2(
            w.memEnvio->toPlainText().contains(QStringLiteral("\n  \"operacao\": \"update\",")),
            qPrintable(w.memEnvio->toPlainText()));
        // The first row counts as chosen on opening, without a click. Its id is kept to prove
        // later that the other window asks for the same row.
        const std::int64_t falha = w.escolhidas().at(0);

        LoopbackHttpServer peer(resposta(kAceito));
        // The peer listens on another port than the closed one, so the API's address has to change
        // before the resend.
        apontaApi(peer.url("/webhooks"));
        w.DBGrid1->selectRow(0);
        w.B_Reenviar->click();
        QCOMPARE(peer.requests().size(), std::size_t(1));
        QVERIFY2(r.texts(ui::MessageIcon::Information)
                     .last()
                     .contains(QStringLiteral("Produtos 1 (ALTERAÇÃO): reenviada.")),
                 qPrintable(r.texts().join('\n')));
        // The window reads the log again after a resend, and the new exchange, being the newest,
        // stands first.
        QCOMPARE(mostrado(w, "SITUACAO")[0], QStringLiteral("Integração Concluida"));
        const QString novo = mostrado(w, "ID_INTEGRACAO_LOG")[0];
        // The new row needs no state of its own, and the old one names the new row's id as the one
        // that resolved it.
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO"),
                 (QStringList{QString(), QStringLiteral("Resolvida pela nº ") + novo}));

        // Still the old picture: nothing has told this window about the resend.
        QCOMPARE(mostrado(outra, "RESOLVE_INTEGRACAO"), QStringList{QStringLiteral("Pendente")});
        outra.DBGrid1->selectRow(0);
        QCOMPARE(outra.escolhidas(), std::vector<std::int64_t>{falha});
        // What this window shows does not decide. The row's state in the database does, so the
        // click ends in a message and the peer's count stays at 1.
        outra.B_Reenviar->click();
        QVERIFY2(r.texts(ui::MessageIcon::Information)
                     .last()
                     .contains(QStringLiteral("não está pendente, nada foi enviado")),
                 qPrintable(r.texts().join('\n')));
        QCOMPARE(peer.requests().size(), std::size_t(1));
        // After its own attempt this window has read the log again and now shows both rows.
        QCOMPARE(outra.DBGrid1->model()->rowCount(), 2);
    }

    void aRecordThatNoLongerExistsSaysSo() {
        LoopbackHttpServer peer(resposta(kAceito));
        apontaApi(peer.url("/webhooks"));
        // Neither key exists in the plant. The rows are written directly because publishing an
        // unknown record would leave no row to resend.
        registra("Produtos", 1, "ALTERAÇÃO", "987654", "Integração Pendente (Servidor)", 1);
        registra("Familia", 1, "INCLUSÃO", "99999", "Integração Pendente (Servidor)", 1);
        MessageRecorder r(ui::Ok);
        TF_LogIntegracao w;
        w.show();
        w.DBGrid1->selectAll();
        QCOMPARE(w.escolhidas().size(), std::size_t(2));
        w.B_Reenviar->click();
        const QStringList avisos = r.texts(ui::MessageIcon::Warning);
        // One message sums up the whole resend, however many records it covers.
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos[0].contains(
                     QStringLiteral("O material 987654 não existe mais: nada foi enviado.")) &&
                     avisos[0].contains(
                         QStringLiteral("A família 99999 não existe mais: nada foi enviado.")) &&
                     avisos[0].contains(QStringLiteral("2 sem registro")),
                 qPrintable(avisos[0]));
        QVERIFY(peer.requests().empty());
        // The rows are not resolved by the failed attempt; they stay pending.
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO"), (QStringList{"Pendente", "Pendente"}));
    }

    void noCredentialIsShown() {
        apontaApi("http://127.0.0.1:9/webhooks");
        // The user and password as a Basic authorization header carries them. This form has to be
        // looked for too, since hiding only the plain password would still let it be decoded.
        const QString basica = QByteArray(QByteArray("integracao:") + kSenha).toBase64();
        // A reply in which the peer repeats what it received, with a credential in three places:
        // inside the text of "message", in a field for the password and in one for the token.
        const std::string eco = "{\"status\":\"ERRO\",\"message\":\"Authorization: Basic " +
                                basica.toStdString() + "\",\"recebido\":{\"senha\":\"" + kSenha +
                                "\",\"token\":\"abc-123-def\"}}";
        // The message has the password in the middle of a sentence, where no field name marks it.
        registra("Produtos", 0, "ALTERAÇÃO", "1", "Integração Pendente (Cliente)", 1,
                 std::string("usuário integracao com senha ") + kSenha + " recusado",
                 R"({"documento":"Produtos","operacao":"update","id_integracao":1})", eco);
        MessageRecorder r(ui::Ok);
        TF_LogIntegracao w;
        w.show();
        // The list is checked as well as the panes, because it reads the message separately.
        const QStringList mostrados = {w.memMensagem->toPlainText(), w.memEnvio->toPlainText(),
                                       w.memRetorno->toPlainText(), mostrado(w, "MENSAGEM")[0]};
        for (const QString& texto : mostrados) {
            QVERIFY2(!texto.contains(QLatin1String(kSenha)) && !texto.contains(basica) &&
                         !texto.contains(QStringLiteral("abc-123-def")),
                     qPrintable(texto));
        }
        // The value is masked but its name stays, so the reader can still see what the peer sent
        // back.
        QVERIFY(w.memRetorno->toPlainText().contains(QStringLiteral("\"senha\": \"********\"")));
        QVERIFY(w.memMensagem->toPlainText().contains(QStringLiteral("com senha ********")));
        // Ordinary fields must come through unchanged; masking everything would also satisfy the
        // loop above.
        QVERIFY(w.memEnvio->toPlainText().contains(QStringLiteral("\"id_integracao\": 1")));
    }

    // Rows a workstation took and never gave back are left alone until the user releases
    // them, which asks first; released, they resend.
    void takenRowsAreReleasedOnlyWhenConfirmed() {
        LoopbackHttpServer peer(resposta(kAceito));
        apontaApi(peer.url("/webhooks"));
        // State 2 is what a workstation leaves behind when it stops in the middle of a resend.
        registra("Produtos", 1, "ALTERAÇÃO", "1", "Conexão Recusada (Servidor não está online)", 2);
        registra("Produtos", 1, "ALTERAÇÃO", "2", "Integração Pendente (Servidor)", 1);
        // Questions are answered "No" until the test changes this further down.
        MessageRecorder r(ui::No);
        TF_LogIntegracao w;
        w.show();
        // The taken row was registered first, so it is the older of the two and stands second in
        // the list.
        w.DBGrid1->selectRow(1);
        w.B_Reenviar->click();
        QVERIFY2(r.texts().last().contains(
                     QStringLiteral("Produtos 1 (ALTERAÇÃO): já está sendo reenviada por outra "
                                    "estação.")),
                 qPrintable(r.texts().last()));
        QVERIFY(peer.requests().empty());

        w.DBGrid1->selectRow(1);
        w.B_Liberar->click();
        QCOMPARE(r.confirmations(), 1);
        // After a "No" the row is still taken. The selection stays as well, since the next click
        // releases the same row without choosing it again.
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO")[1], QStringLiteral("Em reenvio"));
        r.confirmation = ui::Yes;
        w.B_Liberar->click();
        QCOMPARE(r.texts().last(), QStringLiteral("1 integração(ões) liberada(s) para reenvio."));
        QCOMPARE(mostrado(w, "RESOLVE_INTEGRACAO"), (QStringList{"Pendente", "Pendente"}));

        // A row nobody took is not released.
        w.DBGrid1->selectRow(0);
        w.B_Liberar->click();
        // Still 2, one for the "No" and one for the "Yes": when none of the chosen rows is taken,
        // the user is told so without being asked.
        QCOMPARE(r.confirmations(), 2);
        QCOMPARE(r.texts().last(),
                 QStringLiteral("Nenhuma das integrações escolhidas está em reenvio."));

        w.DBGrid1->selectRow(1);
        w.B_Reenviar->click();
        // The same row that was left alone at the start of the test is now sent, once.
        QCOMPARE(peer.requests().size(), std::size_t(1));
    }

    // Resending and releasing change the register's records: a user who may only look at
    // materials may only look at the log.
    void withoutTheRightToChangeOnlyLooks() {
        registra("Produtos", 0, "ALTERAÇÃO", "1", "Integração Pendente (Servidor)", 1);
        const std::string direito =
            "UPDATE NUVRA.PERMISSAO_PROGRAMA SET NO_UPDATE = :v WHERE USUARIO = USER AND "
            "CODIGO_PROGRAMA = 1731";
        // 1 withdraws the right and 0 gives it back. The window must be opened while it is
        // withdrawn.
        executa(direito, Params{{"v", 1}});
        TF_LogIntegracao w;
        w.show();
        // Restored before the checks, because a failed QCOMPARE leaves the function at once and
        // the later tests would run without the right.
        executa(direito, Params{{"v", 0}});
        QCOMPARE(w.DBGrid1->model()->rowCount(), 1);
        QVERIFY(!w.B_Reenviar->isEnabled());
        QVERIFY(!w.B_Liberar->isEnabled());
        // Searching changes no record, so it stays available.
        QVERIFY(w.B_Localizar->isEnabled());
    }

    void openedFromTheRegistersToolbar() {
        registra("Produtos", 0, "ALTERAÇÃO", "1", "Integração Concluida", 0);
        MessageRecorder r(ui::Ok);
        nuvra::materials::TF_Suprimentos lista;
        lista.show();
        QString titulo;
        // Stays at -1 if the dialog never opens or is another window, which an empty list, giving
        // 0, could not be told from.
        int linhas = -1;
        // Queued before the click, because the window opens as a modal dialog and the click
        // returns only after it is closed. The driver therefore collects what the test needs and
        // then closes it.
        ui::ModalRunner::queueDriver([&](QDialog& d) {
            titulo = d.windowTitle();
            if (auto* log = qobject_cast<TF_LogIntegracao*>(&d)) {
                linhas = log->DBGrid1->model()->rowCount();
            }
            d.close();
        });
        lista.B_LogIntegracao->click();
        QCOMPARE(titulo, QStringLiteral("Log de Integração"));
        QCOMPARE(linhas, 1);
        QCOMPARE(lista.B_LogIntegracao->text(), QStringLiteral("Lo&g de Integração"));
    }

    // Qt Test runs the function of the same name without "_data" once for each row added here.
    void speaksTheUsersLanguage_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("reenviar");
        QTest::addColumn<QString>("pendente");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("es") << nuvra::text::kSpanish << QStringLiteral("Log de Integración")
                            << QStringLiteral("&Reenviar") << QStringLiteral("Pendiente")
                            << QStringLiteral("Fecha")
                            << QStringLiteral("1 integración en el filtro.");
        QTest::newRow("en") << nuvra::text::kEnglish << QStringLiteral("Integration Log")
                            << QStringLiteral("&Resend") << QStringLiteral("Pending")
                            << QStringLiteral("Date")
                            << QStringLiteral("1 exchange in the filter.");
    }
    void speaksTheUsersLanguage() {
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, reenviar);
        QFETCH(QString, pendente);
        QFETCH(QString, data);
        QFETCH(QString, aviso);
        registra("Produtos", 0, "ALTERAÇÃO", "1", "Integração Pendente (Servidor)", 1);
        TF_LogIntegracao w;
        w.show();
        // The language changes while the window is open, so it has to translate itself in place,
        // including the states already listed and the note below them.
        ui::LanguageSwitcher::instance().setLanguage(idioma);
        // All texts are collected before Portuguese is restored and compared only afterwards. A
        // comparison that failed in between would leave the other language on for the tests that
        // follow.
        const QString emTitulo = w.windowTitle();
        const QString botao = w.B_Reenviar->text();
        const QString linha = mostrado(w, "RESOLVE_INTEGRACAO")[0];
        // Column 1 is the one that holds the date, as the expected titles show.
        const QString cabecalho = w.DBGrid1->model()->headerData(1, Qt::Horizontal).toString();
        const QString linhaDeAviso = w.lbAviso->text();
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QCOMPARE(emTitulo, titulo);
        QCOMPARE(botao, reenviar);
        QCOMPARE(linha, pendente);
        QCOMPARE(cabecalho, data);
        QCOMPARE(linhaDeAviso, aviso);
        // The open window follows the change back too.
        QCOMPARE(w.windowTitle(), QStringLiteral("Log de Integração"));
    }
};

// Creates the application object the windows need and runs the private slots in the order they are
// declared. The include below is required because a class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_MAIN(TestLogIntegracao)
#include "tst_log_integracao.moc"
