// The materials list's filter on a demo plant, offscreen, as a user works it:
// Ctrl+F, a family and a creation period built with the operator buttons,
// sorted by name descending, paged, searched, re-sorted by a title click and
// cleared; an invalid date and an escaping criterion refused with the list
// left as it was.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <set>

#include "engine/connection.h"
#include "framework/tf_filtro_global.h"
#include "materials/modulo_na_planta.h"
#include "materials/tf_suprimentos.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"
#include "text/language.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/language_switcher.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace ui = nuvra::ui;
namespace fw = nuvra::framework;
using nuvra::materials::TF_Suprimentos;

namespace {

// Answers the input boxes from a list and keeps the messages shown.
struct Caixas {
    QStringList entradas;
    QStringList mensagens;
    ui::ScopedDialogResponder responder{[this](const ui::DialogRequest& pedido) {
        ui::DialogAnswer resposta;
        if (pedido.kind == ui::DialogKind::Input) {
            resposta.accepted = !entradas.isEmpty();
            resposta.value = entradas.isEmpty() ? QString() : entradas.takeFirst();
        } else {
            mensagens << pedido.text;
        }
        return resposta;
    }};
};

void seleciona(QListWidget& lista, const QString& texto) {
    const auto achados = lista.findItems(texto, Qt::MatchExactly);
    QVERIFY2(achados.size() == 1, qPrintable(texto));
    lista.setCurrentItem(achados.front());
}

// The dialog the list opens: `acoes`, then OK; a dialog OK left open is cancelled.
struct Dialogo {
    std::function<void(fw::TF_FiltroGlobal&)> acoes;
    bool aberto = false;
    bool aceito = false;
    QString criterio;

    void arma() {
        ui::ModalRunner::queueDriver([this](QDialog& d) {
            auto* f = dynamic_cast<fw::TF_FiltroGlobal*>(&d);
            QVERIFY(f);
            aberto = true;
            acoes(*f);
            criterio = f->MemoWhere->toPlainText();
            f->B_OK->click();
            aceito = !f->isVisible();
            if (f->isVisible()) {
                f->B_Cancela->click();
            }
        });
    }
};

std::vector<std::string> nomes(ui::DBGrid& grade) {
    std::vector<std::string> v;
    for (int r = 0; r < grade.tableModel().rowCount(); ++r) {
        v.push_back(grade.tableModel().value(r, "NOME").asText());
    }
    return v;
}

std::set<std::int64_t> codigos(ui::DBGrid& grade) {
    std::set<std::int64_t> v;
    for (int r = 0; r < grade.tableModel().rowCount(); ++r) {
        v.insert(grade.tableModel().value(r, "CODIGO_MATERIAL").asInteger());
    }
    return v;
}

void ativa(QWidget& janela) {
    janela.activateWindow();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&janela);
    QT_WARNING_POP
}

// The materials the plant's user may see ('M' kind), by a condition on M (NUVRA_MAT.V_MATERIAL).
const char* const kVisiveis =
    "SELECT M.CODIGO_MATERIAL, M.NOME FROM NUVRA_MAT.V_MATERIAL M, NUVRA_MAT.GRUPO_USUARIO GU "
    "WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO "
    "AND GU.USUARIO = TRIM(USER) AND GU.MANUTENCAO = 1 AND M.TIPO_MATERIAL = 'M' AND ";

}  // namespace

class TestFiltroSuprimentos : public QObject {
    Q_OBJECT

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
    std::unique_ptr<nuvra::engine::Connection> m_connection;
    QStringList m_errors;

