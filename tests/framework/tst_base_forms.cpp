// The plain window, the OK/Cancel dialogs and the block-reason prompt on a
// real server installation, offscreen.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "components/num_edit.h"
#include "framework/pesquisa_services.h"
#include "framework/tf_entry_grid2.h"
#include "framework/tf_global_form5.h"
#include "framework/tf_motivo_bloqueio.h"
#include "framework/tfilter.h"
#include "framework_fixture.h"
#include "host/library_application.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

using nuvra::test::FrameworkEnvironment;
using nuvra::test::ScriptedAnswers;
namespace ui = nuvra::ui;
namespace fw = nuvra::framework;

class TestBaseForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ui::ModalRunner::setRefuseRealLoops(true);
        m_env = std::make_unique<FrameworkEnvironment>();
        auto& c = m_env->connection();
        c.execute(
            "INSERT INTO NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_MATERIAL,"
            " DESCRICAO, TIPO, ATIVO) VALUES (1200, 'Fornecedor suspenso', 'B', 1)");
        c.execute(
            "INSERT INTO NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_MATERIAL,"
            " DESCRICAO, TIPO, ATIVO) VALUES (7, 'Liberado pela qualidade', 'D', 1)");
        c.execute(
            "INSERT INTO NUVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_MATERIAL,"
            " DESCRICAO, TIPO, ATIVO) VALUES (8, 'Inativo', 'B', 0)");
        c.execute("COMMIT");
    }
    void cleanupTestCase() { m_env.reset(); }
    void init() {
        m_env->errors.clear();
        ui::ModalRunner::resetCounters();
    }

    void singleFormBasics() {
        fw::TF_Single_Form5 w;
        QCOMPARE(w.windowTitle(), QStringLiteral("<Inserir um Título>"));
        QCOMPARE(w.B_Sair->text(), QStringLiteral("&Sair"));
        QCOMPARE(w.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
        auto* a = new QLineEdit(w.clientArea());
        auto* memo = new QPlainTextEdit(w.clientArea());
        auto* b = new QLineEdit(w.clientArea());
        auto* layout = new QVBoxLayout(w.clientArea());
        layout->addWidget(a);
        layout->addWidget(memo);
        layout->addWidget(b);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClick(memo, Qt::Key_Escape);  // Sair1 closes the window
        QVERIFY(!w.isVisible());
    }

    void filter5ButtonsRunTheExitStepFirst_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancela") << false;
    }
    void filter5ButtonsRunTheExitStepFirst() {
        QFETCH(bool, ok);
        fw::TFilter5 w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Filter5"));
        auto* code = new nuvra::components::TNumEdit(w.clientArea());
        auto* memo = new QPlainTextEdit(w.clientArea());
        auto* layout = new QVBoxLayout(w.clientArea());
        layout->addWidget(code);
        layout->addWidget(memo);
        int exits = 0;
        code->OnExit = [&](nuvra::components::TNumEdit&) { ++exits; };
        int result = -1;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_Return);  // TFilter5 leaves multi-line boxes too
            QCOMPARE(QApplication::focusWidget(), code);
            QTest::keyClicks(code, "42");
            exits = 0;
            (ok ? w.SpeedButton2 : w.SpeedButton1)->click();
        });
        result = w.showModal();
        QCOMPARE(exits, 1);
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    void motivo_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("descricao");
        const QString obrigatorio =
            QStringLiteral("Atenção! É obrigatório informar o motivo. Por favor verifique!");
        const QString naoLocalizado =
            QStringLiteral("Atenção! Motivo não localizado. Por favor verifique!");
        QTest::newRow("vazio") << "B"
                               << "" << obrigatorio << false << "";
        QTest::newRow("bloqueio válido, com milhar") << "B"
                                                     << "1.200"
                                                     << "" << true << "Fornecedor suspenso";
        QTest::newRow("motivo de outro tipo") << "D"
                                              << "1200" << naoLocalizado << false << "";
        QTest::newRow("motivo inativo") << "B"
                                        << "8" << naoLocalizado << false << "";
        QTest::newRow("tipo com aspas é só um valor") << "B' OR '1'='1"
                                                      << "7" << naoLocalizado << false << "";
    }
    void motivo() {
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        QFETCH(bool, aceito);
        QFETCH(QString, descricao);
        fw::TF_Motivo_Bloqueio w;
        w.tipoMotivo = tipo.toStdString();
        ScriptedAnswers answers;
        bool openAfterOk = false;
        ui::ModalRunner::queueDriver([&](QDialog& dialog) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Informe o motivo..."));
            // No code yet: the field holds zero, all selected, so the first digit replaces it.
            QCOMPARE(w.edtMotivo->Value(), 0.0);
            QCOMPARE(w.edtMotivo->selectedText(), w.edtMotivo->text());
            QCOMPARE(QApplication::focusWidget(), w.edtMotivo);
            QTest::keyClicks(w.edtMotivo, digitado);
            QTest::keyClick(w.edtMotivo, Qt::Key_Return);  // OK1
            openAfterOk = dialog.isVisible();
            QCOMPARE(w.txtMotivo->text(), descricao);
            if (dialog.isVisible()) {
                QTest::keyClick(w.edtMotivo, Qt::Key_Escape);
            }
        });
        const int result = w.showModal();
        QCOMPARE(result == QDialog::Accepted, aceito);
        QCOMPARE(openAfterOk, !aceito);
        QVERIFY(m_env->errors.isEmpty());
        if (aviso.isEmpty()) {
            QVERIFY(answers.asked.empty());
        } else {
            QVERIFY(!answers.asked.empty());
            QCOMPARE(answers.asked[0].text, aviso);
            QCOMPARE(answers.asked[0].title, QStringLiteral(".:: Advertência ::."));
            QCOMPARE(answers.asked[0].icon, ui::MessageIcon::Warning);
            QCOMPARE(answers.asked[0].buttons, int(ui::Ok));
        }
        QCOMPARE(ui::ModalRunner::windowsLeftOpen(), 0);
    }

    // Leaving the field checks the code at once: a known one shows its
    // description, an unknown one warns and takes the focus back.
    void motivoAoSair_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("código conhecido") << "B"
                                          << "1200"
                                          << ""
                                          << "Fornecedor suspenso";
        QTest::newRow("código de outro tipo")
            << "D"
            << "1200" << QStringLiteral("Atenção! Motivo não localizado. Por favor verifique!")
            << "";
    }
    void motivoAoSair() {
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        QFETCH(QString, descricao);
        fw::TF_Motivo_Bloqueio w;
        w.tipoMotivo = tipo.toStdString();
        ScriptedAnswers answers;
        bool focoDeVolta = false;
        QString descricaoVista;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            QTest::keyClicks(w.edtMotivo, digitado);
            w.edtMotivo->clearFocus();
            QTest::qWait(50);  // the focus comes back through a posted call
            focoDeVolta = QApplication::focusWidget() == w.edtMotivo;
            descricaoVista = w.txtMotivo->text();
            w.B_Cancela->click();
        });
        QCOMPARE(w.showModal(), int(QDialog::Rejected));
        QCOMPARE(descricaoVista, descricao);
        QCOMPARE(focoDeVolta, !aviso.isEmpty());
        QCOMPARE(answers.asked.size(), std::size_t(aviso.isEmpty() ? 0 : 1));
        if (!aviso.isEmpty()) {
            QCOMPARE(answers.asked[0].text, aviso);
        }
        QVERIFY(m_env->errors.isEmpty());  // the silent abort stops at the field
    }

    void motivoSearchByF3() {
        fw::TF_Motivo_Bloqueio w;
        w.tipoMotivo.push_back('D');  // (assigning a literal trips a GCC 12 false warning)
        std::vector<fw::PedidoPesquisa5> pedidos;
        fw::PesquisaServices::instance().PesquisaGlobal5 = [&](const fw::PedidoPesquisa5& p) {
            pedidos.push_back(p);
            return nuvra::engine::Value(7);
        };
        ScriptedAnswers answers;
        ui::ModalRunner::queueDriver([&](QDialog&) {
            QTest::keyClick(w.edtMotivo, Qt::Key_F3);
            QCOMPARE(w.edtMotivo->Value(), 7.0);
            QCOMPARE(w.txtMotivo->text(), QStringLiteral("Liberado pela qualidade"));
            w.B_OK->click();
        });
        QCOMPARE(w.showModal(), int(QDialog::Accepted));
        fw::PesquisaServices::instance().PesquisaGlobal5 = nullptr;
        QCOMPARE(pedidos.size(), std::size_t(1));
        QVERIFY(pedidos[0].SQL.ends_with("AND MBM.TIPO = 'D'"));
        QCOMPARE(pedidos[0].ResultField, 1);
        QCOMPARE(pedidos[0].DefaultField, 2);
        QCOMPARE(pedidos[0].DefaultOperator, 3);
        QVERIFY(pedidos[0].WordSearch);
        QVERIFY(answers.asked.empty());
    }

    void dispatcherSwitchesEveryOpenWindow_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("grava");
        QTest::addColumn<QString>("sairHint");
        QTest::addColumn<QString>("altera");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("advertencia");
        QTest::newRow("inglês") << 3 << "&Save"
                                << "Close the window"
                                << "&Edit"
                                << "Enter the reason..."
                                << ".:: Warning ::.";
        QTest::newRow("espanhol") << 2 << "&Graba"
                                  << "Cerrar la pantalla"
                                  << "&Modifica"
                                  << "Informe el motivo..."
                                  << ".:: Advertencia ::.";
        QTest::newRow("número inválido volta ao português") << 9 << "&Grava"
                                                            << "Fechar a tela"
                                                            << "&Altera"
                                                            << "Informe o motivo..."
                                                            << ".:: Advertência ::.";
    }
    void dispatcherSwitchesEveryOpenWindow() {
        QFETCH(int, language);
        QFETCH(QString, grava);
        QFETCH(QString, sairHint);
        QFETCH(QString, altera);
        QFETCH(QString, motivo);
        QFETCH(QString, advertencia);
        fw::TF_DetailGrid2 detalhe;
        fw::TF_EntryGrid2 lista;
        fw::TF_Motivo_Bloqueio prompt;
        detalhe.show();
        lista.show();  // no data set: its show handler fails into the error handler
        m_env->errors.clear();
        auto& dispatcher =
            nuvra::host::LibraryApplication::instance().dataModule().siLangDispatcher_Main;
        dispatcher.SetActiveLanguage(language);
        QCOMPARE(detalhe.B_Grava->text(), grava);
        QCOMPARE(detalhe.B_Sair->toolTip(), sairHint);
        QCOMPARE(lista.B_Altera->text(), altera);
        QCOMPARE(prompt.windowTitle(), motivo);  // not shown: it follows too
        QCOMPARE(ui::DialogService::warningTitle(), advertencia);
        fw::TF_DetailGrid2 novo;  // a window made later starts in the active language
        QCOMPARE(novo.B_Grava->text(), grava);
        dispatcher.SetActiveLanguage(1);
        QCOMPARE(detalhe.B_Grava->text(), QStringLiteral("&Grava"));
        QCOMPARE(lista.B_Altera->text(), QStringLiteral("&Altera"));
    }

private:
    std::unique_ptr<FrameworkEnvironment> m_env;
};

QTEST_MAIN(TestBaseForms)
#include "tst_base_forms.moc"
