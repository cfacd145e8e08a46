// The materials register's windows on a demo plant, offscreen: opening
// (enabled and disabled), the clock check of the modal opening, search and
// paging, the kind switch, the row colours, a new material saved through the
// detail window, view-only without rights, block and unblock through the
// reason prompt, the detail's commit step publishing to a loopback peer, and the
// open detail window following a language change.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "data/data_error.h"
#include "db/shared_routines.h"
#include "engine/embedded_connection.h"
#include "engine/params.h"
#include "framework/pesquisa_form.h"
#include "framework/tf_motivo_bloqueio.h"
#include "host/library_application.h"
#include "materials/tf_suprimentos.h"
#include "materials/tf_suprimentos_detalhe/tf_suprimentos_detalhe.h"
#include "modulo_na_planta.h"
#include "support/loopback_http_server.h"
#include "support/server_installation.h"
#include "support/window_test_support.h"
#include "text/language.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/language_switcher.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
using nuvra::materials::TF_Suprimentos;
using nuvra::test::leaveTo;
using nuvra::test::MessageRecorder;
using nuvra::test::reactivate;
using nuvra::test::typeInto;

namespace {

// Returns the position of the column bound to the field campo, or -1 when the grid has no such
// column. The position doubles as the header's section number, so a caller must rule out -1 before
// passing it to clicaTitulo.
int colunaDe(const ui::DBGrid& grade, const std::string& campo) {
    for (std::size_t i = 0; i < grade.columns().size(); ++i) {
        if (grade.columns()[i].FieldName == campo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A click on a column's title, where the user clicks.
void clicaTitulo(ui::DBGrid& grade, int coluna) {
    // The click goes to the header's viewport because sectionViewportPosition gives coordinates
    // there, with horizontal scrolling already taken off. The middle of the section is used since
    // a press near its edge would start a column resize instead of a sort. A section at 120 that
    // is 80 wide is clicked at 160.
    QHeaderView* titulo = grade.horizontalHeader();
    QTest::mouseClick(
        titulo->viewport(), Qt::LeftButton, {},
        QPoint(titulo->sectionViewportPosition(coluna) + titulo->sectionSize(coluna) / 2,
               titulo->height() / 2));
}

// The list's values of a column, top to bottom, as the grid shows them: reading them
// moves no record (walking the rows would scroll the grid and load the next pages).
std::vector<std::string> valores(ui::DBGrid& grade, const char* campo) {
    std::vector<std::string> v;
    // rowCount covers the rows loaded so far, so the size of the result also tells how many pages
    // have been read: 100 after opening, 200 after the next page.
    for (int r = 0; r < grade.tableModel().rowCount(); ++r) {
        v.push_back(grade.tableModel().value(r, campo).asText());
    }
    return v;
}

// The material codes as numbers, for checks of numeric order. As text "1000" would sort before
// "999", so valores cannot serve for this column.
std::vector<std::int64_t> codigos(ui::DBGrid& grade) {
    std::vector<std::int64_t> v;
    for (int r = 0; r < grade.tableModel().rowCount(); ++r) {
        v.push_back(grade.tableModel().value(r, "CODIGO_MATERIAL").asInteger());
    }
    return v;
}

}  // namespace

class TestSuprimentos : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    // Handed to the module at start, and read by the cases as the list of errors it reported. init
    // empties it, so a case sees its own errors alone. Most cases want it empty, while
    // publicationOnSave expects exactly one entry.
    QStringList m_errors;

    std::int64_t count(const std::string& sql) {
        return m_connection->query(sql)[0][0].asInteger();
    }
    // What the host does to switch the language: the hand-over rows again, then DBSync.
    void entregaConexao(nuvra::engine::Connection& conexao, int idioma) {
        int ordem = 0;
        for (const auto& [nome, valor] :
             {std::pair<std::string, std::string>{"SERVER NAME", m_plant->databaseName()},
              {"USER NAME", nuvra::test::ServerInstallation::kUser},
              {"PASSWORD", nuvra::test::ServerInstallation::kPassword},
              {"LANGUAGE", std::to_string(idioma)}}) {
            conexao.execute(
                "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :o)",
                nuvra::engine::Params{{"n", "*BDE*" + nome}, {"v", valor}, {"o", ++ordem}});
        }
        nuvra::host::LibraryApplication::instance().DBSync(&conexao);
    }
    void config(const std::string& set) {
        m_connection->execute("UPDATE NUVRA.CONFIG_NUVRA SET " + set);
        m_connection->execute("COMMIT");
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        m_plant = std::make_unique<nuvra::test::TestPlant>(nuvra::test::plantEngineOfRun(), 260);
        m_connection = m_plant->connect();
        nuvra::test::iniciaModulo(*m_plant, *m_connection, m_errors);
    }
    void cleanupTestCase() {
        if (!m_plant) {
            return;  // the run's engine was not there: nothing was started
        }
        nuvra::test::encerraModulo();
        m_connection.reset();
        m_plant.reset();
    }
    void init() {
        m_errors.clear();
        ui::ModalRunner::resetCounters();
        config("ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, FAIXA_NUMERICA_ATIVAR = 0");
    }
    void cleanup() {
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
    }

    void disabledRegisterRefusesToOpen() {
        config("ATIVA_CAD_PRODUTO_SUPRIMENTO = 0");
        // The recorder has to exist before the window, because the refusal is shown while the
        // window is being constructed. The object itself still comes into being, but without its
        // detail window.
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        QVERIFY(!w.vAtivaCadProdutoSuprimento());
        QVERIFY(w.F_SuprimentosDetalhe() == nullptr);
        QCOMPARE(r.asked.size(), std::size_t(1));
        QVERIFY(r.asked[0].text.startsWith(
            QStringLiteral("É necessário configurar o sistema para ativar")));
        QCOMPARE(r.asked[0].icon, ui::MessageIcon::Error);
    }

    void clockCheck_data() {
        // The difference is in days, the unit of the date values: 0.125 is three hours and 4.0 /
        // 24 is four. Three hours either way still opens, four does not, and the two signs show
        // that the distance counts whichever clock is ahead.
        QTest::addColumn<double>("diferenca");
        QTest::addColumn<bool>("abre");
        QTest::newRow("igual") << 0.0 << true;
        QTest::newRow("0,125 adiante") << 0.125 << true;
        QTest::newRow("0,125 atrás") << -0.125 << true;
        QTest::newRow("quatro horas adiante") << 4.0 / 24 << false;
        QTest::newRow("quatro horas atrás") << -4.0 / 24 << false;
    }
    void clockCheck() {
        QFETCH(double, diferenca);
        QFETCH(bool, abre);
        MessageRecorder r(ui::Ok);
        bool aberta = false;
        // The rows that must be refused queue no driver: it would stay pending and fail cleanup.
        // Should the window open there after all, it would count as an unexpected run.
        if (abre) {
            ui::ModalRunner::queueDriver([&](QDialog& d) {
                aberta = d.windowTitle() == QStringLiteral("Cadastro de Suprimentos");
                d.close();
            });
        }
        // The server's clock is read by the opening itself; the local one is given.
        const double servidor = nuvra::db::DataHoraServidor();
        // Whole seconds between the two reads must not tip the strict comparison.
        const double ajuste = diferenca > 0 ? -1.0 / 86400 : diferenca < 0 ? 1.0 / 86400 : 0;
        // The adjustment moves the local time one second towards the server's. Three hours are
        // 10800 seconds, so the call starts from 10799 and the second read of the server clock may
        // come up to a second later without passing the limit. Four hours become 14399 seconds,
        // still well beyond it. A modal opening returns null whether it ran or was refused, so the
        // outcome is read from aberta and from the message.
        QVERIFY(nuvra::materials::AbreSuprimentos(true, servidor + diferenca + ajuste) == nullptr);
        QCOMPARE(aberta, abre);
        QCOMPARE(r.texts().contains(QStringLiteral(
                     "Data/hora do servidor é muito diferente do computador local.")),
                 !abre);
    }

    void nonModalOpensAndSearches() {
        MessageRecorder r(ui::Ok);
        // A non-modal opening returns the window to its caller, which holds it here in a
        // unique_ptr. It also opens with 0 as the local time, a value the modal opening's clock
        // check would refuse.
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        auto& q = w->Q_Material();
        QCOMPARE(q.RecordCount(), 100);
        QCOMPARE(w->cbCampo->currentData().toString(), QStringLiteral("Material"));
        QCOMPARE(w->cbOperador->currentData().toString(), QStringLiteral("Contendo"));
        // Scrolling to the end loads the next page.
        w->cxGridTV->scrollToBottom();
        // The count is read only after the pending events have been handled, since the loading
        // that the scroll sets off need not be finished when scrollToBottom returns. The page
        // index then stands at 2, for two pages of 100.
        QCoreApplication::processEvents();
        QCOMPARE(q.RecordCount(), 200);
        QCOMPARE(w->dados().FPageIndex, 2);
        // Kind switch: services only, with the services' search fields.
        w->RadioButton3->click();
        // The switch refills the list of search fields, so its first choice changes from
        // "Material" to "Serviço". The comparison uses the entry's data, which does not depend on
        // the language of the caption.
        QCOMPARE(w->cbCampo->currentData().toString(), QStringLiteral("Serviço"));
        for (q.First(); !q.Eof(); q.Next()) {
            QCOMPARE(QString::fromStdString(q.FieldByName("TIPO_MATERIAL").AsString()),
                     QStringLiteral("S"));
        }
        w->RadioButton1->click();
        // A typed search binds its value.
        w->edtConteudo->setText(QStringLiteral("x' OR '1'='1"));
        w->btnLocalizar->click();
        // No rows and no error together show that the whole text was compared as one value. Pasted
        // into the statement, its quotes would have ended the literal and the OR part would have
        // matched every row.
        QCOMPARE(q.RecordCount(), 0);
        QVERIFY(m_errors.isEmpty());
        w->close();
    }

    void rowColours() {
        // MIN picks one material, the lowest code of kind 'M' in situation 'D', and gives it a
        // block entry. This makes sure that the search for blocked materials below finds at least
        // one row whatever the demo data holds.
        m_connection->execute(
            "INSERT INTO NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
            "CODIGO_MATERIAL, DATA, MOTIVO, TIPO, USUARIO) SELECT "
            "NUVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, MIN(CODIGO_MATERIAL), SYSDATE, "
            "'teste', 'B', USER FROM NUVRA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'M' AND SITUACAO = "
            "'D'");
        m_connection->execute("COMMIT");
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        // The entry is looked up by its data, not by its caption. The search follows as a call of
        // its own, because the checks below need the list read with the new situation.
        w.cbSituacao->setCurrentIndex(w.cbSituacao->findData(QStringLiteral("Bloqueados")));
        w.btnLocalizarClick();
        QVERIFY(w.Q_Material().RecordCount() >= 1);
        // The same blocked row is asked for twice: red when not selected, and white when selected,
        // so that the selection wins over the block colour.
        QCOMPARE(w.corTextoLinha(0, false), QColor(Qt::red));
        QCOMPARE(w.corTextoLinha(0, true), QColor(Qt::white));
        // Packs the colour with red in the lowest byte, then green, then blue. The expected
        // 6956042 is 10 + 36 * 256 + 106 * 65536, that is red 10, green 36 and blue 106.
        QCOMPARE(TF_Suprimentos::corSelecao().red() + TF_Suprimentos::corSelecao().green() * 256 +
                     TF_Suprimentos::corSelecao().blue() * 65536,
                 6956042);
        // The button's caption follows the current record: it offers to unblock while a blocked
        // material is current, and to block after the second search. The ampersand marks the
        // shortcut letter, so it is part of the expected text.
        QCOMPARE(w.b_bloquear->text(), QStringLiteral("Des&bloquear"));
        w.cbSituacao->setCurrentIndex(w.cbSituacao->findData(QStringLiteral("Desbloqueados")));
        w.btnLocalizarClick();
        QCOMPARE(w.corTextoLinha(0, false), QColor(Qt::black));
        QCOMPARE(w.b_bloquear->text(), QStringLiteral("&Bloquear"));
    }

    void blockAndUnblockThroughThePrompt() {
        // An active reason of type 'B' is taken from the plant, as the prompt asks for the code of
        // an existing one.
        const std::int64_t motivo = count(
            "SELECT MIN(ID_MOTIVO_BLOQUEIO_MATERIAL) FROM NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL "
            "WHERE TIPO = 'B' AND ATIVO = 1");
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        w.cbSituacao->setCurrentIndex(w.cbSituacao->findData(QStringLiteral("Desbloqueados")));
        w.btnLocalizarClick();
        const std::int64_t codigo = w.Q_Material().FieldByName("CODIGO_MATERIAL").AsInteger();
        // Counted beforehand because the material may already have a history from the demo data.
        // The case checks for one row more, not for a fixed number.
        const std::int64_t antes = count(
            "SELECT COUNT(*) FROM NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = " +
            std::to_string(codigo));
        // Queued before the click, since the click enters the prompt's modal loop and returns only
        // once the prompt is closed. The static_cast has no check of its own and relies on the
        // reason prompt being the first dialog to open.
        ui::ModalRunner::queueDriver([&](QDialog& d) {
            auto& prompt = static_cast<nuvra::framework::TF_Motivo_Bloqueio&>(d);
            QCOMPARE(QString::fromStdString(prompt.tipoMotivo), QStringLiteral("B"));
            QTest::keyClicks(prompt.edtMotivo, QString::number(motivo));
            // Return confirms the typed reason and must also end the prompt, as the driver does
            // not close it.
            QTest::keyClick(prompt.edtMotivo, Qt::Key_Return);
        });
        w.b_bloquear->click();
        QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE "
                       "CODIGO_MATERIAL = " +
                       std::to_string(codigo)),
                 antes + 1);
        QVERIFY(m_errors.isEmpty());
    }

