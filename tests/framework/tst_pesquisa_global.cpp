// The four shared search dialogs as the plug-in makes them at start-up, on
// a real server installation, offscreen: the statements they build, the
// searches with typed values (quotes included), the title sorts, the
// single-hit acceptance, the report's marks, the keys and the language.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "framework/pesquisa_services.h"
#include "framework/pesquisa_sql.h"
#include "framework/pesquisa_wiring.h"
#include "framework/tf_pesquisa_global.h"
#include "framework/tf_pesquisa_global2.h"
#include "framework/tf_pesquisa_global5.h"
#include "framework/tf_pesquisa_global5_report.h"
#include "framework_fixture.h"
#include "host/library_application.h"
#include "ui/db_grid.h"
#include "ui/language_switcher.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

using nuvra::test::FrameworkEnvironment;
namespace ui = nuvra::ui;
namespace fw = nuvra::framework;
namespace host = nuvra::host;

namespace {

// Exercises the text builders Predicado and OrdenaTexto directly, and the dialogs through
// ui::ModalRunner: a case queues a driver lambda, then calls Open(), and the driver works the
// widgets while the dialog is up. What the driver sees mostly goes into locals that the case
// checks once Open() has returned. initTestCase builds one environment for the whole run and adds
// two rows; the expected counts rest on the five names Faca, Luva, Bota, Copo d'agua and Faca
// longa. The dialogs are shared objects fetched by name, so widget text and parameters can carry
// over from one case to the next.
const char* const kRegistros = "SELECT ID \"Código\", NOME \"Nome\" FROM TESTE.REGISTRO";

// Looks up a shared dialog by name and casts it to T. A missing object and one of another type
// both give a null pointer, and qFatal then ends the run, so callers can use the reference
// unchecked. The caller does not own the dialog.
template <class T>
T& dialogo(const char* nome) {
    auto* d = dynamic_cast<T*>(host::LibraryApplication::instance().sharedObject(nome));
    if (!d) {
        qFatal("%s was not made at start-up", nome);
    }
    return *d;
}

// Gives the zero-based index of the first column whose FieldName equals campo exactly, case
// included, or -1 when there is none. The names are the quoted aliases of the statement, such as
// Nome.
int coluna(ui::DBGrid& grid, const std::string& campo) {
    for (std::size_t i = 0; i < grid.columns().size(); ++i) {
        if (grid.columns()[i].FieldName == campo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

class TestPesquisaGlobal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The dialogs are run by queued drivers, so no case should end up in a real modal loop
        // waiting for a user.
        ui::ModalRunner::setRefuseRealLoops(true);
        // Registration comes before the environment is built, because the cases expect to find the
        // dialogs already made and logged.
        fw::registerPesquisaGlobal();
        m_env = std::make_unique<FrameworkEnvironment>();
        auto& c = m_env->connection();
        // The doubled quote is SQL for a single one: the stored name is Copo d'agua, the row that
        // the quote cases look for.
        c.execute("INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR) VALUES (4, 'Copo d''agua', 1)");
        c.execute("INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR) VALUES (5, 'Faca longa', 20)");
        // Once committed, the rows can be seen from any session, whichever one the dialogs query
        // through.
        c.execute("COMMIT");
    }
    void cleanupTestCase() { m_env.reset(); }
    // Qt Test runs this before every test function and every data row, so errors and window counts
    // belong to one row alone.
    void init() {
        m_env->errors.clear();
        ui::ModalRunner::resetCounters();
    }

    void criadosNaOrdem() {
        const auto& log = host::LibraryApplication::instance().creationLog();
        const QStringList esperado{"create F_PesquisaGlobal", "create F_PesquisaGlobal2",
                                   "create F_PesquisaGlobal5", "create F_PesquisaGlobal5Report"};
        QStringList feito;
        for (const auto& linha : log) {
            // rfind with position 0 is a starts-with test. Other creation entries are skipped, so
            // only the relative order of the search dialogs matters.
            if (linha.rfind("create F_Pesquisa", 0) == 0) {
                feito << QString::fromStdString(linha);
            }
        }
        QCOMPARE(feito, esperado);
    }

    // Each row gives an operator, a typed value and the exact text that must follow the column
    // name. The trailing space belongs to the result.
    void predicado_data() {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        // The blanks around the typed word are trimmed before the wildcards are added: " fa "
        // becomes '%fa%'.
        QTest::newRow("Contendo") << "Contendo"
                                  << " fa "
                                  << "LIKE '%fa%' ";
        QTest::newRow("Iniciado") << "Iniciado"
                                  << "fa"
                                  << "LIKE 'fa%' ";
        QTest::newRow("Finalizado") << "Finalizado"
                                    << "fa"
                                    << "LIKE '%fa' ";
        QTest::newRow("=") << "="
                           << "3"
                           << "= '3' ";
        QTest::newRow("<") << "<"
                           << "3"
                           << "< '3' ";
        QTest::newRow("<=") << "<="
                            << "3"
                            << "<= '3' ";
        QTest::newRow(">") << ">"
                           << "3"
                           << "> '3' ";
        QTest::newRow(">=") << ">="
                            << "3"
                            << ">= '3' ";
        QTest::newRow("<>") << "<>"
                            << "3"
                            << "<> '3' ";
        // Every quote in the value is doubled, so the whole input stays inside one literal: x' OR
        // '1'='1 becomes 'x'' OR ''1''=''1'.
        QTest::newRow("aspas dobradas") << "="
                                        << "x' OR '1'='1"
                                        << "= 'x'' OR ''1''=''1' ";
    }
    void predicado() {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(QString::fromStdString(fw::PesquisaColunasForm::Predicado(operador.toStdString(),
                                                                           valor.toStdString())),
                 esperado);
    }

    // The sort direction is carried by the statement itself, in the trailing ORDER ASC or ORDER
    // DESC comment. Spacing is compared exactly too, so a change in how the pieces are joined
    // shows up here.
    void ordenaTexto_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem where") << "select a \"A\" from t\n"
                                   << "select a \"A\" from t\n order by \"A\" ASC /* ORDER ASC */";
        // The condition and its :wordsearch parameter survive, the old order by "B" is dropped and
        // the keyword comes back as a lower-case where.
        QTest::newRow("condição mantida")
            << "select a \"A\" from t WHERE a like :wordsearch order by \"B\"\n"
            << "select a \"A\" from t  where a like :wordsearch order by \"A\" ASC /* ORDER ASC */";
        // The ASC marker in the input turns the new clause to DESC. The old clause is cut off, not
        // extended, so order by occurs once; the blanks before it stay, which makes three with the
        // new clause's own.
        QTest::newRow("segundo clique desce")
            << "select a \"A\" from t  order by \"A\" ASC /* ORDER ASC */\n"
            << "select a \"A\" from t   order by \"A\" DESC /* ORDER DESC */";
        QTest::newRow("terceiro clique sobe")
            << "select a \"A\" from t  order by \"A\" DESC /* ORDER DESC */\n"
            << "select a \"A\" from t   order by \"A\" ASC /* ORDER ASC */";
    }
    void ordenaTexto() {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        QCOMPARE(QString::fromStdString(fw::OrdenaTexto(sql.toStdString(), "A")), esperado);
    }

    // Variant 2: column, operator and case chosen on screen; searching twice
    // replaces the condition; a quote is only a character of the value.
    void pesquisa2_data() {
        QTest::addColumn<int>("operador");  // index in the dialog's list
        QTest::addColumn<QString>("caso");  // radio button
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("linhas");
        // RadioButton2 compares in upper case, RadioButton1 in lower case and RadioButton3 as
        // typed. Here "aca" finds Faca and Faca longa although the stored F is a capital elsewhere
        // in the name.
        QTest::newRow("contendo maiúsculas") << 0 << "RadioButton2"
                                             << "aca" << 2;
        QTest::newRow("iniciado minúsculas") << 1 << "RadioButton1"
                                             << "FA" << 2;
        QTest::newRow("finalizado idêntico") << 2 << "RadioButton3"
                                             << "va" << 1;
        // Compared as typed, "faca" does not equal the stored "Faca", so there is no hit.
        QTest::newRow("idêntico não casa") << 3 << "RadioButton3"
                                           << "faca" << 0;
        QTest::newRow("igual") << 3 << "RadioButton2"
                               << "bota" << 1;
        // Only Bota sorts before "C"; Copo d'agua starts with the same letter but is longer, so it
        // comes after.
        QTest::newRow("menor") << 4 << "RadioButton3"
                               << "C" << 1;
        QTest::newRow("menor ou igual") << 5 << "RadioButton3"
                                        << "Bota" << 1;
        QTest::newRow("maior") << 6 << "RadioButton3"
                               << "Faca" << 2;
        QTest::newRow("maior ou igual") << 7 << "RadioButton3"
                                        << "Faca" << 3;
        QTest::newRow("diferente") << 8 << "RadioButton3"
                                   << "Bota" << 4;
        QTest::newRow("aspas literais") << 0 << "RadioButton3"
                                        << "d'agua" << 1;
        // If the quote ended the literal, '1'='1' would hold for every row and all five would come
        // back. Zero shows that the text was compared as a plain value.
        QTest::newRow("aspas não viram SQL") << 3 << "RadioButton3"
                                             << "x' OR '1'='1" << 0;
    }
    void pesquisa2() {
        QFETCH(int, operador);
        QFETCH(QString, caso);
        QFETCH(QString, digitado);
        QFETCH(int, linhas);
        auto& d = dialogo<fw::TF_PesquisaGlobal2>("F_PesquisaGlobal2");
        int encontrados = -1;
        int wheres = -1;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            // These three checks cover what Open() preset from its arguments: the column, the
            // operator and the focus in the word box.
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("Nome"));
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Finalizado"));
            QCOMPARE(QApplication::focusWidget(), d.Word_Search);
            d.ComboBox2->setCurrentIndex(operador);
            d.findChild<QRadioButton*>(caso)->setChecked(true);
            // A first search that finds nothing comes before the real one. If its condition stayed
            // in the statement, the second search would find nothing either.
            QTest::keyClicks(d.Word_Search, "zzz");
            d.B_Pesquisa->click();
            d.Word_Search->clear();
            QTest::keyClicks(d.Word_Search, digitado);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            encontrados = d.Query.RecordCount();
            // Counts the statement lines that begin with WHERE. Two searches have run by now, and
            // the count must still be 1.
            wheres = static_cast<int>(
                std::count_if(d.Query.SQL().begin(), d.Query.SQL().end(),
                              [](const std::string& l) { return l.rfind("WHERE ", 0) == 0; }));
            d.DBGrid1->setFocus();
            // Escape on the grid closes the dialog without a choice, which is why the result is
            // null below.
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        // After the statement come the result field, the default field and the default operator.
        // Fields count from 1, so 2 is Nome; operator 3 shows as Finalizado, which is index 2 in
        // the list.
        const auto r = d.Open(kRegistros, 1, 2, 3, fw::pgStyle::pgWordSearch);
        QVERIFY(m_env->errors.isEmpty());
        QCOMPARE(encontrados, linhas);
        QCOMPARE(wheres, 1);
        QVERIFY(r.isNull());
        // The query is closed along with the dialog, so a shared dialog holds no open result set
        // between uses.
        QVERIFY(!d.Query.Active());
    }

