// The family register on a demo plant, offscreen, as a user works it: the
// required data checked in their order only when the plant asks for them,
// the line, ICMS group and tax item type typed by code and stored by key,
// publication to a loopback integration peer (new families always, changed
// ones only when renamed, never from completion mode) with the family
// rolled back when the peer refuses or is unreachable, the completion mode
// the material's family field opens for an incomplete family, and the
// server's refusal to delete a family still in use.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <optional>

#include "engine/connection.h"
#include "engine/params.h"
#include "families/tf_familia.h"
#include "families/tf_familia_detalhe.h"
#include "framework/tf_pesquisa_global.h"
#include "materials/familia_services.h"
#include "materials/modulo_na_planta.h"
#include "materials/tf_suprimentos.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "support/loopback_http_server.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"
#include "support/window_test_support.h"
#include "ui/data_controls.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/language_switcher.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
namespace data = nuvra::data;
using nuvra::engine::Params;
using nuvra::engine::Value;
using nuvra::families::TF_Familia;
using nuvra::families::TF_Familia_Detalhe;
using nuvra::test::LoopbackHttpServer;
using nuvra::test::ScriptedReply;

using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// Both bodies travel in an HTTP 200 reply built by resposta(), so acceptance and refusal differ
// only in the JSON text. The mensagem of kRecusado is the text failedPublicationRollsBack expects
// after the window's own prefix; change the two together.
const char* const kAceito = R"({"status":"OK","mensagem":"recebido"})";
const char* const kRecusado = R"({"status":"ERRO","mensagem":"Recusado pelo destino"})";

// Wraps a JSON body as a complete reply for the loopback peer. Status 200 is fixed here, so a test
// that needs a refusal passes a refusing body and one that needs a dead peer uses no reply at all.
ScriptedReply resposta(const char* corpo) {
    return ScriptedReply{200, "OK", {{"Content-Type", "application/json"}}, corpo};
}

// Types into a field and leaves it for `proximo`, as a user does (its exit step runs).
void digita(QLineEdit* campo, const QString& texto, QWidget* proximo) {
    // The two calls must stay in this order: the exit step sees the text only if it was typed
    // before the focus left. `proximo` has to be another widget than `campo`, or nothing is left.
    // When the exit step refuses the code the focus comes back, so after this call it may be on
    // `campo` and not on `proximo`.
    typeInto(campo, texto);
    leaveTo(proximo);
}

}  // namespace

