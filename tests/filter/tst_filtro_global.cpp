// The filter dialog as a list opens it, on the real engine, offscreen: what
// each operator button writes, the values it refuses, the criterion and the
// sort list applied to the list, the hidden filter with a condition of the
// program's, and criteria that try to reach beyond the list's own WHERE.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "framework/framework_fixture.h"
#include "framework/tf_entry_grid2.h"
#include "framework/tf_filtro_global.h"
#include "host/library_application.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"
#include "text/language.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

using nuvra::test::FrameworkEnvironment;
using nuvra::test::RegistroQuery;
namespace ui = nuvra::ui;
namespace fw = nuvra::framework;

namespace {

// A register list over TESTE.REGISTRO that leaves the filter to the base window.
class TF_TesteLista : public fw::TF_EntryGrid2 {
public:
    TF_TesteLista() {
        setWindowTitle(QStringLiteral("Registros"));
        GR_Registro = new ui::DBGrid(clientArea());
        auto* layout = new QVBoxLayout(clientArea());
        layout->addWidget(GR_Registro);
        GR_Registro->setDataSet(&m_registro.Q_Registro);
        GR_Registro->setColumns({{"ID", QStringLiteral("Código"), 60, "", true},
                                 {"NOME", QStringLiteral("Nome"), 140, "", true},
                                 {"VALOR", QStringLiteral("Valor"), 80, "#,##0.00", true}});
        Grid = GR_Registro;
        MainTable = &m_registro.Q_Registro;
        CodigoPrograma = nuvra::test::kProgramaLivre;
    }
    ~TF_TesteLista() override { FormDestroy(); }

    std::vector<int> ids() {
        std::vector<int> v;
        for (int r = 0; r < GR_Registro->tableModel().rowCount(); ++r) {
            v.push_back(static_cast<int>(GR_Registro->tableModel().value(r, "ID").asInteger()));
        }
        return v;
    }

    RegistroQuery m_registro;
    ui::DBGrid* GR_Registro;
};

// Answers the input boxes from a list (none left: cancelled) and keeps every box asked.
struct Caixas {
    QStringList entradas;
    std::vector<ui::DialogRequest> pedidos;
    ui::ScopedDialogResponder responder{[this](const ui::DialogRequest& pedido) {
        pedidos.push_back(pedido);
        ui::DialogAnswer resposta;
        if (pedido.kind == ui::DialogKind::Input) {
            resposta.accepted = !entradas.isEmpty();
            resposta.value = entradas.isEmpty() ? QString() : entradas.takeFirst();
        }
        return resposta;
    }};
    QStringList mensagens() const {
        QStringList m;
        for (const auto& p : pedidos) {
            if (p.kind == ui::DialogKind::Message) {
                m << p.text;
            }
        }
        return m;
    }
    QStringList titulosEntrada() const {
        QStringList t;
        for (const auto& p : pedidos) {
            if (p.kind == ui::DialogKind::Input) {
                t << p.title;
            }
        }
        return t;
    }
};

void seleciona(QListWidget& lista, const QString& texto) {
    lista.clearSelection();
    lista.setCurrentItem(nullptr);
    if (texto.isEmpty()) {
        return;
    }
    const auto achados = lista.findItems(texto, Qt::MatchExactly);
    QVERIFY2(achados.size() == 1, qPrintable(texto));
    lista.setCurrentItem(achados.front());
}

QStringList textos(const QListWidget& lista) {
    QStringList t;
    for (int i = 0; i < lista.count(); ++i) {
        t << lista.item(i)->text();
    }
    return t;
}

QPushButton* botaoDe(fw::TF_FiltroGlobal& f, const QString& nome) {
    return f.findChild<QPushButton*>(nome);
}

// What the user does in the dialog the list opens: `acoes`, then OK. `aceito`
// tells whether OK closed it; a dialog left open is then cancelled.
struct Dialogo {
    std::function<void(fw::TF_FiltroGlobal&)> acoes;
    bool aceito = false;
    bool aberto = false;
    QString criterio;

