// The list window on the real engine, offscreen: rights on show (and the
// view-only detail behind "&Visualiza"), sorting by real clicks on column
// titles, the filter through a stand-in of the filter dialog, the Enter key,
// the reload of the current row and the listing through a stand-in report.
#include <QApplication>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QtTest>

#include "framework/list_services.h"
#include "framework/tf_entry_grid2.h"
#include "framework_fixture.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"

using nuvra::test::FrameworkEnvironment;
using nuvra::test::RegistroQuery;
using nuvra::test::ScriptedAnswers;
using nuvra::test::TF_TesteDetalhe;
namespace ui = nuvra::ui;
namespace fw = nuvra::framework;

namespace {

// A register list over TESTE.REGISTRO with its detail window.
class TF_TesteLista : public fw::TF_EntryGrid2 {
public:
    // Builds what a register form normally brings along. The widgets are children of the client
    // area, which owns them, so the raw pointers need no delete. The search field is created after
    // the grid and therefore follows it in the tab order, on which enterMovesOnFromTheGridToo
    // depends. List and detail window share one query, so a row edited there is the row shown
    // here.
    TF_TesteLista() {
        setWindowTitle(QStringLiteral("Registros"));
        GR_Registro = new ui::DBGrid(clientArea());
        auto* layout = new QVBoxLayout(clientArea());
        layout->addWidget(GR_Registro);
        ED_Busca = new QLineEdit(clientArea());
        layout->addWidget(ED_Busca);
        GR_Registro->setDataSet(&m_registro.Q_Registro);
        GR_Registro->setColumns({{"ID", QStringLiteral("Código"), 60, "", true},
                                 {"NOME", QStringLiteral("Nome"), 140, "", true},
                                 {"VALOR", QStringLiteral("Valor"), 80, "#,##0.00", true}});
        // The grid just reports the clicked title; the sorting is done by the inherited
        // OnCliqueTitulo, so without this connection the clicks in titleClicksSortAndToggle would
        // change nothing.
        GR_Registro->OnTitleClick = [this](ui::DBGrid& grid, int column) {
            OnCliqueTitulo(grid, column);
        };
        MainTable = &m_registro.Q_Registro;
        m_detalhe = std::make_unique<TF_TesteDetalhe>(m_registro.Q_Registro);
    }
    // Called here because the query is a member of this class: it is still alive in this body but
    // already gone when the base class destructor runs, while MainTable points to it.
    ~TF_TesteLista() override { FormDestroy(); }

    // The program number is copied at each click since the tests set it after the list is built.
    // Without the copy the detail window would not know the rights of the list and could not lock
    // itself for "&Visualiza".
    void B_AlteraClick() override {
        TF_EntryGrid2::B_AlteraClick();
        m_detalhe->CodigoPrograma = CodigoPrograma;
        m_detalhe->AlteraRegistro(*MainTable);
    }

    // Reads the names from the grid's model, row by row, so the sort tests compare what the user
    // sees and not just the dataset's order.
    std::vector<std::string> nomes() {
        std::vector<std::string> n;
        for (int r = 0; r < GR_Registro->tableModel().rowCount(); ++r) {
            n.push_back(GR_Registro->tableModel().value(r, "NOME").asText());
        }
        return n;
    }

