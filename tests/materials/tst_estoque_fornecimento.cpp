// A material's warehouse rows, stock figures, supplier links and
// observations through the detail window and its sub-forms, on a demo
// plant, offscreen: warehouses of companies the user may not work for, the
// storage-address rules on leaving the field and on saving, a supplier that
// holds the material under two codes, the balances per warehouse and their
// total, the material's XYZ class set from the warehouse sub-form, the
// delete rule for rows with stock movements, the default-unit check of the
// save before an add, and the observations.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "engine/embedded_connection.h"
#include "engine/params.h"
#include "framework/tf_pesquisa_global.h"
#include "framework/tf_pesquisa_global2.h"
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
using nuvra::engine::Params;
using nuvra::engine::Value;
using nuvra::materials::TF_Suprimentos;
using nuvra::materials::TF_SuprimentosDetalhe;
using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// The recorder compares these texts whole, trailing spaces and accents included. kDadosAlterados
// also serves as a key: each case answers it with No, so that closing a detail with pending edits
// does not save them behind the test's back.
const QString kDadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString kSemPermissao =
    QStringLiteral("ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !");
const QString kNaoCadastrado = QStringLiteral("Endereçamento não cadastrado no Sistema!");
// Carries the description of the address inserted under 900002, so the two must change together.
const QString kInativo = QStringLiteral(
    "ATENÇÃO: Endereçamento TESTE ENDERECO INATIVO, não está ativo no Sistema. Por favor "
    "verifique!");
const QString kSemUnidadePadrao =
    QStringLiteral("É necessário ter uma unidade conversão marcada como default !");

// Storage addresses of warehouse 2 that the cases look up by text.
constexpr std::int64_t kEnderecoAtivo = 900001;
// A second active address, so that a save can be seen: the row starts on 900001 and must end on
// 900004.
constexpr std::int64_t kEnderecoAtivoB = 900004;
constexpr std::int64_t kEnderecoSemSituacao = 900003;

// Reads the dataset's current row, so the caller must have placed the query first, by Locate or by
// the edit just made.
QString texto(nuvra::data::Query& q, const char* campo) {
    return QString::fromStdString(q.FieldByName(campo).AsString());
}

}  // namespace

// One plant and one connection serve all the cases, and what a case commits stays for the next
// ones. Each case that opens a listed material takes its own row number, from 1 to 8, and still
// sets up the rows it depends on, because the list has no fixed order and a number may give
// another material than expected. Results are mostly carried out of the dialogs in local variables
// and compared after they have closed, since a failed check inside a lambda ends only that lambda.
class TestEstoqueFornecimento : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    // Declared after m_plant, so that it is destroyed before the plant even if cleanupTestCase did
    // not reset it.
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to iniciaModulo and emptied before each case. Every case requires it to be still
    // empty once its dialogs have closed, and prints its lines if it is not.
    QStringList m_errors;

    // Commits at once, so a rollback during the window's work cannot take the prepared rows along.
    // The commit also keeps anything else pending on this connection.
    void exec(const std::string& sql, const Params& params = {}) {
        m_connection->execute(sql, params);
        m_connection->execute("COMMIT");
    }
    // The first column of the first row. A search without rows gives an empty Value, which the
    // caller cannot tell from a null column.
    Value valor(const std::string& sql, const Params& params = {}) {
        const auto rows = m_connection->query(sql, params);
        return rows.empty() ? Value() : rows[0][0];
    }
    // Meant for COUNT(*), which gives one row even when nothing matches; a search that may return
    // no row would ask an empty Value for its integer.
    std::int64_t conta(const std::string& sql, const Params& params = {}) {
        return valor(sql, params).asInteger();
    }

    // The code of the list's material at `linha` of its first page.
    static std::int64_t codigoNaLista(TF_Suprimentos& w, int linha) {
        // Moves the list's own cursor and leaves it there; record numbers count from 1. After two
        // calls, as in balancesPerWarehouse, the list stands on the second material until mostra
        // places it again.
        w.Q_Material().SetRecNo(linha);
        return w.Q_Material().FieldByName("CODIGO_MATERIAL").AsInteger();
    }
    // Reads the list again (after the test changed the material underneath) and goes to it,
    // searched by its code: the list has no order of its own, and a row the server has just
    // rewritten may come after the first page.
    static bool mostra(TF_Suprimentos& w, std::int64_t codigo) {
        // findData looks for the value behind the entry and gives -1 when there is none, which
        // would leave the combo without a choice, so both texts must match the entries' data
        // exactly.
        w.cbCampo->setCurrentIndex(w.cbCampo->findData(QStringLiteral("Código Material")));
        w.cbOperador->setCurrentIndex(w.cbOperador->findData(QStringLiteral("=")));
        w.edtConteudo->setText(QString::number(codigo));
        w.btnLocalizarClick();
        // False means that the material was not found. Callers check it before opening the detail,
        // which would otherwise work on whatever row is current.
        return w.Q_Material().Locate("CODIGO_MATERIAL", Value(codigo));
    }
    // The saves before adding check for a default purchase unit: give the material one.
    void unidadePadrao(std::int64_t codigo) {
        const Params p{{"c", codigo}};
        // The order of the three statements matters. First no conversion is the default, then the
        // one to the main unit is marked if it exists, and last one is inserted if there is still
        // no default. A material in unit A with conversions to A and B, B being the default, ends
        // with A as default and no new row; with a conversion to B alone it gets a new one to A
        // with factor 1.
        exec(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 0 WHERE CODIGO_MATERIAL = :c",
            p);
        exec(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1 WHERE CODIGO_MATERIAL = :c "
            "AND UNIDADE_MEDIDA_CONVERSAO = (SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.MATERIAL "
            "WHERE CODIGO_MATERIAL = :c)",
            p);
        // The test is on the default flag, not on the unit: at this point a missing default means
        // that the update above found no conversion to the main unit, so the insert cannot repeat
        // one.
        exec(
            "INSERT INTO NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, 1, 1 "
            "FROM NUVRA_MAT.MATERIAL M WHERE CODIGO_MATERIAL = :c AND NOT EXISTS (SELECT 1 FROM "
            "NUVRA_MAT.CONVERSAO_UNIDADE CU WHERE CU.CODIGO_MATERIAL = :c AND CU.UNIDADE_DEFAULT "
            "= 1)",
            p);
    }
    // A warehouse row of the material in its main unit, when it has none there.
    void linhaEstoque(std::int64_t codigo, int almoxarifado) {
        // A row that is already there keeps all its values, so a case that depends on a certain
        // address or class must still set it by an UPDATE afterwards. A new row starts active,
        // with minimum and maximum 0 and the material's own class.
        exec(
            "INSERT INTO NUVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO, "
            "CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, XYZ) SELECT CODIGO_MATERIAL, "
            ":a, 1, CODIGO_UNIDADE_MEDIDA, 0, 0, XYZ FROM NUVRA_MAT.MATERIAL WHERE "
            "CODIGO_MATERIAL = :c AND NOT EXISTS (SELECT 1 FROM NUVRA_MAT.ESTOQUE E WHERE "
            "E.CODIGO_MATERIAL = :c AND E.CODIGO_ALMOXARIFADO = :a)",
            Params{{"c", codigo}, {"a", almoxarifado}});
    }
    // Opens the detail on the list's current material and hands it to `passo`.
    static void comDetalhe(TF_Suprimentos& w,
                           const std::function<void(TF_SuprimentosDetalhe&)>& passo) {
        // The driver has to be queued before the click, because B_Altera runs the detail as a
        // modal dialog and the click returns only when it has closed. By then the step has run in
        // full, so the caller may read its results right after this call.
        ui::ModalRunner::queueDriver([&w, passo](QDialog& d) {
            passo(*w.F_SuprimentosDetalhe());
            // The step may have closed the detail itself, as a save through B_Grava can. If it is
            // still open, also after a check failed and left the step early, it is closed here so
            // that the modal run ends.
            if (d.isVisible()) {
                d.close();
            }
        });
        w.B_Altera->click();
    }

