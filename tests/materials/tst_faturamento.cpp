// A material's sales product on a demo plant, offscreen, through the page
// "Faturamento" of the detail window: switching billing on saves the
// material and prepares a product with the material's values and the fixed
// defaults, "Gerar Produto" writes it, "Atualizar Produto" writes it again
// (back to unapproved, the material's missing values filled in), switching
// billing off deletes it at once; the line and ICMS group exit rules, the
// refusal without them, the controls' states, and refused steps that leave
// the switch and the product as they were.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "engine/embedded_connection.h"
#include "engine/params.h"
#include "framework/tf_pesquisa_global.h"
#include "materials/tf_suprimentos.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "modulo_na_planta.h"
#include "support/server_installation.h"
#include "support/window_test_support.h"
#include "ui/dialog_service.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
namespace data = nuvra::data;
using nuvra::engine::Params;
using nuvra::materials::TF_Suprimentos;
using nuvra::materials::TF_SuprimentosDetalhe;
using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// The blank before the closing quote belongs to the text, as it does in "Produto gerado! " and
// "Produto atualizado! "; the cases hand these strings to the recorder's count() just as they
// stand.
const QString kPreencha = QStringLiteral("Preencha a \"Linha\" e o \"Grupo de ICMS\" ");
const QString kLinhaIncorreta = QStringLiteral("Linha incorreta ou não cadastrada, verifique!");
const QString kGrupoIncorreto =
    QStringLiteral("Grupo ICMS incorreto ou não cadastrado, verifique!");

}  // namespace