    // Declared before the detail window, which holds on to this query: construction runs in this
    // order and destruction in reverse, so the window goes first.
    RegistroQuery m_registro;
    std::unique_ptr<TF_TesteDetalhe> m_detalhe;
    ui::DBGrid* GR_Registro;
    QLineEdit* ED_Busca;
};

// Stands in for the filter dialog (built elsewhere): answers with a scripted statement.
struct FiltroRoteirizado : fw::FiltroGlobal {
    std::string resposta;  // empty: cancelled (the current text comes back)
    std::vector<fw::ParametroFiltro> parametros;
    std::string criterioNovo;
    struct Chamada {
        std::string sqlMainTable, criterio, condicaoExtra, classificarPor;
        bool oculto;
    };
    // Static because the filter object belongs to the list window and may be gone when the test
    // looks at the calls. The list is therefore shared between data rows and has to be cleared at
    // the start of each.
    static inline std::vector<Chamada> chamadas;
    // The inputs are recorded first, before Criterio and ClassificarPor are overwritten with the
    // results. Returning the query's own text is how a cancelled dialog reports "no change";
    // otherwise the new statement is returned and its parameters, criterion and sort column are
    // left in the members for the caller to pick up.
    std::string Filtro(nuvra::data::Query& query, bool Oculto) override {
        chamadas.push_back({SQL_MAINTABLE, Criterio, CONDICAO_EXTRA, ClassificarPor, Oculto});
        if (resposta.empty()) {
            return query.SQLText();
        }
        ParametersValues = parametros;
        Criterio = criterioNovo;
        ClassificarPor = "\"VALOR\"";
        return resposta;
    }
};

// Stands in for the listing report (built elsewhere).
struct ListagemRoteirizada : fw::Listagem {
    // Static for the same reason as the recorded filter calls: the last event is written by the
    // destructor, when no object is left to ask. Both members must be set anew for each data row.
    static inline QStringList eventos;
    static inline bool falhar = false;
    ~ListagemRoteirizada() override { eventos << QStringLiteral("destruída"); }
    void CriaRelatorio(ui::DBGrid& grid, fw::FonteListagem) override {
        eventos << QStringLiteral("cria %1 colunas").arg(grid.columns().size());
    }
    void setTitulo(const QString& titulo) override { eventos << titulo; }
    // The failure is thrown before the event is noted, so a failed run lacks "preview" but must
    // still show "destruída", the proof that the listing is released when an exception passes
    // through.
    void Preview() override {
        if (falhar) {
            throw std::runtime_error("Impressora indisponível");
        }
        eventos << QStringLiteral("preview");
    }
};

}  // namespace

