// The material's detail window on a demo plant, offscreen, as a user works
// it: number fields that take no letters and never keep the window from
// closing, the close question only after the user's own changes, the
// publication of a new material as an insert after a refused first save,
// sub-grids that always list the current material's rows (also after a
// rolled-back save), and locked fields that stay legible.
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>
#include <cmath>

#include "engine/embedded_connection.h"
#include "engine/params.h"
#include "materials/tf_suprimentos.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "modulo_na_planta.h"
#include "support/loopback_http_server.h"
#include "support/server_installation.h"
#include "support/window_test_support.h"
#include "text/language.h"
#include "text/number_mask.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/language_switcher.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
namespace data = nuvra::data;
using nuvra::engine::Params;
using nuvra::engine::Value;
using nuvra::materials::TF_Suprimentos;
using nuvra::materials::TF_SuprimentosDetalhe;
using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// Compared letter for letter with the recorded messages. The rows that type something need this
// text to be present, so a new wording in the window fails them, while the untouched rows would go
// on passing.
const QString kDadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
// The refusal that two tests provoke on purpose with their first save, because a material just
// filled by preencheNovo has no default conversion unit yet.
const QString kSemUnidadePadrao =
    QStringLiteral("É necessário ter uma unidade conversão marcada como default !");

// WCAG contrast ratio of two colours (1 to 21).
double contraste(const QColor& a, const QColor& b) {
    // Relative luminance: each channel goes from its 0 to 1 screen value to linear light, then the
    // three are weighted. The weights add up to 1, so black gives 0 and white gives 1.
    const auto luminancia = [](const QColor& c) {
        const auto canal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a);
    const double lb = luminancia(b);
    // The lighter colour is always the numerator, so the order of the arguments does not matter.
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reads the Disabled colour group whatever state the field is in, so a good ratio does not prove
// that the field is locked. Callers that need that check isEnabled() themselves.
double contrasteDesabilitado(const QWidget* campo) {
    return contraste(campo->palette().color(QPalette::Disabled, QPalette::Text),
                     campo->palette().color(QPalette::Disabled, QPalette::Base));
}

}  // namespace