// The cases share one plant, one connection and one material. init() puts the billing switch and
// the products back before each case, but not the line of the material's family: ligaEGera sets it
// to the line with the highest code, and linhaEGrupo later clears it. Qt Test runs the slots in
// the order they are declared, so moving a case can change the line a new product starts with.
// Database checks go through m_connection, page checks through the open window, and several cases
// compare the two.
class TestFaturamento : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    // Declared after the plant it comes from, so it is destroyed before it; cleanupTestCase keeps
    // the same order.
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to iniciaModulo and emptied before each case. cleanup() fails a case that leaves
    // anything in it, so a case that provokes an error must take it out itself.
    QStringList m_errors;
    // Stays 0 until initTestCase finds a fitting material, and is then the same for all cases.
    std::int64_t m_codigo = 0;  // a material of the list without a product

    // First column of the first row. A query without rows gives a default Value instead of
    // indexing into an empty result.
    nuvra::engine::Value valor(const std::string& sql, const Params& params = {}) {
        const auto linhas = m_connection->query(sql, params);
        return linhas.empty() ? nuvra::engine::Value() : linhas[0][0];
    }
    std::int64_t count(const std::string& sql, const Params& params = {}) {
        return valor(sql, params).asInteger();
    }
    // Commits each statement on its own, so the change is there for whatever session reads next
    // and no transaction stays open while a window works on the same rows.
    void executa(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    // A column of the material's product.
    QString produto(const char* coluna) {
        // A bind parameter cannot stand for a column name, so the name is joined into the
        // statement; callers pass literals. Reading as text lets produto() and material() be
        // compared whatever the column's type. With several products of the material this gives
        // the first row returned, which is why outrasUnidades asks by SEQUENCIAL_PRODUTO instead.
        return QString::fromStdString(
            valor(std::string("SELECT ") + coluna +
                      " FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :c",
                  Params{{"c", m_codigo}})
                .asText());
    }
    QString material(const char* coluna) {
        return QString::fromStdString(
            valor(std::string("SELECT ") + coluna +
                      " FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                  Params{{"c", m_codigo}})
                .asText());
    }
    // Counts rows in the database, not in the page's Q_Produto: a product that is prepared but not
    // yet written counts as 0.
    std::int64_t produtos() {
        return count("SELECT COUNT(*) FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :c",
                     Params{{"c", m_codigo}});
    }
    // Opens the material's detail window by "&Altera" on the page "Faturamento" and works it
    // with `corpo`; whatever is left open is closed without saving.
    void altera(const std::function<void(TF_SuprimentosDetalhe&, QDialog&)>& corpo) {
        TF_Suprimentos w;
        w.show();
        // The material must be in the window's own list, because "&Altera" works on the current
        // row. A failed QVERIFY returns only from this helper; the calling case goes on with its
        // own checks.
        QVERIFY(w.Q_Material().Locate("CODIGO_MATERIAL", m_codigo));
        TF_SuprimentosDetalhe* d = w.F_SuprimentosDetalhe();
        // Queued before the click, since B_Altera runs the window modally and click() comes back
        // only once it is closed. That is also why the lambda may capture locals by reference:
        // they outlive the click.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            reactivate(dialog);
            // Widgets on a tab that is not current are hidden and cannot take focus, so the page
            // has to be in front before anything is typed into it.
            d->PageControl1->setCurrentWidget(d->TabFaturamento);
            corpo(*d, dialog);
            // Also reached when a check inside `corpo` fails, because that returns from `corpo`
            // alone. Without the close, the modal run would wait for a window nobody ends.
            if (dialog.isVisible()) {
                dialog.close();
            }
        });
        w.B_Altera->click();
    }
    // Billing on, through the page; the new product row waits in the page.
    void ligaFaturamento(TF_SuprimentosDetalhe& d) {
        // The click toggles, so billing has to be off first; on a material already billed the same
        // click would delete its product. The check after it catches a refused save, which leaves
        // the box unchecked.
        QVERIFY(!d.DBCheckFaturamento->isChecked());
        d.DBCheckFaturamento->click();
        QVERIFY(d.DBCheckFaturamento->isChecked());
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        m_plant = std::make_unique<nuvra::test::TestPlant>(nuvra::test::plantEngineOfRun(), 60);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        executa(
            "UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, "
            "FAIXA_NUMERICA_ATIVAR = 0");
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        // Searched through the window's list rather than the table, so that altera() can locate
        // the material later. Classification and brand must be filled in: ligaEGera compares them
        // with the product's copies, and atualiza empties the product's brand and expects the
        // material's value back.
        for (q.First(); !q.Eof(); q.Next()) {
            const std::int64_t c = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            if (q.FieldByName("TIPO_MATERIAL").AsString() == "M" &&
                !q.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").IsNull() &&
                !q.FieldByName("CODIGO_MARCA").IsNull() &&
                count("SELECT COUNT(*) FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :c",
                      Params{{"c", c}}) == 0) {
                m_codigo = c;
                break;
            }
        }
        QVERIFY(m_codigo != 0);
        // Its saves need a default purchase unit.
        if (count("SELECT COUNT(*) FROM NUVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :c "
                  "AND UNIDADE_DEFAULT = 1",
                  Params{{"c", m_codigo}}) == 0) {
            // Without a default unit the material's save is refused, and with it the billing
            // switch. All its conversions go first, so the row inserted next, the material's own
            // unit with factor 1, is the only one and cannot collide with an old row for that
            // unit.
            executa("DELETE FROM NUVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :c",
                    Params{{"c", m_codigo}});
            executa(
                "INSERT INTO NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
                "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, 1, 1 FROM NUVRA_MAT.MATERIAL WHERE "
                "CODIGO_MATERIAL = :c",
                Params{{"c", m_codigo}});
        }
        // atualiza moves a product from the second line to the first, and pesquisas needs a line
        // other than the family's; the group cases read the first row without looking whether
        // there is one.
        QVERIFY(count("SELECT COUNT(*) FROM NUVRA_VEN.LINHA") >= 2);
        QVERIFY(count("SELECT COUNT(*) FROM NUVRA_VEN.GRUPO_ICMS") >= 1);
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        // The module was started with the plant and the connection, so it ends before either of
        // them goes.
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    void init() {
        m_errors.clear();
        // cleanup() compares these counters with zero, so runs from an earlier case must not count
        // against this one.
        ui::ModalRunner::resetCounters();
        // Every case starts from billing off, without a product.
        executa("DELETE FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :c",
                Params{{"c", m_codigo}});
        executa("UPDATE NUVRA_MAT.MATERIAL SET HABILITA_FATURAMENTO = 0 WHERE CODIGO_MATERIAL = :c",
                Params{{"c", m_codigo}});
    }
    void cleanup() {
        // Checked after each case. A driver still pending means that an expected window never
        // opened; an unexpected run means that one opened without a driver waiting for it. The
        // first check that fails ends the function, so the later ones are then not reported.
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    // Billing off: line, ICMS group, their searches and the button are off; F3 opens nothing.
    void desligadoAoAbrir() {
        MessageRecorder r;
        altera([&](TF_SuprimentosDetalhe& d, QDialog&) {
            QVERIFY(d.DBCheckFaturamento->isEnabled());
            QVERIFY(!d.DBCheckFaturamento->isChecked());
            QVERIFY(!d.DBEditLinha->isEnabled());
            QVERIFY(!d.DBEditGrupoIcmsProduto->isEnabled());
            QVERIFY(!d.btnPesquisaLinha->isEnabled());
            QVERIFY(!d.btnPesquisaGrupoIcmsProduto->isEnabled());
            QVERIFY(!d.BtnGerarProduto->isEnabled());
            QCOMPARE(d.BtnGerarProduto->text(), QStringLiteral("Gerar Produto"));
            // No driver is queued for a search window, so one opened by the key would show up in
            // unexpectedRuns() below.
            QTest::keyClick(d.DBEditLinha, Qt::Key_F3);
        });
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QVERIFY(r.asked.empty());
    }

    // Switching on saves the material and prepares the product with its family's line;
    // "Gerar Produto" writes it with the material's values and the fixed defaults.
    void ligaEGera() {
        MessageRecorder r;
        // The material's family gets a line, the product must bring it.
        const auto linha = m_connection->query(
            "SELECT SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO FROM NUVRA_VEN.LINHA ORDER BY "
            "CODIGO_LINHA DESC")[0];
        // The line with the highest code is given to the family before the window opens, so the
        // product prepared by the switch can bring it. The change is not undone at the end of the
        // case.
        executa(
            "UPDATE NUVRA_MAT.FAMILIA SET SEQUENCIAL_LINHA = :s WHERE CODIGO_FAMILIA = (SELECT "
            "CODIGO_FAMILIA FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c)",
            Params{{"s", linha[0]}, {"c", m_codigo}});
        const auto grupo = m_connection->query(
            "SELECT SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS, DESCRICAO FROM NUVRA_VEN.GRUPO_ICMS "
            "ORDER BY CODIGO_GRUPO_ICMS DESC")[0];
        QString aposLigar;
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            ligaFaturamento(d);
            // The material is written at once, the product not yet.
            QCOMPARE(material("HABILITA_FATURAMENTO"), QStringLiteral("1"));
            // The product exists only as a row being inserted in Q_Produto; the table has nothing
            // until "Gerar Produto" is clicked.
            QCOMPARE(produtos(), 0);
            QCOMPARE(d.Q_Produto.State(), data::DataSetState::Insert);
            QVERIFY(d.DBEditLinha->isEnabled());
            QVERIFY(d.DBEditGrupoIcmsProduto->isEnabled());
            QVERIFY(d.btnPesquisaLinha->isEnabled());
            QVERIFY(d.BtnGerarProduto->isEnabled());
            QCOMPARE(d.BtnGerarProduto->text(), QStringLiteral("Gerar Produto"));
            // Nothing has been typed yet: code and description come from the family's line, with
            // linha[1] as the code and linha[2] as the description.
            QCOMPARE(d.DBEditLinha->text(), QString::fromStdString(linha[1].asText()));
            QCOMPARE(d.DBEditDescricaoLinha->text(), QString::fromStdString(linha[2].asText()));

            reactivate(dialog);
            typeInto(d.DBEditGrupoIcmsProduto, QString::fromStdString(grupo[1].asText()));
            // Leaving the field is what runs its exit rule, which finds the group for the typed
            // code and fills in the description. Typing alone would not show that the lookup
            // works.
            leaveTo(d.DBEditLinha);
            QCOMPARE(d.DBEditDescricaoGrupoIcmsProduto->text(),
                     QString::fromStdString(grupo[2].asText()));
            d.BtnGerarProduto->click();
            aposLigar = d.BtnGerarProduto->text();
        });
        QCOMPARE(r.count(QStringLiteral("Produto gerado! ")), 1);
        QCOMPARE(aposLigar, QStringLiteral("Atualizar Produto"));
        QCOMPARE(produtos(), 1);
        // Copied from the material.
        QCOMPARE(produto("CODIGO_PRODUTO"), QString::number(m_codigo));
        QCOMPARE(produto("DESCRICAO"), material("NOME"));
        QCOMPARE(produto("DESCRICAO_FATURAMENTO"), material("NOME"));
        QCOMPARE(produto("CODIGO_UNIDADE_MEDIDA"), material("CODIGO_UNIDADE_MEDIDA"));
        QCOMPARE(produto("PESO_BRUTO"), material("PESO_BRUTO"));
        QCOMPARE(produto("CODIGO_FAMILIA"), material("CODIGO_FAMILIA"));
        QCOMPARE(produto("CODIGO_MARCA"), material("CODIGO_MARCA"));
        QCOMPARE(produto("ID_CLASSIFICACAO_FISCAL"), material("ID_CLASSIFICACAO_FISCAL"));
        // The comparison above would also hold for two empty texts, so the value must be shown to
        // exist as well.
        QVERIFY(!produto("ID_CLASSIFICACAO_FISCAL").isEmpty());
        // Looked up.
        QCOMPARE(produto("SEQUENCIAL_LINHA"), QString::fromStdString(linha[0].asText()));
        QCOMPARE(produto("SEQUENCIAL_GRUPO_ICMS"), QString::fromStdString(grupo[0].asText()));
        QCOMPARE(produto("CODIGO_SITUACAO_TRIBUTARIA"),
                 QString::fromStdString(valor("SELECT MIN(CODIGO_SITUACAO_TRIBUTARIA) FROM "
                                              "NUVRA_FIS.SITUACAO_TRIBUTARIA")
                                            .asText()));
        // Fixed.
        QCOMPARE(produto("ESPECIE_VOLUME"), QStringLiteral(" "));
        QCOMPARE(produto("QUANTIDADE_CAIXA"), QStringLiteral("1"));
        QCOMPARE(produto("QUANTIDADE_MAXIMA_PECAS"), QStringLiteral("99"));
        QCOMPARE(produto("TIPO_CLASSIFICACAO"), QStringLiteral("CCO"));
        QCOMPARE(produto("METODO_CONVERSAO_UNIDADE"), QStringLiteral("E"));
        QCOMPARE(produto("PRINCIPAL"), QStringLiteral("1"));
        QCOMPARE(produto("SITUACAO"), QStringLiteral("0"));
        QCOMPARE(produto("ALIQUOTA_ICMS"), QStringLiteral("0"));
        // The server's own setup of the new product ran.
        QCOMPARE(produto("FORMA_EXPEDICAO"), QStringLiteral("L"));
    }

    // An approved product written again from the page goes back to unapproved, gets the
    // values it lacks from the material, and takes the line chosen.
    void atualiza() {
        MessageRecorder r;
        // In order of code, so [0] and [1] are different lines. The product is first written with
        // [1] and then updated with [0], so the last check cannot pass on the old value.
        const auto linhas = m_connection->query(
            "SELECT SEQUENCIAL_LINHA, CODIGO_LINHA FROM NUVRA_VEN.LINHA ORDER BY CODIGO_LINHA");
        const auto grupo = m_connection->query(
            "SELECT CODIGO_GRUPO_ICMS FROM NUVRA_VEN.GRUPO_ICMS ORDER BY 1")[0][0];
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            ligaFaturamento(d);
            reactivate(dialog);
            typeInto(d.DBEditLinha, QString::fromStdString(linhas[1][1].asText()));
            typeInto(d.DBEditGrupoIcmsProduto, QString::fromStdString(grupo.asText()));
            leaveTo(d.DBEditLinha);
            d.BtnGerarProduto->click();
        });
        QCOMPARE(produtos(), 1);
        QCOMPARE(produto("SEQUENCIAL_LINHA"), QString::fromStdString(linhas[1][0].asText()));
        // Sets up three things for the update to change: the approved state, an approver other
        // than 0, and a missing brand. It runs between the two windows, so the second one reads
        // the product in this state.
        executa(
            "UPDATE NUVRA_VEN.PRODUTO SET SITUACAO = 1, USUARIO_APROVACAO = 7, CODIGO_MARCA = "
            "NULL WHERE CODIGO_MATERIAL = :c",
            Params{{"c", m_codigo}});

        QString legenda;
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            QVERIFY(d.DBCheckFaturamento->isChecked());
            QVERIFY(d.DBEditLinha->isEnabled());
            QVERIFY(d.BtnGerarProduto->isEnabled());
            // Read before the click, to show that the caption already fits an existing product
            // when the window opens, not only after one has been written.
            legenda = d.BtnGerarProduto->text();
            reactivate(dialog);
            typeInto(d.DBEditLinha, QString::fromStdString(linhas[0][1].asText()));
            leaveTo(d.DBEditGrupoIcmsProduto);
            d.BtnGerarProduto->click();
        });
        QCOMPARE(legenda, QStringLiteral("Atualizar Produto"));
        QCOMPARE(r.count(QStringLiteral("Produto atualizado! ")), 1);
        QCOMPARE(produtos(), 1);
        QCOMPARE(produto("SITUACAO"), QStringLiteral("0"));
        QCOMPARE(produto("USUARIO_APROVACAO"), QStringLiteral("0"));
        QCOMPARE(produto("CODIGO_MARCA"), material("CODIGO_MARCA"));
        QCOMPARE(produto("SEQUENCIAL_LINHA"), QString::fromStdString(linhas[0][0].asText()));
    }

    // Switching off deletes the product at once, without a question, and turns the
    // controls off.
    void desligaExclui() {
        MessageRecorder r;
        const auto linha = valor("SELECT MIN(CODIGO_LINHA) FROM NUVRA_VEN.LINHA");
        const auto grupo = valor("SELECT MIN(CODIGO_GRUPO_ICMS) FROM NUVRA_VEN.GRUPO_ICMS");
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            ligaFaturamento(d);
            reactivate(dialog);
            typeInto(d.DBEditLinha, QString::fromStdString(linha.asText()));
            typeInto(d.DBEditGrupoIcmsProduto, QString::fromStdString(grupo.asText()));
            leaveTo(d.DBEditLinha);
            d.BtnGerarProduto->click();
            QCOMPARE(produtos(), 1);

            // Clicked in the same window that has just generated the product, so the deletion is
            // seen without reopening or saving anything.
            d.DBCheckFaturamento->click();
            QVERIFY(!d.DBCheckFaturamento->isChecked());
            QCOMPARE(produtos(), 0);
            QCOMPARE(material("HABILITA_FATURAMENTO"), QStringLiteral("0"));
            QVERIFY(!d.DBEditLinha->isEnabled());
            QVERIFY(!d.DBEditGrupoIcmsProduto->isEnabled());
            QVERIFY(!d.btnPesquisaGrupoIcmsProduto->isEnabled());
            QVERIFY(!d.BtnGerarProduto->isEnabled());
            QCOMPARE(d.BtnGerarProduto->text(), QStringLiteral("Gerar Produto"));
        });
        QCOMPARE(r.confirmations(), 0);
        // Counted again after the window was closed without saving: closing must not bring the
        // product back.
        QCOMPARE(produtos(), 0);
    }

    // A refused step of the page leaves the switch and the product as they were before the
    // click: switching on refused by the material's save, "Gerar Produto" refused by the
    // database, switching off refused by the material's save.
    void passoRecusadoDeixaTudoComoEstava() {
        MessageRecorder r;
        const Params c{{"c", m_codigo}};
        // The default unit is kept here because semPadrao clears the mark on all the material's
        // conversions; comPadrao needs to know which one to mark again.
        const auto padrao = valor(
            "SELECT UNIDADE_MEDIDA_CONVERSAO FROM NUVRA_MAT.CONVERSAO_UNIDADE WHERE "
            "CODIGO_MATERIAL = :c AND UNIDADE_DEFAULT = 1",
            c);
        QVERIFY(!padrao.isNull());
        // Commits while the detail window is open, so the next save started from the page meets a
        // material without a default unit and is refused.
        const auto semPadrao = [&] {
            executa(
                "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 0 WHERE "
                "CODIGO_MATERIAL = :c",
                c);
        };
        const auto comPadrao = [&] {
            executa(
                "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1 WHERE "
                "CODIGO_MATERIAL = :c AND UNIDADE_MEDIDA_CONVERSAO = :u",
                Params{{"c", m_codigo}, {"u", padrao}});
        };
        const QString linha =
            QString::fromStdString(valor("SELECT MIN(CODIGO_LINHA) FROM NUVRA_VEN.LINHA").asText());
        const auto grupo = valor("SELECT MIN(CODIGO_GRUPO_ICMS) FROM NUVRA_VEN.GRUPO_ICMS");
        const auto situacao =
            valor("SELECT MIN(CODIGO_SITUACAO_TRIBUTARIA) FROM NUVRA_FIS.SITUACAO_TRIBUTARIA");
        const QString semUnidade =
            QStringLiteral("É necessário ter uma unidade conversão marcada como default !");
        // Holds the error of the refused generation until the window is closed, where it is
        // compared; m_errors itself has to be empty again for cleanup().
        QStringList errosNaGeracao;
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            // Switching on, the material's save refused: billing stays off, no product waits.
            semPadrao();
            d.DBCheckFaturamento->click();
            QCOMPARE(r.count(semUnidade), 1);
            QVERIFY(!d.DBCheckFaturamento->isChecked());
            // Looked at in three places: the check box, the window's own row and the table.
            // Undoing only the box would leave a 1 in the row for the next save to write.
            QCOMPARE(d.MainTable->FieldByName("HABILITA_FATURAMENTO").AsInteger(), 0);
            QCOMPARE(material("HABILITA_FATURAMENTO"), QStringLiteral("0"));
            // Either outcome will do, a product dataset that is closed or one that is open without
            // rows; Active() is asked first so that IsEmpty() is only called on an open one.
            QVERIFY(!d.Q_Produto.Active() || d.Q_Produto.IsEmpty());
            QVERIFY(!d.DBEditLinha->isEnabled());
            QVERIFY(!d.BtnGerarProduto->isEnabled());

            // "Gerar Produto" refused by the database: the product still waits, as typed.
            comPadrao();
            ligaFaturamento(d);
            reactivate(dialog);
            typeInto(d.DBEditLinha, linha);
            typeInto(d.DBEditGrupoIcmsProduto, QString::fromStdString(grupo.asText()));
            leaveTo(d.DBEditLinha);
            // Set straight in the dataset, past the page's fields, so the page has no rule to stop
            // it and the refusal comes from the database when the row is written.
            d.Q_Produto.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("ZZ9");
            d.BtnGerarProduto->click();
            errosNaGeracao = m_errors;
            m_errors.clear();
            QCOMPARE(produtos(), 0);
            QVERIFY(!d.Q_Produto.IsEmpty());
            // Both states mean that the row can still be changed and posted, which the second
            // attempt below depends on.
            QVERIFY(d.Q_Produto.State() == data::DataSetState::Insert ||
                    d.Q_Produto.State() == data::DataSetState::Edit);
            QCOMPARE(d.DBEditLinha->text(), linha);
            QCOMPARE(d.BtnGerarProduto->text(), QStringLiteral("Gerar Produto"));
            QVERIFY(d.DBCheckFaturamento->isChecked());
            // Put right, the same product is generated.
            d.Q_Produto.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(situacao);
            d.BtnGerarProduto->click();
            QCOMPARE(produtos(), 1);
            QCOMPARE(d.BtnGerarProduto->text(), QStringLiteral("Atualizar Produto"));

            // Switching off, the material's save refused: billing and the product stay.
            semPadrao();
            d.DBCheckFaturamento->click();
            // The recorder runs through the whole case: 1 from the refused switching on, 2 with
            // this refused switching off.
            QCOMPARE(r.count(semUnidade), 2);
            QVERIFY(d.DBCheckFaturamento->isChecked());
            QCOMPARE(material("HABILITA_FATURAMENTO"), QStringLiteral("1"));
            QCOMPARE(produtos(), 1);
            QVERIFY(d.DBEditLinha->isEnabled());
            QCOMPARE(d.BtnGerarProduto->text(), QStringLiteral("Atualizar Produto"));
            comPadrao();
        });
        // Repeated outside the window because a failed check in the body returns before its own
        // comPadrao(). init() does not restore the conversions, so later cases would otherwise
        // have their saves refused.
        comPadrao();
        QCOMPARE(errosNaGeracao.size(), 1);
        QCOMPARE(r.count(QStringLiteral("Produto gerado! ")), 1);
        QCOMPARE(produtos(), 1);
        QCOMPARE(produto("SEQUENCIAL_LINHA"),
                 QString::fromStdString(
                     valor("SELECT SEQUENCIAL_LINHA FROM NUVRA_VEN.LINHA WHERE CODIGO_LINHA = :l",
                           Params{{"l", linha.toStdString()}})
                         .asText()));
    }

    // Writing a product of one unit per box in the main unit carries its tax and weight data
    // into the material's products in other units; with another box quantity it does not.
    void outrasUnidades() {
        MessageRecorder r;
        const auto linha = valor("SELECT MIN(CODIGO_LINHA) FROM NUVRA_VEN.LINHA");
        const auto grupo = valor("SELECT MIN(CODIGO_GRUPO_ICMS) FROM NUVRA_VEN.GRUPO_ICMS");
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            ligaFaturamento(d);
            reactivate(dialog);
            typeInto(d.DBEditLinha, QString::fromStdString(linha.asText()));
            typeInto(d.DBEditGrupoIcmsProduto, QString::fromStdString(grupo.asText()));
            leaveTo(d.DBEditLinha);
            d.BtnGerarProduto->click();
        });
        QCOMPARE(produtos(), 1);
        // The lowest unit that is not the material's main one, since the second product has to be
        // in another unit.
        const auto outra = valor(
            "SELECT MIN(CODIGO_UNIDADE_MEDIDA) FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE "
            "CODIGO_UNIDADE_MEDIDA <> (SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.MATERIAL WHERE "
            "CODIGO_MATERIAL = :c)",
            Params{{"c", m_codigo}});
        const std::int64_t principal =
            valor("SELECT SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :c",
                  Params{{"c", m_codigo}})
                .asInteger();
        // An offset that keeps the key away from the first product's: 250, for example, gives
        // 100250.
        const std::int64_t segundo = principal + 100000;
        // Box quantity 12, weight 77 and volume 'CAIXA' differ from the first product's values, so
        // anything carried over can be seen. ID_CLASSIFICACAO_FISCAL is left out and can only be
        // filled by the update.
        executa(
            "INSERT INTO NUVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, PESO_BRUTO, "
            "ESPECIE_VOLUME) VALUES (:s, 'OUTRA', 'OUTRA UNIDADE', :c, :u, 12, 77, 'CAIXA')",
            Params{{"s", segundo}, {"c", m_codigo}, {"u", outra}});
        const auto pesoDoSegundo = [&] {
            return valor("SELECT PESO_BRUTO FROM NUVRA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :s",
                         Params{{"s", segundo}})
                .asDouble();
        };
        const auto atualiza = [&] {
            altera([&](TF_SuprimentosDetalhe& d, QDialog&) {
                // The material now has two products; the page must have loaded the one in the main
                // unit, or the click would write the wrong row.
                QCOMPARE(d.Q_Produto.FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), principal);
                d.BtnGerarProduto->click();
            });
        };

        // Another box quantity: the other product keeps its data.
        executa(
            "UPDATE NUVRA_VEN.PRODUTO SET QUANTIDADE_CAIXA = 2, PESO_BRUTO = 5 WHERE "
            "SEQUENCIAL_PRODUTO = :s",
            Params{{"s", principal}});
        atualiza();
        QCOMPARE(r.count(QStringLiteral("Produto atualizado! ")), 1);
        QCOMPARE(pesoDoSegundo(), 77.0);

        // Only the box quantity changes; the weight is still 5. The same click now carries it
        // over, and the second product goes from 77 to 5.
        executa("UPDATE NUVRA_VEN.PRODUTO SET QUANTIDADE_CAIXA = 1 WHERE SEQUENCIAL_PRODUTO = :s",
                Params{{"s", principal}});
        atualiza();
        QCOMPARE(r.count(QStringLiteral("Produto atualizado! ")), 2);
        QCOMPARE(pesoDoSegundo(), 5.0);
        const Params s2{{"s", segundo}};
        // 'CAIXA' is replaced by the blank of the generated product, so existing values are
        // overwritten, not just missing ones filled in.
        QCOMPARE(QString::fromStdString(valor("SELECT ESPECIE_VOLUME FROM NUVRA_VEN.PRODUTO WHERE "
                                              "SEQUENCIAL_PRODUTO = :s",
                                              s2)
                                            .asText()),
                 QStringLiteral(" "));
        QCOMPARE(QString::fromStdString(
                     valor("SELECT ID_CLASSIFICACAO_FISCAL FROM NUVRA_VEN.PRODUTO WHERE "
                           "SEQUENCIAL_PRODUTO = :s",
                           s2)
                         .asText()),
                 material("ID_CLASSIFICACAO_FISCAL"));
        // Its own columns stay its own.
        QCOMPARE(
            QString::fromStdString(
                valor("SELECT DESCRICAO FROM NUVRA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :s", s2)
                    .asText()),
            QStringLiteral("OUTRA UNIDADE"));
    }

    // The searches offer the lines and ICMS groups and write the chosen code through the
    // field's exit rule, the product row going into edit for it.
    void pesquisas() {
        MessageRecorder r;
        const auto linha = m_connection->query(
            "SELECT CODIGO_LINHA, SEQUENCIAL_LINHA, DESCRICAO FROM NUVRA_VEN.LINHA ORDER BY "
            "CODIGO_LINHA")[0];
        const auto grupo = m_connection->query(
            "SELECT CODIGO_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS FROM NUVRA_VEN.GRUPO_ICMS ORDER BY "
            "CODIGO_GRUPO_ICMS DESC")[0];
        // To be called before the search button is clicked, as that click runs the window modally.
        // The driver runs after this lambda has returned, so the code is captured by value; the
        // counter is a reference to a local of the case, which lives until altera() ends.
        const auto escolhe = [](const nuvra::engine::Value& codigo, int& oferecidos) {
            ui::ModalRunner::queueDriver([&oferecidos, codigo](QDialog& dialogo) {
                // The cast is unchecked and holds only if the next modal window is the search, so
                // nothing else may open between queueing and the click.
                auto& pesquisa = static_cast<nuvra::framework::TF_PesquisaGlobal&>(dialogo);
                oferecidos = pesquisa.Query.RecordCount();
                QVERIFY(pesquisa.Query.Locate("Código", codigo));
                pesquisa.B_OKClick();
            });
        };
        int linhas = 0;
        int grupos = 0;
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            ligaFaturamento(d);
            // Another line than the family's, which the new product starts with.
            QVERIFY(d.DBEditLinha->text() != QString::fromStdString(linha[0].asText()));
            escolhe(linha[0], linhas);
            d.btnPesquisaLinha->click();
            // The search window was the active one until it closed; the detail window is made
            // active again before it is used further.
            reactivate(dialog);
            QCOMPARE(d.DBEditLinha->text(), QString::fromStdString(linha[0].asText()));
            QCOMPARE(d.DBEditDescricaoLinha->text(), QString::fromStdString(linha[2].asText()));
            escolhe(grupo[0], grupos);
            d.btnPesquisaGrupoIcmsProduto->click();
            reactivate(dialog);
            QCOMPARE(d.DBEditGrupoIcmsProduto->text(), QString::fromStdString(grupo[0].asText()));
            d.BtnGerarProduto->click();
        });
        // The searches must offer the whole tables, with no row filtered out or doubled by a join.
        QCOMPARE(linhas, static_cast<int>(count("SELECT COUNT(*) FROM NUVRA_VEN.LINHA")));
        QCOMPARE(grupos, static_cast<int>(count("SELECT COUNT(*) FROM NUVRA_VEN.GRUPO_ICMS")));
        QCOMPARE(r.count(QStringLiteral("Produto gerado! ")), 1);
        QCOMPARE(produto("SEQUENCIAL_LINHA"), QString::fromStdString(linha[1].asText()));
        QCOMPARE(produto("SEQUENCIAL_GRUPO_ICMS"), QString::fromStdString(grupo[1].asText()));
    }

    // Unknown line and ICMS group are refused with their messages; emptied, they clear their
    // descriptions, and the product is then refused without them.
    void linhaEGrupo() {
        MessageRecorder r;
        // No line for the family: the new product starts without one.
        executa(
            "UPDATE NUVRA_MAT.FAMILIA SET SEQUENCIAL_LINHA = NULL WHERE CODIGO_FAMILIA = "
            "(SELECT CODIGO_FAMILIA FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c)",
            Params{{"c", m_codigo}});
        const auto linha = m_connection->query(
            "SELECT CODIGO_LINHA, DESCRICAO, SEQUENCIAL_LINHA FROM NUVRA_VEN.LINHA ORDER BY "
            "CODIGO_LINHA")[0];
        altera([&](TF_SuprimentosDetalhe& d, QDialog& dialog) {
            ligaFaturamento(d);
            QVERIFY(d.DBEditLinha->text().isEmpty());
            // Refused before anything is written: the product stays in the page, and the same row
            // is used for the rest of the case.
            d.BtnGerarProduto->click();
            QCOMPARE(r.count(kPreencha), 1);
            QCOMPARE(produtos(), 0);

            reactivate(dialog);
            typeInto(d.DBEditLinha, QStringLiteral("987654"));
            leaveTo(d.DBEditGrupoIcmsProduto);
            QCOMPARE(r.count(kLinhaIncorreta), 1);
            QVERIFY(d.DBEditDescricaoLinha->text().isEmpty());

            typeInto(d.DBEditLinha, QString::fromStdString(linha[0].asText()));
            leaveTo(d.DBEditGrupoIcmsProduto);
            QCOMPARE(d.DBEditDescricaoLinha->text(), QString::fromStdString(linha[1].asText()));
            // The exit rule must set the key that is stored, not only the description that is
            // shown.
            QCOMPARE(d.Q_Produto.FieldByName("SEQUENCIAL_LINHA").AsInteger(), linha[2].asInteger());

            typeInto(d.DBEditGrupoIcmsProduto, QStringLiteral("987654"));
            leaveTo(d.DBEditLinha);
            QCOMPARE(r.count(kGrupoIncorreto), 1);
            QVERIFY(d.DBEditDescricaoGrupoIcmsProduto->text().isEmpty());

            typeInto(d.DBEditGrupoIcmsProduto, QString());
            leaveTo(d.DBEditLinha);
            // Still 1: an emptied field is not an unknown code, so it brings no message and only
            // clears the key and the description.
            QCOMPARE(r.count(kGrupoIncorreto), 1);
            QVERIFY(d.Q_Produto.FieldByName("SEQUENCIAL_GRUPO_ICMS").IsNull());

            typeInto(d.DBEditLinha, QString());
            leaveTo(d.DBEditGrupoIcmsProduto);
            QVERIFY(d.DBEditDescricaoLinha->text().isEmpty());
            QVERIFY(d.Q_Produto.FieldByName("SEQUENCIAL_LINHA").IsNull());
            d.BtnGerarProduto->click();
            // The first refusal came from a product that never had a line or group, this one from
            // a product whose values were taken out again; both lead to the same message.
            QCOMPARE(r.count(kPreencha), 2);
        });
        QCOMPARE(produtos(), 0);
    }
};

// Creates the QApplication the windows need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFaturamento)
#include "tst_faturamento.moc"
