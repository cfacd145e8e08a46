// The host program's main window with the real plug-in on a real
// installation, offscreen: start-up hands over and syncs, the language menu
// syncs again, the register entry reports what the plug-in says, the
// register's print previews its listing, closing calls LibExit.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

#include "main_window.h"
#include "support/server_installation.h"

using nuvra::hostapp::HostOptions;
using nuvra::hostapp::HostSession;
using nuvra::hostapp::MainWindow;

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // A demo plant, so that the register is switched on.
    void initTestCase() { m_installation = std::make_unique<nuvra::test::ServerInstallation>(30); }
    void cleanupTestCase() { m_installation.reset(); }

    void syncsOnStartAndOnLanguageChange() {
        auto session = std::make_unique<HostSession>(options(3));
        QVERIFY(session->sync().ok());
        QCOMPARE(session->plugin().activeLanguage(), 3);
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        QVERIFY(window.languageAction(3)->isChecked());

        window.languageAction(2)->trigger();
        QCOMPARE(window.session()->plugin().activeLanguage(), 2);
        QVERIFY(window.languageAction(2)->isChecked());
        // The hand-over rows were taken again, not left behind.
        QCOMPARE(window.session()
                     ->connection()
                     .query("SELECT COUNT(*) FROM NUVRA.NUVRA_SESSION")[0][0]
                     .asInteger(),
                 std::int64_t(0));
        QVERIFY(messages.isEmpty());
    }

    void registerEntryReportsThePluginsAnswer() {
        auto session = std::make_unique<HostSession>(options(1));
        QVERIFY(session->sync().ok());
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        // The non-modal entry opens the register's window and returns at once.
        const auto before = QApplication::topLevelWidgets().size();
        window.registerAction()->trigger();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        bool registerShown = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            registerShown |=
                w->isVisible() && w->windowTitle() == QStringLiteral("Cadastro de Suprimentos");
        }
        QVERIFY(registerShown);
        QVERIFY(QApplication::topLevelWidgets().size() > before);
    }

    // The listing factories come with the plug-in's start-up: the register's "&Imprime"
    // opens the listing of its grid in the print preview (the plug-in runs the window's own
    // modal loop here, which the timer closes).
    void registerPrintPreviewsItsListing() {
        auto session = std::make_unique<HostSession>(options(1));
        QVERIFY(session->sync().ok());
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        window.registerAction()->trigger();
        QWidget* cadastro = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Cadastro de Suprimentos")) {
                cadastro = w;
            }
        }
        QVERIFY(cadastro);
        auto* imprime = cadastro->findChild<QAbstractButton*>(QStringLiteral("B_Print"));
        QVERIFY(imprime && imprime->isEnabled());

        QString janela;
        int paginas = -1;
        bool paisagem = false;
        QTimer espera;
        espera.setInterval(20);
        // Runs inside the modal window's loop; when the click opens none, it returns first.
        connect(&espera, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                return;
            }
            espera.stop();
            janela = modal->windowTitle();
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                paginas = preview->findChild<QPrintPreviewWidget*>()->pageCount();
                paisagem = preview->printer()->pageLayout().orientation() == QPageLayout::Landscape;
            }
            // Whatever window it is goes, so that a wrong one cannot hold the test.
            modal->close();
        });
        espera.start();
        imprime->click();
        espera.stop();
        QCOMPARE(janela, QStringLiteral("Visualização"));
        // The demo plant's materials fit one page; the register's columns need landscape.
        QCOMPARE(paginas, 1);
        QVERIFY(paisagem);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        cadastro->close();
    }

    // "Cadastro de Famílias" opens the family register through the plug-in's export, and its
    // "&Imprime" previews the listing of its grid, one family a row.
    void familiesEntryOpensTheRegisterAndItsListing() {
        auto session = std::make_unique<HostSession>(options(1));
        QVERIFY(session->sync().ok());
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        QCOMPARE(window.familiesAction()->text(), QStringLiteral("Cadastro de &Famílias"));
        window.familiesAction()->trigger();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QWidget* familias = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Famílias")) {
                familias = w;
            }
        }
        QVERIFY(familias);
        auto* imprime = familias->findChild<QAbstractButton*>(QStringLiteral("B_Print"));
        QVERIFY(imprime && imprime->isEnabled());
        QString janela;
        int paginas = -1;
        QTimer espera;
        espera.setInterval(20);
        connect(&espera, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                return;
            }
            espera.stop();
            janela = modal->windowTitle();
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                paginas = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            }
            modal->close();
        });
        espera.start();
        imprime->click();
        espera.stop();
        // The plain grid's listing (TF_Listagem) titles its preview itself.
        QVERIFY2(janela.startsWith(QStringLiteral("Visualização")), qPrintable(janela));
        QCOMPARE(paginas, 1);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        familias->close();
    }

    // "Log de Integração" opens the integration log through the plug-in's export, listing
    // the plant's exchanges.
    void integrationLogEntryOpensTheLog() {
        auto session = std::make_unique<HostSession>(options(1));
        QVERIFY(session->sync().ok());
        session->connection().execute(
            "INSERT INTO NUVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, "
            "TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO) SELECT "
            "NUVRA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, ID_INTEGRACAO_RECURSO, SYSDATE, 'ALTERAÇÃO', "
            "'1', 'Integração Pendente (Servidor)', 1 FROM NUVRA_MAT.INTEGRACAO_RECURSO WHERE "
            "NOME_RECURSO = 'Produtos'");
        session->connection().execute("COMMIT");
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        QCOMPARE(window.integrationLogAction()->text(), QStringLiteral("&Log de Integração"));
        window.integrationLogAction()->trigger();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QWidget* log = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Log de Integração")) {
                log = w;
            }
        }
        QVERIFY(log);
        auto* grade = log->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
        QVERIFY(grade);
        QCOMPARE(grade->model()->rowCount(), 1);
        log->close();
    }

    void closingCallsLibExitOnce() {
        auto session = std::make_unique<HostSession>(options(1));
        QVERIFY(session->sync().ok());
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        window.show();
        QVERIFY(window.close());
        QVERIFY(messages.isEmpty());               // LibExit succeeded
        QVERIFY(window.session()->finish().ok());  // and is not called twice
    }

private:
    HostOptions options(int language) const {
        HostOptions o;
        o.database = m_installation->path();
        o.user = nuvra::test::ServerInstallation::kUser;
        o.password = nuvra::test::ServerInstallation::kPassword;
        o.language = language;
        o.pluginPath = NUVRA_PLUGIN_PATH;
        return o;
    }

    std::unique_ptr<nuvra::test::ServerInstallation> m_installation;
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
