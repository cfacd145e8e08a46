// A material's unit lists on a demo plant, offscreen, through the detail
// window and its two unit sub-forms: a new material's first conversion and
// the refused equivalent unit before any default, the single default
// purchase unit, the main unit's own row, the factor that must be positive,
// the proportion text, the unit search, the grids, menus and double click,
// the view-only lock, and the whole way from a new material to its save.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "db/shared_routines.h"
#include "engine/embedded_connection.h"
#include "engine/params.h"
#include "framework/tf_pesquisa_global.h"
#include "host/library_application.h"
#include "materials/tf_suprimentos.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "modulo_na_planta.h"
#include "support/server_installation.h"
#include "support/window_test_support.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
namespace data = nuvra::data;
using nuvra::engine::Params;
using nuvra::materials::TF_Suprimentos;
using nuvra::materials::TF_SuprimentosDetalhe;
using Conversao = nuvra::materials::TF_SuprimentosDetalheConversaoUnidade;
using Equivalente = nuvra::materials::TF_SuprimentosDetalheUnidadeEquivalente;
using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// The message constants are compared as whole texts with what MessageRecorder collects, so they
// must match the windows' wording to the letter. This one is counted in two places: when an
// equivalent unit is refused and when the material's own save is refused.
const QString kSemPadrao =
    QStringLiteral("É necessário ter uma unidade conversão marcada como default !");
const QString kOutroPadrao =
    QStringLiteral("Já existe uma outra unidade conversão marcada como default !");
const QString kFatorInvalido =
    QStringLiteral("Atenção! O Fator de Conversão tem que ser maior que zero");

// The cases read QApplication::focusWidget() and type into fields, and both need an active window,
// so the drivers that do either call this first. A QVERIFY that fails in here returns from this
// helper only; the failure is recorded and the caller's next lines still run.
void ativa(QDialog& dialog) {
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// A mouse click on one choice of a radio group (on its indicator: a radio button takes
// clicks only there and on its caption); the focus moves to it as with a real click.
void escolhe(ui::DBRadioGroup* grupo, const QString& texto) {
    for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) {
        if (b->text() == texto) {
            // The point is 6 pixels from the left at half height, which falls on the indicator.
            // The default, the middle of the widget, could miss both indicator and caption when
            // the button is wider than its text.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            QVERIFY(b->isChecked());
            return;
        }
    }
    // Reached when no button has the wanted caption, so a renamed option fails with its name
    // instead of leaving the old choice in place unnoticed.
    QFAIL(qPrintable("sem a opção " + texto));
}

// Used on rows read from the table and on expected lists alike. The main unit is only known at run
// time, so its place among the other units can't be written down: "CX 12 0" sorts before "KG 1 1"
// but would come after a unit starting with "B".
QStringList ordena(QStringList linhas) {
    linhas.sort();
    return linhas;
}

QString texto(data::Query& q, const char* campo) {
    return QString::fromStdString(q.FieldByName(campo).AsString());
}

}  // namespace