// All tests share one plant and one connection, and what they commit stays for the tests after
// them. Qt Test runs the private slots in order of declaration, with init() and cleanup() around
// each data row. The windows are modal, so a test first queues a driver lambda, then clicks the
// button that opens the window, and checks what the driver captured once the click returns.
class TestSuprimentosDetalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    // Declared after the plant so that it is destroyed before it, the same order cleanupTestCase()
    // follows.
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to iniciaModulo() at the start, emptied before each test and required to be empty
    // after it, so an error reported there fails the test even when its own checks pass.
    QStringList m_errors;

    // Commits at once, so the change is visible to other sessions and outlives the test. The
    // commit also takes in anything else still pending on this connection.
    void executa(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    // First column of the first row, or an empty Value when the query finds nothing. A condition
    // that matches no row therefore shows up as a wrong value, not as an error.
    Value valor(const std::string& sql, const Params& params = {}) {
        const auto linhas = m_connection->query(sql, params);
        return linhas.empty() ? Value() : linhas[0][0];
    }
    // Meant for COUNT(*) queries, which return one row even when nothing matches.
    std::int64_t conta(const std::string& sql, const Params& params = {}) {
        return valor(sql, params).asInteger();
    }
    // Fills a new material as a user would, all but the default warehouse when asked.
    void preencheNovo(data::Query& q, const char* nome, bool comAlmoxarifado = true) {
        // The plant must have an active group, as the first row is taken directly. Family and
        // group come from the same row because together they identify the group.
        const auto grupo = m_connection->query(
            "SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM NUVRA_MAT.GRUPO WHERE ATIVO = 1 AND ROWNUM "
            "<= 1")[0];
        // The values go straight to the dataset's fields, not through the window's edits, so the
        // typing and leaving checks play no part here. Call it from a driver, once the new record
        // exists.
        q.FieldByName("NOME").SetAsString(nome);
        q.FieldByName("CODIGO_FAMILIA").SetValue(grupo[0]);
        q.FieldByName("CODIGO_GRUPO").SetValue(grupo[1]);
        q.FieldByName("CODIGO_UNIDADE_MEDIDA")
            .SetValue(valor(
                "SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE ROWNUM <= 1"));
        // The warehouse is cleared explicitly in the other branch, so it is empty even if the new
        // record came with a value of its own.
        if (comAlmoxarifado) {
            q.FieldByName("CODIGO_ALMOXARIFADO")
                .SetValue(valor(
                    "SELECT CODIGO_ALMOXARIFADO FROM NUVRA_MAT.ALMOXARIFADO WHERE ROWNUM <= 1"));
        } else {
            q.FieldByName("CODIGO_ALMOXARIFADO").Clear();
        }
        q.FieldByName("PESO_LIQUIDO").SetAsFloat(1);
        q.FieldByName("PESO_BRUTO").SetAsFloat(1.1);
        q.FieldByName("CODIGO_TIPO_EFD").SetAsString("07");
    }
    // An empty address is stored as null. This is an UPDATE, so the integration's row must already
    // be in the table; its name is matched without regard to case.
    void apontaApi(const std::string& url) {
        executa(
            "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = 'integracao', SENHA = "
            "'Segr3do' WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
            Params{{"url", url.empty() ? Value() : Value(url)}});
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        // The order matters: the connection comes from the plant, and the module is started on
        // both. If the macro above ends the function early, m_plant stays null and
        // cleanupTestCase() relies on that.
        m_plant = std::make_unique<nuvra::test::TestPlant>(nuvra::test::plantEngineOfRun(), 120);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        // Runs after the module has started and before any test builds its window. No test changes
        // these two settings, so they hold for the whole run.
        executa(
            "UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, "
            "FAIXA_NUMERICA_ATIVAR = 0");
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        // Undone in the reverse order of the start: the module uses the connection, and the
        // connection needs the plant.
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    // Runs before every data row, not just every test function, so errors and modal counts left by
    // one row are not charged to the next.
    void init() {
        m_errors.clear();
        ui::ModalRunner::resetCounters();
    }
    void cleanup() {
        // The language goes back first because a failed check below returns from the function at
        // once, and the next test would then start in the wrong language.
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        // A driver still pending means that its lambda never ran, and with it none of the steps
        // and checks it holds.
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    // Letters typed into the family code never get in; a lone sign left there is refused on
    // leaving with the field's caption in the user's language, and "&Sair" still closes.
    void numberFieldRefusesLetters_data() {
        // Each row gives a language and the whole expected message: the text left in the field,
        // then the field's caption. Only the caption and the sentence change, as the text is a
        // lone sign in all three.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("português")
            << nuvra::text::kPortuguese
            << QStringLiteral("\"-\" não é um número válido para \"Família\".");
        QTest::newRow("español") << nuvra::text::kSpanish
                                 << QStringLiteral(
                                        "\"-\" no es un número válido para \"Familia\".");
        QTest::newRow("english") << nuvra::text::kEnglish
                                 << QStringLiteral("\"-\" is not a valid number for \"Family\".");
    }
    void numberFieldRefusesLetters() {
        QFETCH(int, idioma);
        QFETCH(QString, mensagem);
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
        // The family code as it stands before the window opens. The field must still show it after
        // the letters, and the database must still hold it at the end.
        const QString familia = QString::fromStdString(q.FieldByName("CODIGO_FAMILIA").AsString());
        QString aposLetras;
        bool fechou = false;
        // Queued before the click because the click does not return until the window has closed.
        // The lambda captures by reference, so its results are read from these locals after the
        // click.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            // The language changes with the window already open, so the caption in the message
            // must follow the switch and not the language the window was opened in.
            ui::LanguageSwitcher::instance().setLanguage(idioma);
            reactivate(dialog);
            // Letters that are refused do not replace what the field holds, so its text should
            // still be the stored family code.
            typeInto(d->DBEdit4, QStringLiteral("xyz"));
            aposLetras = d->DBEdit4->text();
            // The sign is tried twice: first the focus moves to another field, which must bring
            // the message, then the exit action runs with the sign still there, which must close
            // the window without a second one.
            typeInto(d->DBEdit4, QStringLiteral("-"));
            leaveTo(d->DBEditDesc);
            typeInto(d->DBEdit4, QStringLiteral("-"));
            d->Sair1->trigger();
            fechou = !dialog.isVisible();
        });
        w.B_Altera->click();
        QVERIFY(fechou);
        QCOMPARE(aposLetras, familia);
        // The list must hold this one message and nothing else, which also rules out a close
        // question and a repeated refusal on the way out.
        QCOMPARE(r.texts(), QStringList{mensagem});
        // Users should see captions, so a column name such as CODIGO_FAMILIA in a message or a
        // reported error fails the test.
        for (const QString& t : r.texts() + m_errors) {
            QVERIFY2(!t.contains(QStringLiteral("CODIGO_")), qPrintable(t));
        }
        QCOMPARE(
            QString::fromStdString(
                valor("SELECT CODIGO_FAMILIA FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                      Params{{"c", codigo}})
                    .asText()),
            familia);
    }

    // An amount typed in the plant's form, thousands grouped as the field shows it once
    // left, is taken as it reads; an English grouping is refused with the field's caption.
    void amountTypedInThePlantsForm_data() {
        // The refused row expects -1 because the driver reads the field only when no warning came,
        // and the variable it fills starts at -1.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("agrupado") << "1.234,5" << 1234.5 << QString();
        QTest::newRow("sem grupos") << "1234,56789" << 1234.56789 << QString();
        // A single point is taken as the decimal mark here, so the result is 12.5 and not 125,
        // although the first row uses the point to group thousands.
        QTest::newRow("ponto decimal") << "12.5" << 12.5 << QString();
        QTest::newRow("agrupado em inglês")
            << "1,234.5" << -1.0
            << QStringLiteral("\"1,234.5\" não é um número válido para \"Valor Última Compra\".");
    }
    void amountTypedInThePlantsForm() {
        QFETCH(QString, digitado);
        // This local hides the class's valor() helper, so the helper cannot be called by its plain
        // name in this test.
        QFETCH(double, valor);
        QFETCH(QString, mensagem);
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        double lido = -1;
        QString mostrado;
        QStringList avisos;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            reactivate(dialog);
            // The page is brought up first, since a field on a hidden page cannot hold the
            // keyboard focus that typing and leaving depend on.
            d->PageControl1->setCurrentWidget(d->TabEstoque);
            typeInto(d->DBEditCustoMercado, digitado);
            leaveTo(d->DBEditDesc);
            // Lets events queued by the change of focus run before the warnings are read.
            QCoreApplication::processEvents();
            // Copied before the window closes, so whatever the close itself says is not counted as
            // an answer to the typed amount.
            avisos = r.texts(ui::MessageIcon::Warning);
            if (avisos.isEmpty()) {
                lido = w.Q_Material().FieldByName("CUSTO_MERCADO").AsFloat();
                mostrado = d->DBEditCustoMercado->text();
            }
            dialog.close();
        });
        w.B_Altera->click();
        QCOMPARE(avisos, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // QCOMPARE compares doubles with a small relative tolerance, so 1234.56789 need not
        // survive the trip bit for bit.
        QCOMPARE(lido, valor);
        if (mensagem.isEmpty()) {
            // Once left, the field shows five decimals and grouped thousands whatever was typed:
            // 1234,56789 typed without groups comes back as 1.234,56789.
            QCOMPARE(mostrado,
                     QString::fromStdString(nuvra::text::formatNumber(",0.00000", valor)));
        }
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    // A description longer than the column holds is stopped where the column ends, instead
    // of failing the whole save on the server; codes and numbers keep their own limits.
    void textStopsAtTheColumnsSize() {
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        QString digitado;
        int limiteNumero = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            reactivate(dialog);
            // 200 characters against a column of 120, so 80 must be dropped while typing.
            typeInto(d->DBEditDesc, QString(200, QLatin1Char('A')));
            digitado = d->DBEditDesc->text();
            limiteNumero = d->DBEdit4->maxLength();
            dialog.close();
        });
        w.B_Altera->click();
        // NUVRA_MAT.MATERIAL.NOME is a VARCHAR2(120).
        QCOMPARE(digitado, QString(120, QLatin1Char('A')));
        // 32767 is QLineEdit's default maximum length, so this shows that no column size was
        // applied to the number field.
        QCOMPARE(limiteNumero, 32767);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    // The close question comes only after the user changed a value: never for a new record
    // left as it came (its defaults, the rules run on show) or a record only looked at.
    void closeQuestionOnlyForTheUsersChanges_data() {
        // The four rows cross a new or a stored material with an untouched or a typed description.
        // An empty text means that the driver types nothing.
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("novo intocado") << true << QString();
        QTest::newRow("alteração intocada") << false << QString();
        QTest::newRow("novo com descrição") << true << QStringLiteral("LUVA DIGITADA");
        QTest::newRow("alteração com descrição") << false << QStringLiteral("LUVA DIGITADA");
    }
    void closeQuestionOnlyForTheUsersChanges() {
        QFETCH(bool, novo);
        QFETCH(QString, digitado);
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        const std::int64_t materiais = conta("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL");
        bool fechou = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            reactivate(dialog);
            if (!digitado.isEmpty()) {
                // Typed into the edit and not set on the dataset, because the question must depend
                // on what the user does.
                typeInto(d->DBEditDesc, digitado);
            }
            d->B_Sair->click();
            fechou = !dialog.isVisible();
        });
        (novo ? w.B_Novo : w.B_Altera)->click();
        QVERIFY(fechou);
        // Checks both directions: the question must come when something was typed and must be
        // absent when nothing was.
        QCOMPARE(r.texts().contains(kDadosAlterados), !digitado.isEmpty());
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"), materiais);
        // The total above would miss a stored material that was renamed, so the typed name is
        // looked for as well.
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE NOME = 'LUVA DIGITADA'"), 0);
        // Closing must also drop the changes held in the dataset, or they could reach the database
        // with a later save from the list.
        QVERIFY(!q.UpdatesPending());
    }

    // A new material whose first save was refused (no default unit yet) is still new to the
    // integration peer: its first publication is an insert, sent by POST; a later change of
    // the stored material is an update.
    void newMaterialPublishedAsInsert() {
        // Declared before the window, so it is destroyed after it and can answer for as long as
        // the window exists.
        nuvra::test::LoopbackHttpServer peer(
            nuvra::test::ScriptedReply{200,
                                       "OK",
                                       {{"Content-Type", "application/json"}},
                                       R"({"status":"OK","mensagem":"recebido"})"});
        apontaApi(peer.url("/webhooks/"));
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        std::int64_t codigo = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            // Read inside the driver because the new record exists only after the click on B_Novo.
            // The code is already set before the first save and later identifies the requests and
            // the log rows.
            codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            preencheNovo(q, "LUVA PUBLICADA");
            d->B_Grava->click();
            // A failed check in here returns from the lambda only. The steps below it, the close
            // included, are skipped, and the test function carries on after the click.
            QVERIFY(dialog.isVisible());
            QVERIFY(r.texts().contains(kSemUnidadePadrao));
            QCOMPARE(peer.requests().size(), std::size_t(0));
            // Entering "Compra" saves without the default-unit check, and publishes.
            d->PageControl1->setCurrentWidget(d->TabCompra);
            QCOMPARE(peer.requests().size(), std::size_t(1));
            q.FieldByName("NOME").SetAsString("LUVA PUBLICADA ALTERADA");
            // Setting the page that is already current changes nothing, so the driver goes back to
            // the first page and enters "Compra" again to set off the second save.
            d->PageControl1->setCurrentWidget(d->TabGeral);
            d->PageControl1->setCurrentWidget(d->TabCompra);
            dialog.close();
        });
        w.B_Novo->click();
        // Clears the address once the window has closed, so that saves in later tests do not call
        // a peer that is gone.
        apontaApi({});
        const auto pedidos = peer.requests();
        // Counted after the window closed, so closing it must not have published anything either.
        QCOMPARE(pedidos.size(), std::size_t(2));
        QCOMPARE(pedidos[0].method, std::string("POST"));
        QVERIFY2(pedidos[0].body.find("\"operacao\":\"insert\"") != std::string::npos,
                 pedidos[0].body.c_str());
        QVERIFY(pedidos[0].body.find("\"id_integracao\":" + std::to_string(codigo)) !=
                std::string::npos);
        QCOMPARE(pedidos[1].method, std::string("POST"));
        QVERIFY2(pedidos[1].body.find("\"operacao\":\"update\"") != std::string::npos,
                 pedidos[1].body.c_str());
        QStringList identificadores;
        // The log is read in the order it was written. Exactly two entries are expected, so the
        // refused first save must have left none.
        for (const auto& linha : m_connection->query(
                 "SELECT IDENTIFICADOR FROM NUVRA_MAT.INTEGRACAO_LOG WHERE CHAVE = :c ORDER BY "
                 "ID_INTEGRACAO_LOG",
                 Params{{"c", std::to_string(codigo)}})) {
            identificadores << QString::fromStdString(linha[0].asText());
        }
        QCOMPARE(identificadores,
                 (QStringList{QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO")}));
    }

    // After a material with warehouse rows, a new material brought to "Estoque" by the
    // default-warehouse warning lists none of the other material's rows.
    void newMaterialListsOnlyItsOwnWarehouseRows() {
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        const std::int64_t anterior = q.FieldByName("CODIGO_MATERIAL").AsInteger();
        // Gives the list's current material a row in warehouse 1 unless it has one, so the insert
        // can be repeated without a duplicate. The same :c serves all its places in the statement.
        executa(
            "INSERT INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO, "
            "CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, XYZ) SELECT CODIGO_MATERIAL, "
            "1, 1, CODIGO_UNIDADE_MEDIDA, 0, 0, XYZ FROM NUVRA_MAT.MATERIAL WHERE "
            "CODIGO_MATERIAL = :c AND NOT EXISTS (SELECT 1 FROM NUVRA_MAT.ESTOQUE E WHERE "
            "E.CODIGO_MATERIAL = :c AND E.CODIGO_ALMOXARIFADO = 1)",
            Params{{"c", anterior}});
        int linhasAnterior = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            d->PageControl1->setCurrentWidget(d->TabEstoque);
            linhasAnterior = d->Q_Enderecamento.RecordCount();
            dialog.close();
        });
        w.B_Altera->click();
        // Without rows for the first material, an empty grid for the second would prove nothing.
        QVERIFY(linhasAnterior > 0);

        QWidget* pagina = nullptr;
        QList<std::int64_t> materiaisNaGrade;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            // With the warehouse left empty the save is refused, and the window itself must move
            // to "Estoque". The driver never selects that page, so pagina stays null if the move
            // does not happen.
            preencheNovo(q, "LUVA SEM ALMOXARIFADO", false);
            d->B_Grava->click();
            pagina = d->PageControl1->currentWidget() == d->TabEstoque ? d->TabEstoque : nullptr;
            auto& e = d->Q_Enderecamento;
            // Collects the codes and not just a count, so a failure tells which material the stray
            // rows belong to.
            for (e.First(); !e.Eof(); e.Next()) {
                materiaisNaGrade << e.FieldByName("CODIGO_MATERIAL").AsInteger();
            }
            dialog.close();
        });
        w.B_Novo->click();
        QVERIFY(
            r.texts().contains(QStringLiteral("É obrigatório informar o Almoxarifado Padrão!")));
        QVERIFY(pagina != nullptr);
        QCOMPARE(materiaisNaGrade, QList<std::int64_t>{});
    }

    // A save rolled back after its commit step linked the group's suppliers leaves the
    // supplier grid as the database has it; the next save links them for good.
    void rolledBackSaveRereadsTheSupplierGrid() {
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        // The same query as in preencheNovo(), because the suppliers must be linked to the very
        // group the new material gets. Change both together.
        const auto grupo = m_connection->query(
            "SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM NUVRA_MAT.GRUPO WHERE ATIVO = 1 AND ROWNUM "
            "<= 1")[0];
        // Links the supplier with the lowest code, but only if the group has none. A group that
        // already has suppliers keeps them, so the expected number is counted below and not
        // assumed to be 1.
        executa(
            "INSERT INTO NUVRA_MAT.GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO, "
            "CODIGO_FORNECEDOR) SELECT :f, :g, F.CODIGO_FORNECEDOR FROM NUVRA_MAT.FORNECEDOR F "
            "WHERE F.CODIGO_FORNECEDOR = (SELECT MIN(CODIGO_FORNECEDOR) FROM "
            "NUVRA_MAT.FORNECEDOR) AND NOT EXISTS (SELECT 1 FROM NUVRA_MAT.GRUPO_FORNECEDOR G "
            "WHERE G.CODIGO_FAMILIA = :f AND G.CODIGO_GRUPO = :g)",
            Params{{"f", grupo[0]}, {"g", grupo[1]}});
        const std::int64_t doGrupo = conta(
            "SELECT COUNT(*) FROM NUVRA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FAMILIA = :f AND "
            "CODIGO_GRUPO = :g",
            Params{{"f", grupo[0]}, {"g", grupo[1]}});
        QVERIFY(doGrupo > 0);
        std::int64_t codigo = 0;
        // The counts start at -1 because 0 is an expected result: a driver that stopped early
        // would otherwise look like a pass.
        int naRecusa = -1;
        int naGravacao = -1;
        std::int64_t gravadosNaRecusa = -1;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            preencheNovo(q, "LUVA COM FORNECEDOR");
            d->B_Grava->click();
            // After the refusal both the grid and the table must show no supplier. A grid still
            // listing rows that the rollback removed is the case this catches.
            naRecusa = d->Q_Fornecimento.RecordCount();
            gravadosNaRecusa = conta(
                "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = :c",
                Params{{"c", codigo}});
            // The second save, made by entering this page, goes through without a default unit, so
            // now the links must stay.
            d->PageControl1->setCurrentWidget(d->TabCompra);
            naGravacao = d->Q_Fornecimento.RecordCount();
            dialog.close();
        });
        w.B_Novo->click();
        QVERIFY(r.texts().contains(kSemUnidadePadrao));
        QCOMPARE(gravadosNaRecusa, 0);
        QCOMPARE(naRecusa, 0);
        QCOMPARE(naGravacao, static_cast<int>(doGrupo));
        QCOMPARE(
            conta("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = :c",
                  Params{{"c", codigo}}),
            doGrupo);
    }

    // Locked fields (the code of a stored material, the main unit's row in its conversion
    // window) keep their text readable against their grey.
    void lockedFieldsStayLegible() {
        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
        // Makes sure that the material's main unit has a conversion row of its own, with factor 1,
        // since a unit converts to itself one to one. Nothing is added when the row is already
        // there.
        executa(
            "INSERT INTO NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, 1, 0 "
            "FROM NUVRA_MAT.MATERIAL M WHERE CODIGO_MATERIAL = :c AND NOT EXISTS (SELECT 1 FROM "
            "NUVRA_MAT.CONVERSAO_UNIDADE CU WHERE CU.CODIGO_MATERIAL = :c AND "
            "CU.UNIDADE_MEDIDA_CONVERSAO = M.CODIGO_UNIDADE_MEDIDA)",
            Params{{"c", codigo}});
        const QString unidade =
            QString::fromStdString(q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
        bool codigoTravado = false;
        double codigoContraste = 0;
        bool unidadeTravada = false;
        double unidadeContraste = 0;
        double fatorContraste = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            codigoTravado = !d->DBEdit1->isEnabled();
            codigoContraste = contrasteDesabilitado(d->DBEdit1);
            // The conversion window opens on the grid's current row, so the main unit's row has to
            // be found before the button is clicked.
            QVERIFY(d->Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO",
                                                  Value(unidade.toStdString())));
            auto& sub = d->F_SuprimentosDetalheConversaoUnidade();
            // Queued from inside the first driver, because the conversion window opens while the
            // detail is still open. It must be in place before the click below, which returns only
            // once that window has closed.
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                unidadeTravada = !sub.DBEditUnidade->isEnabled();
                unidadeContraste = contrasteDesabilitado(sub.DBEditUnidade);
                // Only the colours of the factor field are measured; unlike the unit field, it is
                // not checked for being locked.
                fatorContraste = contrasteDesabilitado(sub.DBEditFator);
                janela.close();
            });
            d->B_ModificaConversao->click();
            dialog.close();
        });
        w.B_Altera->click();
        QVERIFY(codigoTravado);
        QVERIFY(unidadeTravada);
        // 4.5 is what text of this size needs to be read comfortably.
        QVERIFY2(codigoContraste >= 4.5, qPrintable(QString::number(codigoContraste)));
        QVERIFY2(unidadeContraste >= 4.5, qPrintable(QString::number(unidadeContraste)));
        QVERIFY2(fatorContraste >= 4.5, qPrintable(QString::number(fatorContraste)));
    }

    // The detail's grids show their titles and the texts of their rows whole, in the three
    // languages: stock, storage, suppliers, observations, units and the histories.
    void gridsShowTitlesAndContentWhole() {
        using nuvra::ui::LanguageSwitcher;
        MessageRecorder r;
        // A desktop that gives item views a larger font of their own: the columns follow
        // the font, not fixed pixels.
        const QFont antes = QApplication::font("QAbstractItemView");
        // A font of 10 points becomes 13, enough for columns of fixed width to cut their texts.
        QFont grande = antes;
        grande.setPointSizeF(antes.pointSizeF() * 1.3);
        QApplication::setFont(grande, "QAbstractItemView");
        // Restores the font on every way out, including the early return of a failed check. It is
        // declared before the window, so the window is gone by the time the font changes back.
        struct Volta {
            QFont fonte;
            ~Volta() { QApplication::setFont(fonte, "QAbstractItemView"); }
        } volta{antes};
        TF_Suprimentos w;
        w.show();
        QStringList cortados;
        // Collects every cut text of the eight grids instead of stopping at the first, each marked
        // with the material or language being shown and the grid's name.
        const auto confere = [&](const QString& quando) {
            auto* d = w.F_SuprimentosDetalhe();
            for (nuvra::ui::DBGrid* grade :
                 {d->GridUnidadeEquivalente, d->GridEstoque, d->GridEnderecamento, d->GridConversao,
                  d->GridFornecimento, d->GridObservacao, d->GridHistorico, d->GridBloqueio}) {
                for (const QString& c : nuvra::test::cutTexts(*grade)) {
                    cortados << quando + " " + grade->objectName() + " " + c;
                }
            }
        };
        // Each material as it opens, the second one with more warehouses than the first,
        // then in every language.
        auto& q = w.Q_Material();
        // Sorted by the number of warehouses, so the first row is the material with the fewest and
        // the last the one with the most. Grouping lists each code once, so with two rows or more
        // these are different materials.
        const auto porAlmoxarifados = m_connection->query(
            "SELECT CODIGO_MATERIAL FROM NUVRA_MAT.SALDO_ESTOQUE GROUP BY CODIGO_MATERIAL ORDER "
            "BY COUNT(DISTINCT CODIGO_ALMOXARIFADO), CODIGO_MATERIAL");
        QVERIFY(porAlmoxarifados.size() >= 2);
        for (const auto& codigo : {porAlmoxarifados.front()[0], porAlmoxarifados.back()[0]}) {
            w.edtConteudo->setText(QString::fromStdString(codigo.asText()));
            w.cbCampo->setCurrentIndex(w.cbCampo->findData(QStringLiteral("Código Material")));
            w.cbOperador->setCurrentIndex(w.cbOperador->findData(QStringLiteral("=")));
            w.btnLocalizar->click();
            QCOMPARE(q.RecordCount(), 1);
            // Checked as soon as the window opens, so the columns must fit this material's rows
            // and not keep the widths of the one before.
            ui::ModalRunner::queueDriver([&](QDialog& dialog) {
                confere(QString::fromStdString(codigo.asText()));
                dialog.close();
            });
            w.B_Altera->click();
        }
        // The list still holds the last material searched, the one with the most warehouses. The
        // languages change with the window open, so the columns must also follow their new titles.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            for (const int idioma :
                 {nuvra::text::kPortuguese, nuvra::text::kSpanish, nuvra::text::kEnglish}) {
                LanguageSwitcher::instance().setLanguage(idioma);
                confere(QString::number(idioma));
            }
            LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
            dialog.close();
        });
        w.B_Altera->click();
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    // A bar code typed under a GTIN standard is judged when the user leaves it: a wrong check
    // digit names the right one and keeps the focus there, the right one passes. A stored
    // code that would fail is not judged while the user only passes through it.
    void barCodeCheckDigitOnlyWhenTyped() {
        // This first window serves only to learn the code of the material the list starts on, and
        // it is closed before that row is rewritten.
        std::int64_t codigo = 0;
        {
            TF_Suprimentos primeiro;
            primeiro.show();
            codigo = primeiro.Q_Material().FieldByName("CODIGO_MATERIAL").AsInteger();
            primeiro.close();
        }
        // Kept so that the row can be given back its own bar code and standard at the end.
        const auto antes = m_connection->query(
            "SELECT CODIGO_BARRA, PADRAO_CODIGO_BARRA FROM NUVRA_MAT.MATERIAL WHERE "
            "CODIGO_MATERIAL = :c",
            Params{{"c", codigo}})[0];
        // This stored code has a wrong check digit. With weights 1 and 3 in turn, its first twelve
        // digits add up to 73, so the last digit would have to be 7 and not 0.
        executa(
            "UPDATE NUVRA_MAT.MATERIAL SET CODIGO_BARRA = '7891000315500', PADRAO_CODIGO_BARRA = "
            "'13' WHERE CODIGO_MATERIAL = :c",
            Params{{"c", codigo}});

        MessageRecorder r;
        TF_Suprimentos w;
        w.show();
        // Searched by its code: the list has no order of its own, and the server may give a
        // row it has just rewritten after the others.
        w.edtConteudo->setText(QString::number(codigo));
        w.cbCampo->setCurrentIndex(w.cbCampo->findData(QStringLiteral("Código Material")));
        w.cbOperador->setCurrentIndex(w.cbOperador->findData(QStringLiteral("=")));
        w.btnLocalizar->click();
        QCOMPARE(w.Q_Material().FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
        QStringList aoPassar;
        QStringList aoDigitar;
        QWidget* focoAposErro = nullptr;
        QStringList aoCorrigir;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            auto* d = w.F_SuprimentosDetalhe();
            reactivate(dialog);
            // Focus enters and leaves without a key being pressed, so the wrong stored code must
            // bring no message.
            d->DBEditCodigoBarra->setFocus(Qt::OtherFocusReason);
            leaveTo(d->DBEditDesc);
            aoPassar = r.texts();

            // The first twelve digits add up to 89 with weights 1 and 3 in turn, and 1 more makes
            // 90, so the check digit is 1. The 0 typed here is wrong, and the message must name
            // the 1.
            typeInto(d->DBEditCodigoBarra, QStringLiteral("4006381333930"));
            leaveTo(d->DBEditDesc);
            QCoreApplication::processEvents();
            aoDigitar = r.texts();
            // Read after the pending events have run, so a return of the focus that was only
            // queued has taken place by now.
            focoAposErro = QApplication::focusWidget();

            typeInto(d->DBEditCodigoBarra, QStringLiteral("4006381333931"));
            leaveTo(d->DBEditDesc);
            // Taken before the exit action, so a close question about the typed code is not
            // counted.
            aoCorrigir = r.texts();
            d->Sair1->trigger();
        });
        w.B_Altera->click();
        QVERIFY2(aoPassar.isEmpty(), qPrintable(aoPassar.join('\n')));
        QCOMPARE(aoDigitar, QStringList{QStringLiteral(
                                "Código de barras inválido: o dígito verificador deveria ser 1.")});
        QCOMPARE(focoAposErro, static_cast<QWidget*>(w.F_SuprimentosDetalhe()->DBEditCodigoBarra));
        // The recorder keeps adding to its list, so a size of 1 means that the earlier error is
        // still the only message and the right code brought none.
        QCOMPARE(aoCorrigir.size(), 1);
        // Puts back the pair read into antes, whether or not closing the window stored the typed
        // code.
        executa(
            "UPDATE NUVRA_MAT.MATERIAL SET CODIGO_BARRA = :b, PADRAO_CODIGO_BARRA = :p WHERE "
            "CODIGO_MATERIAL = :c",
            Params{{"b", antes[0]}, {"p", antes[1]}, {"c", codigo}});
    }
};

// Provides main() with a QApplication, which the widgets need. The .moc below has to be included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSuprimentosDetalhe)
#include "tst_suprimentos_detalhe.moc"