// Needed for the "nomes" column, which carries the expected order of names as a QVariant.
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestEntryGrid2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ui::ModalRunner::setRefuseRealLoops(true);
        m_env = std::make_unique<FrameworkEnvironment>();
    }
    void cleanupTestCase() { m_env.reset(); }
    // The records are reset before the list is built, so each data row starts from the same three
    // records whatever the previous one left behind, a reloaded or a pending row included.
    void init() {
        m_env->errors.clear();
        ui::ModalRunner::resetCounters();
        m_env->resetRegistros();
        m_lista = std::make_unique<TF_TesteLista>();
    }
    void cleanup() {
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        m_lista.reset();
    }

    // A missing right to change does not disable the button but renames it to "&Visualiza",
    // whereas missing rights to add or delete do disable theirs. That is why "altera" is a text
    // and the other two columns are flags.
    void rightsOnShow_data() {
        QTest::addColumn<int>("programa");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("altera");
        QTest::addColumn<bool>("exclui");
        QTest::newRow("sem restrição") << nuvra::test::kProgramaLivre << true << "&Altera" << true;
        QTest::newRow("sem alterar")
            << nuvra::test::kProgramaSemAlterar << true << "&Visualiza" << true;
        QTest::newRow("sem incluir nem excluir")
            << nuvra::test::kProgramaSemIncluir << false << "&Altera" << false;
    }
    void rightsOnShow() {
        QFETCH(int, programa);
        QFETCH(bool, novo);
        QFETCH(QString, altera);
        QFETCH(bool, exclui);
        auto& l = *m_lista;
        l.CodigoPrograma = programa;
        l.show();
        QVERIFY(m_env->errors.isEmpty());
        QCOMPARE(l.B_Novo->isEnabled(), novo);
        QCOMPARE(l.Novo1->isEnabled(), novo);
        QCOMPARE(l.B_Altera->text(), altera);
        QCOMPARE(l.B_Exclui->isEnabled(), exclui);
        QCOMPARE(l.Exclui1->isEnabled(), exclui);
        // Printing is off after showing the list, whatever the rights;
        // printBuildsTheListingFromTheGrid switches the button on by hand.
        QVERIFY(!l.B_Print->isEnabled());
        QCOMPARE(l.MainTableFiltro, l.MainTable);
        QCOMPARE(l.GetSQLPrincipal(), l.MainTable->SQLText());
        QCOMPARE(l.GR_Registro->tableModel().rowCount(), 3);
        // Row 0, column 2 is VALOR of the first record: 12.5 goes through the format "#,##0.00"
        // and comes out with two decimals and a decimal comma.
        QCOMPARE(l.GR_Registro->tableModel().displayText(0, 2), QStringLiteral("12,50"));

        // "&Visualiza" still opens the detail window, view-only without the right.
        bool gravaLiberado = true;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            gravaLiberado = l.m_detalhe->B_Grava->isEnabled();
            dialog.close();
        });
        ScriptedAnswers answers;
        l.B_Altera->click();
        QCOMPARE(gravaLiberado, altera == QStringLiteral("&Altera"));
        // The flag above starts as true, which is also the expected result in the two "&Altera"
        // rows, so a detail window that never opened would go unnoticed there. An empty driver
        // queue proves that it did open.
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
    }

    // Clicks are column indexes: 1 is NOME, 2 is VALOR. A repeated click on a title turns the
    // direction around, and a new title starts ascending again. In the last row the names come out
    // just as they do for NOME descending, so there it is the expected last line of the statement
    // that tells the two sorts apart.
    void titleClicksSortAndToggle_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<std::vector<std::string>>("nomes");
        QTest::addColumn<QString>("ultimaLinha");
        QTest::newRow("nome uma vez")
            << QList<int>{1} << std::vector<std::string>{"Bota", "Faca", "Luva"}
            << "ORDER BY \"NOME\" ASC /* ORDER ASC */";
        QTest::newRow("nome duas vezes")
            << QList<int>{1, 1} << std::vector<std::string>{"Luva", "Faca", "Bota"}
            << "ORDER BY \"NOME\" DESC /* ORDER DESC */";
        QTest::newRow("nome três vezes")
            << QList<int>{1, 1, 1} << std::vector<std::string>{"Bota", "Faca", "Luva"}
            << "ORDER BY \"NOME\" ASC /* ORDER ASC */";
        QTest::newRow("nome e depois valor")
            << QList<int>{1, 1, 2} << std::vector<std::string>{"Luva", "Faca", "Bota"}
            << "ORDER BY \"VALOR\" ASC /* ORDER ASC */";
    }
    void titleClicksSortAndToggle() {
        QFETCH(QList<int>, clicks);
        QFETCH(std::vector<std::string>, nomes);
        QFETCH(QString, ultimaLinha);
        auto& l = *m_lista;
        l.CodigoPrograma = nuvra::test::kProgramaLivre;
        l.show();
        QHeaderView* header = l.GR_Registro->horizontalHeader();
        for (int column : clicks) {
            // The point lies a few pixels inside the section, clear of its border, at half the
            // header's height. It is in viewport coordinates because the click goes to the
            // header's viewport, the widget that receives the mouse.
            const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        }
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(l.nomes(), nomes);
        const QString sql = QString::fromStdString(l.MainTable->SQLText());
        // Sorting wraps the original statement as a subquery named X and adds the order outside
        // it. The count of one matters after several clicks: the earlier clause must be replaced,
        // not wrapped and sorted once more.
        QVERIFY2(sql.startsWith(QStringLiteral("SELECT * FROM (SELECT ID, NOME")), qPrintable(sql));
        QVERIFY(sql.endsWith(QStringLiteral(") X\n/* Clausula ORDER BY */\n") + ultimaLinha));
        QCOMPARE(sql.count(QStringLiteral("Clausula ORDER BY")), 1);
        // Splits the line at spaces and takes piece 2: in ORDER BY "NOME" ASC the pieces 0 and 1
        // are ORDER and BY, so "NOME" is left, with its quotes. The direction is not part of what
        // the filter is told.
        QCOMPARE(QString::fromStdString(l.ULTIMO_ORDER_BY_Filtro), ultimaLinha.section(' ', 2, 2));
    }

    // With false as the last argument no direction is written, and sorting again by the same
    // column gives back the identical text instead of toggling or nesting. With true the direction
    // and its marker comment are added, starting at ASC for a column not sorted before.
    void plainGridSortIsAlwaysAscending() {
        const std::string once = fw::SqlOrdenadoPor("SELECT A FROM T", "A", false);
        QCOMPARE(once, std::string("SELECT * FROM (SELECT A FROM T) X\n/* Clausula ORDER BY */\n"
                                   "ORDER BY \"A\""));
        QCOMPARE(fw::SqlOrdenadoPor(once, "A", false), once);
        // An embedded double quote is doubled inside the quoted name.
        QVERIFY(fw::SqlOrdenadoPor(once, "A\"B", true)
                    .ends_with("ORDER BY \"A\"\"B\" ASC /* ORDER ASC */"));
    }

    // The second row returns the current statement in lower case: a difference in case alone
    // counts as no change. The filtered statement has a parameter, so it can run only if the
    // filter's values reach the query; with 5.0 for :valor, 2 of the 3 records remain.
    void filter_data() {
        QTest::addColumn<bool>("oculto");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("aplicado");
        QTest::addColumn<int>("linhas");
        const QString base =
            QStringLiteral("SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO\nORDER BY ID");
        const QString filtrado = QStringLiteral(
            "SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO WHERE VALOR > :valor ORDER BY VALOR");
        QTest::newRow("cancelado") << false << QString() << false << 3;
        QTest::newRow("só difere em caixa") << false << base.toLower() << false << 3;
        QTest::newRow("novo filtro") << false << filtrado << true << 2;
        QTest::newRow("oculto (AplicaFiltro)") << true << filtrado << true << 2;
    }
    void filter() {
        QFETCH(bool, oculto);
        QFETCH(QString, resposta);
        QFETCH(bool, aplicado);
        QFETCH(int, linhas);
        auto& l = *m_lista;
        l.CodigoPrograma = nuvra::test::kProgramaLivre;
        l.show();
        // Known values are put in beforehand, so the test can see both that they are handed to the
        // filter and that a cancelled filter leaves them as they were.
        l.ULTIMO_CRITERIO_Filtro = "antes";
        l.ULTIMA_CONDICAO_EXTRA = "ID > 0";
        FiltroRoteirizado::chamadas.clear();
        // The factory refers to this row's locals, so it must not stay registered beyond the test;
        // the last line takes it out again.
        fw::ListServices::instance().createGlobalFilter = [&](QWidget*) {
            auto f = std::make_unique<FiltroRoteirizado>();
            f->resposta = resposta.toStdString();
            f->criterioNovo = "VALOR > 5";
            f->parametros = {{nuvra::engine::Value(5.0), "valor", nuvra::data::FieldType::Float}};
            return f;
        };
        const std::string antes = l.MainTable->SQLText();
        if (oculto) {
            // AplicaFiltro has no button to click, so it is run under the guard, which tells by
            // its result whether the call ended without an error.
            QVERIFY(ui::EventGuard::run([&] { l.AplicaFiltro("ID < 3"); }));
        } else {
            l.B_Filtro->click();
        }
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(FiltroRoteirizado::chamadas.size(), std::size_t(1));
        const auto& chamada = FiltroRoteirizado::chamadas[0];
        QCOMPARE(chamada.oculto, oculto);
        // The filter starts from the statement the list began with and not from the current one,
        // so filters replace each other and do not pile up.
        QCOMPARE(chamada.sqlMainTable, l.SQL_INICIAL_Filtro);
        QCOMPARE(chamada.criterio, std::string("antes"));
        // The hidden filter receives the condition passed to AplicaFiltro, the button the one
        // remembered from last time. In the hidden row "ID < 3" does not affect the row count,
        // because the scripted statement is returned as it is.
        QCOMPARE(chamada.condicaoExtra, std::string(oculto ? "ID < 3" : "ID > 0"));
        QCOMPARE(l.MainTable->SQLText() == antes, !aplicado);
        QCOMPARE(l.MainTable->Active(), true);
        QCOMPARE(l.MainTable->RecordCount(), linhas);
        QCOMPARE(l.ULTIMO_CRITERIO_Filtro, std::string(aplicado ? "VALOR > 5" : "antes"));
        QCOMPARE(l.ULTIMO_ORDER_BY_Filtro, std::string(aplicado ? "\"VALOR\"" : ""));
        // A new extra condition is remembered only when it came through AplicaFiltro and the
        // filter was applied; a filter from the button keeps "ID > 0".
        QCOMPARE(l.ULTIMA_CONDICAO_EXTRA, std::string(aplicado && oculto ? "ID < 3" : "ID > 0"));
        fw::ListServices::instance().createGlobalFilter = nullptr;
    }

    void enterMovesOnFromTheGridToo() {
        auto& l = *m_lista;
        l.CodigoPrograma = nuvra::test::kProgramaLivre;
        l.show();
        // Qt gives the keyboard focus to widgets of the active window only, so without waiting for
        // the activation focusWidget() could not be relied on below.
        l.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l));
        l.GR_Registro->setFocus();
        // One Return leaves the grid for the next control, unlike the grid of the detail window,
        // where Return walks through the columns.
        QTest::keyClick(l.GR_Registro, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), l.ED_Busca);
    }

    void reloadTheCurrentRowWritesNothing() {
        auto& l = *m_lista;
        l.CodigoPrograma = nuvra::test::kProgramaLivre;
        l.show();
        QVERIFY(l.MainTable->Locate("ID", nuvra::engine::Value(2)));
        // The record is changed and committed directly on the connection, behind the dataset's
        // back, so the new values can reach the row only through the reload.
        m_env->connection().execute(
            "UPDATE TESTE.REGISTRO SET NOME = 'Luva nova', VALOR = 4 WHERE ID = 2");
        m_env->connection().execute("COMMIT");
        QVERIFY(ui::EventGuard::run([&] { l.AtualizaValueFields("ID"); }));
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(l.MainTable->FieldByName("NOME").AsString(), std::string("Luva nova"));
        QCOMPARE(l.MainTable->FieldByName("VALOR").AsFloat(), 4.0);
        // The reload puts new values into the row without the user having edited it, so they must
        // not stay in the cache as changes still to be written.
        QVERIFY(!l.MainTable->UpdatesPending());
        QCOMPARE(l.MainTable->State(), nuvra::data::DataSetState::Browse);
        QCOMPARE(l.m_registro.Upd_Registro.ModifySQL.size(), std::size_t(2));  // given back
        // Row 1, column 1 is the name of record 2, since the list is ordered by ID. The grid has
        // to show the reloaded value without being opened again.
        QCOMPARE(l.GR_Registro->tableModel().displayText(1, 1), QStringLiteral("Luva nova"));

        // Unwritten changes would be marked written by the reload: refused.
        l.MainTable->Edit();
        l.MainTable->FieldByName("NOME").SetAsString("pendente");
        l.MainTable->Post();
        QVERIFY(!ui::EventGuard::run([&] { l.AtualizaValueFields("ID"); }));
        QCOMPARE(m_env->errors.size(), 1);
        QVERIFY(l.MainTable->UpdatesPending());
    }

    // Without a grid the click does nothing and is no error, so the event list stays empty. The
    // expected title is the word Listagem followed by the window title, and the three columns are
    // those set up in the list's constructor.
    void printBuildsTheListingFromTheGrid_data() {
        QTest::addColumn<bool>("comGrade");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<QStringList>("eventos");
        QTest::newRow("sem grade") << false << false << QStringList{};
        QTest::newRow("com grade")
            << true << false
            << QStringList{"cria 3 colunas", "Listagem Registros", "preview", "destruída"};
        QTest::newRow("falha na visualização")
            << true << true << QStringList{"cria 3 colunas", "Listagem Registros", "destruída"};
    }
    void printBuildsTheListingFromTheGrid() {
        QFETCH(bool, comGrade);
        QFETCH(bool, falha);
        QFETCH(QStringList, eventos);
        auto& l = *m_lista;
        ListagemRoteirizada::eventos.clear();
        ListagemRoteirizada::falhar = falha;
        fw::ListServices::instance().createListing = [](QWidget*) {
            return std::make_unique<ListagemRoteirizada>();
        };
        if (comGrade) {
            l.Grid = l.GR_Registro;
        }
        l.B_Print->setEnabled(true);
        l.B_Print->click();
        QCOMPARE(ListagemRoteirizada::eventos, eventos);
        QCOMPARE(m_env->errors.size(), falha ? 1 : 0);
        fw::ListServices::instance().createListing = nullptr;
    }

private:
    // Declared first and so destroyed last: the list and its query need the environment's
    // connection for as long as they exist.
    std::unique_ptr<FrameworkEnvironment> m_env;
    std::unique_ptr<TF_TesteLista> m_lista;
};

QTEST_MAIN(TestEntryGrid2)
#include "tst_entry_grid2.moc"