    void newMaterialThroughTheDetail() {
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        auto* d = w.F_SuprimentosDetalhe();
        auto& q = w.Q_Material();
        std::int64_t codigo = 0;
        // Family and group come from the same row, so the pair is known to exist together. Two
        // separate queries could combine a group with a family it does not belong to.
        const auto linha = m_connection->query(
            "SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM NUVRA_MAT.GRUPO WHERE "
            "ATIVO = 1 AND ROWNUM <= 1")[0];
        const auto almox = m_connection->query(
            "SELECT CODIGO_ALMOXARIFADO FROM NUVRA_MAT.ALMOXARIFADO WHERE ROWNUM <= 1")[0][0];
        const auto unidade = m_connection->query(
            "SELECT CODIGO_UNIDADE_MEDIDA FROM NUVRA_MAT.UNIDADE_MEDIDA WHERE ROWNUM <= 1")[0][0];
        QStringList mensagensNaGravacao;
        // The driver runs inside the click on B_Novo at the end of the case, while the detail
        // window is open on the new record. A failing QVERIFY or QCOMPARE in here returns from the
        // lambda alone, and the rest of the test function goes on.
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            // The new record already carries its code when the window opens. It is kept outside
            // the driver because the checks after the window has closed look the material up by
            // it.
            codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
            QVERIFY(d->DBEdit1->isEnabled());
            q.FieldByName("NOME").SetAsString("LUVA TESTE JANELA");
            q.FieldByName("CODIGO_FAMILIA").SetValue(linha[0]);
            q.FieldByName("CODIGO_GRUPO").SetValue(linha[1]);
            q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
            q.FieldByName("CODIGO_ALMOXARIFADO").SetValue(almox);
            q.FieldByName("PESO_LIQUIDO").SetAsFloat(1);
            q.FieldByName("PESO_BRUTO").SetAsFloat(1.1);
            // Set as text because the leading zero belongs to the code; as a number it would
            // become 7.
            q.FieldByName("CODIGO_TIPO_EFD").SetAsString("07");
            // A first "&Grava" is refused (no default purchase unit yet) and rolled back: the
            // material is still new, its code and kind still open.
            d->B_Grava->click();
            QVERIFY(r.texts().contains(
                QStringLiteral("É necessário ter uma unidade conversão marcada como default !")));
            QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = " +
                           std::to_string(codigo)),
                     0);
            // The dataset still has to treat the record as an insertion. Were it marked as saved
            // after the rollback, the next save would try to update a row that does not exist.
            QCOMPARE(q.CurrentUpdateStatus(), nuvra::data::UpdateStatus::Inserted);
            QVERIFY(d->DBEdit1->isEnabled());
            QVERIFY(d->rgTipoMaterial->isEnabled());
            // Its code is still checked against the materials already saved.
            const std::int64_t existente =
                count("SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL");
            // Selecting the whole text first makes the typed digits replace the proposed code
            // instead of being added to it. The check belongs to leaving the field, so the focus
            // then has to move to another one.
            d->DBEdit1->setFocus(Qt::OtherFocusReason);
            d->DBEdit1->selectAll();
            QTest::keyClicks(d->DBEdit1, QString::number(existente));
            d->DBEditDesc->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            QVERIFY(r.texts().contains(
                QStringLiteral("ATENÇÃO: Já existe um material cadastrado com este código!")));
            // The refused code does not stay in the record: the field is back at the code the new
            // material was given at the start.
            QCOMPARE(q.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
            // Entering "Compra" saves without the default-unit check: the material and its
            // stock row are written, and the code and kind are locked.
            d->PageControl1->setCurrentWidget(d->TabCompra);
            // From here on the row exists under this code, which is why code and kind may no
            // longer change. The refused save above left them open because nothing had been
            // written.
            QVERIFY(!d->DBEdit1->isEnabled());
            QVERIFY(!d->rgTipoMaterial->isEnabled());
            QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = " +
                           std::to_string(codigo)),
                     1);
            // "&Grava" without a default unit conversion is refused and rolled back; the
            // window stays open in edit with the user's input.
            q.FieldByName("NOME").SetAsString("LUVA TESTE RECUSADA");
            d->B_Grava->click();
            QVERIFY(dialog.isVisible());
            QVERIFY(r.texts().contains(
                QStringLiteral("É necessário ter uma unidade conversão marcada como default !")));
            // Looked up by name, because the material's row itself is there by now: the save on
            // entering "Compra" wrote it under its first name. Only the change of name is undone.
            QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE NOME = "
                           "'LUVA TESTE RECUSADA'"),
                     0);
            mensagensNaGravacao = r.texts();
            dialog.close();
        });
        // Returns once the driver has closed the window, so the checks below see the final state
        // of the tables.
        w.B_Novo->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // Code and name are checked together: the row written on entering "Compra" outlives both
        // the refused save and the closing of the window, and still has the name from before the
        // refusal.
        QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = " +
                       std::to_string(codigo) + " AND NOME = 'LUVA TESTE JANELA'"),
                 1);
        // The stock row has to be in the warehouse chosen in the driver, which shows that the
        // field's value was used for it.
        QCOMPARE(count("SELECT COUNT(*) FROM NUVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = " +
                       std::to_string(codigo) + " AND CODIGO_ALMOXARIFADO = " + almox.asText()),
                 1);
    }

    void viewOnlyWithoutRights() {
        // The demo grants the register; take the right to change away for this case.
        const auto antes = m_connection->query(
            "SELECT NO_UPDATE FROM NUVRA.PERMISSAO_PROGRAMA WHERE USUARIO = USER AND "
            "CODIGO_PROGRAMA = 1731");
        // One row is required because antes[0][0] is the value put back at the end. It also shows
        // that the UPDATE below has a row to work on.
        QCOMPARE(antes.size(), std::size_t(1));
        m_connection->execute(
            "UPDATE NUVRA.PERMISSAO_PROGRAMA SET NO_UPDATE = 1 WHERE USUARIO = USER AND "
            "CODIGO_PROGRAMA = 1731");
        m_connection->execute("COMMIT");
        MessageRecorder r(ui::Ok);
        {
            // The window is made after the right has been taken away and committed, because the
            // caption checked next shows "&Visualiza" as soon as the window is open. The inner
            // block destroys the window before the right is given back.
            TF_Suprimentos w;
            w.show();
            QCOMPARE(w.B_Altera->text(), QStringLiteral("&Visualiza"));
            const std::int64_t codigo = w.Q_Material().FieldByName("CODIGO_MATERIAL").AsInteger();
            // A save of this material would link its group's supplier (the commit step links
            // a material without suppliers): what a visit may not do.
            const std::string c = std::to_string(codigo);
            // Sets up the state in which a save would leave a trace: the material loses its
            // suppliers, so the commit step would have something to link.
            m_connection->execute(
                "DELETE FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = " + c);
            // Adds a supplier only if the group has none. MIN reduces all suppliers to one, and
            // GROUP BY makes the SELECT yield no row when NOT EXISTS fails, where a bare aggregate
            // would yield a row of nulls to insert.
            m_connection->execute(
                "INSERT INTO NUVRA_MAT.GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO, "
                "CODIGO_FORNECEDOR) SELECT M.CODIGO_FAMILIA, M.CODIGO_GRUPO, "
                "MIN(F.CODIGO_FORNECEDOR) FROM NUVRA_MAT.MATERIAL M, NUVRA_MAT.FORNECEDOR F "
                "WHERE M.CODIGO_MATERIAL = " +
                c +
                " AND NOT EXISTS (SELECT 1 FROM NUVRA_MAT.GRUPO_FORNECEDOR G WHERE "
                "G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO) "
                "GROUP BY M.CODIGO_FAMILIA, M.CODIGO_GRUPO");
            m_connection->execute("COMMIT");
            // Without a supplier on the group a save would have nothing to link, and the
            // comparison at the end would hold even if the visit had saved.
            QVERIFY(count("SELECT COUNT(*) FROM NUVRA_MAT.GRUPO_FORNECEDOR G, NUVRA_MAT.MATERIAL "
                          "M WHERE G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                          "M.CODIGO_GRUPO AND M.CODIGO_MATERIAL = " +
                          c) > 0);
            const auto gravacoes = [&] {
                return count(
                    "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = " +
                    c);
            };
            const std::int64_t antesDaVisita = gravacoes();
            // The visit goes to "Compra" on purpose: for a user with rights, entering that page
            // saves the material, as newMaterialThroughTheDetail shows. Here the number of linked
            // suppliers must stay as it was.
            ui::ModalRunner::queueDriver([&](QDialog& d) {
                auto* detalhe = w.F_SuprimentosDetalhe();
                QVERIFY(!detalhe->B_Grava->isEnabled());
                // Looking at "Compra" saves nothing for whoever may only look.
                detalhe->PageControl1->setCurrentWidget(detalhe->TabCompra);
                d.close();
            });
            w.B_Altera->click();
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
            QCOMPARE(gravacoes(), antesDaVisita);
        }
        // Puts back the value read at the start through a parameter, so that a null would return
        // as a null and not as a 0. Later cases open the detail for editing and need this right.
        m_connection->execute(
            "UPDATE NUVRA.PERMISSAO_PROGRAMA SET NO_UPDATE = :v WHERE USUARIO = USER AND "
            "CODIGO_PROGRAMA = 1731",
            nuvra::engine::Params{{"v", antes[0][0]}});
        m_connection->execute("COMMIT");
    }

    // The detail's commit step publishes a changed material inside the save: a refusal by the
    // peer fails the whole save with the peer's message and keeps the window in edit, the log
    // row of the exchange stays; an acceptance lets the save commit.
    void publicationOnSave() {
        const auto apontaApi = [this](const std::string& url) {
            m_connection->execute(
                "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = 'integracao', SENHA = "
                "'Segr3do' WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
                nuvra::engine::Params{
                    {"url", url.empty() ? nuvra::engine::Value() : nuvra::engine::Value(url)}});
            m_connection->execute("COMMIT");
        };
        const auto resposta = [](const char* body) {
            return nuvra::test::ScriptedReply{
                200, "OK", {{"Content-Type", "application/json"}}, body};
        };
        nuvra::test::LoopbackHttpServer recusa(
            resposta(R"({"status":"ERRO","mensagem":"Recusado pelo destino"})"));
        nuvra::test::LoopbackHttpServer aceita(
            resposta(R"({"status":"OK","mensagem":"recebido"})"));
        apontaApi(recusa.url("/webhooks/"));
        const auto logs = [this](std::int64_t codigo) {
            QStringList situacoes;
            for (const auto& row : m_connection->query(
                     "SELECT SITUACAO FROM NUVRA_MAT.INTEGRACAO_LOG WHERE CHAVE = :c ORDER BY "
                     "ID_INTEGRACAO_LOG",
                     nuvra::engine::Params{{"c", std::to_string(codigo)}})) {
                situacoes << QString::fromStdString(row[0].asText());
            }
            return situacoes;
        };

        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        auto* d = w.F_SuprimentosDetalhe();
        const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
        const std::string nomeAntes = q.FieldByName("NOME").AsString();
        const auto nomeGravado = [&] {
            return m_connection
                ->query("SELECT NOME FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c",
                        nuvra::engine::Params{{"c", codigo}})[0][0]
                .asText();
        };
        // The save needs a default purchase unit; the demo material may lack one, or have
        // another (the list's first material is whichever the engine reads first).
        m_connection->execute(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 0 WHERE CODIGO_MATERIAL = :c",
            nuvra::engine::Params{{"c", codigo}});
        m_connection->execute(
            "UPDATE NUVRA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1 WHERE CODIGO_MATERIAL = "
            ":c AND UNIDADE_MEDIDA_CONVERSAO = (SELECT CODIGO_UNIDADE_MEDIDA FROM "
            "NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :c)",
            nuvra::engine::Params{{"c", codigo}});
        m_connection->execute("COMMIT");
        QVERIFY(count("SELECT COUNT(*) FROM NUVRA_MAT.CONVERSAO_UNIDADE WHERE UNIDADE_DEFAULT = 1 "
                      "AND CODIGO_MATERIAL = " +
                      std::to_string(codigo)) == 1);
        const QStringList logsAntes = logs(codigo);

        bool fechouNaRecusa = true;
        qsizetype linhasNaRecusa = 0;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            q.FieldByName("NOME").SetAsString("PUBLICACAO RECUSADA");
            d->B_Grava->click();
            fechouNaRecusa = !dialog.isVisible();
            QCOMPARE(m_errors.size(), 1);
            QCOMPARE(m_errors[0],
                     QStringLiteral("Erro ao comunicar com o WebHooks Recusado pelo destino"));
            QCOMPARE(nomeGravado(), nomeAntes);
            QCOMPARE(q.State(), nuvra::data::DataSetState::Edit);
            QCOMPARE(QString::fromStdString(q.FieldByName("NOME").AsString()),
                     QStringLiteral("PUBLICACAO RECUSADA"));
            const QStringList naRecusa = logs(codigo);
            QCOMPARE(naRecusa.mid(0, logsAntes.size()), logsAntes);
            QVERIFY(naRecusa.mid(logsAntes.size())
                        .contains(QStringLiteral("Integração Pendente (Cliente)")));
            linhasNaRecusa = naRecusa.size();
            // The peer is back: the same save goes through and publishes again.
            apontaApi(aceita.url("/webhooks/"));
            d->B_Grava->click();
        });
        w.B_Altera->click();
        QVERIFY(!fechouNaRecusa);
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(nomeGravado(), std::string("PUBLICACAO RECUSADA"));
        QCOMPARE(recusa.requests().size(), std::size_t(1));
        QCOMPARE(aceita.requests().size(), std::size_t(1));
        QVERIFY(aceita.requests()[0].body.find("PUBLICACAO RECUSADA") != std::string::npos);
        const QStringList depois = logs(codigo);
        QCOMPARE(depois.size(), linhasNaRecusa + 1);
        QCOMPARE(depois.last(), QStringLiteral("Integração Concluida"));
        apontaApi({});
    }

    // Every code field's search button opens its dialog; the chosen code lands in the field
    // and the field's exit rule fills its description.
    void searchesOfTheCodeFields_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("descricao");
        // Tells which column of the search dialog holds the code: a row with 1 reads column 2, and
        // a row with 2 reads column 1.
        QTest::addColumn<int>("dialogo");
        QTest::newRow("Família") << "btnPesquisaDBEdit4"
                                 << "CODIGO_FAMILIA"
                                 << "FAMILIA" << 1;
        QTest::newRow("Unidade Principal") << "btnPesquisaDBEditUnidade"
                                           << "CODIGO_UNIDADE_MEDIDA"
                                           << "UNIDADE_MEDIDA" << 1;
        QTest::newRow("Almoxarifado Padrão") << "btnPesquisaDBEditAlmoxarifado"
                                             << "CODIGO_ALMOXARIFADO"
                                             << "NOME_ALMOXARIFADO" << 1;
        QTest::newRow("Tipo EFD") << "btnPesquisaDBEditTipoEfd"
                                  << "CODIGO_TIPO_EFD"
                                  << "DESC_TIPO_EFD" << 2;
        QTest::newRow("Classificação Fiscal") << "btnPesquisaDBEditClassificacaoFiscal"
                                              << "CODIGO_CLASSIFICACAO_FISCAL"
                                              << "DESCRICAO_CLASSIFICACAO_FISCAL" << 2;
    }
    void searchesOfTheCodeFields() {
        QFETCH(QString, botao);
        QFETCH(QString, campo);
        QFETCH(QString, descricao);
        QFETCH(int, dialogo);
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        auto& q = w.Q_Material();
        QString escolhido;
        QString gravadoNoCampo;
        QString descricaoPreenchida;
        // Two drivers are nested because two dialogs are. The one for the search is queued from
        // within the detail's driver, right before the click that opens it, and the first has to
        // wait in b->click() until the second has confirmed.
        ui::ModalRunner::queueDriver([&](QDialog& detalhe) {
            auto* b = detalhe.findChild<ui::SpeedButton*>(botao);
            QVERIFY(b);
            // Emptied first, so that a description found afterwards can only have been filled in
            // by choosing the code.
            q.FieldByName(descricao.toStdString()).Clear();
            ui::ModalRunner::queueDriver([&](QDialog& busca) {
                auto& pesquisa = static_cast<nuvra::framework::PesquisaForm&>(busca);
                QVERIFY(pesquisa.Query.Active() && !pesquisa.Query.IsEmpty());
                // Confirming takes the record that is current in the dialog, so moving to the last
                // one decides what is chosen. Its code is read before B_OKClick, while the
                // dialog's query is still at hand.
                pesquisa.Query.Last();
                escolhido =
                    QString::fromStdString(pesquisa.valorDaColuna(dialogo == 1 ? 2 : 1).asText());
                pesquisa.B_OKClick();
            });
            b->click();
            // Both fields are read while the detail is open. The window is closed without saving,
            // so the values would not be found in the table afterwards.
            gravadoNoCampo = QString::fromStdString(q.FieldByName(campo.toStdString()).AsString());
            descricaoPreenchida =
                QString::fromStdString(q.FieldByName(descricao.toStdString()).AsString());
            detalhe.close();
        });
        w.B_Altera->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // Two empty strings would compare equal below, so a choice that yielded no code has to
        // fail here.
        QVERIFY(!escolhido.isEmpty());
        QCOMPARE(gravadoNoCampo, escolhido);
        QVERIFY(!descricaoPreenchida.isEmpty());
    }
    // A click on a column title re-reads the list in that column's order (a second click
    // descending), the order reaches past the first page, and paging, a search and the
    // kind switch keep it; the title shows it.
    void titleClickSortsTheList() {
        MessageRecorder r(ui::Ok);
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        ui::DBGrid& grade = *w->cxGridTV;
        QHeaderView* titulo = grade.horizontalHeader();
        const int nome = colunaDe(grade, "NOME");
        const int codigo = colunaDe(grade, "CODIGO_MATERIAL");
        QVERIFY(nome >= 0 && codigo >= 0);
        // A section of -1 means that no title shows an arrow: the order the list opens with is not
        // tied to a title.
        QCOMPARE(titulo->sortIndicatorSection(), -1);

        clicaTitulo(grade, nome);
        std::vector<std::string> nomes = valores(grade, "NOME");
        QCOMPARE(nomes.size(), std::size_t(100));
        // std::string compares byte by byte, so the names have to arrive in plain binary order.
        // The next check excludes a page of equal names, which would count as sorted in both
        // directions.
        QVERIFY(std::is_sorted(nomes.begin(), nomes.end()));
        QVERIFY(nomes.front() != nomes.back());
        QCOMPARE(titulo->sortIndicatorSection(), nome);
        QCOMPARE(titulo->sortIndicatorOrder(), Qt::AscendingOrder);

        clicaTitulo(grade, nome);
        nomes = valores(grade, "NOME");
        // Reading backwards and asking for ascending order is the same as descending order, with
        // equal neighbours allowed.
        QVERIFY(std::is_sorted(nomes.rbegin(), nomes.rend()));
        QCOMPARE(titulo->sortIndicatorOrder(), Qt::DescendingOrder);

        // The next page continues the order.
        grade.scrollToBottom();
        QCoreApplication::processEvents();
        nomes = valores(grade, "NOME");
        QCOMPARE(nomes.size(), std::size_t(200));
        QVERIFY(std::is_sorted(nomes.rbegin(), nomes.rend()));

        // Descending by code starts from the highest code the user may see, not from the
        // highest of the first page read.
        clicaTitulo(grade, codigo);
        // The first click on a new column sorts ascending, whatever the direction of the column
        // before, and the second one turns it round.
        clicaTitulo(grade, codigo);
        // The highest code is worked out independently of the list, under the same limits:
        // materials of kind 'M' in groups the user may maintain. Sorting just the rows already
        // loaded would give a lower code at the top.
        const std::int64_t maior = count(
            "SELECT MAX(M.CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL M, NUVRA_MAT.GRUPO_USUARIO GU "
            "WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND "
            "GU.USUARIO = TRIM(USER) AND GU.MANUTENCAO = 1 AND M.TIPO_MATERIAL = 'M'");
        std::vector<std::int64_t> lidos = codigos(grade);
        QCOMPARE(lidos.front(), maior);
        QVERIFY(std::is_sorted(lidos.rbegin(), lidos.rend()));
        QCOMPARE(titulo->sortIndicatorSection(), codigo);
        QCOMPARE(titulo->sortIndicatorOrder(), Qt::DescendingOrder);

        // A search, a reload and the kind switch keep the order and its arrow.
        w->edtConteudo->setText(QStringLiteral("A"));
        w->btnLocalizar->click();
        lidos = codigos(grade);
        QVERIFY(!lidos.empty());
        QVERIFY(std::is_sorted(lidos.rbegin(), lidos.rend()));
        w->edtConteudo->clear();
        w->RadioButton3->click();
        lidos = codigos(grade);
        // A single row is sorted by nature, so at least two are needed for the order to say
        // something.
        QVERIFY(lidos.size() > 1);
        QVERIFY(std::is_sorted(lidos.rbegin(), lidos.rend()));
        QCOMPARE(titulo->sortIndicatorSection(), codigo);
        QCOMPARE(titulo->sortIndicatorOrder(), Qt::DescendingOrder);
        w->RadioButton1->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // The host hands its connection over again to switch the language: the open list
    // keeps its rows and its record (also when the connection is another one), and its
    // actions go on working.
    void languageSwitchKeepsTheList() {
        MessageRecorder r(ui::Ok);
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        auto& q = w->Q_Material();
        w->cxGridTV->scrollToBottom();
        QCoreApplication::processEvents();
        QCOMPARE(q.RecordCount(), 200);
        // Record 150 lies on the second page. A reload that fetched only the first 100 rows would
        // lose it, so this position tests that both the pages and the record come back.
        q.SetRecNo(150);
        const std::int64_t codigo = q.FieldByName("CODIGO_MATERIAL").AsInteger();
        // Checks that the list is open, still has both pages and stands on the same material.
        // RecNo counts from 1 and the grid's rows from 0, so record 150 is row 149.
        const auto confere = [&](const char* quando) {
            QVERIFY2(q.Active(), quando);
            QCOMPARE(q.RecordCount(), 200);
            QCOMPARE(q.RecNo(), 150);
            QCOMPARE(q.FieldByName("CODIGO_MATERIAL").AsInteger(), codigo);
            QCOMPARE(w->cxGridTV->currentIndex().row(), 149);
        };
        entregaConexao(*m_connection, 2);
        QCOMPARE(w->B_Novo->text(), QStringLiteral("&Nuevo"));
        confere("mesma conexão");
        // The second connection lives only in this function and is destroyed before the window.
        // The first one must therefore be handed back before the end, or the list and the module
        // would be left on a closed connection.
        auto outra = m_plant->connect();
        entregaConexao(*outra, 3);
        QCOMPARE(w->B_Novo->text(), QStringLiteral("&New"));
        confere("outra conexão");
        // Also returns the language to 1, Portuguese, which the captions in the cases that follow
        // depend on.
        entregaConexao(*m_connection, 1);
        confere("de volta");
        QCOMPARE(w->B_Novo->text(), QStringLiteral("&Novo"));

        // A list left closed (a re-read that failed) is read again by the action itself.
        q.Close();
        // Set by the driver, to show that the action got as far as opening the detail although the
        // list was closed when the button was clicked.
        bool abriu = false;
        ui::ModalRunner::queueDriver([&](QDialog& d) {
            abriu = true;
            d.close();
        });
        w->B_Novo->click();
        QVERIFY(abriu);
        QVERIFY(q.Active());
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // Dropping the scroll box at the end loads the next page and leaves the rows the user
    // scrolled to in view; while it is dragged nothing loads.
    void scrollBoxDroppedAtTheEnd() {
        MessageRecorder r(ui::Ok);
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        auto& q = w->Q_Material();
        QScrollBar* barra = w->cxGridTV->verticalScrollBar();
        QCOMPARE(q.RecordCount(), 100);
        QVERIFY(barra->maximum() > 0);
        // setSliderDown stands for the user holding the scroll box, and setValue for dragging it
        // to the end. The count straight after must still be 100.
        barra->setSliderDown(true);
        barra->setValue(barra->maximum());
        QCOMPARE(q.RecordCount(), 100);
        // The row at the top edge of the view, taken while the box is held. It has to be above 0,
        // since an unscrolled list would make the comparison after the release meaningless.
        const int topo = w->cxGridTV->rowAt(0);
        QVERIFY(topo > 0);
        barra->setSliderDown(false);
        QCoreApplication::processEvents();
        QCOMPARE(q.RecordCount(), 200);
        QCOMPARE(w->cxGridTV->rowAt(0), topo);
        // Loading by scrolling leaves the current record alone: the view has moved, but the
        // dataset is still at record 1.
        QCOMPARE(q.RecNo(), 1);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // "Conteúdo" selects all of its text when entered and when clicked; leaving it, or
    // leaving "Situação", or closing a drop-down's list searches.
    void searchPanelAsTheUserMeetsIt() {
        MessageRecorder r(ui::Ok);
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        // Qt gives the keyboard focus to a widget only in the active window. Without this the
        // focus changes below would raise no enter or leave events, and focusWidget would not
        // return the field.
        reactivate(*w);
        auto& q = w->Q_Material();
        QLineEdit* conteudo = w->edtConteudo;
        conteudo->setText(QStringLiteral("PARAFUSO"));
        // The focus is first sent elsewhere, so that the setFocus after it is a real entry into
        // the field. Setting the focus on a widget that already has it raises no event.
        w->cxGridTV->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        conteudo->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), conteudo);
        QCOMPARE(conteudo->selectedText(), QStringLiteral("PARAFUSO"));
        // Removes the selection made on entering, so that what is selected after the click comes
        // from the click. By itself a click in a line edit only places the cursor.
        conteudo->deselect();
        QTest::mouseClick(conteudo, Qt::LeftButton, {}, QPoint(4, conteudo->height() / 2));
        QCoreApplication::processEvents();
        QCOMPARE(conteudo->selectedText(), QStringLiteral("PARAFUSO"));

        // Leaving "Conteúdo" searches, also when its text was put there rather than typed.
        conteudo->setText(QStringLiteral("NADA-ASSIM-EXISTE"));
        w->cxGridTV->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(q.RecordCount(), 0);
        conteudo->clear();
        // Closing the list of "Campo" searches, whether or not an entry was chosen.
        w->cbCampo->showPopup();
        w->cbCampo->hidePopup();
        QCoreApplication::processEvents();
        // The field was emptied without a search, and the list still had no rows. The full first
        // page can therefore only come from closing the drop-down.
        QCOMPARE(q.RecordCount(), 100);
        // Leaving "Situação" searches with the situation it shows.
        reactivate(*w);
        w->cbSituacao->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), w->cbSituacao);
        w->cbSituacao->setCurrentIndex(w->cbSituacao->findData(QStringLiteral("Bloqueados")));
        w->cxGridTV->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // All loaded rows must be of type "B", which shows that leaving the box searched with the
        // new situation without a click on the search button.
        for (const std::string& situacao : valores(*w->cxGridTV, "TIPO")) {
            QCOMPARE(QString::fromStdString(situacao), QStringLiteral("B"));
        }
        w->cbSituacao->setCurrentIndex(w->cbSituacao->findData(QStringLiteral("Todas")));
        w->btnLocalizar->click();

        // The hidden "Alterar Foco" moves on to the next control with Ctrl+Tab.
        reactivate(*w);
        conteudo->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), conteudo);
        // Which control comes next is left open: the focus must only be on some control other than
        // the field.
        QTest::keyClick(conteudo, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() != nullptr);
        QVERIFY(QApplication::focusWidget() != conteudo);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // Opened modally the register is maximised, as it is without modality.
    void modalOpensMaximised() {
        MessageRecorder r(ui::Ok);
        bool maximizada = false;
        ui::ModalRunner::queueDriver([&](QDialog& d) {
            // Read inside the modal loop, because a modal opening returns no window that could be
            // asked afterwards. The server's own time is passed as the local one, so the clock
            // check lets the window open.
            maximizada = d.isMaximized();
            d.close();
        });
        nuvra::materials::AbreSuprimentos(true, nuvra::db::DataHoraServidor());
        QVERIFY(maximizada);
    }

    // The grid's own texts come from the plant's grid translation file when it has them.
    void gridTextsFromThePlantFile() {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("traducaodevexpress.ini"));
        {
            // The inner block closes the file, and so writes out its buffer, before the translator
            // loads it.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                "[English]\nscxGridNoDataInfoText=<No data to display>\n"
                "[Portugues]\nscxGridNoDataInfoText=<Nenhum material encontrado>\n");
        }
        // The translator belongs to the library's single instance and is shared by all windows, so
        // what is switched on here would carry over into the next case.
        auto& tradutor = nuvra::host::LibraryApplication::instance().dataModule().cxLocalizer;
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        w.edtConteudo->setText(QStringLiteral("NADA-ASSIM-EXISTE"));
        w.btnLocalizarClick();
        QCOMPARE(w.Q_Material().RecordCount(), 0);
        // While the translator is not active the grid shows its built-in text, not one from a
        // file.
        QCOMPARE(w.cxGridTV->noDataText(), QStringLiteral("<Não há dados para exibir>"));
        QVERIFY(tradutor.LoadFromFile(arquivo.toStdString()));
        tradutor.SetLanguage(1);
        tradutor.SetActive(true);
        const QString traduzido = w.cxGridTV->noDataText();
        // Switched off before the comparison, as a failing QCOMPARE leaves the function at once
        // and would leave the translation active.
        tradutor.SetActive(false);
        QCOMPARE(traduzido, QStringLiteral("<Nenhum material encontrado>"));
    }

    // The open detail window follows a language change on every kind of caption (page
    // title, form row, grid header, check box) and goes back to its own texts in Portuguese.
    // No column of the list cuts its title or the texts of its rows, materials and
    // services, blocked and unblocked, in any of the three languages.
    void columnsShowTitlesAndContentWhole() {
        using nuvra::ui::LanguageSwitcher;
        MessageRecorder r(ui::Ok);
        // One blocked row of each kind, put back as it was afterwards.
        const auto antes = m_connection->query(
            "SELECT CODIGO_MATERIAL, SITUACAO FROM NUVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL IN "
            "(SELECT MIN(CODIGO_MATERIAL) FROM NUVRA_MAT.MATERIAL GROUP BY TIPO_MATERIAL)");
        const auto situacao = [&](const nuvra::engine::Value& codigo, const std::string& s) {
            m_connection->execute(
                "UPDATE NUVRA_MAT.MATERIAL SET SITUACAO = :s WHERE CODIGO_MATERIAL = :c",
                nuvra::engine::Params{{"s", s}, {"c", codigo}});
            m_connection->execute("COMMIT");
        };
        for (const auto& linha : antes) {
            situacao(linha[0], "B");
        }
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        QStringList cortados;
        for (const int idioma :
             {nuvra::text::kPortuguese, nuvra::text::kSpanish, nuvra::text::kEnglish}) {
            LanguageSwitcher::instance().setLanguage(idioma);
            for (QRadioButton* tipo : {w->RadioButton1, w->RadioButton3}) {
                tipo->click();
                const auto situacoes = valores(*w->cxGridTV, "DESCRICAO_SITUACAO");
                QVERIFY(std::count(situacoes.begin(), situacoes.end(), "Desbloqueado") > 0);
                QVERIFY(std::count(situacoes.begin(), situacoes.end(), "Bloqueado") > 0);
                for (const QString& c : nuvra::test::cutTexts(*w->cxGridTV)) {
                    cortados << QString::number(idioma) + " " + tipo->text() + " " + c;
                }
            }
        }
        LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        for (const auto& linha : antes) {
            situacao(linha[0], linha[1].asText());
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        w->close();
    }

    // The open detail window follows a language change on every kind of caption (page
    // title, form row, grid header, check box) and goes back to its own texts in Portuguese.
    void detailFollowsTheLanguage() {
        using nuvra::ui::LanguageSwitcher;
        MessageRecorder r(ui::Ok);
        TF_Suprimentos w;
        w.show();
        // Collects five captions in a fixed order: page title, form row, grid header, check box
        // and group title. A label or group that is not found gives an empty text, so the
        // comparison fails instead of a null pointer being followed.
        const auto legendas = [](QDialog& d) {
            auto& detalhe = static_cast<nuvra::materials::TF_SuprimentosDetalhe&>(d);
            const auto* rotulo = detalhe.findChild<QLabel*>(QStringLiteral("lblDBEditUnidade"));
            const auto* grupo =
                detalhe.findChild<QGroupBox*>(QStringLiteral("FrameComposicaoTextil"));
            return QStringList{
                detalhe.PageControl1->tabText(detalhe.PageControl1->indexOf(detalhe.TabGeral)),
                rotulo ? rotulo->text() : QString(),
                detalhe.GridConversao->model()->headerData(0, Qt::Horizontal).toString(),
                detalhe.DBCheckAplicacaoDireta->text(), grupo ? grupo->title() : QString()};
        };
        // Read inside the modal loop, compared once it is over, so that a failure leaves
        // neither the window open nor the language switched.
        QStringList antes;
        QStringList ingles;
        QStringList depois;
        ui::ModalRunner::queueDriver([&](QDialog& d) {
            // Three readings of the same open window: before the change, in English and back in
            // Portuguese. The third shows that the original texts return and do not stay
            // translated.
            antes = legendas(d);
            LanguageSwitcher::instance().setLanguage(nuvra::text::kEnglish);
            ingles = legendas(d);
            LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
            depois = legendas(d);
            d.close();
        });
        w.B_Altera->click();
        // Repeated outside the driver, so that the language is Portuguese again even if the driver
        // did not run to its end.
        LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // Listed in the order in which legendas collects them, since the lists are compared
        // position by position.
        const QStringList portugues{QStringLiteral("Geral"), QStringLiteral("Unidade Principal"),
                                    QStringLiteral("Unidade Compra"),
                                    QStringLiteral("Aplicação Direta"),
                                    QStringLiteral("Composição Textil")};
        QCOMPARE(antes, portugues);
        QCOMPARE(ingles, (QStringList{"General", "Main Unit", "Purchase Unit", "Direct Use",
                                      "Textile Composition"}));
        QCOMPARE(depois, portugues);
    }
};

// Supplies main with a QApplication and runs the slots. The generated moc file is included after
// the class because it defines the meta-object of a class declared in this source file.
QTEST_MAIN(TestSuprimentos)
#include "tst_suprimentos.moc"