    struct Esperado {
        std::vector<std::string> nomes;  // by name, descending
        std::set<std::int64_t> codigos;
    };
    Esperado esperado(const std::string& condicao) {
        Esperado e;
        for (const auto& linha :
             m_connection->query(std::string(kVisiveis) + condicao + " ORDER BY M.NOME DESC")) {
            e.codigos.insert(linha[0].asInteger());
            e.nomes.push_back(linha[1].asText());
        }
        return e;
    }

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        const auto engine = nuvra::test::plantEngineOfRun();
        m_plant = std::make_unique<nuvra::test::TestPlant>(engine, 600);
        m_connection = m_plant->connect();
        // Creation dates spread over forty days from 01/03/2026, by code.
        m_connection->execute(
            "UPDATE NUVRA_MAT.MATERIAL SET DATA_CRIACAO = TO_DATE('01/03/2026', 'DD/MM/YYYY') + "
            "MOD(CODIGO_MATERIAL, 40)");
        m_connection->execute(
            "UPDATE NUVRA.CONFIG_NUVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1, "
            "FAIXA_NUMERICA_ATIVAR = 0");
        m_connection->execute("COMMIT");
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
    }
    void cleanup() {
        QCOMPARE(ui::ModalRunner::unexpectedRuns(), 0);
        QCOMPARE(ui::ModalRunner::pendingDrivers(), 0);
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    void familyAndPeriodSortedPagedSearchedAndCleared() {
        Caixas caixas;
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        ui::DBGrid& grade = *w->cxGridTV;
        auto& dados = w->dados();
        QVERIFY(w->B_Filtro->isVisible());
        QCOMPARE(w->Q_Material().RecordCount(), 100);

        // Days 4 to 29 after 01/03/2026 of the two maintenance families.
        const Esperado filtrado = esperado(
            "M.CODIGO_FAMILIA IN (SELECT F.CODIGO_FAMILIA FROM NUVRA_MAT.FAMILIA F "
            "WHERE INSTR(F.NOME, 'MANUTENÇÃO') > 0) AND MOD(M.CODIGO_MATERIAL, 40) BETWEEN 4 AND "
            "29");
        QVERIFY2(filtrado.nomes.size() > 100 && filtrado.nomes.size() < 200,
                 qPrintable(QString::number(filtrado.nomes.size())));

        caixas.entradas = {QStringLiteral("MANUTENÇÃO"), QStringLiteral("05/03/2026"),
                           QStringLiteral("30/03/2026")};
        Dialogo d;
        d.acoes = [](fw::TF_FiltroGlobal& f) {
            seleciona(*f.ListFieldWhere, QStringLiteral("FAMILIA"));
            f.B_Contains->click();
            f.B_And->click();
            seleciona(*f.ListFieldWhere, QStringLiteral("DATA_CRIACAO"));
            f.B_Period->click();
            f.PageControl->setCurrentWidget(f.TabClassificacao);
            seleciona(*f.ListFieldOrder, QStringLiteral("NOME"));
            f.ckDesc->setChecked(true);
            f.B_Adiciona->click();
        };
        d.arma();
        ativa(*w);
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(d.aberto);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(caixas.mensagens, QStringList());
        QVERIFY(d.aceito);
        QCOMPARE(d.criterio,
                 QStringLiteral(" \"FAMILIA\" like '%MANUTENÇÃO%' AND  \"DATA_CRIACAO\" BETWEEN "
                                "TO_DATE('05/03/2026', 'DD-MM-YYYY') AND "
                                "TO_DATE('30/03/2026', 'DD-MM-YYYY')"));

        // The first page of the filtered list, in the order asked for.
        std::vector<std::string> primeiros(filtrado.nomes.begin(), filtrado.nomes.begin() + 100);
        QCOMPARE(nomes(grade), primeiros);
        QCOMPARE(dados.FPageIndex, 1);
        // The next page is of the same filter and order, to its end.
        grade.scrollToBottom();
        QCoreApplication::processEvents();
        QCOMPARE(nomes(grade), filtrado.nomes);
        QCOMPARE(codigos(grade), filtrado.codigos);
        QCOMPARE(dados.FPageIndex, 2);

        // A search works inside the filter.
        const std::string palavra =
            filtrado.nomes.front().substr(0, filtrado.nomes.front().find(' '));
        const Esperado buscado = esperado(
            "M.CODIGO_FAMILIA IN (SELECT F.CODIGO_FAMILIA FROM NUVRA_MAT.FAMILIA F "
            "WHERE INSTR(F.NOME, 'MANUTENÇÃO') > 0) AND MOD(M.CODIGO_MATERIAL, 40) BETWEEN 4 AND "
            "29 AND INSTR(M.NOME, '" +
            palavra + "') > 0");
        QVERIFY(!palavra.empty() && !buscado.nomes.empty() && buscado.nomes.size() <= 100);
        w->edtConteudo->setText(QString::fromStdString(palavra));
        w->btnLocalizar->click();
        QCOMPARE(nomes(grade), buscado.nomes);
        // Without it, the filter's first page again.
        w->edtConteudo->clear();
        w->btnLocalizar->click();
        QCOMPARE(nomes(grade), primeiros);

        // A title click sorts the filtered rows its own way.
        const int colunaNome = [&] {
            for (std::size_t i = 0; i < grade.columns().size(); ++i) {
                if (grade.columns()[i].FieldName == "NOME") {
                    return static_cast<int>(i);
                }
            }
            return -1;
        }();
        w->OnCliqueTitulo(grade, colunaNome);
        std::vector<std::string> crescente = nomes(grade);
        QVERIFY(std::is_sorted(crescente.begin(), crescente.end()));
        std::set<std::int64_t> vistos = codigos(grade);
        QVERIFY(std::includes(filtrado.codigos.begin(), filtrado.codigos.end(), vistos.begin(),
                              vistos.end()));
        QCOMPARE(w->ULTIMO_ORDER_BY_Filtro, std::string("\"NOME\""));

        // "Limpar", and the sort list emptied: the whole list again.
        Dialogo limpa;
        limpa.acoes = [](fw::TF_FiltroGlobal& f) {
            f.B_Limpar->click();
            while (f.ListFieldOrderSelect->count() > 0) {
                f.ListFieldOrderSelect->setCurrentRow(0);
                f.B_Remove->click();
            }
        };
        limpa.arma();
        w->B_Filtro->click();
        QVERIFY(limpa.aceito);
        QCOMPARE(dados.FilterCondition, std::string());
        QCOMPARE(w->Q_Material().RecordCount(), 100);
        QCOMPARE(dados.FPageIndex, 1);
        const Esperado todos = esperado("1 = 1");
        vistos = codigos(grade);
        QVERIFY(std::includes(todos.codigos.begin(), todos.codigos.end(), vistos.begin(),
                              vistos.end()));
        QVERIFY(!std::includes(filtrado.codigos.begin(), filtrado.codigos.end(), vistos.begin(),
                               vistos.end()));
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // A list narrowed by a filter says so under the grid, in the window's language, with the
    // button that brings every material back; without a filter nothing is shown.
    void anActiveFilterIsShownAndCleared() {
        using nuvra::ui::LanguageSwitcher;
        Caixas caixas;
        caixas.entradas = {QStringLiteral("MANUTENÇÃO")};
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        QVERIFY(!w->PainelFiltro->isVisible());
        Dialogo d;
        d.acoes = [](fw::TF_FiltroGlobal& f) {
            seleciona(*f.ListFieldWhere, QStringLiteral("FAMILIA"));
            f.B_Contains->click();
        };
        d.arma();
        w->B_Filtro->click();
        QVERIFY(d.aceito);
        const std::size_t filtrados =
            esperado(
                "M.CODIGO_FAMILIA IN (SELECT F.CODIGO_FAMILIA FROM NUVRA_MAT.FAMILIA F "
                "WHERE INSTR(F.NOME, 'MANUTENÇÃO') > 0)")
                .codigos.size();
        QCOMPARE(static_cast<std::size_t>(w->Q_Material().RecordCount()),
                 std::min<std::size_t>(filtrados, 100));
        QVERIFY(w->PainelFiltro->isVisible());
        QCOMPARE(w->LabelFiltro->text(),
                 QStringLiteral("Filtro ativo: \"FAMILIA\" like '%MANUTENÇÃO%'"));
        QCOMPARE(w->B_LimpaFiltro->text(), QStringLiteral("Limpar filtro"));

        LanguageSwitcher::instance().setLanguage(nuvra::text::kEnglish);
        QCOMPARE(w->LabelFiltro->text(),
                 QStringLiteral("Filter on: \"FAMILIA\" like '%MANUTENÇÃO%'"));
        QCOMPARE(w->B_LimpaFiltro->text(), QStringLiteral("Clear filter"));
        LanguageSwitcher::instance().setLanguage(nuvra::text::kSpanish);
        QCOMPARE(w->LabelFiltro->text(),
                 QStringLiteral("Filtro activo: \"FAMILIA\" like '%MANUTENÇÃO%'"));
        QCOMPARE(w->B_LimpaFiltro->text(), QStringLiteral("Quitar filtro"));
        LanguageSwitcher::instance().setLanguage(nuvra::text::kPortuguese);
        QVERIFY(w->PainelFiltro->isVisible());

        // The button brings back the whole list, and the next dialog starts empty.
        w->B_LimpaFiltro->click();
        QVERIFY(!w->PainelFiltro->isVisible());
        QCOMPARE(w->dados().FilterCondition, std::string());
        QCOMPARE(w->Q_Material().RecordCount(), 100);
        QCOMPARE(w->ULTIMO_CRITERIO_Filtro, std::string());
        Dialogo vazio;
        vazio.acoes = [](fw::TF_FiltroGlobal&) {};
        vazio.arma();
        w->B_Filtro->click();
        QCOMPARE(vazio.criterio, QString());
        QVERIFY(!w->PainelFiltro->isVisible());
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // A creation date matched by "Contendo" (a month of the year) and compared with a date
    // typed in the criterion keep the materials of those days, over every page.
    void datesByPatternAndTyped_data() {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("condicao");
        QTest::newRow("Contendo") << QString() << "MOD(M.CODIGO_MATERIAL, 40) BETWEEN 31 AND 39";
        QTest::newRow("digitada") << "\"DATA_CRIACAO\" >= '05/04/2026'"
                                  << "MOD(M.CODIGO_MATERIAL, 40) BETWEEN 35 AND 39";
    }
    void datesByPatternAndTyped() {
        QFETCH(QString, criterio);
        QFETCH(QString, condicao);
        Caixas caixas;
        caixas.entradas = {QStringLiteral("/04/2026")};
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        const Esperado filtrado = esperado(condicao.toStdString());
        QVERIFY(filtrado.codigos.size() > 40);
        Dialogo d;
        d.acoes = [&criterio](fw::TF_FiltroGlobal& f) {
            if (criterio.isEmpty()) {
                seleciona(*f.ListFieldWhere, QStringLiteral("DATA_CRIACAO"));
                f.B_Contains->click();
            } else {
                f.MemoWhere->setPlainText(criterio);
            }
        };
        d.arma();
        w->B_Filtro->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QCOMPARE(caixas.mensagens, QStringList());
        QVERIFY(d.aceito);
        ui::DBGrid& grade = *w->cxGridTV;
        for (int pagina = 0; pagina < 10 && grade.tableModel().rowCount() <
                                                static_cast<int>(filtrado.codigos.size());
             ++pagina) {
            grade.scrollToBottom();
            QCoreApplication::processEvents();
        }
        QCOMPARE(codigos(grade), filtrado.codigos);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    void invalidDateRefused() {
        Caixas caixas;
        caixas.entradas = {QStringLiteral("31/02/2026"), QStringLiteral("01/03/2026")};
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        Dialogo d;
        d.acoes = [](fw::TF_FiltroGlobal& f) {
            seleciona(*f.ListFieldWhere, QStringLiteral("DATA_CRIACAO"));
            f.B_Period->click();
        };
        d.arma();
        w->B_Filtro->click();
        QCOMPARE(caixas.mensagens,
                 QStringList{QStringLiteral("Data Inválida!\nEstilo válido : DD/MM/AAAA")});
        QCOMPARE(d.criterio, QString());
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }

    // An escaping criterion is refused by the check; the list keeps its rows, its page and
    // its search, and the register's tables are untouched.
    void escapingCriterionLeavesTheListAsItWas() {
        Caixas caixas;
        std::unique_ptr<TF_Suprimentos> w(nuvra::materials::AbreSuprimentos(false, 0));
        QVERIFY(w);
        w->cxGridTV->scrollToBottom();
        QCoreApplication::processEvents();
        const std::set<std::int64_t> antes = codigos(*w->cxGridTV);
        QCOMPARE(antes.size(), std::size_t(200));
        const std::string sql = w->Q_Material().SQLText();
        const std::int64_t materiais =
            m_connection->query("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL")[0][0].asInteger();
        Dialogo d;
        d.acoes = [](fw::TF_FiltroGlobal& f) {
            f.MemoWhere->setPlainText(QStringLiteral(
                "1=1) UNION SELECT * FROM NUVRA_MAT.V_MATERIAL WHERE (TIPO_MATERIAL = 'S'"));
        };
        d.arma();
        w->B_Filtro->click();
        QVERIFY(!d.aceito);
        QCOMPARE(caixas.mensagens.size(), 1);
        QVERIFY(caixas.mensagens[0].startsWith(QStringLiteral("Erro no filtro!\n")));
        QCOMPARE(codigos(*w->cxGridTV), antes);
        QCOMPARE(w->Q_Material().SQLText(), sql);
        QCOMPARE(w->dados().FilterCondition, std::string());
        QCOMPARE(w->ULTIMO_CRITERIO_Filtro, std::string());
        QCOMPARE(m_connection->query("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL")[0][0].asInteger(),
                 materiais);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w->close();
    }
};

QTEST_MAIN(TestFiltroSuprimentos)
#include "tst_filtro_suprimentos.moc"