// Drives the real list, detail and sub-form windows against one plant shared by all cases, and
// checks the result in the tables through its own queries. Because the plant is shared, a case on
// the demo material calls prepara first and relies on nothing an earlier case left, while the
// cases on a new material find theirs by its code. Expected dialogs are queued as drivers before
// the action that opens them, since that action returns only when the dialog is closed.
class TestUnidades : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    // Declared after m_plant, so it is destroyed before it; cleanupTestCase keeps the same order.
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to iniciaModulo once and then checked after every case; init empties it so that an
    // error is charged to the case that caused it.
    QStringList m_errors;
    // Stays 0 until initTestCase finds a suitable material; 0 means none was found, and the run
    // stops there.
    std::int64_t m_codigo = 0;  // the demo material the cases on an existing material use
    QString m_principal;        // its main unit

    // Reads the first column of the first row without looking at the row count, so the statement
    // must return at least one row, as SELECT COUNT(*) does even when nothing matches.
    std::int64_t count(const std::string& sql, const Params& params = {}) {
        return m_connection->query(sql, params)[0][0].asInteger();
    }
    // The commit ends the transaction, so the change holds no locks and other sessions can see it.
    // It also commits whatever was still pending on this connection.
    void executa(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    // The material's conversions as "unit factor default", by unit.
    QStringList conversoes(std::int64_t codigo) {
        QStringList linhas;
        // The query sets no order, so the lines are sorted at the end, in the same way as the
        // expected lists.
        for (const auto& row : m_connection->query(
                 "SELECT UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT FROM "
                 "NUVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :c",
                 Params{{"c", codigo}})) {
            // arg() writes the number in the C locale and without trailing zeros: a factor of 12
            // gives "12" and one half gives "0.5". The windows show the same values with a comma,
            // so texts from the screen and from here aren't interchangeable.
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(QString::fromStdString(row[0].asText()))
                          .arg(row[1].asDouble())
                          .arg(row[2].asInteger());
        }
        return ordena(linhas);
    }
    // Same line format as conversoes, with the method's letter in place of the default mark, for
    // example "DZ 12 E". The query itself sorts by unit code, so no sorting follows.
    QStringList equivalentes(std::int64_t codigo) {
        QStringList linhas;
        for (const auto& row : m_connection->query(
                 "SELECT CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, METODO_CONVERSAO_UNIDADE FROM "
                 "NUVRA_MAT.UNIDADE_EQUIVALENTE WHERE CODIGO_MATERIAL = :c ORDER BY 1",
                 Params{{"c", codigo}})) {
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(QString::fromStdString(row[0].asText()))
                          .arg(row[1].asDouble())
                          .arg(QString::fromStdString(row[2].asText()));
        }
        return linhas;
    }
    // Gives the demo material exactly these conversions ("unit factor default") and no
    // equivalent units.
    void prepara(const QStringList& linhas) {
        m_connection->execute(
            "DELETE FROM NUVRA_MAT.UNIDADE_EQUIVALENTE WHERE CODIGO_MATERIAL = :c",
            Params{{"c", m_codigo}});
        m_connection->execute("DELETE FROM NUVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :c",
                              Params{{"c", m_codigo}});
        for (const QString& linha : linhas) {
            // Each line is split at single spaces, so "CX 1234.5 0" becomes unit CX, factor 1234.5
            // and default 0. A line needs all three parts, the factor with a decimal point, and a
            // unit code without a space.
            const QStringList p = linha.split(' ');
            m_connection->execute(
                "INSERT INTO NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
                "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) VALUES (:c, :u, :f, "
                ":d)",
                Params{{"c", m_codigo},
                       {"u", p[0].toStdString()},
                       {"f", p[1].toDouble()},
                       {"d", static_cast<std::int64_t>(p[2].toLongLong())}});
        }
        // The deletes and inserts run through execute and not executa, so one commit covers them
        // all and no other session sees the lists half built.
        m_connection->execute("COMMIT");
    }
    // Builds the main unit's line in the format prepara reads and conversoes returns: with main
    // unit KG, principal("1 1") gives "KG 1 1", that is factor 1 and marked as default.
    QString principal(const char* fatorPadrao) const {
        return m_principal + ' ' + QString::fromLatin1(fatorPadrao);
    }

    // Opens the demo material's detail window by "&Altera" and works it with `corpo`;
    // whatever is left open is closed without saving.
    void altera(MessageRecorder& r,
                const std::function<void(TF_SuprimentosDetalhe&, QDialog&)>& corpo) {
        // The detail window is obtained from this local list window, so the reference passed to
        // `corpo` must not be kept after altera returns.
        TF_Suprimentos w;
        w.show();
        // "&Altera" works on the list's current row, so the demo material has to be made current
        // before the click.
        QVERIFY(w.Q_Material().Locate("CODIGO_MATERIAL", m_codigo));
        TF_SuprimentosDetalhe* d = w.F_SuprimentosDetalhe();
        // Queued before the click because the click opens the window modally. Capturing by
        // reference is sound here: the driver runs inside click(), while w, d and the caller's
        // variables still exist.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            corpo(*d, dialog);
            // A failed check inside `corpo` returns from `corpo` alone and can leave the window
            // open, so this is also the way out after a failure. The answer No stays in the
            // recorder from then on.
            if (dialog.isVisible()) {
                r.confirmation = ui::No;
                dialog.close();
            }
        });
        w.B_Altera->click();
    }

    // A new material through "&Novo" of the list, filled so that its saves pass the
    // material's own rules, main unit KG; `corpo` works the detail window.
    void novo(MessageRecorder& r,
              const std::function<void(TF_SuprimentosDetalhe&, data::Query&, QDialog&)>& corpo) {
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        TF_SuprimentosDetalhe* d = w.F_SuprimentosDetalhe();
        // Family and group are taken from the same row, so the pair is one that exists in the
        // table; two separate queries could join a group to a family it does not belong to.
        const auto linha = m_connection->query(
            "SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM NUVRA_MAT.GRUPO WHERE ATIVO = 1 AND "
            "ROWNUM <= 1")[0];
        const auto almox = m_connection->query(
            "SELECT CODIGO_ALMOXARIFADO FROM NUVRA_MAT.ALMOXARIFADO WHERE ROWNUM <= 1")[0][0];
        // When this runs the window is open on the new row, so the values are set straight in the
        // list's query, which the detail window works on. `corpo` starts with them filled in but
        // not saved.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            q.FieldByName("NOME").SetAsString("MATERIAL TESTE UNIDADES");
            q.FieldByName("CODIGO_FAMILIA").SetValue(linha[0]);
            q.FieldByName("CODIGO_GRUPO").SetValue(linha[1]);
            q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("KG");
            q.FieldByName("CODIGO_ALMOXARIFADO").SetValue(almox);
            q.FieldByName("PESO_LIQUIDO").SetAsFloat(1);
            q.FieldByName("PESO_BRUTO").SetAsFloat(1.1);
            q.FieldByName("CODIGO_TIPO_EFD").SetAsString("07");
            corpo(*d, q, dialog);
            if (dialog.isVisible()) {
                r.confirmation = ui::No;
                dialog.close();
            }
        });
        w.B_Novo->click();
    }