    void arma(bool ok = true) {
        ui::ModalRunner::queueDriver([this, ok](QDialog& d) {
            auto* f = dynamic_cast<fw::TF_FiltroGlobal*>(&d);
            QVERIFY(f);
            aberto = true;
            if (acoes) {
                acoes(*f);
            }
            criterio = f->MemoWhere->toPlainText();
            (ok ? f->B_OK : f->B_Cancela)->click();
            aceito = ok && !f->isVisible();
            if (f->isVisible()) {
                f->B_Cancela->click();
            }
        });
    }
};

}  // namespace

class TestFiltroGlobal : public QObject {
    Q_OBJECT

    std::unique_ptr<FrameworkEnvironment> m_env;
    std::unique_ptr<TF_TesteLista> m_lista;

    void mostraLista() {
        m_lista->show();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2, 3}));
    }

private slots:
    void initTestCase() {
        ui::ModalRunner::setRefuseRealLoops(true);
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        const auto engine = nuvra::test::plantEngineOfRun();
        m_env = std::make_unique<FrameworkEnvironment>(engine);
    }
    void cleanupTestCase() { m_env.reset(); }
    void init() {
        m_env->errors.clear();
        ui::ModalRunner::resetCounters();
        m_env->resetRegistros();
        m_lista = std::make_unique<TF_TesteLista>();
    }
    void cleanup() {
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
        m_lista.reset();
    }

    void theDialogAsTheListOpensIt() {
        mostraLista();
        QVERIFY(m_lista->B_Filtro->isVisible());
        QCOMPARE(m_lista->Filtro1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        Dialogo d;
        QStringList campos;
        QStringList dicas;
        QStringList legendas;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Filtro"));
            QCOMPARE(f.size(), QSize(477, 348));
            QCOMPARE(f.PageControl->tabText(0), QStringLiteral("Critério de Seleção"));
            QCOMPARE(f.PageControl->tabText(1), QStringLiteral("Classificação"));
            campos = textos(*f.ListFieldWhere);
            for (QPushButton* b : f.operatorButtons()) {
                legendas << b->text();
                dicas << b->toolTip();
            }
        };
        d.arma(false);
        m_lista->Filtro1->trigger();
        QVERIFY(d.aberto);
        QCOMPARE(campos, (QStringList{"ID", "NOME", "OBS", "VALOR"}));
        QCOMPARE(legendas, (QStringList{"=", "<>", "<", ">", "<=", ">=", "(", ")", "E", "OU",
                                        "Iniciado por", "Contendo", "Finalizado por", "Período"}));
        QCOMPARE(dicas.mid(0, 8),
                 (QStringList{"Igual", "Diferente", "Menor", "Maior", "Menor ou Igual",
                              "Maior ou Igual", "Abre Parênteses", "Fecha Parênteses"}));
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2, 3}));
    }

    void operatorButtonInserts_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QStringList>("digitado");
        QTest::addColumn<QString>("inserido");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("= texto") << "B_Equal"
                                 << "NOME" << QStringList{"Faca"} << " \"NOME\" = 'Faca'"
                                 << QStringList{"Valor igual a"};
        QTest::newRow("<> número")
            << "B_NotEqual"
            << "VALOR" << QStringList{"3"} << " \"VALOR\" <> 3" << QStringList{"Diferente de"};
        QTest::newRow("< vírgula decimal")
            << "B_Less"
            << "VALOR" << QStringList{"12,5"} << " \"VALOR\" < 12.5" << QStringList{"Menor que"};
        QTest::newRow("> inteiro")
            << "B_Greater"
            << "ID" << QStringList{" 1 "} << " \"ID\" > 1" << QStringList{"Maior que"};
        QTest::newRow("<= milhar") << "B_LessOrEqual"
                                   << "VALOR" << QStringList{"1.234,5"} << " \"VALOR\" <= 1234.5"
                                   << QStringList{"Menor ou igual a"};
        QTest::newRow(">= negativo") << "B_GreaterOrEqual"
                                     << "VALOR" << QStringList{"-2"} << " \"VALOR\" >= -2"
                                     << QStringList{"Maior ou igual a"};
        QTest::newRow("= aspas dobradas")
            << "B_Equal"
            << "NOME" << QStringList{"x' OR '1'='1"} << " \"NOME\" = 'x'' OR ''1''=''1'"
            << QStringList{"Valor igual a"};
        QTest::newRow("(") << "B_OpenParenthesis"
                           << "" << QStringList{} << " ( " << QStringList{};
        QTest::newRow(")") << "B_CloseParenthesis"
                           << "" << QStringList{} << " ) " << QStringList{};
        QTest::newRow("E") << "B_And"
                           << "" << QStringList{} << " AND " << QStringList{};
        QTest::newRow("OU") << "B_Or"
                            << "" << QStringList{} << " OR " << QStringList{};
        QTest::newRow("Iniciado por") << "B_StartsWith"
                                      << "NOME" << QStringList{" Fa "} << " \"NOME\" like 'Fa%'"
                                      << QStringList{"Iniciado por"};
        QTest::newRow("Contendo") << "B_Contains"
                                  << "NOME" << QStringList{"d'água"} << " \"NOME\" like '%d''água%'"
                                  << QStringList{"Contendo"};
        QTest::newRow("Finalizado por") << "B_EndsWith"
                                        << "NOME" << QStringList{"ta"} << " \"NOME\" like '%ta'"
                                        << QStringList{"Finalizado por"};
        QTest::newRow("Período de números")
            << "B_Period"
            << "VALOR" << QStringList{"3", "12,5"} << " \"VALOR\" BETWEEN 3 AND 12.5"
            << QStringList{"Valor Inicial", "Valor Final"};
        QTest::newRow("Período de textos")
            << "B_Period"
            << "NOME" << QStringList{"B", "G'"} << " \"NOME\" BETWEEN 'B' AND 'G'''"
            << QStringList{"Valor Inicial", "Valor Final"};
        QTest::newRow("= cancelado")
            << "B_Equal"
            << "NOME" << QStringList{} << "" << QStringList{"Valor igual a"};
        QTest::newRow("Período sem o valor final")
            << "B_Period"
            << "VALOR" << QStringList{"3"} << "" << QStringList{"Valor Inicial", "Valor Final"};
    }
    void operatorButtonInserts() {
        QFETCH(QString, botao);
        QFETCH(QString, coluna);
        QFETCH(QStringList, digitado);
        QFETCH(QString, inserido);
        QFETCH(QStringList, titulos);
        mostraLista();
        m_lista->ULTIMO_CRITERIO_Filtro = "\"ID\" > 0";
        Caixas caixas;
        caixas.entradas = digitado;
        Dialogo d;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            seleciona(*f.ListFieldWhere, coluna);
            botaoDe(f, botao)->click();
        };
        d.arma(false);
        m_lista->B_Filtro->click();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(caixas.mensagens(), QStringList());
        QCOMPARE(caixas.titulosEntrada(), titulos);
        QCOMPARE(d.criterio, QStringLiteral("\"ID\" > 0") + inserido);
    }

    // What each button refuses: a message, and nothing written into the criterion.
    void refusedValues_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QStringList>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("= sem campo")
            << "B_Equal"
            << "" << QStringList{"Faca"} << "Selecione um campo disponível!";
        QTest::newRow("Período sem campo")
            << "B_Period"
            << "" << QStringList{} << "Selecione um campo disponível!";
        const QString numero = QStringLiteral(
            "Número Inválido!\nDigite só algarismos, com vírgula antes das casas decimais "
            "(exemplo: 12,5).");
        QTest::newRow("texto num número") << "B_Equal"
                                          << "VALOR" << QStringList{"abc"} << numero;
        QTest::newRow("ponto decimal") << "B_Equal"
                                       << "VALOR" << QStringList{"12.5"} << numero;
        QTest::newRow("SQL num número") << "B_Less"
                                        << "ID" << QStringList{"1 OR 1=1"} << numero;
        QTest::newRow("expoente") << "B_Greater"
                                  << "VALOR" << QStringList{"1e3"} << numero;
        QTest::newRow("Período com fim inválido") << "B_Period"
                                                  << "VALOR" << QStringList{"3", "9)"} << numero;
    }
    void refusedValues() {
        QFETCH(QString, botao);
        QFETCH(QString, coluna);
        QFETCH(QStringList, digitado);
        QFETCH(QString, mensagem);
        mostraLista();
        Caixas caixas;
        caixas.entradas = digitado;
        Dialogo d;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            seleciona(*f.ListFieldWhere, coluna);
            botaoDe(f, botao)->click();
        };
        d.arma(false);
        m_lista->B_Filtro->click();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(caixas.mensagens(), QStringList{mensagem});
        QCOMPARE(caixas.pedidos.back().icon, ui::MessageIcon::Error);
        QCOMPARE(d.criterio, QString());
    }

    // The LIKE buttons fail without a column, before asking for a value: the error window.
    void likeWithoutAColumnFails() {
        mostraLista();
        Caixas caixas;
        Dialogo d;
        d.acoes = [&](fw::TF_FiltroGlobal& f) { f.B_Contains->click(); };
        d.arma(false);
        m_lista->B_Filtro->click();
        QCOMPARE(m_env->errors, QStringList{"Nenhum campo foi selecionado !"});
        QCOMPARE(caixas.titulosEntrada(), QStringList());
        QCOMPARE(d.criterio, QString());
    }

    // Criteria built with the buttons, applied to the list: exactly the expected rows.
    void criteriaFilterTheList_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QStringList>("digitado");
        QTest::addColumn<std::vector<int>>("ids");
        QTest::newRow("Contendo") << "B_Contains"
                                  << "NOME" << QStringList{"uv"} << std::vector<int>{2};
        QTest::newRow("Contendo um apóstrofo")
            << "B_Contains"
            << "NOME" << QStringList{"d'á"} << std::vector<int>{4};
        QTest::newRow("= com apóstrofo")
            << "B_Equal"
            << "NOME" << QStringList{"Pé d'água"} << std::vector<int>{4};
        QTest::newRow("= que tenta escapar das aspas")
            << "B_Equal"
            << "NOME" << QStringList{"x' OR '1'='1"} << std::vector<int>{};
        QTest::newRow("12,5 num número") << "B_Equal"
                                         << "VALOR" << QStringList{"12,5"} << std::vector<int>{1};
        QTest::newRow("Período de valores")
            << "B_Period"
            << "VALOR" << QStringList{"3", "12,5"} << std::vector<int>{1, 2, 4};
    }
    void criteriaFilterTheList() {
        QFETCH(QString, botao);
        QFETCH(QString, coluna);
        QFETCH(QStringList, digitado);
        QFETCH(std::vector<int>, ids);
        m_env->plantConnection().execute(
            "INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR) VALUES (4, 'Pé d''água', 7)");
        m_env->plantConnection().execute("COMMIT");
        m_lista->show();
        Caixas caixas;
        caixas.entradas = digitado;
        Dialogo d;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            seleciona(*f.ListFieldWhere, coluna);
            botaoDe(f, botao)->click();
        };
        d.arma();
        m_lista->B_Filtro->click();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(caixas.mensagens(), QStringList());
        QVERIFY(d.aceito);
        QCOMPARE(m_lista->ids(), ids);
        QCOMPARE(QString::fromStdString(m_lista->ULTIMO_CRITERIO_Filtro), d.criterio);
        QCOMPARE(QString::fromStdString(m_lista->MainTable->SQLText()),
                 QStringLiteral("SELECT * FROM ( ") +
                     QString::fromStdString(m_lista->SQL_INICIAL_Filtro) +
                     QStringLiteral(") X where (") + d.criterio + ")");
        QCOMPARE(m_env->count("1 = 1"), 4);
    }

    // "Decrescente" and the sort list: NOME descending then ID, kept for the next opening.
    void sortListWithDescending() {
        m_env->plantConnection().execute(
            "INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR) VALUES (4, 'Faca', 1)");
        m_env->plantConnection().execute("COMMIT");
        m_lista->show();
        Dialogo d;
        QStringList disponiveis;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            f.PageControl->setCurrentWidget(f.TabClassificacao);
            seleciona(*f.ListFieldOrder, QStringLiteral("NOME"));
            f.ckDesc->setChecked(true);
            f.B_Adiciona->click();
            f.ckDesc->setChecked(false);
            // A double click adds too; without a selection nothing moves.
            seleciona(*f.ListFieldOrder, QString());
            f.B_Adiciona->click();
            QListWidgetItem* id = f.ListFieldOrder->findItems("ID", Qt::MatchExactly).front();
            f.ListFieldOrder->setCurrentItem(id);
            emit f.ListFieldOrder->itemDoubleClicked(id);
            disponiveis = textos(*f.ListFieldOrder);
        };
        d.arma();
        m_lista->B_Filtro->click();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QVERIFY(d.aceito);
        QCOMPARE(disponiveis, (QStringList{"OBS", "VALOR"}));
        QCOMPARE(m_lista->ids(), (std::vector<int>{2, 1, 4, 3}));
        const std::string sql = m_lista->MainTable->SQLText();
        QVERIFY2(sql.ends_with(") X/* Clausula ORDER BY */ order by \"NOME\" desc,ID"),
                 sql.c_str());
        QCOMPARE(m_lista->ULTIMO_ORDER_BY_Filtro, std::string("\"NOME desc\",ID"));

        // The next opening starts from that list; "<< Remove" (or a double click) puts a
        // column back among the available ones without its " desc".
        Dialogo outra;
        QStringList escolhidas;
        outra.acoes = [&](fw::TF_FiltroGlobal& f) {
            escolhidas = textos(*f.ListFieldOrderSelect);
            disponiveis = textos(*f.ListFieldOrder);
            seleciona(*f.ListFieldOrderSelect, QStringLiteral("NOME desc"));
            f.B_Remove->click();
        };
        outra.arma();
        m_lista->B_Filtro->click();
        QCOMPARE(escolhidas, (QStringList{"NOME desc", "ID"}));
        QCOMPARE(disponiveis, (QStringList{"OBS", "VALOR"}));
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(m_lista->ULTIMO_ORDER_BY_Filtro, std::string("ID"));
        QVERIFY(m_lista->MainTable->SQLText().ends_with(" order by ID"));

        // A title click's order is where the dialog's sort list starts from.
        m_lista->OnCliqueTitulo(*m_lista->GR_Registro, 2);
        Dialogo terceira;
        terceira.acoes = [&](fw::TF_FiltroGlobal& f) {
            escolhidas = textos(*f.ListFieldOrderSelect);
        };
        terceira.arma(false);
        m_lista->B_Filtro->click();
        QCOMPARE(escolhidas, QStringList{"VALOR"});
    }

    // Empty, the dialog's statement is the list's own; the program's condition goes in
    // its own parentheses after the user's criterion, and stays for the next opening.
    void hiddenFilterWithAnExtraCondition() {
        mostraLista();
        const std::string base = "SELECT * FROM ( " + m_lista->SQL_INICIAL_Filtro + ") X";
        Dialogo vazio;
        vazio.arma();
        m_lista->B_Filtro->click();
        QVERIFY(vazio.aceito);
        QCOMPARE(m_lista->MainTable->SQLText(), base);
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2, 3}));

        Caixas caixas;
        m_lista->ULTIMO_CRITERIO_Filtro = "\"VALOR\" > 5";
        QVERIFY(ui::EventGuard::run([&] { m_lista->AplicaFiltro("ID < 3"); }));
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(caixas.pedidos.size(), std::size_t(0));
        QCOMPARE(m_lista->MainTable->SQLText(), base + " where (\"VALOR\" > 5) AND (ID < 3)");
        QCOMPARE(m_lista->ids(), std::vector<int>{1});
        QCOMPARE(m_lista->ULTIMA_CONDICAO_EXTRA, std::string("ID < 3"));

        Dialogo limpo;
        limpo.acoes = [&](fw::TF_FiltroGlobal& f) { f.B_Limpar->click(); };
        limpo.arma();
        m_lista->B_Filtro->click();
        QCOMPARE(m_lista->MainTable->SQLText(), base + " where (ID < 3)");
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2}));
        QCOMPARE(m_lista->ULTIMO_CRITERIO_Filtro, std::string());
    }

    void clearAndRestore() {
        mostraLista();
        m_lista->ULTIMO_CRITERIO_Filtro = "ID = 1";
        Dialogo d;
        QStringList vistos;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            f.MemoWhere->setPlainText(QStringLiteral("ID = 2 OR ID = 3"));
            f.B_Restaurar->click();
            vistos << f.MemoWhere->toPlainText();
            f.B_Limpar->click();
            vistos << f.MemoWhere->toPlainText();
            f.B_Restaurar->click();
        };
        d.arma();
        m_lista->B_Filtro->click();
        QCOMPARE(vistos, (QStringList{"ID = 1", ""}));
        QCOMPARE(m_lista->ids(), std::vector<int>{1});
    }

    // Criteria typed by hand that are not one condition over the list's columns: the
    // server's check refuses them with its message, the dialog stays open, and once it
    // is cancelled the list is as it was (and so is the table).
    void badCriteriaLeaveTheListAsItWas_data() {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("incompleto") << "ID ="
                                    << "";
        QTest::newRow("coluna que não existe") << "\"NADA\" = 1"
                                               << "";
        QTest::newRow("fecha e reabre os parênteses") << "1=1) OR (1=1"
                                                      << "";
        QTest::newRow("UNION depois do parêntese")
            << "ID = 1) UNION SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO WHERE (1=1"
            << "";
        QTest::newRow("segundo comando") << "ID = 1; DELETE FROM TESTE.REGISTRO"
                                         << "";
        QTest::newRow("comentário que esconde o resto") << "ID = 1 --"
                                                        << "";
        QTest::newRow("comentário de bloco aberto") << "ID = 1 /*"
                                                    << "";
        QTest::newRow("parêntese fechado e comentário") << "ID = 1) --\n OR (1=1"
                                                        << "";
        QTest::newRow("parêntese sem fechar") << "(ID = 1"
                                              << "";
        QTest::newRow("parâmetro que não existe") << "ID = :OUTRO"
                                                  << "O parâmetro :OUTRO não existe nesta lista.";
    }
    void badCriteriaLeaveTheListAsItWas() {
        QFETCH(QString, criterio);
        QFETCH(QString, motivo);
        mostraLista();
        // With a condition of the program's that an escape would slip out of.
        m_lista->ULTIMA_CONDICAO_EXTRA = "ID = 2";
        m_lista->ULTIMO_CRITERIO_Filtro = "ID > 0";
        const std::string antes = m_lista->MainTable->SQLText();
        Caixas caixas;
        Dialogo d;
        d.acoes = [&](fw::TF_FiltroGlobal& f) { f.MemoWhere->setPlainText(criterio); };
        d.arma();
        m_lista->B_Filtro->click();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QVERIFY(!d.aceito);
        const QStringList mensagens = caixas.mensagens();
        QCOMPARE(mensagens.size(), 1);
        const QStringList linhas = mensagens[0].split('\n');
        QCOMPARE(linhas.mid(0, 2),
                 (QStringList{"Erro no filtro!",
                              "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros."}));
        QVERIFY2(linhas.size() >= 3 && !linhas[2].trimmed().isEmpty(), qPrintable(mensagens[0]));
        if (!motivo.isEmpty()) {
            QCOMPARE(linhas[2], motivo);
        }
        QCOMPARE(caixas.pedidos[0].icon, ui::MessageIcon::Error);
        QCOMPARE(m_lista->MainTable->SQLText(), antes);
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(m_lista->ULTIMO_CRITERIO_Filtro, std::string("ID > 0"));
        QCOMPARE(m_env->count("1 = 1"), 3);

        // Hidden, the same criterion is refused with the same message, and the
        // program's action ends there.
        m_lista->ULTIMO_CRITERIO_Filtro = criterio.toStdString();
        Caixas oculto;
        QVERIFY(!ui::EventGuard::run([&] { m_lista->AplicaFiltro("ID = 2"); }));
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QCOMPARE(oculto.mensagens(), mensagens);
        QCOMPARE(m_lista->MainTable->SQLText(), antes);
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(m_env->count("1 = 1"), 3);
    }

    // A parameter the list's statement has is one the criterion may use.
    void criterionWithTheListsParameter() {
        m_lista->m_registro.Q_Registro.SetSQL(
            {"SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO WHERE VALOR < :TETO", "ORDER BY ID"});
        m_lista->m_registro.Q_Registro.ParamByName("TETO").SetAsFloat(50);
        m_lista->show();
        QCOMPARE(m_lista->ids(), (std::vector<int>{1, 2}));
        Dialogo d;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            f.MemoWhere->setPlainText(QStringLiteral("VALOR > :TETO / 10"));
        };
        d.arma();
        m_lista->B_Filtro->click();
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        QVERIFY(d.aceito);
        QCOMPARE(m_lista->ids(), std::vector<int>{1});
    }

    void followsTheLanguage() {
        mostraLista();
        Dialogo d;
        QStringList vistos;
        d.acoes = [&](fw::TF_FiltroGlobal& f) {
            ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kEnglish);
            vistos << f.windowTitle() << f.PageControl->tabText(0) << f.B_And->text()
                   << f.B_Contains->text() << f.B_Equal->toolTip() << f.ckDesc->text()
                   << f.B_OK->text();
            ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kSpanish);
            vistos << f.windowTitle() << f.B_Or->text() << f.B_Period->text();
            ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
            vistos << f.windowTitle() << f.B_And->text();
        };
        d.arma(false);
        m_lista->B_Filtro->click();
        QCOMPARE(vistos,
                 (QStringList{"Filter", "Selection Criteria", "AND", "Contains", "Equal",
                              "Descending", "&OK", "Filtro", "O", "Período", "Filtro", "E"}));
    }

    // The first framework window of a module started in English: the language switch
    // happens while the list is being built, and retranslates it at once.
    void firstWindowOfAModuleStartedInEnglish() {
        m_lista.reset();
        nuvra::host::LibraryApplication::finish();
        nuvra::host::LibraryApplication::destroy();
        nuvra::host::LibraryApplication::startUp();
        auto& app = nuvra::host::LibraryApplication::instance();
        app.DBSync(&m_env->plantConnection());
        app.ExceptionHandler = [this](const std::exception& e) {
            m_env->errors << QString::fromUtf8(e.what());
        };
        app.dataModule().siLangDispatcher_Main.SetActiveLanguage(nuvra::text::kEnglish);
        m_lista = std::make_unique<TF_TesteLista>();
        QCOMPARE(m_lista->B_Filtro->text(), QStringLiteral("&Filter"));
        Dialogo d;
        QString titulo;
        d.acoes = [&](fw::TF_FiltroGlobal& f) { titulo = f.windowTitle(); };
        d.arma(false);
        m_lista->show();
        m_lista->B_Filtro->click();
        QCOMPARE(titulo, QStringLiteral("Filter"));
        QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join('\n')));
        app.dataModule().siLangDispatcher_Main.SetActiveLanguage(nuvra::text::kPortuguese);
        ui::LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QCOMPARE(m_lista->B_Filtro->text(), QStringLiteral("&Filtro"));
    }
};

QTEST_MAIN(TestFiltroGlobal)
#include "tst_filtro_global.moc"