    void pesquisa2EnterAceita() {
        auto& d = dialogo<fw::TF_PesquisaGlobal2>("F_PesquisaGlobal2");
        ui::ModalRunner::queueDriver([&](QDialog&) {
            // With pgSingle there is no word search, so its panel stays hidden and the row is
            // chosen in the grid alone.
            QVERIFY(d.Panel1->isHidden());
            d.DBGrid1->setFocus();
            // Moves to the row with ID 3. Return then accepts the current row, and result field 2
            // gives its Nome, Bota.
            d.Query.Locate("Código", nuvra::engine::Value(3));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        const auto r = d.Open(kRegistros, 2, 1, 1, fw::pgStyle::pgSingle);
        QCOMPARE(QString::fromStdString(r.asText()), QStringLiteral("Bota"));
    }

    // Variant 5: one hit is accepted at once; several keep the dialog open.
    void pesquisa5_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("aceitoNaPesquisa");
        QTest::addColumn<QString>("resultado");
        // "lu" starts only Luva, whose ID is 2. "fa" starts both Faca and Faca longa, so the user
        // still has to choose.
        QTest::newRow("um só") << "lu" << true << "2";
        QTest::newRow("dois") << "fa" << false << "";
        QTest::newRow("nenhum, com aspas") << "fa' OR 'x'='x" << false << "";
    }
    void pesquisa5() {
        QFETCH(QString, digitado);
        QFETCH(bool, aceitoNaPesquisa);
        QFETCH(QString, resultado);
        auto& d = dialogo<fw::TF_PesquisaGlobal5>("F_PesquisaGlobal5");
        bool aceito = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            // RowId is part of the statement but is kept out of the user's sight in the grid.
            QVERIFY(d.DBGrid1->isColumnHidden(coluna(*d.DBGrid1, "RowId")));
            QCOMPARE(d.ComboBox1->findText(QStringLiteral("ROWID")), -1);
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Iniciado"));
            // The dialog is shared and keeps the last word typed, selected.
            d.Word_Search->clear();
            // The search button follows the text: disabled while the word is empty, enabled once
            // something is typed.
            QVERIFY(!d.B_Localiza->isEnabled());
            QTest::keyClicks(d.Word_Search, digitado);
            QVERIFY(d.B_Localiza->isEnabled());
            d.B_Localiza->click();
            // Read straight after the click: with a single hit the dialog must already be accepted
            // and hidden, with no further key.
            aceito = dialog.result() == QDialog::Accepted && !dialog.isVisible();
            // Only a dialog that is still open needs closing; Escape then leaves the result null,
            // compared below as an empty string.
            if (!aceito) {
                QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
            }
        });
        // Field numbers count the hidden RowId as well: 2 returns Código and 3 makes Nome the
        // default search column.
        const auto r =
            d.Open("SELECT ID \"RowId\", ID \"Código\", NOME \"Nome\" FROM TESTE.REGISTRO", 2, 3, 1,
                   fw::pgStyle::pgWordSearch, "Nome");
        QVERIFY(m_env->errors.isEmpty());
        QCOMPARE(aceito, aceitoNaPesquisa);
        QCOMPARE(QString::fromStdString(r.isNull() ? std::string() : r.asText()), resultado);
    }

    // The framework windows' F3 reaches F_PesquisaGlobal5 through the services.
    void servicoInstalado() {
        // The service is a callable that may be unset, and calling an empty std::function would
        // throw, so it is checked first.
        QVERIFY(bool(fw::PesquisaServices::instance().PesquisaGlobal5));
        auto& d = dialogo<fw::TF_PesquisaGlobal5>("F_PesquisaGlobal5");
        ui::ModalRunner::queueDriver([&](QDialog&) {
            // No clear() is needed before typing, as the word left from an earlier use is selected
            // and gets replaced. "Bo" starts only Bota, so Return both searches and accepts.
            QTest::keyClicks(d.Word_Search, "Bo");
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
        });
        // The request carries the same settings as the arguments of Open(): result field 1 is the
        // ID, hence 3 for Bota.
        fw::PedidoPesquisa5 pedido;
        pedido.SQL = kRegistros;
        pedido.ResultField = 1;
        pedido.DefaultField = 2;
        pedido.DefaultOperator = 1;
        pedido.WordSearch = true;
        const auto r = fw::PesquisaServices::instance().PesquisaGlobal5(pedido);
        QCOMPARE(r.asInteger(), 3);
    }

    void tituloOrdena2e5() {
        auto& d = dialogo<fw::TF_PesquisaGlobal5>("F_PesquisaGlobal5");
        QStringList nomes;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            // Calls the handler directly, without a mouse event on the header, and sorts twice by
            // the same column.
            d.DBGrid1->OnTitleClick(*d.DBGrid1, coluna(*d.DBGrid1, "Nome"));
            d.DBGrid1->OnTitleClick(*d.DBGrid1, coluna(*d.DBGrid1, "Nome"));
            for (d.Query.First(); !d.Query.Eof(); d.Query.Next()) {
                nomes << QString::fromStdString(d.Query.FieldByName("Nome").AsString());
            }
            // The marker line must be there once after two sorts: the second replaces the first
            // order by and does not add another.
            QCOMPARE(std::count(d.Query.SQL().begin(), d.Query.SQL().end(),
                                std::string(fw::kMarcadorOrderBy)),
                     1);
            d.B_Cancela->click();
        });
        d.Open(kRegistros, 1, 2, 1, fw::pgStyle::pgSingle, "Código");
        // Two clicks leave the names ascending here, from Bota to Luva, whereas in pesquisaGlobal
        // the second click ends in descending order.
        QCOMPARE(nomes.first(), QStringLiteral("Bota"));
        QCOMPARE(nomes.last(), QStringLiteral("Luva"));
    }

    // The word search binds the typed word; the title sort keeps the
    // condition and the bound word, and toggles.
    void pesquisaGlobal_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("linhas");
        QTest::newRow("conteúdo") << "RadioButton1"
                                  << "aca" << 2;
        QTest::newRow("iniciado por") << "RadioButton2"
                                      << "fa" << 2;
        // The statement compares Upper(NOME), so the word has to reach the parameter in upper
        // case; "GA" ends only FACA LONGA.
        QTest::newRow("finalizado por") << "RadioButton3"
                                        << "GA" << 1;
        QTest::newRow("aspas") << "RadioButton1"
                               << "d'agua" << 1;
        QTest::newRow("aspas não viram SQL") << "RadioButton1"
                                             << "' OR '1'='1" << 0;
    }
    void pesquisaGlobal() {
        QFETCH(QString, modo);
        QFETCH(QString, digitado);
        QFETCH(int, linhas);
        auto& d = dialogo<fw::TF_PesquisaGlobal>("F_PesquisaGlobal");
        // This dialog takes its statement, result field and word-search flag as members set before
        // Open(). The ID > 0 condition and the order by are there to show what a search and a sort
        // keep or replace.
        d.Query.SetSQLText(
            "select NOME \"Nome\", ID \"Código\" from TESTE.REGISTRO "
            " WHERE Upper(NOME) like :wordsearch AND ID > 0 order by \"Código\"");
        d.ResultField = 2;
        d.WordSearch = true;
        int encontrados = -1;
        QStringList ordem;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            // Before a word is typed all five rows are listed, also when an earlier data row has
            // searched in the same dialog.
            QCOMPARE(d.Query.RecordCount(), 5);
            d.findChild<QRadioButton*>(modo)->setChecked(true);
            QTest::keyClicks(d.Word_Search, digitado);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            // After the search the focus moves to the grid, so a second Return can accept the
            // current row.
            QCOMPARE(QApplication::focusWidget(), d.DBGrid1);
            encontrados = d.Query.RecordCount();
            // The first click sorts ascending and the second turns it to descending. The row count
            // is then compared, to show that the condition and its bound word outlived both
            // rebuilds.
            d.DBGrid1->OnTitleClick(*d.DBGrid1, coluna(*d.DBGrid1, "Nome"));
            d.DBGrid1->OnTitleClick(*d.DBGrid1, coluna(*d.DBGrid1, "Nome"));
            QCOMPARE(d.Query.RecordCount(), encontrados);
            for (d.Query.First(); !d.Query.Eof(); d.Query.Next()) {
                ordem << QString::fromStdString(d.Query.FieldByName("Nome").AsString());
            }
            // The loop has run to the end of the rows. Going back to the first makes it the one
            // Return accepts, and ordem.first() the expected name.
            d.Query.First();
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        const auto r = d.Open();
        QVERIFY(m_env->errors.isEmpty());
        QCOMPARE(encontrados, linhas);
        // The expected order is made by sorting a copy of the names in descending order, so one
        // check serves all data rows, the empty one included.
        QStringList descendo = ordem;
        std::sort(descendo.begin(), descendo.end(), std::greater<QString>());
        QCOMPARE(ordem, descendo);
        // With no rows, Return has nothing to accept and the result is null. Otherwise the fields
        // of the accepted row can still be read after Open(): 1 is Nome, and 2 is the result
        // field, equal to r.
        if (linhas == 0) {
            QVERIFY(r.isNull());
        } else {
            QVERIFY(!r.isNull());
            QCOMPARE(d.GetResults(1).asText(), ordem.first().toStdString());
            QCOMPARE(d.GetResults(2), r);
        }
    }

    // A sort that the server refuses must be reported once, put the former statement back and
    // leave the query open.
    void pesquisaGlobalFiltroInvalido() {
        auto& d = dialogo<fw::TF_PesquisaGlobal>("F_PesquisaGlobal");
        d.Query.SetSQLText("select NOME \"Nome\", ID \"Código\" from TESTE.REGISTRO");
        d.WordSearch = false;
        nuvra::test::ScriptedAnswers respostas;
        std::string antes;
        std::string depois;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            QVERIFY(d.Panel1->isHidden());
            antes = d.Query.SQLText();
            // Adds a grid column that the statement does not have, so sorting by it gives an order
            // by on an unknown name.
            ui::GridColumn fantasma;
            fantasma.FieldName = "NAO_EXISTE";
            auto colunas = d.DBGrid1->columns();
            colunas.push_back(fantasma);
            d.DBGrid1->setColumns(colunas);
            // The added column is the last one, hence size minus 1.
            d.DBGrid1->OnTitleClick(*d.DBGrid1, static_cast<int>(colunas.size()) - 1);
            depois = d.Query.SQLText();
            QVERIFY(d.Query.Active());
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        QVERIFY(d.Open().isNull());
        // The script records the messages shown. Exactly one is expected, and the failure must not
        // also reach the environment's error list.
        QCOMPARE(respostas.asked.size(), std::size_t(1));
        QCOMPARE(respostas.asked[0].text, QStringLiteral("Erro no filtro!"));
        QCOMPARE(depois, antes);
        QVERIFY(m_env->errors.isEmpty());
    }

    void relatorio_data() {
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("esperado");
        // ID 4 is missing because the statement marks it inactive and the dialog opens with the
        // active rows only. Inverting gives the same list, as SEL starts at 0 on every row.
        QTest::newRow("todos") << true << "btnSelecionarTodos" << QStringList{"1", "2", "3", "5"};
        QTest::newRow("inverter") << true << "btnInverterSelecao"
                                  << QStringList{"1", "2", "3", "5"};
        // Confirming with nothing marked gives an empty list, which differs from cancelling, where
        // Open() returns no value at all.
        QTest::newRow("desmarcar") << true << "btnDesmarcarTodos" << QStringList{};
        QTest::newRow("simples, linha atual") << false << "" << QStringList{"1"};
    }
    void relatorio() {
        QFETCH(bool, multipla);
        QFETCH(QString, acao);
        QFETCH(QStringList, esperado);
        auto& c = m_env->connection();
        c.execute("UPDATE TESTE.REGISTRO SET OBS = 'x'");
        auto& d = dialogo<fw::TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report");
        d.parametrosPesquisa.Sql =
            "SELECT 0 SEL, ID \"Código\", NOME \"Nome\", CASE WHEN ID = 4 THEN 0 ELSE 1 END "
            "ATIVO FROM TESTE.REGISTRO";
        // SEL is column 1 of this statement, so the ID to return is field 2.
        d.parametrosPesquisa.ResultField = 2;
        d.parametrosPesquisa.DefaultField = 2;
        d.parametrosPesquisa.DefaultOperator = 3;
        d.parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        int ativos = -1;
        int inativos = -1;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            QVERIFY(!d.pnlAtivo->isHidden());
            QCOMPARE(d.pnlMultiplasSelecao->isHidden(), !multipla);
            QCOMPARE(d.ComboBox1->findText(QStringLiteral("ATIVO")), -1);
            ativos = d.Query.RecordCount();
            // Switches from active only to inactive only: the count goes from 4 to 1.
            d.chkAtivos->click();
            d.chkInativos->click();
            inativos = d.Query.RecordCount();
            // Active goes back on before inactive goes off, so this time at least one situation
            // remains chosen throughout.
            d.chkAtivos->click();
            d.chkInativos->click();
            // Single selection returns the current row, so the cursor is put on the first, ID 1.
            d.Query.First();
            if (!acao.isEmpty()) {
                d.findChild<QPushButton*>(acao)->click();
            }
            d.B_OK->click();
        });
        // Clearing the active box first leaves neither situation chosen for a moment, the state
        // that relatorioNenhumaSituacao expects to be reported. The script is in place to answer
        // that message.
        nuvra::test::ScriptedAnswers respostas;
        const auto lista = d.Open();
        QVERIFY(m_env->errors.isEmpty());
        QCOMPARE(ativos, 4);
        QCOMPARE(inativos, 1);
        QVERIFY(lista.has_value());
        QStringList obtido;
        for (const auto& s : *lista) {
            obtido << QString::fromStdString(s);
        }
        QCOMPARE(obtido, esperado);
        // Open() puts the parameters back to their defaults, so the next user of the shared dialog
        // does not inherit them. Each use must therefore set whatever it needs again.
        QCOMPARE(d.parametrosPesquisa.ResultField, 1);
        QVERIFY(!d.parametrosPesquisa.utilizaMultiplasSelecao);
    }

    void relatorioNenhumaSituacao() {
        auto& d = dialogo<fw::TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report");
        d.parametrosPesquisa.Sql =
            "SELECT ID \"Código\", NOME \"Nome\", 1 ATIVO FROM TESTE.REGISTRO";
        nuvra::test::ScriptedAnswers respostas;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            // Active is the only box ticked on opening, so this click leaves none and brings up
            // the message checked below.
            d.chkAtivos->click();
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        QVERIFY(!d.Open().has_value());
        QCOMPARE(respostas.asked.size(), std::size_t(1));
        QCOMPARE(respostas.asked[0].text,
                 QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    }

    // A single active row found by the search on show is taken once the window's loop
    // runs, never inside the showing (which would leave the loop waiting on a closed window).
    void relatorioUmaLinhaNaAbertura() {
        auto& d = dialogo<fw::TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report");
        d.parametrosPesquisa.Sql =
            "SELECT ID \"Código\", NOME \"Nome\", CASE WHEN ID = 4 THEN 1 ELSE 0 END ATIVO "
            "FROM TESTE.REGISTRO";
        bool visivelAoComecar = false;
        bool visivelDepois = true;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            visivelAoComecar = dialog.isVisible();
            // Lets the queued acceptance run. The driver presses nothing itself: the window must
            // be visible before this call and gone after it.
            QCoreApplication::processEvents();
            visivelDepois = dialog.isVisible();
        });
        const auto lista = d.Open();
        QVERIFY(m_env->errors.isEmpty());
        QVERIFY(visivelAoComecar);
        QVERIFY(!visivelDepois);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
        QVERIFY(lista.has_value());
        // ID 4 is the only active row, and the default result field 1 returns its ID.
        QCOMPARE(*lista, std::vector<std::string>{"4"});
    }

    // The column searched is always one of this statement's: with one column left to
    // search (the default beyond it), and after a use with other columns.
    void relatorioColunaDePesquisa_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("painel");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("uma coluna, padrão além dela")
            << "SELECT NOME \"Nome\" FROM TESTE.REGISTRO" << true << "Nome";
        // The situation column is not offered for searching, so Nome is the only choice left
        // although the statement has two columns.
        QTest::newRow("uma coluna e a de situação")
            << "SELECT NOME \"Nome\", 1 ATIVO FROM TESTE.REGISTRO" << true << "Nome";
        QTest::newRow("sem painel, depois de outras colunas")
            << "SELECT NOME \"Descrição\" FROM TESTE.REGISTRO" << false << "Descrição";
    }
    void relatorioColunaDePesquisa() {
        QFETCH(QString, sql);
        QFETCH(bool, painel);
        QFETCH(QString, coluna);
        auto& d = dialogo<fw::TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report");
        // A use before, with other columns (and no word left typed from another case).
        d.Word_Search->clear();
        d.parametrosPesquisa.Sql = kRegistros;
        // This earlier use fills the column list with Código and Nome, which the next Open() must
        // replace.
        ui::ModalRunner::queueDriver([&](QDialog&) { d.B_Cancela->click(); });
        QVERIFY(!d.Open().has_value());

        // The total is counted on the server, so a condition left over from the earlier use would
        // show up as a smaller number.
        const std::int64_t todos =
            m_env->connection().query("SELECT COUNT(*) FROM TESTE.REGISTRO")[0][0].asInteger();
        d.parametrosPesquisa.Sql = sql.toStdString();
        d.parametrosPesquisa.Style = painel ? fw::pgStyle::pgWordSearch : fw::pgStyle::pgSingle;
        int linhas = -1;
        QString escolhida;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            QCoreApplication::processEvents();
            linhas = d.Query.RecordCount();
            escolhida = d.ComboBox1->currentText();
            if (painel) {
                // "longa" occurs in one name only, so the search accepts it at once and returns
                // the name itself, the statement's first column.
                d.Word_Search->setText(QStringLiteral("longa"));
                d.B_Localiza->click();
            } else {
                d.B_Cancela->click();
            }
        });
        const auto lista = d.Open();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(linhas, static_cast<int>(todos));
        QCOMPARE(escolhida, coluna);
        if (painel) {
            QVERIFY(lista.has_value());
            QCOMPARE(*lista, std::vector<std::string>{"Faca longa"});
        }
    }

    // Columns as wide as the names they show, within the window, and a typed word box
    // wide enough to type in, whatever the column names.
    void colunasEPalavraLegiveis_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("F_PesquisaGlobal2") << "F_PesquisaGlobal2";
        QTest::newRow("F_PesquisaGlobal5") << "F_PesquisaGlobal5";
    }
    void colunasEPalavraLegiveis() {
        QFETCH(QString, nome);
        const std::string sql =
            "SELECT ID \"Código\", 'ALMOXARIFADO CENTRAL ' || NOME \"Almoxarifado\" "
            "FROM TESTE.REGISTRO";
        // The longest of the names with the prefix added; its width in the grid's font is what the
        // column must exceed.
        const QString maisLongo = QStringLiteral("ALMOXARIFADO CENTRAL Copo d'agua");
        int largura = 0;
        int texto = 0;
        int soma = 0;
        int visivel = 0;
        int palavra = 0;
        int minimo = 0;
        // The driver runs only inside Open(), after verifica has returned. It therefore writes to
        // the locals declared above, which live until the checks, and d refers to the shared
        // dialog itself.
        const auto verifica = [&](fw::PesquisaForm& d) {
            ui::ModalRunner::queueDriver([&](QDialog&) {
                // Pending layout and resize events are handled first, so the widths read below are
                // the final ones.
                QCoreApplication::processEvents();
                ui::DBGrid& grade = *d.DBGrid1;
                largura = grade.columnWidth(1);
                texto = grade.fontMetrics().horizontalAdvance(maisLongo);
                // Both columns together must fit in the viewport, or the grid would have to scroll
                // sideways.
                soma = grade.columnWidth(0) + grade.columnWidth(1);
                visivel = grade.viewport()->width();
                palavra = d.Word_Search->width();
                // The word box must hold at least fifteen characters of average width in its own
                // font.
                minimo = d.Word_Search->fontMetrics().averageCharWidth() * 15;
                d.B_Cancela->click();
            });
        };
        // The two Open() calls take different arguments, so the dialog is chosen here, while the
        // measuring works on their common base.
        if (nome == QStringLiteral("F_PesquisaGlobal2")) {
            auto& d = dialogo<fw::TF_PesquisaGlobal2>("F_PesquisaGlobal2");
            verifica(d);
            d.Open(sql, 1, 2, 1, fw::pgStyle::pgWordSearch);
        } else {
            auto& d = dialogo<fw::TF_PesquisaGlobal5>("F_PesquisaGlobal5");
            verifica(d);
            d.Open(sql, 1, 2, 1, fw::pgStyle::pgWordSearch, "");
        }
        QVERIFY(m_env->errors.isEmpty());
        QVERIFY2(largura > texto, qPrintable(QStringLiteral("%1 <= %2").arg(largura).arg(texto)));
        QVERIFY2(soma <= visivel, qPrintable(QStringLiteral("%1 > %2").arg(soma).arg(visivel)));
        QVERIFY2(palavra >= minimo, qPrintable(QStringLiteral("%1 < %2").arg(palavra).arg(minimo)));
    }

    // Switching the language retranslates an open dialog at once.
    void idioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("localizar");
        QTest::addColumn<QString>("cancela");
        // The expected texts include the & that marks the shortcut letter, so a changed shortcut
        // fails as well.
        QTest::newRow("espanhol") << nuvra::text::kSpanish << "&Buscar"
                                  << "&Cancelar";
        QTest::newRow("inglês") << nuvra::text::kEnglish << "&Find"
                                << "&Cancel";
        QTest::newRow("português") << nuvra::text::kPortuguese << "&Localizar"
                                   << "&Cancela";
    }
    void idioma() {
        QFETCH(int, idioma);
        QFETCH(QString, localizar);
        QFETCH(QString, cancela);
        auto& d = dialogo<fw::TF_PesquisaGlobal5>("F_PesquisaGlobal5");
        ui::ModalRunner::queueDriver([&](QDialog&) {
            ui::LanguageSwitcher::instance().setLanguage(idioma);
            QCOMPARE(d.B_Localiza->text(), localizar);
            QCOMPARE(d.B_Cancela->text(), cancela);
            // The switcher is shared by the whole program, so Portuguese is put back for the cases
            // that compare Portuguese texts.
            ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
            d.B_Cancela->click();
        });
        d.Open(kRegistros, 1, 2, 1, fw::pgStyle::pgWordSearch, "");
    }

private:
    // Empty until initTestCase, because the environment can be built only after the dialogs are
    // registered; released in cleanupTestCase.
    std::unique_ptr<FrameworkEnvironment> m_env;
};

// Makes the application object before the test object, as widgets require. The .moc include after
// it is needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPesquisaGlobal)
#include "tst_pesquisa_global.moc"