// One plant, one connection and one error list serve all the tests, so what a test stores is still
// there for the next. Counts are therefore read from the database when needed, and tests that
// alter shared rows in passing put them back where later picks depend on it. A test queues a
// driver, then clicks the button that opens the modal window: the driver works the window while
// the click is still running, and the results are checked after the click returns.
class TestFamilia : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    // Declared after m_plant, whose connect() supplies it, so that even without cleanupTestCase
    // the reverse order of member destruction releases the connection before the plant.
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to iniciaModulo(), after which the errors the windows raise are found here. A test
    // that expects none checks that it is empty after the click; a test that provokes one checks
    // it and clears it, so that a later check sees only newer errors.
    QStringList m_errors;

    // Runs a statement and commits at once. Without the COMMIT other connections would not see the
    // prepared data, and the changed rows would stay locked against a window that wants to save
    // them.
    void executa(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    // First column of the first row. No row and a null column both come back as a null Value, so a
    // check that the result is not null proves two things at once: the row exists and the column
    // is filled.
    Value valor(const std::string& sql, const Params& params = {}) {
        const auto linhas = m_connection->query(sql, params);
        return linhas.empty() ? Value() : linhas[0][0];
    }
    // Serves for any integer, not just COUNT: smallest and largest codes and a lead time are read
    // with it too. MIN or MAX over no rows yields one row holding null, so a test that needs a
    // real code checks that the result is above 0 before it goes on.
    std::int64_t conta(const std::string& sql, const Params& params = {}) {
        return valor(sql, params).asInteger();
    }
    // Gives the text to type into a field or to compare. A null turns into an empty string, so a
    // lookup table without rows would have preencheTudo type nothing and leave that datum empty.
    QString texto(const std::string& sql, const Params& params = {}) {
        const Value v = valor(sql, params);
        return v.isNull() ? QString() : QString::fromStdString(v.asText());
    }
    // Turns the check of required data on save on (1) or off (0). Tests about other matters turn
    // it off so that a family with only a name can be saved. The change is committed, so it has to
    // be made before the save it should affect.
    void configura(int ativa) {
        executa("UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = :a",
                Params{{"a", ativa}});
    }
    // Points the integration at a test peer. An empty url is stored as NULL, which is how init()
    // leaves each test without a peer; families are then saved with no exchange. The name is
    // compared in upper case, so the spelling of the stored row does not matter.
    void apontaApi(const std::string& url) {
        executa(
            "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = 'integracao', SENHA = "
            "'Segr3do' WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
            Params{{"url", url.empty() ? Value() : Value(url)}});
    }
    // CHAVE is compared with the code as text, hence the conversion. Rows of every kind of
    // exchange are counted, successful or failed, so tests compare this with 0 or with an earlier
    // count of the same family.
    std::int64_t logs(std::int64_t familia) {
        return conta("SELECT COUNT(*) FROM NUVRA_MAT.INTEGRACAO_LOG WHERE CHAVE = :c",
                     Params{{"c", std::to_string(familia)}});
    }
    // A family of the plant with every required datum but the brand.
    std::int64_t familiaSemMarca() {
        // MIN makes the choice repeatable: as long as the data are the same, each caller gets the
        // same family. That holds only because callers that fill the brand set it back to NULL;
        // otherwise the next call would pick another family, or none.
        return conta(
            "SELECT MIN(CODIGO_FAMILIA) FROM NUVRA_MAT.FAMILIA WHERE CODIGO_MARCA IS NULL AND "
            "CODIGO_IDENTIFICACAO IS NOT NULL AND ESPECIE_VOLUME IS NOT NULL AND "
            "SEQUENCIAL_LINHA IS NOT NULL AND CODIGO_UNIDADE_MEDIDA IS NOT NULL AND "
            "CODIGO_ALMOXARIFADO IS NOT NULL AND ID_TIPO_ITEM_EFD IS NOT NULL AND "
            "SEQUENCIAL_GRUPO_ICMS IS NOT NULL");
    }
    // Fills the eight required data of the family being edited through its fields.
    void preencheTudo(TF_Familia_Detalhe& d, bool comMarca = true, bool comLinha = true) {
        // Each field is left for DBEditLeadTime before the next is typed, so its exit step has
        // turned the code into what is stored by the time of the save. Codes are read from their
        // tables where possible; "KG" and "07" are fixed and must exist in the demo plant. The
        // page with these fields has to be current before the call. The two flags leave out the
        // brand and the line, which lets a test see which of the missing data is asked for first.
        digita(d.DBEditIdentificacao,
               texto("SELECT MIN(CODIGO_IDENTIFICACAO) FROM NUVRA_MAT.IDENTIFICACAO"),
               d.DBEditLeadTime);
        if (comMarca) {
            digita(d.DBEditMarca, texto("SELECT MIN(CODIGO_MARCA) FROM NUVRA_MAT.MARCA"),
                   d.DBEditLeadTime);
        }
        digita(d.DBEditUnidade, QStringLiteral("KG"), d.DBEditLeadTime);
        digita(d.DBEditAlmoxarifado,
               texto("SELECT MIN(CODIGO_ALMOXARIFADO) FROM NUVRA_MAT.V_ALMOXARIFADO"),
               d.DBEditLeadTime);
        digita(d.DBEditTipoEfd, QStringLiteral("07"), d.DBEditLeadTime);
        if (comLinha) {
            digita(d.DBEditLinha, texto("SELECT MIN(CODIGO_LINHA) FROM NUVRA_VEN.LINHA"),
                   d.DBEditLeadTime);
        }
        digita(d.DBEditGrupoIcms, texto("SELECT MIN(CODIGO_GRUPO_ICMS) FROM NUVRA_VEN.GRUPO_ICMS"),
               d.DBEditLeadTime);
        digita(d.DBEditEspecieVolume, QStringLiteral("CAIXA"), d.DBEditLeadTime);
    }

private slots:
    // The macro ends the function early when the run has no engine, which leaves m_plant null, the
    // sign cleanupTestCase goes by. After it the order counts: the connection comes from the
    // plant, the module starts on both, and the family windows are registered once the module is
    // up. Both configuration changes need the connection.
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        const auto engine = nuvra::test::plantEngineOfRun();
        m_plant = std::make_unique<nuvra::test::TestPlant>(engine, 60);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        nuvra::families::registerFamilia();
        executa("UPDATE NUVRA.CONFIG_NUVRA SET FAIXA_NUMERICA_ATIVAR = 0");
        configura(1);
        // A peer that never answers is given up on soon.
        qputenv("NUVRA_HTTP_TIMEOUT_MS", "1500");
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        // The callback is emptied first, since the singleton holding it outlives this object and
        // would otherwise keep pointing into a module that is about to be shut down. The module
        // then ends before the connection it was started with, and the connection before its
        // plant.
        nuvra::materials::FamiliaServices::instance().ValidarAbrirModoEdicao = nullptr;
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    // Runs before each test function and before each of its data rows, so a row never inherits the
    // errors, modal counters, switch or peer of the one before. The completion tests do not set
    // the switch themselves: they rely on the 1 given here.
    void init() {
        m_errors.clear();
        ui::ModalRunner::resetCounters();
        configura(1);
        apontaApi({});
    }
    // The language goes back first because a failing QCOMPARE leaves the function at once, and the
    // next test would then start in a foreign language. The counters catch what the tests cannot:
    // a QVERIFY that fails inside a driver returns from that lambda only, not from the test, so a
    // window it would have closed may remain open. A driver still pending means that its window
    // did not open.
    void cleanup() {
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    // With the plant's switch on, the first empty datum in the table's order stops the save
    // with its message (the brand before the line); with it off a bare family saves.
    void requiredDataInOrder_data() {
        // An empty mensagem stands for a save that succeeds; the test derives both its expected
        // row count and its way of closing the window from it. comMarca and comLinha have an
        // effect only where preenche is true.
        QTest::addColumn<int>("ativa");
        QTest::addColumn<bool>("preenche");
        QTest::addColumn<bool>("comMarca");
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("off, bare") << 0 << false << false << false << QString();
        QTest::newRow("on, bare")
            << 1 << false << false << false
            << QStringLiteral(
                   "Atenção! É Obrigatório informar a Identificação. Por favor verifique!");
        // Brand and line are both missing here while everything else is filled, so getting the
        // brand's message and not the line's is what proves the order of the check.
        QTest::newRow("on, no brand nor line")
            << 1 << true << false << false
            << QStringLiteral("Atenção! É Obrigatório informar a Marca. Por favor verifique!");
        // The text is compared character by character, including the missing full stop after "a
        // Linha". completionModeFromChangedMaterial expects the same string.
        QTest::newRow("on, no line")
            << 1 << true << true << false
            << QStringLiteral("Atenção! É Obrigatório informar a Linha Por favor verifique!");
        QTest::newRow("on, complete") << 1 << true << true << true << QString();
    }
    void requiredDataInOrder() {
        QFETCH(int, ativa);
        QFETCH(bool, preenche);
        QFETCH(bool, comMarca);
        QFETCH(bool, comLinha);
        QFETCH(QString, mensagem);
        configura(ativa);
        MessageRecorder r;
        TF_Familia w;
        w.show();
        // Counted before the window adds anything, because earlier rows and tests leave their
        // saved families behind. A saving row must end at antes + 1, a refused one at antes.
        const std::int64_t antes = conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA");
        std::int64_t codigo = 0;
        // Queued before the click on B_Novo because that click does not return until the detail
        // window is closed. The lambda can therefore hold the locals by reference: they are alive
        // for as long as it runs.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            // The new record has its code before it is saved. It is noted now because the test
            // needs it after the window has gone.
            codigo = w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger();
            digita(d.DBEdit2, QStringLiteral("FAMÍLIA DE TESTE"), d.DBEdit12);
            if (preenche) {
                // Fields on a page that is not shown cannot take the focus, and without focus
                // there is no leaving and no exit step. The page is changed before any of them is
                // typed into.
                d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
                preencheTudo(d, comMarca, comLinha);
            }
            d.B_Grava->click();
            // A refused save leaves the window open, so the driver has to close it or the click on
            // B_Novo would not come back. After a successful save there is nothing to close.
            if (!mensagem.isEmpty()) {
                QVERIFY(dialog.isVisible());
                QCOMPARE(r.texts().last(), mensagem);
                QCOMPARE(r.asked.back().icon, ui::MessageIcon::Information);
                dialog.close();
            }
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(codigo > 0);
        const bool gravou = mensagem.isEmpty();
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA"), antes + (gravou ? 1 : 0));
        // Of the two rows that save, only the bare one can show the defaults: in the other the
        // user's values were typed over part of the record.
        if (gravou && !preenche) {
            // The defaults of a new family.
            const auto linha = m_connection->query(
                "SELECT LEAD_TIME, FORMA_COMPRA, CLASSIFICACAO_XYZ, APLICACAO_DIRETA, "
                "IMPRIME_INVENTARIO, LOTE_VALIDADE_COMPRA, METODO_CONVERSAO_UNIDADE, "
                "UTILIZA_PRODUTO, OBRIGATORIO_CONTROLE_COTA FROM NUVRA_MAT.FAMILIA WHERE "
                "CODIGO_FAMILIA = :c",
                Params{{"c", codigo}})[0];
            // The nine values are joined in the order of the SELECT so that one comparison shows
            // all that differ. "0|PC|X|0|1|0|E|0|0" reads as lead time 0, purchase form PC, class
            // X, direct application 0, printed in the inventory 1, and so on. A change to the
            // column list needs the same change in the string.
            QStringList valores;
            for (const Value& v : linha) {
                valores << QString::fromStdString(v.asText());
            }
            QCOMPARE(valores.join('|'), QStringLiteral("0|PC|X|0|1|0|E|0|0"));
        }
    }

    // The line, ICMS group and tax item type are typed by their codes and stored by their
    // keys; an emptied code clears only what is shown and the key is saved as it was; an
    // unknown ICMS group or tax item type is refused with its message, its key cleared and
    // the focus kept; an unknown line stores key 0 without a word.
    void codesTranslateToKeys_data() {
        // campo is the object name under which the field is found in the window. chave names a
        // column both in the lookup table and in FAMILIA, so one name serves to read the key there
        // and to check it here. An empty naoExiste selects the branch where an unknown code passes
        // without a message.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("naoExiste");
        QTest::newRow("linha") << "DBEditLinha"
                               << "NUVRA_VEN.LINHA"
                               << "SEQUENCIAL_LINHA"
                               << "CODIGO_LINHA" << QString();
        QTest::newRow("grupo icms")
            << "DBEditGrupoIcms"
            << "NUVRA_VEN.GRUPO_ICMS"
            << "SEQUENCIAL_GRUPO_ICMS"
            << "CODIGO_GRUPO_ICMS" << QStringLiteral("Grupo ICMS não localizado!");
        QTest::newRow("tipo efd") << "DBEditTipoEfd"
                                  << "NUVRA_FIS.TIPO_ITEM_EFD"
                                  << "ID_TIPO_ITEM_EFD"
                                  << "CODIGO_TIPO_EFD"
                                  << QStringLiteral("Tipo EFD não localizado!");
    }
    void codesTranslateToKeys() {
        QFETCH(QString, campo);
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QString, codigo);
        QFETCH(QString, naoExiste);
        // The chosen family may lack other data. With the switch on, the saves below could be
        // stopped by a message that has nothing to do with the code under test.
        configura(0);
        const std::string t = tabela.toStdString();
        const std::string k = chave.toStdString();
        const std::string c = codigo.toStdString();
        // The last code of the table, whose key differs from the family's own.
        const auto alvo = m_connection->query("SELECT " + c + ", " + k + ", DESCRICAO FROM " + t +
                                              " ORDER BY " + c + " DESC")[0];
        // The family must have a key already, and another one than the target. If it held the
        // target's key from the start, the comparison after the save would succeed even if nothing
        // had been stored.
        const std::int64_t familia =
            conta("SELECT MIN(CODIGO_FAMILIA) FROM NUVRA_MAT.FAMILIA WHERE " + k +
                      " IS NOT NULL AND " + k + " <> :k",
                  Params{{"k", alvo[1]}});
        QVERIFY(familia > 0);
        // Reads the key through the test's own connection and so sees what was committed, whereas
        // w.Q_Familia shows what the window holds at the moment. The steps below compare one or
        // the other on purpose.
        const auto estrangeira = [&] {
            return valor("SELECT " + k + " FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :f",
                         Params{{"f", familia}});
        };
        // Taken before the first edit, since this is the value the end of the test writes back.
        const Value chaveAntes = estrangeira();
        MessageRecorder r;
        TF_Familia w;
        w.show();
        QVERIFY(w.Q_Familia.Locate("CODIGO_FAMILIA", Value(familia)));
        // One round of opening the located family, doing `passo` on the field, saving and
        // requiring the window to close. It fits only steps whose save succeeds. `passo` and the
        // outer locals are held by reference, which works because the driver runs inside the click
        // on B_Altera, before this lambda returns.
        const auto altera = [&](const std::function<void(TF_Familia_Detalhe&, QLineEdit*)>& passo) {
            ui::ModalRunner::queueDriver([&](QDialog& dialog) {
                auto& d = w.F_Familia_Detalhe();
                reactivate(dialog);
                d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
                auto* e = d.findChild<QLineEdit*>(campo);
                QVERIFY(e);
                passo(d, e);
                d.B_Grava->click();
                QVERIFY(!dialog.isVisible());
            });
            w.B_Altera->click();
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        };
        // The code typed: the key stored.
        altera([&](TF_Familia_Detalhe& d, QLineEdit* e) {
            digita(e, QString::fromStdString(alvo[0].asText()), d.DBEditLeadTime);
            // Checked while the window is still open and nothing is saved: key and description are
            // already in the record, so it is the leaving of the field that translates the code
            // and not the save. The database is checked separately afterwards.
            QCOMPARE(QString::fromStdString(w.Q_Familia.FieldByName(k).AsString()),
                     QString::fromStdString(alvo[1].asText()));
            QVERIFY(!w.Q_Familia
                         .FieldByName(k == "SEQUENCIAL_LINHA"   ? "DESCRICAO_LINHA"
                                      : k == "ID_TIPO_ITEM_EFD" ? "DESCRICAO_TIPO_ITEM_EFD"
                                                                : "DESCRICAO_GRUPO_ICMS")
                         .IsNull());
        });
        QCOMPARE(estrangeira().asText(), alvo[1].asText());
        // The code emptied: only what is shown goes, the key is saved as it was.
        altera([&](TF_Familia_Detalhe& d, QLineEdit* e) {
            digita(e, QString(), d.DBEditLeadTime);
            // The recorder has been in use since the start of the test, so this covers the typing
            // of the existing code as well as the emptying.
            QVERIFY(r.asked.empty());
        });
        QCOMPARE(estrangeira().asText(), alvo[1].asText());
        // A code that does not exist.
        const QString inexistente =
            k == "ID_TIPO_ITEM_EFD" ? QStringLiteral("98") : QStringLiteral("9999");
        // The line is the case without a message. Its unknown code goes through a normal save,
        // after which the stored key must be 0, which is not the same as null. The description is
        // empty all the same.
        if (naoExiste.isEmpty()) {
            altera([&](TF_Familia_Detalhe& d, QLineEdit* e) {
                digita(e, inexistente, d.DBEditLeadTime);
                QVERIFY(r.asked.empty());
                QVERIFY(w.Q_Familia.FieldByName("DESCRICAO_LINHA").IsNull());
            });
            QCOMPARE(estrangeira().asInteger(), std::int64_t(0));
        } else {
            // Not done through altera(), which saves and requires the window to close. Here the
            // refusal is examined and the window is closed without saving, so the database must
            // still hold the target's key from the first step although the record's own was
            // cleared.
            ui::ModalRunner::queueDriver([&](QDialog& dialog) {
                auto& d = w.F_Familia_Detalhe();
                reactivate(dialog);
                d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
                auto* e = d.findChild<QLineEdit*>(campo);
                digita(e, inexistente, d.DBEditLeadTime);
                QCOMPARE(r.texts(), QStringList{naoExiste});
                QCOMPARE(r.asked.back().icon, ui::MessageIcon::Information);
                QVERIFY(w.Q_Familia.FieldByName(k).IsNull());
                // digita() sent the focus to DBEditLeadTime; finding it on the field again shows
                // that the exit step brought it back for a correction.
                QCOMPARE(QApplication::focusWidget(), e);
                dialog.close();
            });
            w.B_Altera->click();
            QCOMPARE(estrangeira().asText(), alvo[1].asText());
        }
        // Put back for the other cases.
        executa("UPDATE NUVRA_MAT.FAMILIA SET " + k + " = :k WHERE CODIGO_FAMILIA = :f",
                Params{{"k", chaveAntes}, {"f", familia}});
    }

    // Storeroom, identification, brand and unit codes that do not exist: the storeroom is
    // refused and cleared (0 is no code and passes silently); the others leave their
    // description empty.
    void unknownCodes() {
        // The family is never completed here, and the window is closed without a click on save;
        // the checks concern the record as it stands after each field is left.
        configura(0);
        MessageRecorder r;
        TF_Familia w;
        w.show();
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
            auto& q = w.Q_Familia;
            digita(d.DBEditAlmoxarifado, QStringLiteral("0"), d.DBEditLeadTime);
            QVERIFY(r.asked.empty());
            digita(d.DBEditAlmoxarifado, QStringLiteral("9999"), d.DBEditLeadTime);
            QCOMPARE(
                r.texts(),
                QStringList{QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema!")});
            QVERIFY(q.FieldByName("CODIGO_ALMOXARIFADO").IsNull());
            QVERIFY(q.FieldByName("NOME_ALMOXARIFADO").IsNull());
            QCOMPARE(QApplication::focusWidget(), d.DBEditAlmoxarifado);
            // The refusal has been checked. Emptying the recorder lets the next check of r.asked
            // speak for the identification, brand and unit alone.
            r.asked.clear();
            digita(d.DBEditIdentificacao, QStringLiteral("9999"), d.DBEditLeadTime);
            digita(d.DBEditMarca, QStringLiteral("9999"), d.DBEditLeadTime);
            // Typed in small letters to check two things: the field puts it in capitals, and the
            // unknown unit stays in the record as "ZZ" with an empty description instead of being
            // cleared like the storeroom.
            digita(d.DBEditUnidade, QStringLiteral("zz"), d.DBEditLeadTime);
            QVERIFY(r.asked.empty());
            QCOMPARE(QString::fromStdString(q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()),
                     QStringLiteral("ZZ"));
            for (const char* descricao :
                 {"DESCRICAO_IDENTIFICACAO", "DESCRICAO_MARCA", "DESCRICAO_UNIDADE_MEDIDA"}) {
                QVERIFY2(q.FieldByName(descricao).IsNull(), descricao);
            }
            // Letters never get into a number field.
            digita(d.DBEditLeadTime, QStringLiteral("1a2b"), d.DBEditMarca);
            // Of "1a2b" the letters are dropped and the digits kept in their order, which gives
            // 12. The input is neither refused as a whole nor cut at the first letter, which would
            // give 1.
            QCOMPARE(q.FieldByName("LEAD_TIME").AsInteger(), std::int64_t(12));
            dialog.close();
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    // A new family is published as an insert; a change of the lead time alone is not
    // published, a change of the name is, as an update; each exchange leaves its log row.
    void publishesNewAndRenamed() {
        // The peer is created before the window and so outlives it, and its address has to be in
        // the configuration before the first save. It records each request, which lets the test
        // count the exchanges as it goes.
        LoopbackHttpServer peer(resposta(kAceito));
        apontaApi(peer.url("/webhooks/"));
        configura(0);
        MessageRecorder r;
        TF_Familia w;
        w.show();
        std::int64_t codigo = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            codigo = w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger();
            QVERIFY(!d.DBEdit12->isReadOnly());
            digita(d.DBEdit2, QStringLiteral("FAMÍLIA PUBLICADA"), d.DBEdit12);
            d.B_Grava->click();
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(peer.requests().size(), std::size_t(1));
        // B_Altera opens the list's current row, so the cursor is set on the new family by its
        // code and not assumed to be there.
        QVERIFY(w.Q_Familia.Locate("CODIGO_FAMILIA", Value(codigo)));
        // The field is passed as a pointer to member because the detail object is reached only
        // inside the driver. This allows the same steps to change the lead time and the name, each
        // time as a separate edit with its own save.
        const auto altera = [&](ui::DBEdit* TF_Familia_Detalhe::*campo, const QString& valor) {
            ui::ModalRunner::queueDriver([&, campo](QDialog& dialog) {
                auto& d = w.F_Familia_Detalhe();
                reactivate(dialog);
                // The code of a stored family is not to be typed over.
                QVERIFY(d.DBEdit12->isReadOnly());
                d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
                // Leaves for DBEditEspecieVolume and not for DBEditLeadTime as elsewhere, since
                // the lead time is itself one of the fields edited here and leaving it for itself
                // would run no exit step.
                digita(d.*campo, valor, d.DBEditEspecieVolume);
                d.B_Grava->click();
            });
            w.B_Altera->click();
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        };
        altera(&TF_Familia_Detalhe::DBEditLeadTime, QStringLiteral("17"));
        QCOMPARE(conta("SELECT LEAD_TIME FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :c",
                       Params{{"c", codigo}}),
                 std::int64_t(17));
        // Still the one request of the insert, although the new lead time of 17 is stored: the
        // save took place and was not published.
        QCOMPARE(peer.requests().size(), std::size_t(1));
        altera(&TF_Familia_Detalhe::DBEdit2, QStringLiteral("FAMÍLIA RENOMEADA"));
        // Stored for every other connection too, not only for the one that saved it.
        QCOMPARE(texto("SELECT NOME FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :c",
                       Params{{"c", codigo}}),
                 QStringLiteral("FAMÍLIA RENOMEADA"));
        const auto pedidos = peer.requests();
        // Three saves, two requests. Their order is checked by index: 0 is the insert of the new
        // family, 1 the update after the rename, whose body must carry the new name and not the
        // old one.
        QCOMPARE(pedidos.size(), std::size_t(2));
        QVERIFY2(pedidos[0].body.find("\"operacao\":\"insert\"") != std::string::npos,
                 pedidos[0].body.c_str());
        QVERIFY2(pedidos[0].body.find("\"documento\":\"Familia\"") != std::string::npos,
                 pedidos[0].body.c_str());
        QVERIFY2(pedidos[1].body.find("\"operacao\":\"update\"") != std::string::npos,
                 pedidos[1].body.c_str());
        QVERIFY2(pedidos[1].body.find("FAMÍLIA RENOMEADA") != std::string::npos,
                 pedidos[1].body.c_str());
        // Read in the order of the log's own key. Comparing the whole list also shows that the
        // change of the lead time left no row between the two.
        QStringList identificadores;
        for (const auto& linha : m_connection->query(
                 "SELECT IDENTIFICADOR FROM NUVRA_MAT.INTEGRACAO_LOG WHERE CHAVE = :c ORDER BY "
                 "ID_INTEGRACAO_LOG",
                 Params{{"c", std::to_string(codigo)}})) {
            identificadores << QString::fromStdString(linha[0].asText());
        }
        QCOMPARE(identificadores,
                 (QStringList{QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO")}));
    }

    // Each search opens the shared dialog with the code as its answer (column 2), the word
    // search only for the storeroom, and writes the chosen code through the field's exit
    // step; F3 in the packaging species opens the line's.
    void searches_data() {
        // Either botao or origem is filled: a button to click, or a field in which F3 is pressed.
        // sql fetches the code to choose while coluna is what the record stores. For the tax item
        // type, the ICMS group and the line these differ, so a filled coluna there means the
        // chosen code was translated to its key.
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("palavra");
        QTest::addColumn<QString>("sql");
        QTest::newRow("identificação")
            << ""
            << "btnPesquisaIdentificacao"
            << "CODIGO_IDENTIFICACAO"
            << "DESCRICAO_IDENTIFICACAO" << false
            << "SELECT MAX(CODIGO_IDENTIFICACAO) FROM NUVRA_MAT.IDENTIFICACAO";
        QTest::newRow("marca") << ""
                               << "btnPesquisaMarca"
                               << "CODIGO_MARCA"
                               << "DESCRICAO_MARCA" << false
                               << "SELECT MAX(CODIGO_MARCA) FROM NUVRA_MAT.MARCA";
        QTest::newRow("unidade")
            << ""
            << "btnPesquisaUnidade"
            << "CODIGO_UNIDADE_MEDIDA"
            << "DESCRICAO_UNIDADE_MEDIDA" << false
            << "SELECT MAX(CODIGO_UNIDADE_MEDIDA) FROM NUVRA_MAT.UNIDADE_MEDIDA";
        QTest::newRow("almoxarifado")
            << ""
            << "btnPesquisaAlmoxarifado"
            << "CODIGO_ALMOXARIFADO"
            << "NOME_ALMOXARIFADO" << true
            << "SELECT MAX(CODIGO_ALMOXARIFADO) FROM NUVRA_MAT.V_ALMOXARIFADO";
        QTest::newRow("tipo efd") << ""
                                  << "btnPesquisaTipoEfd"
                                  << "ID_TIPO_ITEM_EFD"
                                  << "DESCRICAO_TIPO_ITEM_EFD" << false
                                  << "SELECT MAX(CODIGO_TIPO_EFD) FROM NUVRA_FIS.TIPO_ITEM_EFD";
        QTest::newRow("grupo icms") << ""
                                    << "btnPesquisaGrupoIcms"
                                    << "SEQUENCIAL_GRUPO_ICMS"
                                    << "DESCRICAO_GRUPO_ICMS" << false
                                    << "SELECT MAX(CODIGO_GRUPO_ICMS) FROM NUVRA_VEN.GRUPO_ICMS";
        QTest::newRow("linha") << ""
                               << "btnPesquisaLinha"
                               << "SEQUENCIAL_LINHA"
                               << "DESCRICAO_LINHA" << false
                               << "SELECT MAX(CODIGO_LINHA) FROM NUVRA_VEN.LINHA";
        // The key is pressed in the packaging species, but the columns and the query are those of
        // the line, which is the search expected to open.
        QTest::newRow("F3 na espécie")
            << "DBEditEspecieVolume"
            << ""
            << "SEQUENCIAL_LINHA"
            << "DESCRICAO_LINHA" << false << "SELECT MAX(CODIGO_LINHA) FROM NUVRA_VEN.LINHA";
    }
    void searches() {
        QFETCH(QString, origem);
        QFETCH(QString, botao);
        QFETCH(QString, coluna);
        QFETCH(QString, descricao);
        QFETCH(bool, palavra);
        QFETCH(QString, sql);
        configura(0);
        MessageRecorder r;
        const Value codigo = valor(sql.toStdString());
        bool escolheu = false;
        TF_Familia w;
        w.show();
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
            // The search opens while the detail window is still running, so its driver is queued
            // from inside the first one, just before the click or key that opens it. Queued after
            // that, it would come too late, as the call returns only when the search is closed.
            ui::ModalRunner::queueDriver([&](QDialog& busca) {
                auto& pesquisa = static_cast<nuvra::framework::TF_PesquisaGlobal&>(busca);
                QCOMPARE(pesquisa.ResultField, 2);
                QCOMPARE(pesquisa.WordSearch, palavra);
                QVERIFY(pesquisa.Query.RecordCount() > 0);
                QVERIFY(pesquisa.Query.Locate("Código", codigo));
                pesquisa.B_OKClick();
                escolheu = true;
            });
            if (origem.isEmpty()) {
                d.findChild<QAbstractButton*>(botao)->click();
            } else {
                auto* campo = d.findChild<QLineEdit*>(origem);
                // The key goes through the window's handling for the field in focus, so the focus
                // is set explicitly before F3 is sent.
                campo->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(campo, Qt::Key_F3);
            }
            // The search took the activation; the detail window gets it back before its record is
            // looked at.
            reactivate(dialog);
            QVERIFY(!w.Q_Familia.FieldByName(coluna.toStdString()).IsNull());
            QVERIFY(!w.Q_Familia.FieldByName(descricao.toStdString()).IsNull());
            dialog.close();
        });
        w.B_Novo->click();
        // Set on the last line of the search driver, so it shows that the driver ran and that none
        // of its checks returned early. Without it a search that did not open could pass for a
        // success.
        QVERIFY(escolheu);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    // Two ways a family is saved besides "&Grava": the close question answered Yes publishes
    // a renamed family as the save button would; "&Novo" in a window opened to change a
    // family saves it and starts a family that is published as new.
    void publishesFromCloseQuestionAndNovo() {
        LoopbackHttpServer peer(resposta(kAceito));
        apontaApi(peer.url("/webhooks/"));
        configura(0);
        MessageRecorder r;
        // The recorder gives this answer to the questions the windows ask; here it is the close
        // question that must be answered with a save.
        r.confirmation = ui::Yes;
        TF_Familia w;
        w.show();
        const std::int64_t familia = conta("SELECT MAX(CODIGO_FAMILIA) FROM NUVRA_MAT.FAMILIA");
        QVERIFY(w.Q_Familia.Locate("CODIGO_FAMILIA", Value(familia)));
        const QString nome = texto("SELECT NOME FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :f",
                                   Params{{"f", familia}});
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            // The new name is made from the stored one, so it differs from it whatever the family
            // is called. That matters because a save without a rename would not be published.
            digita(d.DBEdit2, nome + QStringLiteral(" II"), d.DBEdit12);
            dialog.close();
            QVERIFY(!dialog.isVisible());
        });
        w.B_Altera->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(peer.requests().size(), std::size_t(1));
        QVERIFY(peer.requests()[0].body.find("\"operacao\":\"update\"") != std::string::npos);
        std::int64_t nova = 0;
        QVERIFY(w.Q_Familia.Locate("CODIGO_FAMILIA", Value(familia)));
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            // The click first saves the family the window was opened for and then starts a new
            // record in the same window. The code must be read after it; before, the record is
            // still the old family.
            d.B_Novo->click();
            nova = w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger();
            digita(d.DBEdit2, QStringLiteral("FAMÍLIA SEGUINTE"), d.DBEdit12);
            d.B_Grava->click();
            QVERIFY(!dialog.isVisible());
        });
        w.B_Altera->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        const auto pedidos = peer.requests();
        // The unchanged family is not sent again; the new one goes as an insert.
        QCOMPARE(pedidos.size(), std::size_t(2));
        QVERIFY2(pedidos[1].body.find("\"operacao\":\"insert\"") != std::string::npos,
                 pedidos[1].body.c_str());
        // Ties the insert to the code noted after "&Novo", so that a request sent for the family
        // first opened would not satisfy the test.
        QVERIFY(pedidos[1].body.find("\"id_integracao\":" + std::to_string(nova)) !=
                std::string::npos);
    }

    // A peer that refuses, is down or never answers fails the save with the message, the
    // family is not stored and the window stays in edit with the user's values; the log
    // keeps the attempt. A second try after the peer came back stores and publishes it.
    void failedPublicationRollsBack_data() {
        // modo picks the kind of peer: 0 answers with a refusal, 1 is a closed port, 2 accepts the
        // connection and stays silent. Only the refusal has a text of its own to expect; for the
        // other two mensagem is empty and just the start of the error is checked.
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("refused") << 0 << QStringLiteral("Recusado pelo destino");
        QTest::newRow("down") << 1 << QString();
        QTest::newRow("silent") << 2 << QString();
    }
    void failedPublicationRollsBack() {
        QFETCH(int, modo);
        QFETCH(QString, mensagem);
        configura(0);
        // Held outside the branches so that the chosen peer, or the closed port, lasts to the end
        // of the test. Created inside its branch it would be gone before the window tried to reach
        // it.
        std::unique_ptr<LoopbackHttpServer> peer;
        std::unique_ptr<nuvra::test::ClosedLoopbackPort> fechada;
        if (modo == 0) {
            peer = std::make_unique<LoopbackHttpServer>(resposta(kRecusado));
            apontaApi(peer->url("/webhooks/"));
        } else if (modo == 1) {
            fechada = std::make_unique<nuvra::test::ClosedLoopbackPort>();
            apontaApi("http://127.0.0.1:" + std::to_string(fechada->port()) + "/webhooks/");
        } else {
            // The reply is given but not sent. The save ends through the timeout of 1500 ms set in
            // initTestCase, so without that setting this row would last as long as the client's
            // own limit.
            peer = std::make_unique<LoopbackHttpServer>(resposta(kAceito), std::nullopt,
                                                        LoopbackHttpServer::Behaviour::NeverAnswer);
            apontaApi(peer->url("/webhooks/"));
        }
        MessageRecorder r;
        TF_Familia w;
        w.show();
        std::int64_t codigo = 0;
        std::int64_t logsDaFalha = 0;
        // The peer for the second try is up from the start but gets nothing until the
        // configuration is pointed at it, so its request list holds the retry alone.
        LoopbackHttpServer aceita(resposta(kAceito));
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            codigo = w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger();
            digita(d.DBEdit2, QStringLiteral("FAMÍLIA RECUSADA"), d.DBEdit12);
            d.B_Grava->click();
            QVERIFY(dialog.isVisible());
            QCOMPARE(m_errors.size(), 1);
            QVERIFY2(m_errors[0].startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r")),
                     qPrintable(m_errors[0]));
            if (!mensagem.isEmpty()) {
                QCOMPARE(m_errors[0],
                         QStringLiteral("Erro ao comunicar com o WebHooks \r") + mensagem);
            }
            // Asked through the test's connection while the window is still open, so it shows the
            // database after the rollback and not the record being edited.
            QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :c",
                           Params{{"c", codigo}}),
                     std::int64_t(0));
            // The attempt stays in the log although the family went (a refusal is logged
            // as the exchange and as its failure).
            logsDaFalha = logs(codigo);
            QVERIFY(logsDaFalha >= 1);
            // The record has to remain in edit with what was typed, because the second click on
            // save below types nothing again and depends on it.
            QVERIFY(w.Q_Familia.State() != data::DataSetState::Browse);
            QCOMPARE(d.DBEdit2->text(), QStringLiteral("FAMÍLIA RECUSADA"));
            // The expected error is removed here, so the check after the window closes concerns
            // the retry only.
            m_errors.clear();
            apontaApi(aceita.url("/webhooks/"));
            d.B_Grava->click();
            QVERIFY(!dialog.isVisible());
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :c",
                       Params{{"c", codigo}}),
                 std::int64_t(1));
        const auto pedidos = aceita.requests();
        // The retry is an insert again and not an update: the first attempt was rolled back, so
        // for the peer and the database the family is still new.
        QCOMPARE(pedidos.size(), std::size_t(1));
        QVERIFY2(pedidos[0].body.find("\"operacao\":\"insert\"") != std::string::npos,
                 pedidos[0].body.c_str());
        // Counted from what the failure left, since that number depends on the kind of failure. If
        // a refusal wrote two rows, the success brings them to three.
        QCOMPARE(logs(codigo), logsDaFalha + 1);
    }

    // Leaving a material's family field opens the family restricted to its initial data
    // when it lacks a datum (here its brand); completed there, it is saved without being
    // published, and the material takes the family's defaults.
    void completionModeFromMaterial() {
        // Set up to prove that nothing arrives: with a working peer configured, zero requests can
        // only mean that the save did not publish.
        LoopbackHttpServer peer(resposta(kAceito));
        apontaApi(peer.url("/webhooks/"));
        MessageRecorder r;
        const std::int64_t familia = familiaSemMarca();
        QVERIFY(familia > 0);
        const std::int64_t marca = conta("SELECT MAX(CODIGO_MARCA) FROM NUVRA_MAT.MARCA");
        nuvra::materials::TF_Suprimentos w;
        w.show();
        bool completou = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* m = w.F_SuprimentosDetalhe();
            reactivate(dialog);
            // Queued before the family field is left, since leaving it is what opens the second
            // window on top of the material's. The cast with QVERIFY makes sure that this window
            // is the family's detail and not some message or search.
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                auto* d = qobject_cast<TF_Familia_Detalhe*>(&janela);
                QVERIFY(d);
                reactivate(janela);
                QVERIFY(!d->B_Novo->isVisible());
                QVERIFY(d->DBEdit12->isReadOnly());
                QVERIFY(d->DBEdit2->isReadOnly());
                QVERIFY(!d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabGeral)));
                QCOMPARE(d->PageControl1->currentWidget(), d->TabInformacoesIniciais);
                digita(d->DBEditMarca, QString::number(marca), d->DBEditLeadTime);
                d->B_Grava->click();
                // The result is carried out in a flag because a QVERIFY in here would end just
                // this lambda. It is true only if the save was accepted and closed the window.
                completou = !janela.isVisible();
            });
            digita(m->DBEdit4, QString::number(familia), m->DBEdit5);
            reactivate(dialog);
            // The brand was typed in the family's window, not in the material's, so finding it in
            // the material's record shows that the family was read again after it was completed.
            QCOMPARE(w.Q_Material().FieldByName("CODIGO_MARCA").AsInteger(), marca);
            dialog.close();
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(completou);
        QCOMPARE(conta("SELECT CODIGO_MARCA FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :f",
                       Params{{"f", familia}}),
                 marca);
        QCOMPARE(peer.requests().size(), std::size_t(0));
        QCOMPARE(logs(familia), std::int64_t(0));
        // familiaSemMarca() searches for a family without a brand, and the next test that calls it
        // must find this one again.
        executa("UPDATE NUVRA_MAT.FAMILIA SET CODIGO_MARCA = NULL WHERE CODIGO_FAMILIA = :f",
                Params{{"f", familia}});
    }

    // A material being changed whose family lacks its brand and line: the completion
    // window asks for the line after the brand, saves both, and the next leaving of the
    // family field finds the family complete.
    void completionModeFromChangedMaterial() {
        MessageRecorder r;
        nuvra::materials::TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        // The family of the material the list stands on when it opens, which is also the material
        // B_Altera will change. Both data are emptied in the database after the window was loaded,
        // so the check has to notice it from there.
        const std::int64_t familia = q.FieldByName("CODIGO_FAMILIA").AsInteger();
        executa(
            "UPDATE NUVRA_MAT.FAMILIA SET CODIGO_MARCA = NULL, SEQUENCIAL_LINHA = NULL WHERE "
            "CODIGO_FAMILIA = :f",
            Params{{"f", familia}});
        const QString linha = texto("SELECT MIN(CODIGO_LINHA) FROM NUVRA_VEN.LINHA");
        // Counts the openings of the completion window. A plain flag could not tell one opening
        // from two, and the point at the end is that the second leaving adds none.
        int aberturas = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* m = w.F_SuprimentosDetalhe();
            reactivate(dialog);
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                auto* d = qobject_cast<TF_Familia_Detalhe*>(&janela);
                QVERIFY(d);
                ++aberturas;
                reactivate(janela);
                // Only the brand is given at first. The save then gets past the brand and stops at
                // the line, which shows that the check goes on to the next missing datum.
                digita(d->DBEditMarca, QStringLiteral("1"), d->DBEditLeadTime);
                d->B_Grava->click();
                QVERIFY(janela.isVisible());
                QCOMPARE(
                    r.texts().last(),
                    QStringLiteral("Atenção! É Obrigatório informar a Linha Por favor verifique!"));
                QCOMPARE(QApplication::focusWidget(), d->DBEditLinha);
                // Typed straight into the field that the refusal put in focus, and not left before
                // the save. The key found stored afterwards shows that saving takes in a code
                // still being typed.
                QTest::keyClicks(d->DBEditLinha, linha);
                d->B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            digita(m->DBEdit4, QString::number(familia), m->DBEdit5);
            reactivate(dialog);
            QCOMPARE(aberturas, 1);
            QCOMPARE(conta("SELECT CODIGO_MARCA FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :f",
                           Params{{"f", familia}}),
                     std::int64_t(1));
            QVERIFY(!valor("SELECT SEQUENCIAL_LINHA FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = "
                           ":f",
                           Params{{"f", familia}})
                         .isNull());
            // The same family is typed and left once more with no driver queued. It is complete by
            // now; if a window opened all the same, cleanup() would report an unexpected run.
            digita(m->DBEdit4, QString::number(familia), m->DBEdit5);
            QCOMPARE(aberturas, 1);
            dialog.close();
        });
        w.B_Altera->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(aberturas, 1);
        executa("UPDATE NUVRA_MAT.FAMILIA SET CODIGO_MARCA = NULL WHERE CODIGO_FAMILIA = :f",
                Params{{"f", familia}});
    }

    // A family with all eight data opens nothing; one that does not exist neither.
    void completionModeLeavesCompleteFamily_data() {
        QTest::addColumn<bool>("existe");
        QTest::newRow("complete") << true;
        QTest::newRow("missing") << false;
    }
    void completionModeLeavesCompleteFamily() {
        QFETCH(bool, existe);
        // The existing family becomes complete by the brand set in the next statement, since the
        // brand is the one datum it lacks. For 999999, taken to be no family's code, that UPDATE
        // touches no row.
        const std::int64_t familia = existe ? familiaSemMarca() : 999999;
        executa("UPDATE NUVRA_MAT.FAMILIA SET CODIGO_MARCA = 1 WHERE CODIGO_FAMILIA = :f",
                Params{{"f", familia}});
        TF_Familia familias;
        // Called directly, without a material window. No driver is queued, so the counter below
        // would show any window this opens.
        familias.ValidarAbrirModoEdicao(familia);
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        // The same family without its brand does open.
        executa("UPDATE NUVRA_MAT.FAMILIA SET CODIGO_MARCA = NULL WHERE CODIGO_FAMILIA = :f",
                Params{{"f", familia}});
        // The counter-check applies to the existing family only. It shows that the silence above
        // came from the family being complete and not from a call that does nothing; for a missing
        // code there is no brand to take away.
        if (existe) {
            bool abriu = false;
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                abriu = true;
                janela.close();
            });
            // A new object is used so that no rows read while the brand was still filled can play
            // a part.
            TF_Familia outra;
            outra.ValidarAbrirModoEdicao(familia);
            QVERIFY(abriu);
        }
    }

    // A family its materials still use is not deleted: the server's refusal reaches the
    // error window and the family stays, in the list as in the database.
    void deleteRefusedWhileInUse() {
        MessageRecorder r;
        // Taken from MATERIAL and not from FAMILIA, which guarantees that at least one material
        // refers to it.
        const std::int64_t familia = conta("SELECT MIN(CODIGO_FAMILIA) FROM NUVRA_MAT.MATERIAL");
        TF_Familia w;
        w.show();
        QVERIFY(w.Q_Familia.Locate("CODIGO_FAMILIA", Value(familia)));
        const int linhas = w.Q_Familia.RecordCount();
        // Set before the click so that the deletion is confirmed and reaches the server. The list
        // of texts then has to hold that one question and nothing else.
        r.confirmation = ui::Yes;
        w.B_Exclui->click();
        QCOMPARE(r.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
        QCOMPARE(m_errors.size(), 1);
        // The server's error number is looked for, not the whole text, so the test does not depend
        // on the wording around it.
        QVERIFY2(m_errors[0].contains(QStringLiteral("02292")), qPrintable(m_errors[0]));
        m_errors.clear();
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :f",
                       Params{{"f", familia}}),
                 std::int64_t(1));
        // The row must be back in the window's list, and no deletion may be left waiting in the
        // dataset, where a later save could try it again.
        QCOMPARE(w.Q_Familia.RecordCount(), linhas);
        QVERIFY(!w.Q_Familia.UpdatesPending());
    }

    // The list comes by line and, within a line (most families have none), by code,
    // also after a family was changed (the server keeps a changed row elsewhere).
    void listInLineThenCodeOrder() {
        executa(
            "UPDATE NUVRA_MAT.FAMILIA SET LEAD_TIME = LEAD_TIME WHERE CODIGO_FAMILIA = (SELECT "
            "MIN(CODIGO_FAMILIA) FROM NUVRA_MAT.FAMILIA WHERE SEQUENCIAL_LINHA IS NULL)");
        TF_Familia w;
        w.show();
        QStringList vistos;
        // Optional, so that a family without a line is kept apart from one whose line code is 0.
        std::optional<std::int64_t> linhaAnterior;
        std::int64_t codigoAnterior = 0;
        bool primeira = true;
        for (w.Q_Familia.First(); !w.Q_Familia.Eof(); w.Q_Familia.Next()) {
            const Value l = w.Q_Familia.FieldByName("CODIGO_LINHA").Value();
            const std::optional<std::int64_t> linha =
                l.isNull() ? std::nullopt : std::optional<std::int64_t>(l.asInteger());
            const std::int64_t codigo = w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger();
            vistos << QString::number(codigo);
            if (!primeira) {
                // No line sorts last, as ascending orders put an empty value.
                const bool antes = linhaAnterior && (!linha || *linhaAnterior < *linha);
                const bool mesma = linhaAnterior == linha;
                QVERIFY2(antes || (mesma && codigoAnterior < codigo), qPrintable(vistos.join(' ')));
            }
            primeira = false;
            linhaAnterior = linha;
            codigoAnterior = codigo;
        }
        // A list in the right order could still lack rows. The count shows that no family is
        // missing, including those without a line.
        QCOMPARE(vistos.size(), static_cast<int>(conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA")));
    }

    // Clicking a title re-reads the list ordered by that column, always ascending.
    void titleClickOrders() {
        TF_Familia w;
        w.show();
        // The handler is called with a column index as a click would do: 1 is the name, 0 further
        // down is the code. The SQL is checked first, then the rows, so a failure tells whether
        // the query or its result is at fault.
        w.DBGrid1->OnTitleClick(*w.DBGrid1, 1);
        QVERIFY(w.Q_Familia.SQLText().find("ORDER BY \"NOME\"") != std::string::npos);
        QString anterior;
        for (w.Q_Familia.First(); !w.Q_Familia.Eof(); w.Q_Familia.Next()) {
            const QString nome = QString::fromStdString(w.Q_Familia.FieldByName("NOME").AsString());
            // Equal names are allowed, hence <=. Before the first row anterior is empty, which
            // sorts before any name, so that row needs no special case.
            QVERIFY2(anterior <= nome, qPrintable(anterior + " > " + nome));
            anterior = nome;
        }
        w.DBGrid1->OnTitleClick(*w.DBGrid1, 0);
        QCOMPARE(w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger(),
                 conta("SELECT MIN(CODIGO_FAMILIA) FROM NUVRA_MAT.FAMILIA"));
    }

    // The family list has the lists' filter: its button is offered, and a filter applied
    // keeps only the families it names until it is cleared.
    void listFilters() {
        MessageRecorder r;
        TF_Familia w;
        w.show();
        QVERIFY(w.B_Filtro->isVisible());
        const std::int64_t todas = conta("SELECT COUNT(*) FROM NUVRA_MAT.FAMILIA");
        // With two families or fewer the filter on codes 1 and 2 could not be told from no filter
        // at all.
        QVERIFY(todas > 2);
        w.AplicaFiltro("CODIGO_FAMILIA IN (1, 2)");
        QVERIFY2(r.texts().isEmpty(), qPrintable(r.texts().join('\n')));
        int linhas = 0;
        for (w.Q_Familia.First(); !w.Q_Familia.Eof(); w.Q_Familia.Next()) {
            const std::int64_t codigo = w.Q_Familia.FieldByName("CODIGO_FAMILIA").AsInteger();
            QVERIFY2(codigo == 1 || codigo == 2, qPrintable(QString::number(codigo)));
            ++linhas;
        }
        // The loop alone would also pass on an empty list. The exact number requires both families
        // to be in the demo plant and to come through the filter.
        QCOMPARE(linhas, 2);
        // The status line says the list is narrowed; its button brings every family back.
        QVERIFY(w.PainelFiltro->isVisible());
        QCOMPARE(w.LabelFiltro->text(), QStringLiteral("Filtro ativo: CODIGO_FAMILIA IN (1, 2)"));
        w.B_LimpaFiltro->click();
        QVERIFY(!w.PainelFiltro->isVisible());
        QCOMPARE(w.Q_Familia.RecordCount(), static_cast<int>(todas));
        QVERIFY2(r.texts().isEmpty(), qPrintable(r.texts().join('\n')));
    }

    // The family list shows its titles and names whole in the three languages.
    void listShowsTitlesAndNamesWhole() {
        configura(0);
        MessageRecorder r;
        TF_Familia w;
        w.show();
        QStringList cortados;
        // All cut texts of the three languages are gathered before anything is checked, each
        // marked with its language number, so one run names them all. The language is set back
        // before the check because a failure there ends the test.
        for (const int idioma :
             {nuvra::text::kPortuguese, nuvra::text::kSpanish, nuvra::text::kEnglish}) {
            ui::LanguageSwitcher::instance().setLanguage(idioma);
            for (const QString& c : nuvra::test::cutTexts(*w.DBGrid1)) {
                cortados << QString::number(idioma) + " " + c;
            }
        }
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    // Both windows speak the user's language, switched while they are open.
    void languages_data() {
        // Each row holds the two window titles, the title of the second page and one message, so
        // that captions and texts produced at run time are both covered.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("português") << nuvra::text::kPortuguese << "Famílias"
                                   << "Detalhes Família"
                                   << "Informações Iniciais"
                                   << "Almoxarifado não cadastrado ou inativo no Sistema!";
        QTest::newRow("español") << nuvra::text::kSpanish << "Familias"
                                 << "Detalles de la Familia"
                                 << "Informaciones Iniciales"
                                 << "¡Almacén no registrado o inactivo en el Sistema!";
        QTest::newRow("english") << nuvra::text::kEnglish << "Families"
                                 << "Family Details"
                                 << "Initial Information"
                                 << "Storeroom not registered or inactive in the System!";
    }
    void languages() {
        QFETCH(int, idioma);
        QFETCH(QString, lista);
        QFETCH(QString, detalhe);
        QFETCH(QString, pagina);
        QFETCH(QString, mensagem);
        configura(0);
        MessageRecorder r;
        TF_Familia w;
        w.show();
        // Switched after the list is shown, so its title has to change in an open window.
        // cleanup() returns to Portuguese even when a check below fails.
        ui::LanguageSwitcher::instance().setLanguage(idioma);
        QCOMPARE(w.windowTitle(), lista);
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto& d = w.F_Familia_Detalhe();
            reactivate(dialog);
            QCOMPARE(d.windowTitle(), detalhe);
            QCOMPARE(d.PageControl1->tabText(1), pagina);
            d.PageControl1->setCurrentWidget(d.TabInformacoesIniciais);
            // An unknown storeroom is the quickest way to a message that needs neither a save nor
            // a peer. The comparison with a list of one also shows that no second message
            // followed.
            digita(d.DBEditAlmoxarifado, QStringLiteral("9999"), d.DBEditLeadTime);
            QCOMPARE(r.texts(), QStringList{mensagem});
            dialog.close();
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared,
// which matters here as the tests share one plant. The include after it is needed because the
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFamilia)
#include "tst_familia.moc"