private slots:
    void initTestCase() {
        // Without the run's engine the function ends here with m_plant still null, which is what
        // cleanupTestCase tests for.
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        m_plant = std::make_unique<nuvra::test::TestPlant>(nuvra::test::plantEngineOfRun(), 60);
        m_connection = m_plant->connect();
        // Comes before the first window is built, since the windows work on the module that this
        // call starts.
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        executa(
            "UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, "
            "FAIXA_NUMERICA_ATIVAR = 0");
        // The cases on an existing material work the list's first one; its main unit must
        // differ from the purchase and equivalent units the cases use.
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString unidade = texto(q, "CODIGO_UNIDADE_MEDIDA");
            // If the main unit were CX, prepara({"CX 12 0", principal("1 1")}) would ask for two
            // rows of the same unit, and Locate on CX could stop at the main unit's row, whose
            // unit and factor are locked. A case that uses a further unit has to add it to this
            // list.
            if (!unidade.isEmpty() && !QStringList{"CX", "DZ", "PCT"}.contains(unidade)) {
                m_codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
                m_principal = unidade;
                break;
            }
        }
        // Fails here when no material fits; Qt Test then runs none of the cases, instead of having
        // each fail on a material with code 0.
        QVERIFY(m_codigo != 0);
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        // The order matters: the module was started with the connection, and the connection was
        // opened by the plant, so each is closed before what it rests on.
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    void init() {
        m_errors.clear();
        ui::ModalRunner::resetCounters();
    }
    void cleanup() {
        // These checks run after every case and cover what the case itself does not look at. A
        // driver that stays queued means an expected window never opened, and its checks, which
        // sit inside the driver, never ran; without this the case would pass.
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    // The whole way: a new material is saved on entering "Compra", which brings its main
    // unit's conversion; marking that row "Padrão" lets the material's own save through.
    void novoMaterialAteAGravacao() {
        // Yes is the answer given to any confirmation, until a case changes r.confirmation.
        MessageRecorder r(ui::Yes);
        std::int64_t codigo = 0;
        // Set inside the window's driver because novo closes a window that is still open, so
        // asking afterwards would prove nothing. It also stays false if a check in the body fails
        // and returns early.
        bool fechou = false;
        novo(r, [&](TF_SuprimentosDetalhe& d, data::Query& q, QDialog& dialog) {
            codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            d.PageControl1->setCurrentWidget(d.TabCompra);
            // No button has been pressed yet, so a count of 1 shows that the page change alone
            // saved the material.
            QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                           Params{{"c", codigo}}),
                     1);
            auto& grade = d.GridConversao->tableModel();
            QCOMPARE(grade.rowCount(), 1);
            // The expected row is KG under its description, factor 1 and not default. The factor
            // has four decimals and a decimal comma because the grid formats it.
            QCOMPARE(grade.displayText(0, 0), QStringLiteral("QUILOGRAMA"));
            QCOMPARE(grade.displayText(0, 1), QStringLiteral("1,0000"));
            QCOMPARE(grade.displayText(0, 2), QStringLiteral("Não"));

            Conversao& sub = d.F_SuprimentosDetalheConversaoUnidade();
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                QCOMPARE(janela.windowTitle(), QStringLiteral("Detalhes Conversão Unidade Medida"));
                // The row is the material's main unit, so its unit, the search and its factor are
                // locked and only the default mark can be changed.
                QVERIFY(!sub.DBEditUnidade->isEnabled());
                QVERIFY(!sub.SB_Unidade->isEnabled());
                QVERIFY(!sub.DBEditFator->isEnabled());
                QVERIFY(sub.DBCheckPadrao->isEnabled());
                sub.DBCheckPadrao->click();
                sub.B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            // The signal is emitted directly, which avoids working out the pixel position of a
            // cell. The driver above must already be queued, since the sub-form opens and closes
            // within this line.
            emit d.GridConversao->doubleClicked(grade.index(0, 0));
            QCOMPARE(conversoes(codigo), QStringList{"KG 1 1"});
            QCOMPARE(grade.displayText(0, 2), QStringLiteral("Sim"));

            // The material was already written on entering the purchase page, so finding its row
            // later would not show that "&Grava" saved. The changed name does: it can only come
            // from this second save.
            q.FieldByName("NOME").SetAsString("MATERIAL TESTE UNIDADES GRAVADO");
            d.B_Grava->click();
            fechou = !dialog.isVisible();
        });
        QVERIFY(fechou);
        QCOMPARE(r.count(kSemPadrao), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c AND "
                       "NOME = 'MATERIAL TESTE UNIDADES GRAVADO'",
                       Params{{"c", codigo}}),
                 1);
    }

    // Before any default purchase unit: a conversion can be added, an equivalent unit
    // cannot (and that refusal writes nothing); once a default exists it can.
    void novoMaterialAntesDoPadrao() {
        MessageRecorder r(ui::Yes);
        std::int64_t codigo = 0;
        // The table name is joined into the text because a bind variable can stand only for a
        // value. `codigo` is captured by reference, so the counts use the code that is set later,
        // inside the window.
        const auto linhas = [&](const char* tabela) {
            return count(
                std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CODIGO_MATERIAL = :c",
                Params{{"c", codigo}});
        };
        novo(r, [&](TF_SuprimentosDetalhe& d, data::Query& q, QDialog&) {
            codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            d.B_AdicionaEquivalente->click();
            QCOMPARE(r.count(kSemPadrao), 1);
            // The zero for MATERIAL is the telling one: the check for a default comes before the
            // material is saved, so a refused click does not leave a new material behind.
            QCOMPARE(linhas("NUVRA_MAT.MATERIAL"), 0);
            QCOMPARE(linhas("NUVRA_MAT.CONVERSAO_UNIDADE"), 0);
            QCOMPARE(linhas("NUVRA_MAT.UNIDADE_EQUIVALENTE"), 0);
            QCOMPARE(linhas("NUVRA_MAT.ESTOQUE"), 0);

            Conversao& conv = d.F_SuprimentosDetalheConversaoUnidade();
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ativa(janela);
                data::Query& c = d.Q_Conversao_Unidade;
                QCOMPARE(c.State(), data::DataSetState::Insert);
                QCOMPARE(c.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
                QCOMPARE(c.FieldByName("UNIDADE_DEFAULT").AsInteger(), 0);
                QVERIFY(conv.DBEditUnidade->isEnabled());
                QCOMPARE(QApplication::focusWidget(), conv.DBEditUnidade);
                // Typed in lower case on purpose, to see the field turn it into upper case; the
                // code must match CX in the unit table for the description to be found.
                typeInto(conv.DBEditUnidade, QStringLiteral("cx"));
                QCOMPARE(conv.DBEditUnidade->text(), QStringLiteral("CX"));
                typeInto(conv.DBEditFator, QStringLiteral("12"));
                // The description is filled when the unit field is left, which happened when
                // typing moved on to the factor.
                QCOMPARE(conv.DBEditDescricao->text(), QStringLiteral("CAIXA"));
                conv.B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            d.B_AdicionaConversao->click();
            QCOMPARE(linhas("NUVRA_MAT.MATERIAL"), 1);
            // One row was added but two are expected: saving the new material first brings in its
            // main unit with factor 1, and then CX is written. Neither is marked as default.
            QCOMPARE(conversoes(codigo), (QStringList{"CX 12 0", "KG 1 0"}));
            QCOMPARE(d.Q_Conversao_Unidade.RecordCount(), 2);

            // Having conversions is not enough. Both rows have default 0, so the refusal comes a
            // second time and the message count goes from 1 to 2.
            d.B_AdicionaEquivalente->click();
            QCOMPARE(r.count(kSemPadrao), 2);
            QCOMPARE(linhas("NUVRA_MAT.UNIDADE_EQUIVALENTE"), 0);

            // The modify button opens the query's current row, so CX has to be located first;
            // otherwise the driver might tick the KG row.
            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "CX"));
            ui::ModalRunner::queueDriver([&](QDialog&) {
                conv.DBCheckPadrao->click();
                conv.B_Grava->click();
            });
            d.B_ModificaConversao->click();
            QCOMPARE(conversoes(codigo), (QStringList{"CX 12 1", "KG 1 0"}));

            Equivalente& eq = d.F_SuprimentosDetalheUnidadeEquivalente();
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                QCOMPARE(janela.windowTitle(), QStringLiteral("Detalhes Unidade Equivalente"));
                data::Query& e = d.Q_Unidade_Equivalente;
                // The new row already has its own id, the material's code, factor 0 and method E
                // before the user enters anything.
                QVERIFY(e.FieldByName("ID_UNIDADE_EQUIVALENTE").AsInteger() > 0);
                QCOMPARE(e.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
                QCOMPARE(e.FieldByName("FATOR_CONVERSAO").AsFloat(), 0.0);
                QCOMPARE(texto(e, "METODO_CONVERSAO_UNIDADE"), QStringLiteral("E"));
                e.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("DZ");
                e.FieldByName("FATOR_CONVERSAO").SetAsFloat(2);
                eq.B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            d.B_AdicionaEquivalente->click();
            // Still 2, so this third attempt was accepted without the message.
            QCOMPARE(r.count(kSemPadrao), 2);
            QCOMPARE(equivalentes(codigo), QStringList{"DZ 2 E"});
        });
    }

    // A second default is refused by "&Grava" and by "&Novo" alike: the message, the
    // focus on "Padrão", the window left open and nothing written.
    void segundoPadraoRecusado_data() {
        // The column holds the button's object name, which the case passes to findChild; the row's
        // label is only what the report shows.
        QTest::addColumn<QString>("botao");
        QTest::newRow("&Grava") << "B_Grava";
        QTest::newRow("&Novo") << "B_Novo";
    }
    void segundoPadraoRecusado() {
        QFETCH(QString, botao);
        // The main unit is the default and CX is not, so ticking CX asks for a second default. The
        // same list serves as the starting point and as the expected end.
        const QStringList antes = ordena({"CX 12 0", principal("1 1")});
        prepara(antes);
        MessageRecorder r(ui::Yes);
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            Conversao& conv = d.F_SuprimentosDetalheConversaoUnidade();
            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "CX"));
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ativa(janela);
                conv.DBCheckPadrao->click();
                conv.findChild<ui::SpeedButton*>(botao)->click();
                QVERIFY(janela.isVisible());
                QCOMPARE(r.count(kOutroPadrao), 1);
                QCOMPARE(QApplication::focusWidget(), conv.DBCheckPadrao);
                // Still in edit on CX: for "&Novo" this shows that the refusal came before the
                // move to a new row.
                QCOMPARE(d.Q_Conversao_Unidade.State(), data::DataSetState::Edit);
                QCOMPARE(texto(d.Q_Conversao_Unidade, "UNIDADE_MEDIDA_CONVERSAO"),
                         QStringLiteral("CX"));
                // The tick is still pending in the row, so the closing confirmation must be
                // answered No; with Yes the window would try to save it again.
                r.confirmation = ui::No;
                janela.close();
            });
            d.B_ModificaConversao->click();
        });
        QCOMPARE(conversoes(m_codigo), antes);
    }

    // The default row may change its own unit (it is no "other" default); clearing the
    // only default is accepted by the sub-form, but then the material cannot be saved.
    void padraoTrocadoEDesmarcado() {
        prepara({"CX 12 1", principal("1 0")});
        MessageRecorder r(ui::Yes);
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            Conversao& conv = d.F_SuprimentosDetalheConversaoUnidade();
            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "CX"));
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ativa(janela);
                // The unit changes while the row keeps its default mark, so the search for another
                // default has to leave out the row being edited. If it compared by the new unit,
                // it would find the stored CX row and refuse.
                typeInto(conv.DBEditUnidade, QStringLiteral("dz"));
                conv.B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            d.B_ModificaConversao->click();
            QCOMPARE(r.count(kOutroPadrao), 0);
            QCOMPARE(conversoes(m_codigo), ordena({"DZ 12 1", principal("1 0")}));

            // The row is looked up by its new unit, not by position, because the save may have
            // changed the order or the current row.
            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "DZ"));
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                QVERIFY(conv.DBCheckPadrao->isChecked());
                conv.DBCheckPadrao->click();
                conv.B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            d.B_ModificaConversao->click();
            QCOMPARE(conversoes(m_codigo), ordena({"DZ 12 0", principal("1 0")}));
            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "DZ"));
            // The Sim/Não text comes from the query, so this shows that the list on screen was
            // refreshed along with the table.
            QCOMPARE(texto(d.Q_Conversao_Unidade, "DESCRICAO_DEFAULT"), QStringLiteral("Não"));

            d.B_Grava->click();
            // The sub-form let the last default go, but the material's save does not: it gives the
            // message and leaves the window open, and altera then closes it.
            QVERIFY(dialog.isVisible());
            QCOMPARE(r.count(kSemPadrao), 1);
        });
    }

    // Only "Padrão" may change on the main unit's own row; any other row, and a new one,
    // is free.
    void linhaDaUnidadePrincipal_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<bool>("livre");
        QTest::newRow("unidade principal") << "principal" << false;
        QTest::newRow("outra unidade") << "CX" << true;
        QTest::newRow("linha nova") << "nova" << true;
    }
    void linhaDaUnidadePrincipal() {
        QFETCH(QString, linha);
        QFETCH(bool, livre);
        // "principal" and "nova" are markers and anything else is a unit code. "principal" becomes
        // the demo material's unit, "nova" becomes an empty text that makes the case add a row,
        // and "CX" stays as it is.
        const QString unidade = linha == "principal" ? m_principal : linha == "nova" ? "" : linha;
        prepara({"CX 12 0", principal("1 1")});
        MessageRecorder r(ui::Yes);
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            Conversao& conv = d.F_SuprimentosDetalheConversaoUnidade();
            // All the checks on the fields are inside the driver, so this flag shows that the
            // sub-form opened and they were reached.
            bool viu = false;
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                viu = true;
                QCOMPARE(conv.DBEditUnidade->isEnabled(), livre);
                QCOMPARE(conv.SB_Unidade->isEnabled(), livre);
                QCOMPARE(conv.DBEditFator->isEnabled(), livre);
                // The background follows the lock: white when the unit can be edited, light grey
                // when it cannot.
                QCOMPARE(conv.DBEditUnidade->palette().color(QPalette::Base),
                         livre ? QColor(Qt::white) : QColor(Qt::lightGray));
                QVERIFY(conv.DBCheckPadrao->isEnabled());
                if (!livre) {
                    // "&Novo" saves the row and starts a new one, which is free again.
                    conv.B_Novo->click();
                    // The fields were locked for the row before this one, so the lock must be
                    // worked out again for each row and not only when the window opens.
                    QCOMPARE(d.Q_Conversao_Unidade.State(), data::DataSetState::Insert);
                    QVERIFY(conv.DBEditUnidade->isEnabled());
                    QVERIFY(conv.DBEditFator->isEnabled());
                }
                r.confirmation = ui::No;
                janela.close();
            });
            if (unidade.isEmpty()) {
                d.B_AdicionaConversao->click();
            } else {
                QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO",
                                                     unidade.toStdString()));
                d.B_ModificaConversao->click();
            }
            QVERIFY(viu);
        });
        // The same in all three cases: the main unit's row was saved unchanged by "&Novo", and the
        // row that was new or only looked at was dropped by the answer No.
        QCOMPARE(conversoes(m_codigo), ordena({"CX 12 0", principal("1 1")}));
    }

    // The factor must be greater than 0; an empty one counts as 0.
    void fatorDaConversao_data() {
        QTest::addColumn<QString>("fator");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negativo") << "-1" << false;
        // Typed with a decimal comma, as a user would; it is stored as 0.5, which is how the
        // expected line writes it.
        QTest::newRow("meio") << "0,5" << true;
    }
    void fatorDaConversao() {
        QFETCH(QString, fator);
        QFETCH(bool, aceito);
        prepara({principal("1 1")});
        MessageRecorder r(ui::Yes);
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            Conversao& conv = d.F_SuprimentosDetalheConversaoUnidade();
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ativa(janela);
                typeInto(conv.DBEditUnidade, QStringLiteral("CX"));
                // For the empty case the factor field is not touched at all, so the save meets the
                // value the new row started with.
                if (!fator.isEmpty()) {
                    typeInto(conv.DBEditFator, fator);
                }
                conv.B_Grava->click();
                QCOMPARE(!janela.isVisible(), aceito);
                if (!aceito) {
                    QCOMPARE(r.count(kFatorInvalido), 1);
                    // The recorder keeps title and icon beside the text. The iterator can be used
                    // without a check for the end because the count of 1 just above has shown that
                    // the message is there.
                    const auto aviso = std::find_if(r.asked.begin(), r.asked.end(), [](auto& a) {
                        return a.text == kFatorInvalido;
                    });
                    QCOMPARE(aviso->title, QStringLiteral("Atenção"));
                    QCOMPARE(aviso->icon, ui::MessageIcon::Warning);
                    QCOMPARE(QApplication::focusWidget(), conv.DBEditFator);
                    r.confirmation = ui::No;
                    janela.close();
                }
            });
            d.B_AdicionaConversao->click();
        });
        // A refused factor leaves the main unit's row alone; an accepted one adds CX with 0.5 and
        // no default mark.
        QCOMPARE(conversoes(m_codigo),
                 aceito ? ordena({"CX 0.5 0", principal("1 1")}) : QStringList{principal("1 1")});
    }

    // "Proporção" follows the unit, the factor and the method as the user changes them,
    // and is rebuilt when a saved row is shown again.
    void proporcao() {
        prepara({principal("1 1")});
        const QString p = m_principal;
        MessageRecorder r(ui::Yes);
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            Equivalente& eq = d.F_SuprimentosDetalheUnidadeEquivalente();
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ativa(janela);
                typeInto(eq.DBEditUnidade, QStringLiteral("cx"));
                typeInto(eq.DBEditFator, QStringLiteral("12"));
                QCOMPARE(eq.DBEditDescricao->text(), QStringLiteral("CAIXA"));
                // The label changes when a field is left. At this point only the unit has been
                // left; the 12 is still being typed, so the factor counts as 0.
                QCOMPARE(eq.lblProporcao->text(), "1 " + p + " = 0 CX");
                escolhe(eq.rgMetodo, QStringLiteral("Unidade Maior"));
                // The click on the method takes the focus out of the factor field, so the 12
                // counts now. With this method one of the chosen unit is worth 12 of the main
                // unit; the other choice below turns the sentence round.
                QCOMPARE(eq.lblProporcao->text(), "1 CX = 12 " + p);
                escolhe(eq.rgMetodo, QStringLiteral("Unidade Menor"));
                QCOMPARE(eq.lblProporcao->text(), "1 " + p + " = 12 CX");
                typeInto(eq.DBEditFator, QStringLiteral("1,5"));
                // Leaves the factor field without touching the method, to show that the factor's
                // own exit rebuilds the label: 12 becomes 1,5 and the direction stays.
                eq.DBEditUnidade->setFocus(Qt::OtherFocusReason);
                QCOMPARE(eq.lblProporcao->text(), "1 " + p + " = 1,5 CX");
                escolhe(eq.rgMetodo, QStringLiteral("Unidade Maior"));
                eq.B_Grava->click();
                QVERIFY(!janela.isVisible());
            });
            d.B_AdicionaEquivalente->click();
            // The last method chosen, "Unidade Maior", is stored as the letter A, and the factor
            // typed as 1,5 is stored as 1.5.
            QCOMPARE(equivalentes(m_codigo), QStringList{"CX 1.5 A"});
            auto& grade = d.GridUnidadeEquivalente->tableModel();
            QCOMPARE(grade.displayText(0, 0), QStringLiteral("CAIXA"));
            QCOMPARE(grade.displayText(0, 1), QStringLiteral("1,500000"));

            // Copied out while the window is open and compared after it closes. Nothing is typed
            // in between, so the text can only come from showing the saved row.
            QString aoMostrar;
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                aoMostrar = eq.lblProporcao->text();
                janela.close();
            });
            d.B_ModificaEquivalente->click();
            QCOMPARE(aoMostrar, "1 CX = 1,5 " + p);
        });
    }

    // The unit search of both sub-forms, by its button and by F3: the chosen code goes into
    // the field and the field's exit rule fills the description.
    void buscaDeUnidade_data() {
        QTest::addColumn<bool>("conversao");
        QTest::addColumn<bool>("f3");
        QTest::newRow("conversão, botão") << true << false;
        QTest::newRow("conversão, F3") << true << true;
        QTest::newRow("equivalente, botão") << false << false;
        QTest::newRow("equivalente, F3") << false << true;
    }
    void buscaDeUnidade() {
        QFETCH(bool, conversao);
        QFETCH(bool, f3);
        prepara({principal("1 1")});
        MessageRecorder r(ui::Yes);
        QString sql;
        QString unidadeEscolhida;
        QString descricaoEscolhida;
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            // The two sub-forms are different classes, so one branch is cast to their common base
            // to give the conditional expression a single type.
            nuvra::framework::TF_DetailGrid2& janelaSub =
                conversao ? static_cast<nuvra::framework::TF_DetailGrid2&>(
                                d.F_SuprimentosDetalheConversaoUnidade())
                          : d.F_SuprimentosDetalheUnidadeEquivalente();
            // The base class does not offer these controls, so they are found by object name; this
            // works for both sub-forms because they use the same names.
            auto* unidade = janelaSub.findChild<ui::DBEdit*>(QStringLiteral("DBEditUnidade"));
            auto* descricao = janelaSub.findChild<ui::DBEdit*>(QStringLiteral("DBEditDescricao"));
            auto* botao = janelaSub.findChild<ui::SpeedButton*>(QStringLiteral("SB_Unidade"));
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                ativa(janela);
                // Queued from inside the sub-form's driver, so it is there for the next window to
                // open, which is the search. The cast below depends on that order.
                ui::ModalRunner::queueDriver([&](QDialog& busca) {
                    auto& pesquisa = static_cast<nuvra::framework::TF_PesquisaGlobal&>(busca);
                    sql = QString::fromStdString(pesquisa.Query.SQLText());
                    for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next()) {
                        // Columns count from 1 and the search selects the description first, so
                        // column 2 is the unit's code.
                        if (pesquisa.valorDaColuna(2).asText() == "CX") {
                            break;
                        }
                    }
                    pesquisa.B_OK->click();
                });
                if (f3) {
                    // The key goes to the unit field, which must have the focus first, as it would
                    // when a user presses F3 there.
                    unidade->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(unidade, Qt::Key_F3);
                } else {
                    botao->click();
                }
                // Read before the window closes, and with no step by the case between the search
                // and this line: the description is there without the user leaving the field by
                // hand.
                unidadeEscolhida = unidade->text();
                descricaoEscolhida = descricao->text();
                r.confirmation = ui::No;
                janela.close();
            });
            if (conversao) {
                d.B_AdicionaConversao->click();
            } else {
                d.B_AdicionaEquivalente->click();
            }
        });
        QVERIFY(sql.contains(
            QStringLiteral("select descricao \"Descrição\", codigo_unidade_medida \"Código\" from "
                           "nuvra_mat.unidade_medida")));
        QCOMPARE(unidadeEscolhida, QStringLiteral("CX"));
        QCOMPARE(descricaoEscolhida, QStringLiteral("CAIXA"));
    }

    // Both lists on the detail window: their columns and formats, the popup menus, the
    // double click and the deletes with their confirmation.
    void listasMenusEExclusao() {
        // The factor 1234.5 is large enough to show the grid's thousands separator and its padding
        // to four decimals: "1.234,5000".
        prepara({"CX 1234.5 0", principal("1 1")});
        // Must come after prepara, which empties this table for the material. The id is taken from
        // the sequence, so it cannot clash with the one a sub-form draws later.
        executa(
            "INSERT INTO NUVRA_MAT.UNIDADE_EQUIVALENTE (ID_UNIDADE_EQUIVALENTE, CODIGO_MATERIAL, "
            "CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, METODO_CONVERSAO_UNIDADE) VALUES "
            "(NUVRA_MAT.SQ_UNIDADE_EQUIVALENTE.NEXTVAL, :c, 'DZ', 12, 'E')",
            Params{{"c", m_codigo}});
        MessageRecorder r(ui::Yes);
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            // Turns each column into "caption|field|format", so one comparison covers the columns'
            // number, order and settings. A line that ends in "|" has no display format.
            const auto colunas = [](ui::DBGrid* g) {
                QStringList c;
                for (const auto& col : g->columns()) {
                    c << col.Caption + '|' + QString::fromStdString(col.FieldName) + '|' +
                             QString::fromStdString(col.DisplayFormat);
                }
                return c;
            };
            QCOMPARE(colunas(d.GridConversao),
                     (QStringList{"Unidade Compra|UNIDADE_MEDIDA|",
                                  "Fator Conversão|FATOR_CONVERSAO|##,##0.0000",
                                  "Padrão|DESCRICAO_DEFAULT|"}));
            QCOMPARE(colunas(d.GridUnidadeEquivalente),
                     (QStringList{"Unidade Medida|DESCRICAO_UNIDADE_MEDIDA|",
                                  "Fator Conversão|FATOR_CONVERSAO|,0.000000"}));
            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "CX"));
            // RecNo counts from 1 and the grid's rows from 0, so record 2 is row 1. The row is
            // looked up because the main unit may sort before or after CX.
            const int cx = d.Q_Conversao_Unidade.RecNo() - 1;
            auto& conversoesNaTela = d.GridConversao->tableModel();
            QCOMPARE(conversoesNaTela.displayText(cx, 0), QStringLiteral("CAIXA"));
            QCOMPARE(conversoesNaTela.displayText(cx, 1), QStringLiteral("1.234,5000"));
            QCOMPARE(conversoesNaTela.displayText(cx, 2), QStringLiteral("Não"));
            QCOMPARE(d.GridUnidadeEquivalente->tableModel().displayText(0, 0),
                     QStringLiteral("DÚZIA"));
            QCOMPARE(d.GridUnidadeEquivalente->tableModel().displayText(0, 1),
                     QStringLiteral("12,000000"));
            // The texts are compared with their "&": the first menu has access keys and the second
            // has none.
            QCOMPARE(d.Adiciona1->text(), QStringLiteral("&Adiciona"));
            QCOMPARE(d.Modifica1->text(), QStringLiteral("&Modifica"));
            QCOMPARE(d.Exclui1->text(), QStringLiteral("&Exclui"));
            QCOMPARE(d.Adiciona2->text(), QStringLiteral("Adiciona"));
            QCOMPARE(d.Modifica2->text(), QStringLiteral("Modifica"));
            QCOMPARE(d.Exclui2->text(), QStringLiteral("Exclui"));
            // The lists are compared as pointers and in order, so a moved, missing or extra entry
            // fails, a separator included.
            QVERIFY(d.PopupMenu2->actions() ==
                    (QList<QAction*>{d.Adiciona1, d.Modifica1, d.Exclui1}));
            QVERIFY(d.PopupMenuEquivalente->actions() ==
                    (QList<QAction*>{d.Adiciona2, d.Modifica2, d.Exclui2}));

            QStringList abertas;
            // Notes which window opened and which row is current in each list, then closes it. The
            // title tells the two sub-forms apart, which shows that each action reaches its own
            // list.
            const auto registra = [&](QDialog& janela) {
                abertas << janela.windowTitle() + ':' +
                               texto(d.Q_Conversao_Unidade, "UNIDADE_MEDIDA_CONVERSAO") + ':' +
                               texto(d.Q_Unidade_Equivalente, "CODIGO_UNIDADE_MEDIDA");
                janela.close();
            };
            ui::ModalRunner::queueDriver(registra);
            d.Modifica1->trigger();
            ui::ModalRunner::queueDriver(registra);
            emit d.GridUnidadeEquivalente->doubleClicked(
                d.GridUnidadeEquivalente->tableModel().index(0, 0));
            ui::ModalRunner::queueDriver(registra);
            d.Modifica2->trigger();
            QCOMPARE(abertas, (QStringList{"Detalhes Conversão Unidade Medida:CX:DZ",
                                           "Detalhes Unidade Equivalente:CX:DZ",
                                           "Detalhes Unidade Equivalente:CX:DZ"}));

            // The same delete is tried with both answers: No keeps the row and Yes removes it. The
            // question is counted each time, so the total is 2 after both.
            r.confirmation = ui::No;
            d.Exclui2->trigger();
            QCOMPARE(r.count(QStringLiteral("Deseja excluir registro?")), 1);
            QCOMPARE(equivalentes(m_codigo), QStringList{"DZ 12 E"});
            r.confirmation = ui::Yes;
            d.Exclui2->trigger();
            QCOMPARE(equivalentes(m_codigo), QStringList());
            QVERIFY(d.Q_Unidade_Equivalente.IsEmpty());
            // Nothing left to change or delete: the actions do nothing.
            d.B_ModificaEquivalente->click();
            d.B_ExcluiEquivalente->click();
            // Still 2, so an empty list does not even ask. No driver is queued here either, so a
            // window opened by the modify button would be caught by cleanup's counters.
            QCOMPARE(r.count(QStringLiteral("Deseja excluir registro?")), 2);

            QVERIFY(d.Q_Conversao_Unidade.Locate("UNIDADE_MEDIDA_CONVERSAO", "CX"));
            d.Exclui1->trigger();
            QCOMPARE(conversoes(m_codigo), ordena({principal("1 1")}));
            QCOMPARE(d.Q_Conversao_Unidade.RecordCount(), 1);
        });
    }

    // Without the right to change, the lists' buttons and menu items are locked by the
    // view-only pass; the menus and the double click then open nothing.
    void somenteVisualizacao() {
        prepara({"CX 12 0", principal("1 1")});
        const auto direito = m_connection->query(
            "SELECT NO_UPDATE FROM NUVRA.PERMISSAO_PROGRAMA WHERE USUARIO = USER AND "
            "CODIGO_PROGRAMA = 1731");
        // The update below and the value put back at the end both assume exactly one permission
        // row, and the first row is read right after this check.
        QCOMPARE(direito.size(), std::size_t(1));
        executa(
            "UPDATE NUVRA.PERMISSAO_PROGRAMA SET NO_UPDATE = 1 WHERE USUARIO = USER AND "
            "CODIGO_PROGRAMA = 1731");
        // A failed check leaves the test function by a plain return, so the old permission is put
        // back by a destructor, which runs on that path too. Without it the plant would stay
        // view-only for whatever runs next. Being declared before the recorder, and outside
        // altera, it acts after the windows are gone.
        struct Devolve {
            TestUnidades* t;
            nuvra::engine::Value antes;
            ~Devolve() {
                t->executa(
                    "UPDATE NUVRA.PERMISSAO_PROGRAMA SET NO_UPDATE = :v WHERE USUARIO = "
                    "USER AND CODIGO_PROGRAMA = 1731",
                    Params{{"v", antes}});
            }
        } devolve{this, direito[0][0]};
        MessageRecorder r(ui::Yes);
        // The changed permission is committed by now, and altera builds its windows anew, so they
        // open under the new right.
        altera(r, [&](TF_SuprimentosDetalhe& d, QDialog&) {
            for (ui::SpeedButton* b :
                 {d.B_AdicionaConversao, d.B_ModificaConversao, d.B_ExcluiConversao,
                  d.B_AdicionaEquivalente, d.B_ModificaEquivalente, d.B_ExcluiEquivalente}) {
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            }
            for (ui::MenuItem* m :
                 {d.Adiciona1, d.Modifica1, d.Exclui1, d.Adiciona2, d.Modifica2, d.Exclui2}) {
                QVERIFY2(!m->isEnabled(), qPrintable(m->objectName()));
            }
            // The lock must leave the way out open.
            QVERIFY(d.B_Sair->isEnabled());
            // A disabled action cannot be triggered; the connection itself must refuse too.
            for (ui::MenuItem* m :
                 {d.Adiciona1, d.Modifica1, d.Exclui1, d.Adiciona2, d.Modifica2, d.Exclui2}) {
                // trigger() does nothing on a disabled action, so it would pass without testing
                // anything; emitting the signal reaches the connected code directly.
                emit m->triggered(false);
            }
            emit d.GridConversao->doubleClicked(d.GridConversao->tableModel().index(0, 0));
            // prepara left no equivalent units, so there is no row to point at and an invalid
            // index is sent.
            emit d.GridUnidadeEquivalente->doubleClicked(QModelIndex());
        });
        // The recorder would have answered Yes to a delete question, so an empty list here and the
        // unchanged rows below together show that the delete entries stopped before asking.
        QVERIFY(r.asked.empty());
        QCOMPARE(conversoes(m_codigo), ordena({"CX 12 0", principal("1 1")}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUnidades)
#include "tst_unidades.moc"