private slots:
    void initTestCase() {
        // Stays first: if the run stops here, m_plant is still null, and cleanupTestCase takes
        // that as the sign that there is nothing to stop.
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        m_plant = std::make_unique<nuvra::test::TestPlant>(nuvra::test::plantEngineOfRun(), 260);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
        // Plain execute instead of exec, so that this setting and the addresses below are kept
        // together by the single COMMIT at the end.
        m_connection->execute(
            "UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, "
            "FAIXA_NUMERICA_ATIVAR = 0");
        // One address for each situation the cases need: active, inactive, without a situation,
        // and a second active one. The first entry spells out the tuple type so that the braced
        // ones after it convert to it, with Value() standing for null. "TESTE ENDERECO
        // INEXISTENTE" must never be added here, since storageAddress counts on its absence.
        for (const auto& [id, descricao, ativo] :
             {std::tuple<std::int64_t, const char*, Value>{kEnderecoAtivo, "TESTE ENDERECO ATIVO",
                                                           Value(1)},
              {900002, "TESTE ENDERECO INATIVO", Value(0)},
              {kEnderecoSemSituacao, "TESTE ENDERECO SEM SITUACAO", Value()},
              {kEnderecoAtivoB, "TESTE ENDERECO ATIVO B", Value(1)}}) {
            m_connection->execute(
                "INSERT INTO NUVRA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, "
                "CODIGO_ALMOXARIFADO, DESCRICAO, ATIVO) VALUES (:id, 2, :d, :a)",
                Params{{"id", id}, {"d", descricao}, {"a", ativo}});
        }
        m_connection->execute("COMMIT");
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        // The module goes before the connection and the plant it was started with, and the
        // connection before the plant it came from.
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    // Runs before every case and every data row, so the counts that cleanup checks are those of
    // one run alone.
    void init() {
        m_errors.clear();
        ui::ModalRunner::resetCounters();
    }
    void cleanup() {
        // No unexpected run means that no dialog opened without a driver waiting for it; no
        // pending driver means that every dialog a case counted on did open. Some cases have no
        // other check for this: the double clicks on a foreign warehouse row, for instance, are
        // proved harmless only here.
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
    }

    // Warehouses of companies 2 and 3 while the user works for company 1 only: the search
    // leaves them out, a typed one is refused on save, and a listed row of one of them can be
    // neither modified nor deleted, by button, menu or double click.
    void warehouseOfCompanyWithoutPermission() {
        // Yes is the answer to every question but the one named. Were a deletion offered on the
        // foreign row, it would go through, and the count for warehouse 21 at the end would show
        // it.
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t codigo = codigoNaLista(w, 1);
        // Adding a warehouse row saves the material first; without a default conversion that save
        // would stop the add before the sub-form opens.
        unidadePadrao(codigo);
        // One row the user may change (2) and one he may not (21), both written while he still has
        // all his companies.
        linhaEstoque(codigo, 2);
        linhaEstoque(codigo, 21);
        // The demo may have given the list's first material a row in warehouse 11 already.
        const auto noOnze = [&] {
            return conta(
                "SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c AND "
                "CODIGO_ALMOXARIFADO = 11",
                Params{{"c", codigo}});
        };
        const std::int64_t noOnzeAntes = noOnze();
        exec("DELETE FROM NUVRA.USUARIO_EMPRESA WHERE USUARIO = USER AND CODIGO_EMPRESA IN (2, 3)");
        // Gives the companies back in a destructor, because a failed QVERIFY or QCOMPARE returns
        // from the case at once and the later cases run on the same plant with the same user. It
        // inserts a permission for each of companies 2 and 3 that exists, without asking whether
        // the user had it before.
        struct Devolve {
            TestEstoqueFornecimento* t;
            ~Devolve() {
                t->exec(
                    "INSERT INTO NUVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) SELECT USER, "
                    "CODIGO_EMPRESA FROM NUVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (2, 3)");
            }
        } devolve{this};
        QVERIFY(mostra(w, codigo));
        const std::string unidade = w.Q_Material().FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();

        QList<qint64> pesquisados;
        // Starts as a text that cannot pass: the case expects an empty name, which an untouched
        // empty string would satisfy even if the sub-form never opened.
        QString nomeDigitado = QStringLiteral("?");
        std::int64_t digitado = 0;
        bool recusada = false;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabEstoque);
            auto& q = d.Q_Enderecamento;
            // Foreign, own, foreign: the controls must switch in both directions as the cursor
            // moves, and the last step leaves the cursor on the foreign row that the attempts
            // below need.
            for (const auto& [almoxarifado, permitido] :
                 {std::pair{21, false}, std::pair{2, true}, std::pair{21, false}}) {
                QVERIFY(q.Locate("CODIGO_ALMOXARIFADO", Value(almoxarifado)));
                QCOMPARE(d.B_ModificaEnderecamento->isEnabled(), permitido);
                QCOMPARE(d.B_ExcluiEnderecamento->isEnabled(), permitido);
                QCOMPARE(d.ModificaEnderecamento1->isEnabled(), permitido);
                QCOMPARE(d.ExcluiEnderecamento1->isEnabled(), permitido);
            }
            // On the foreign row: no sub-form opens (none is expected) and nothing is deleted.
            emit d.GridEnderecamento->doubleClicked(
                d.GridEnderecamento->model()->index(q.RecNo() - 1, 0));
            // Emitting the signal reaches whatever is connected to it, whether or not the buttons
            // are enabled, so the permission rule has to hold for the double click by itself.
            emit d.GridEstoque->doubleClicked(QModelIndex());
            d.ModificaEnderecamento1->trigger();
            d.ExcluiEnderecamento1->trigger();
            d.B_ExcluiEnderecamento->click();

            auto& sub = d.F_SuprimentosDetalheEnderecamento();
            // Drivers nest as the dialogs do: this one is queued for the sub-form, and while it
            // runs it queues another for the search that btnAlmoxarifado opens. Each must be
            // queued before the click that opens its dialog, as that click does not return
            // earlier.
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                QVERIFY(sub.DBEditAlmoxarifado->isEnabled());
                QCOMPARE(QApplication::focusWidget(), sub.DBEditAlmoxarifado);
                ui::ModalRunner::queueDriver([&](QDialog& dialogo) {
                    auto& pesquisa = static_cast<nuvra::framework::TF_PesquisaGlobal&>(dialogo);
                    // Notes every code the search offers and then cancels, so that no choice is
                    // brought back and the field is free for the typed code.
                    for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next()) {
                        pesquisados << pesquisa.Query.FieldByName("Código").AsInteger();
                    }
                    pesquisa.B_CancelaClick();
                });
                sub.btnAlmoxarifado->click();
                // The search dialog was the active window until now; the sub-form must be active
                // again for the typing and the change of focus to take place in it.
                reactivate(janela);
                // Warehouse 11 is not among those the search offers. Its code reaches the dataset
                // all the same, the name stays empty, and only the save turns it down, which is
                // why all three are noted.
                typeInto(sub.DBEditAlmoxarifado, QStringLiteral("11"));
                typeInto(sub.DBEditUnidade, QString::fromStdString(unidade));
                leaveTo(sub.DBEditEstoqueMinimo);
                nomeDigitado = sub.DBEditNomeAlmoxarifado->text();
                digitado = d.Q_Enderecamento.FieldByName("CODIGO_ALMOXARIFADO").AsInteger();
                sub.B_Grava->click();
                // The sub-form closes when a save succeeds, so being visible after B_Grava means
                // that the row was refused.
                recusada = janela.isVisible();
                janela.close();
            });
            d.B_AdicionaEnderecamento->click();
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // The codes that must be there are checked as well as those that must not: an empty search
        // result would pass the second check alone.
        QVERIFY(pesquisados.contains(1));
        QVERIFY(pesquisados.contains(2));
        for (const qint64 fora : {11, 12, 21}) {
            QVERIFY2(!pesquisados.contains(fora), qPrintable(QString::number(fora)));
        }
        QCOMPARE(digitado, std::int64_t(11));
        QVERIFY(nomeDigitado.isEmpty());
        QVERIFY(recusada);
        // One message in all: leaving the field and saving did not each give one.
        QCOMPARE(r.errors(), QStringList{kSemPermissao});
        QVERIFY(r.texts(ui::MessageIcon::Confirmation).filter("excluir").isEmpty());
        const Params p{{"c", codigo}};
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c AND "
                       "CODIGO_ALMOXARIFADO = 21",
                       p),
                 1);
        QCOMPARE(noOnze(), noOnzeAntes);
    }

    // The storage address of a warehouse row, typed and left or put in the field and saved
    // at once: unknown ones are emptied (with the message only on leaving) and the row saved
    // without; inactive ones are refused both ways; an empty situation counts as active.
    void storageAddress_data() {
        // With "digitado" the address is typed and the field left; without it the text is put
        // straight into the dataset. "aoSair" holds the messages given before B_Grava is clicked
        // and "mensagens" all those given by the end, the earlier ones included. "gravado" tells
        // whether the save closed the sub-form.
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("digitado");
        QTest::addColumn<QStringList>("aoSair");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("gravado");
        QTest::addColumn<qint64>("id");  // the stored address afterwards; 0 for none

        const QString inexistente = QStringLiteral("TESTE ENDERECO INEXISTENTE");
        const QString inativo = QStringLiteral("TESTE ENDERECO INATIVO");
        const QString semSituacao = QStringLiteral("TESTE ENDERECO SEM SITUACAO");
        // Leaving the field gives the message and empties it, so the save that follows has nothing
        // left to object to: the total stays at one message and the stored address becomes null,
        // read as 0.
        QTest::newRow("não cadastrado, ao sair")
            << inexistente << true << QStringList{kNaoCadastrado} << QStringList{kNaoCadastrado}
            << true << qint64(0);
        // The save drops the unknown text without a word, and the row ends without an address here
        // too.
        QTest::newRow("não cadastrado, ao gravar")
            << inexistente << false << QStringList{} << QStringList{} << true << qint64(0);
        // Saving from the refused field runs its rule once more.
        QTest::newRow("inativo, ao sair")
            << inativo << true << QStringList{kInativo} << QStringList{kInativo, kInativo} << false
            << qint64(kEnderecoAtivo);
        // The field's own rule never sees this text, so only the save speaks: one message instead
        // of two. The refused row keeps 900001, the address it is given before each run.
        QTest::newRow("inativo, ao gravar")
            << inativo << false << QStringList{} << QStringList{kInativo} << false
            << qint64(kEnderecoAtivo);
        QTest::newRow("situação vazia, ao sair")
            << semSituacao << true << QStringList{} << QStringList{} << true
            << qint64(kEnderecoSemSituacao);
        QTest::newRow("situação vazia, ao gravar")
            << semSituacao << false << QStringList{} << QStringList{} << true
            << qint64(kEnderecoSemSituacao);
        // The plain change, to show that the refusals above come from the address and not from the
        // way it is entered.
        QTest::newRow("ativo, ao sair")
            << QStringLiteral("TESTE ENDERECO ATIVO B") << true << QStringList{} << QStringList{}
            << true << qint64(kEnderecoAtivoB);
    }
    void storageAddress() {
        QFETCH(QString, endereco);
        QFETCH(bool, digitado);
        QFETCH(QStringList, aoSair);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, gravado);
        QFETCH(qint64, id);
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t codigo = codigoNaLista(w, 2);
        linhaEstoque(codigo, 2);
        const Params p{{"c", codigo}};
        // Every data row works on the list's second material, and an earlier one may have left its
        // address null or changed to 900003 or 900004. Starting from 900001 each time is what lets
        // the refused runs be recognised by an unchanged address.
        exec(
            "UPDATE NUVRA_MAT.ESTOQUE SET ID_ENDERECO_ALMOXARIFADO = 900001 WHERE CODIGO_MATERIAL "
            "= :c AND CODIGO_ALMOXARIFADO = 2",
            p);
        QVERIFY(mostra(w, codigo));

        QString campoAoSair;
        bool focoFicou = false;
        QStringList mensagensAoSair;
        bool fechou = false;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabEstoque);
            QVERIFY(d.Q_Enderecamento.Locate("CODIGO_ALMOXARIFADO", Value(2)));
            QCOMPARE(texto(d.Q_Enderecamento, "ENDERECAMENTO"),
                     QStringLiteral("TESTE ENDERECO ATIVO"));
            auto& sub = d.F_SuprimentosDetalheEnderecamento();
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                // Changing a row: the warehouse is locked and the address comes first.
                QVERIFY(!sub.DBEditAlmoxarifado->isEnabled());
                QVERIFY(!sub.btnAlmoxarifado->isEnabled());
                QCOMPARE(QApplication::focusWidget(), sub.DBEditEnderecamento);
                // Two ways for the same text to reach the row. Typing it and moving to the
                // minimum-stock field runs the rule for leaving the address field.
                if (digitado) {
                    typeInto(sub.DBEditEnderecamento, endereco);
                    leaveTo(sub.DBEditEstoqueMinimo);
                    campoAoSair = sub.DBEditEnderecamento->text();
                    focoFicou = QApplication::focusWidget() == sub.DBEditEnderecamento;
                } else {
                    // The field is left while it still holds the old, valid address, and the new
                    // text is set in the dataset only then. In the other order the rule for
                    // leaving would run on the new text, and the save's own check would not be
                    // tried alone.
                    leaveTo(sub.DBEditEstoqueMinimo);
                    d.Q_Enderecamento.FieldByName("ENDERECAMENTO")
                        .SetAsString(endereco.toStdString());
                }
                // Taken before the save, to keep the messages of leaving the field apart from
                // those of saving.
                mensagensAoSair = r.errors();
                sub.B_Grava->click();
                fechou = !janela.isVisible();
                // After a refusal the sub-form is still open and would keep the click that opened
                // it from returning.
                if (!fechou) {
                    janela.close();
                }
            });
            d.B_ModificaEnderecamento->click();
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(mensagensAoSair, aoSair);
        QCOMPARE(r.errors(), mensagens);
        QCOMPARE(fechou, gravado);
        // What the field should look like follows from the message expected: unknown, it is
        // emptied and the focus moves on; inactive, the text stays and so does the focus; none,
        // the text stays and the focus moves on. When the text went through the dataset there is
        // nothing to compare here.
        if (digitado) {
            const bool recusado = aoSair.contains(kInativo);
            const bool esvaziado = aoSair.contains(kNaoCadastrado);
            QCOMPARE(campoAoSair, esvaziado ? QString() : endereco);
            QCOMPARE(focoFicou, recusado);
        }
        const Value guardado = valor(
            "SELECT ID_ENDERECO_ALMOXARIFADO FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c AND "
            "CODIGO_ALMOXARIFADO = 2",
            p);
        // No address is told as 0, as in the table's last column.
        QCOMPARE(guardado.isNull() ? qint64(0) : qint64(guardado.asInteger()), id);
    }

    // A supplier may hold the material under several codes, never twice under one; deleting
    // its link removes every code it holds, and only after a Yes.
    void supplierUnderSeveralCodes() {
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t codigo = codigoNaLista(w, 3);
        unidadePadrao(codigo);
        const auto fornecedores = m_connection->query(
            "SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL FROM NUVRA_MAT.FORNECEDOR ORDER BY "
            "CODIGO_FORNECEDOR");
        // The first supplier will hold the material under two codes; the second one is there to
        // show that deleting the first one's links leaves others alone.
        QVERIFY(fornecedores.size() >= 2);
        const std::int64_t s = fornecedores[0][0].asInteger();
        const std::int64_t t = fornecedores[1][0].asInteger();
        const Params p{{"c", codigo}};
        // Clears the demo's own links, so that the counts below follow only from the two inserted
        // next: F-100 for the first supplier, T-1 for the second.
        exec("DELETE FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = :c", p);
        for (const auto& [fornecedor, seu] :
             {std::pair<std::int64_t, const char*>{s, "F-100"}, {t, "T-1"}}) {
            exec(
                "INSERT INTO NUVRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
                "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
                "(NUVRA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :f, :c, :s)",
                Params{{"f", fornecedor}, {"c", codigo}, {"s", seu}});
        }
        QVERIFY(mostra(w, codigo));
        const auto links = [&](std::int64_t fornecedor) {
            return conta(
                "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = :c "
                "AND CODIGO_FORNECEDOR = :f",
                Params{{"c", codigo}, {"f", fornecedor}});
        };

        QString codigoInicial;
        QString razaoSocial;
        bool recusado = false;
        bool gravado = false;
        qint64 aposNao = -1;
        int listados = 0;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabCompra);
            QCOMPARE(d.Q_Fornecimento.RecordCount(), 2);
            auto& sub = d.F_SuprimentosDetalheFornecimento();
            // One driver covers both attempts to save, because the first is refused and the
            // sub-form stays open for the second.
            ui::ModalRunner::queueDriver([&](QDialog& janela) {
                QCOMPARE(QApplication::focusWidget(), sub.DBEditFornecedor);
                // The new row has its key as soon as the sub-form opens, before anything is saved.
                QVERIFY(!d.Q_Fornecimento.FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR").IsNull());
                // The supplier's code is proposed as the material's own code, which is compared
                // after the dialog has closed.
                codigoInicial = sub.DBEditCodigoFabricante->text();
                ui::ModalRunner::queueDriver([&](QDialog& dialogo) {
                    auto& pesquisa = static_cast<nuvra::framework::TF_PesquisaGlobal2&>(dialogo);
                    QVERIFY(pesquisa.Query.Locate("Código", Value(s)));
                    pesquisa.B_OKClick();
                });
                sub.btnFornecedor->click();
                reactivate(janela);
                razaoSocial = sub.DBEditRazaoSocial->text();
                // The chosen supplier already holds the material under F-100, so this save must be
                // refused; F-200 below differs in the code alone and must pass.
                typeInto(sub.DBEditCodigoFabricante, QStringLiteral("F-100"));
                sub.B_Grava->click();
                recusado = janela.isVisible();
                typeInto(sub.DBEditCodigoFabricante, QStringLiteral("F-200"));
                sub.B_Grava->click();
                gravado = !janela.isVisible();
            });
            d.B_AdicionaFornecimento->click();
            // Expected to be 3: F-100 and F-200 of the first supplier and T-1 of the second.
            listados = d.Q_Fornecimento.RecordCount();
            QVERIFY(d.Q_Fornecimento.Locate("CODIGO_FORNECEDOR", Value(s)));
            // The recorder's general answer is changed between two clicks on the same button.
            // After No both links of the first supplier are still there; after Yes both are gone
            // with one click. There is no second Locate, so the refused deletion must leave the
            // cursor on that supplier.
            r.confirmation = ui::No;
            d.B_ExcluiFornecimento->click();
            aposNao = links(s);
            r.confirmation = ui::Yes;
            d.B_ExcluiFornecimento->click();
            QCOMPARE(d.Q_Fornecimento.RecordCount(), 1);
            QCOMPARE(d.Q_Fornecimento.FieldByName("CODIGO_FORNECEDOR").AsInteger(), t);
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(codigoInicial, QString::number(codigo));
        QCOMPARE(razaoSocial, QString::fromStdString(fornecedores[0][1].asText()));
        QVERIFY(recusado);
        QVERIFY(gravado);
        QCOMPARE(r.errors(), QStringList{QStringLiteral(
                                 "Atenção! Este material já está cadastrado para este fornecedor! "
                                 "Por favor, verifique!")});
        QCOMPARE(listados, 3);
        QCOMPARE(aposNao, qint64(2));
        QCOMPARE(r.texts(ui::MessageIcon::Confirmation)
                     .count(QStringLiteral("Deseja excluir o(s) registro(s)?")),
                 2);
        QCOMPARE(links(s), 0);
        QCOMPARE(links(t), 1);
    }

    // The balances list the warehouses the material has balances in, each with its last
    // balance, and the total is their sum; figures keep their format after a material
    // without balances was shown first.
    void balancesPerWarehouse() {
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t semSaldo = codigoNaLista(w, 4);
        const std::int64_t codigo = codigoNaLista(w, 5);
        // Both materials lose the demo's balances; only the second gets new ones below.
        for (const std::int64_t c : {semSaldo, codigo}) {
            exec("DELETE FROM NUVRA_MAT.SALDO_ESTOQUE WHERE CODIGO_MATERIAL = :c",
                 Params{{"c", c}});
        }
        // Warehouse 4 gets a row but no balance, so it must be missing from the balances.
        for (const int almoxarifado : {2, 3, 4}) {
            linhaEstoque(codigo, almoxarifado);
        }
        // Warehouse 2 has 10.5 from three days ago and 12.5 from yesterday, so 12.5 counts;
        // warehouse 3 has 1234.25 alone. The total is 12.5 + 1234.25 = 1246.75. Adding up every
        // balance would give 1257.25 instead.
        for (const auto& [almoxarifado, dias, quantidade] :
             {std::tuple{2, 3, 10.5}, std::tuple{2, 1, 12.5}, std::tuple{3, 2, 1234.25}}) {
            exec(
                "INSERT INTO NUVRA_MAT.SALDO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                "DATA_SALDO, QUANTIDADE_SALDO, VALOR_SALDO) VALUES (:c, :a, TRUNC(SYSDATE) - :d, "
                ":q, :q * 10)",
                Params{{"c", codigo}, {"a", almoxarifado}, {"d", dias}, {"q", quantidade}});
        }

        QVERIFY(mostra(w, semSaldo));
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabEstoque);
            // Without balances the label stays empty; it does not show a formatted zero.
            QCOMPARE(d.Q_Estoque.RecordCount(), 0);
            QVERIFY(d.lblEstoqueAtual->text().isEmpty());
        });
        QVERIFY(mostra(w, codigo));
        QList<qint64> almoxarifados;
        QStringList saldos;
        QStringList totais;
        QString estoqueAtual;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabEstoque);
            auto& q = d.Q_Estoque;
            auto& modelo = d.GridEstoque->tableModel();
            for (int i = 0; i < q.RecordCount(); ++i) {
                almoxarifados << modelo.value(i, "CODIGO_ALMOXARIFADO").asInteger();
                // displayText gives what the grid paints, with comma and thousands point, while
                // value gives the raw figure of the field. The 4 is the column's position in the
                // grid, so it must follow any change in the order of the columns.
                saldos << modelo.displayText(i, 4);
                totais << QString::fromStdString(modelo.value(i, "ESTOQUE_TOTAL").asText());
            }
            estoqueAtual = d.lblEstoqueAtual->text();
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(almoxarifados, (QList<qint64>{2, 3}));
        QCOMPARE(saldos, (QStringList{QStringLiteral("12,500"), QStringLiteral("1.234,250")}));
        // The total is the same on every row of the list, not a running sum.
        QCOMPARE(totais, (QStringList{QStringLiteral("1246.75"), QStringLiteral("1246.75")}));
        QCOMPARE(estoqueAtual, QStringLiteral("1.246,750"));
    }

    // "Classificação" in the warehouse sub-form is the material's class: it is saved with the
    // material, and the warehouse row keeps its own.
    void classificationIsTheMaterials() {
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t codigo = codigoNaLista(w, 6);
        unidadePadrao(codigo);
        linhaEstoque(codigo, 2);
        const Params p{{"c", codigo}};
        // Both start at X, so that a change to Z can be traced to one table or the other. The
        // warehouse rows need their own UPDATE because linhaEstoque leaves an existing row as it
        // was.
        exec("UPDATE NUVRA_MAT.MATERIAL SET XYZ = 'X' WHERE CODIGO_MATERIAL = :c", p);
        exec("UPDATE NUVRA_MAT.ESTOQUE SET XYZ = 'X' WHERE CODIGO_MATERIAL = :c", p);
        QVERIFY(mostra(w, codigo));
        // A material may have several warehouse rows, all set to X above. MAX is enough to check
        // them together: if any of them had been changed to Z, Z would be the result.
        const auto xyz = [&](const char* tabela) {
            return QString::fromStdString(valor(std::string("SELECT MAX(XYZ) FROM NUVRA_MAT.") +
                                                    tabela + " WHERE CODIGO_MATERIAL = :c",
                                                p)
                                              .asText());
        };

        QString naJanela;
        QString materialAntes;
        QString linhaAntes;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabEstoque);
            QVERIFY(d.Q_Enderecamento.Locate("CODIGO_ALMOXARIFADO", Value(2)));
            auto& sub = d.F_SuprimentosDetalheEnderecamento();
            ui::ModalRunner::queueDriver([&](QDialog&) {
                // The option is found by its caption. If no button reads Z, nothing is clicked,
                // and the comparison of naJanela fails later.
                for (auto* opcao : sub.rgClassificacao->findChildren<QRadioButton*>()) {
                    if (opcao->text() == QStringLiteral("Z")) {
                        opcao->click();
                    }
                }
                sub.B_Grava->click();
            });
            d.B_ModificaEnderecamento->click();
            // Read between the two saves. The sub-form has been saved, and the list's dataset
            // already holds Z while both tables still say X; the material is written only by the
            // detail's own B_Grava below.
            naJanela = texto(w.Q_Material(), "XYZ");
            materialAntes = xyz("MATERIAL");
            linhaAntes = xyz("ESTOQUE");
            d.B_Grava->click();
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(naJanela, QStringLiteral("Z"));
        QCOMPARE(materialAntes, QStringLiteral("X"));
        QCOMPARE(linhaAntes, QStringLiteral("X"));
        QCOMPARE(xyz("MATERIAL"), QStringLiteral("Z"));
        QCOMPARE(xyz("ESTOQUE"), QStringLiteral("X"));
    }

    // A warehouse row with stock movements is refused before any question; one without goes
    // after the confirmation.
    void deleteWarehouseRow_data() {
        QTest::addColumn<bool>("movimentos");
        QTest::newRow("com movimentos") << true;
        QTest::newRow("sem movimentos") << false;
    }
    void deleteWarehouseRow() {
        QFETCH(bool, movimentos);
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t codigo = codigoNaLista(w, 7);
        linhaEstoque(codigo, 4);
        const Params p{{"c", codigo}};
        exec(
            "DELETE FROM NUVRA_MAT.SALDO_ESTOQUE WHERE CODIGO_MATERIAL = :c AND "
            "CODIGO_ALMOXARIFADO = 4",
            p);
        // Movements from the demo would have the deletion refused in the run that expects it to
        // pass. Both runs start without any, and only the first adds one.
        exec(
            "DELETE FROM NUVRA_MAT.CONTA_CORRENTE_ESTOQUE WHERE CODIGO_MATERIAL = :c AND "
            "CODIGO_ALMOXARIFADO = 4",
            p);
        if (movimentos) {
            // The key is the highest one plus 1, or 1 when the table is empty, through NVL. An
            // aggregate without GROUP BY gives exactly one row, so one movement is inserted in
            // either case.
            exec(
                "INSERT INTO NUVRA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_CONTA_CORRENTE, "
                "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA_MOVIMENTO, TIPO_MOVIMENTO, "
                "QUANTIDADE) SELECT NVL(MAX(SEQUENCIAL_CONTA_CORRENTE), 0) + 1, :c, 4, SYSDATE, "
                "'E', 1 FROM NUVRA_MAT.CONTA_CORRENTE_ESTOQUE",
                p);
        }
        QVERIFY(mostra(w, codigo));
        bool listada = true;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabEstoque);
            QVERIFY(d.Q_Enderecamento.Locate("CODIGO_ALMOXARIFADO", Value(4)));
            d.B_ExcluiEnderecamento->click();
            // Looked up in the open detail, to see that its list follows the outcome as well as
            // the table does.
            listada = d.Q_Enderecamento.Locate("CODIGO_ALMOXARIFADO", Value(4));
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // The error and the question exclude each other: with a movement there is the error and no
        // question, without one there is the question alone. The filter leaves out the question
        // about changed data, which may come when the detail closes.
        QCOMPARE(r.errors(), movimentos
                                 ? QStringList{QStringLiteral("Este item não pode ser excluido! ")}
                                 : QStringList{});
        QCOMPARE(
            r.texts(ui::MessageIcon::Confirmation).filter("excluir"),
            movimentos ? QStringList{} : QStringList{QStringLiteral("Deseja excluir registro?")});
        QCOMPARE(listada, movimentos);
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :c AND "
                       "CODIGO_ALMOXARIFADO = 4",
                       p),
                 movimentos ? 1 : 0);
    }

    // Adding a warehouse row, a supplier or an observation to a new material saves it first
    // with the default-unit check: without a default conversion the add stops there and
    // nothing of the material is written (an observation of a material not stored yet would
    // break its link to the material).
    void addOnNewMaterialNeedsDefaultUnit_data() {
        QTest::addColumn<QString>("lista");
        QTest::newRow("almoxarifado") << QStringLiteral("almoxarifado");
        QTest::newRow("fornecedor") << QStringLiteral("fornecedor");
        QTest::newRow("observação") << QStringLiteral("observacao");
    }
    void addOnNewMaterialNeedsDefaultUnit() {
        QFETCH(QString, lista);
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        // Family and group come from the same row, so that the pair exists. The plant must have at
        // least one active group, as the first row is taken without a check.
        const auto linha = m_connection->query(
            "SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM NUVRA_MAT.GRUPO WHERE ATIVO = 1 AND ROWNUM "
            "<= 1")[0];
        const auto unidade = m_connection->query(
            "SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE ROWNUM <= 1")[0][0];
        auto& q = w.Q_Material();
        std::int64_t codigo = 0;
        // The material is filled in through the dataset and given no default conversion, so that
        // the unit check is the one rule left to stop the save. The single error expected below
        // depends on this: another missing field could bring a message of its own.
        ui::ModalRunner::queueDriver([&](QDialog& janela) {
            auto* d = w.F_SuprimentosDetalhe();
            // The new material has its code before it is saved. It is kept here because the tables
            // are searched by it once the window has closed.
            codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            q.FieldByName("NOME").SetAsString("LUVA TESTE SEM UNIDADE PADRAO");
            q.FieldByName("CODIGO_FAMILIA").SetValue(linha[0]);
            q.FieldByName("CODIGO_GRUPO").SetValue(linha[1]);
            q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
            q.FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(1);
            q.FieldByName("PESO_LIQUIDO").SetAsFloat(1);
            q.FieldByName("PESO_BRUTO").SetAsFloat(1.1);
            q.FieldByName("CODIGO_TIPO_EFD").SetAsString("07");
            (lista == QStringLiteral("almoxarifado") ? d->B_AdicionaEnderecamento
             : lista == QStringLiteral("fornecedor") ? d->B_AdicionaFornecimento
                                                     : d->B_AdicionaObservacao)
                ->click();
            // The recorder answers No to the question about changed data, so closing does not
            // store the material that the add refused to save.
            janela.close();
        });
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // If the driver had not run, the code would still be 0, and the empty counts below would
        // prove nothing.
        QVERIFY(codigo != 0);
        QCOMPARE(r.errors(), QStringList{kSemUnidadePadrao});
        const Params p{{"c", codigo}};
        for (const char* tabela :
             {"MATERIAL", "ESTOQUE", "MATERIAL_FORNECEDOR", "OBSERVACAO_MATERIAL"}) {
            QCOMPARE(conta(std::string("SELECT COUNT(*) FROM NUVRA_MAT.") + tabela +
                               " WHERE CODIGO_MATERIAL = :c",
                           p),
                     0);
        }
    }

    // An observation gets its key from the sequence and its date and user from the server,
    // holds no more than the column does, and is changed and deleted through its sub-form.
    void observations() {
        MessageRecorder r(ui::Yes, {{kDadosAlterados, ui::No}});
        TF_Suprimentos w;
        w.show();
        const std::int64_t codigo = codigoNaLista(w, 8);
        const Params p{{"c", codigo}};
        // The case expects exactly one observation after its add, so those from the demo must go.
        exec("DELETE FROM NUVRA_MAT.OBSERVACAO_MATERIAL WHERE CODIGO_MATERIAL = :c", p);
        // Adding saves the material first, with the default-unit check.
        unidadePadrao(codigo);
        QVERIFY(mostra(w, codigo));
        QString chave;
        QString usuario;
        qsizetype tamanho = 0;
        int depoisDeExcluir = -1;
        comDetalhe(w, [&](TF_SuprimentosDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabObservacao);
            auto& sub = d.F_SuprimentosDetalheObservacao();
            ui::ModalRunner::queueDriver([&](QDialog&) {
                QCOMPARE(QApplication::focusWidget(), sub.DBMemoObservacao);
                // The key is already shown while the observation is being written; it is used at
                // the end to look for the row in the table.
                chave = sub.DBEditCodigo->text();
                // 230 characters are typed and 200 must remain: the excess is dropped on the way,
                // without an error from the save.
                QTest::keyClicks(sub.DBMemoObservacao, QString(230, QLatin1Char('A')));
                sub.B_Grava->click();
            });
            d.B_AdicionaObservacao->click();
            QCOMPARE(d.Q_Observacao_Material.RecordCount(), 1);
            usuario = texto(d.Q_Observacao_Material, "USUARIO");
            tamanho = texto(d.Q_Observacao_Material, "OBSERVACAO").size();
            // The same sub-form object serves for the change, but the driver is used up by one
            // dialog, so a new one is queued for this opening.
            ui::ModalRunner::queueDriver([&](QDialog&) {
                typeInto(sub.DBMemoObservacao, QStringLiteral("CONFERIR O LACRE"));
                sub.B_Grava->click();
            });
            d.B_ModificaObservacao->click();
            QCOMPARE(texto(d.Q_Observacao_Material, "OBSERVACAO"),
                     QStringLiteral("CONFERIR O LACRE"));
            // The recorder's general Yes would answer a confirmation here.
            d.B_ExcluiObservacao->click();
            depoisDeExcluir = d.Q_Observacao_Material.RecordCount();
        });
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(!chave.isEmpty());
        QCOMPARE(tamanho, qsizetype(200));
        QCOMPARE(usuario, QString::fromLatin1(nuvra::test::ServerInstallation::kUser));
        QCOMPARE(depoisDeExcluir, 0);
        // Searched by the key noted earlier, to show that the row has left the table and not just
        // the detail's list.
        QCOMPARE(conta("SELECT COUNT(*) FROM NUVRA_MAT.OBSERVACAO_MATERIAL WHERE "
                       "ID_OBSERVACAO_MATERIAL = :id",
                       Params{{"id", static_cast<std::int64_t>(chave.toLongLong())}}),
                 0);
    }
};

// The test class has Q_OBJECT and is defined in a .cpp file, so its generated moc code is included
// after it; without that the private slots would not be found as cases.
QTEST_MAIN(TestEstoqueFornecimento)
#include "tst_estoque_fornecimento.moc"
