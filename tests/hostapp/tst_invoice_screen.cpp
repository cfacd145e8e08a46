// The host's incoming-invoice screen with the real plug-in on a demo plant, offscreen: the
// main window's menu opens it with every invoice listed, Print lends the screen's component
// and the page reaches the preview when the toggle is on, the list then shows the invoice as
// printed, company 3 goes to its own form, the plant's export is chosen once and kept in the
// host's settings, and a form the plug-in does not carry is refused with a message.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "host_options.h"
#include "invoice_screen.h"
#include "main_window.h"
#include "print/text_grid.h"
#include "support/server_installation.h"

using nuvra::hostapp::HostOptions;
using nuvra::hostapp::HostSession;
using nuvra::hostapp::InvoiceScreen;
using nuvra::hostapp::MainWindow;

class TestInvoiceScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_installation = std::make_unique<nuvra::test::ServerInstallation>(40); }
    void cleanupTestCase() { m_installation.reset(); }

    void printsTheSelectedInvoiceThroughThePlugin() {
        auto session = std::make_unique<HostSession>(options());
        QVERIFY(session->sync().ok());
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        window.invoicesAction()->trigger();
        InvoiceScreen* screen = window.invoiceScreen();
        QVERIFY(screen);
        QVERIFY(screen->isVisible());
        // Eleven sizes of five kinds each.
        QCOMPARE(screen->invoiceList()->rowCount(), 55);
        QVERIFY(!screen->printButton()->isEnabled());

        // The preview window itself is the print component's; here the page is taken from it.
        std::vector<nuvra::print::PrintJob> previews;
        screen->printComponent().setPreviewHandler(
            [&](const nuvra::print::PrintJob& job) { previews.push_back(job); });
        QVERIFY(screen->selectInvoice(1));
        QCOMPARE(screen->invoiceList()->item(0, 6)->text(), QStringLiteral("Não"));
        screen->previewToggle()->setChecked(true);
        QVERIFY(screen->printButton()->isEnabled());
        screen->printButton()->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(previews.size(), std::size_t(1));
        QVERIFY(nuvra::print::renderTextGrid(previews[0]).find("O Mesmo") == std::string::npos);
        QCOMPARE(screen->invoiceList()->item(0, 6)->text(), QStringLiteral("Sim"));
        QCOMPARE(screen->selectedInvoice(), 1.0);

        // Company 3 is handed to its own form: printed, and the export's silent end shows
        // nothing more.
        QVERIFY(screen->selectInvoice(4));
        screen->printButton()->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(previews.size(), std::size_t(2));
        QCOMPARE(previews[1].grid.lines, 86);
        QCOMPARE(screen->invoiceList()->item(3, 6)->text(), QStringLiteral("Sim"));
    }

    void thePlantsExportIsChosenOnceAndKept() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        auto session = std::make_unique<HostSession>(options());
        QVERIFY(session->sync().ok());
        MainWindow window(std::move(session));
        QStringList messages;
        window.showMessage = [&](const QString&, const QString& text) { messages << text; };
        window.invoicesAction()->trigger();
        InvoiceScreen* screen = window.invoiceScreen();
        QVERIFY(screen);
        QCOMPARE(screen->exportChoice()->currentText(),
                 QStringLiteral("ex_ImprimeNotaEntradaGelmit"));
        screen->exportChoice()->setCurrentText(QStringLiteral("ex_ImpressaoNotaEntradaWolbera"));
        QCOMPARE(nuvra::hostapp::hostSetting("invoice_export"),
                 std::string("ex_ImpressaoNotaEntradaWolbera"));

        std::vector<nuvra::print::PrintJob> previews;
        screen->printComponent().setPreviewHandler(
            [&](const nuvra::print::PrintJob& job) { previews.push_back(job); });
        screen->previewToggle()->setChecked(true);
        QVERIFY(screen->selectInvoice(8));
        screen->printButton()->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(previews.size(), std::size_t(1));
        QCOMPARE(previews[0].grid.lines, 66);  // the Wolbera form

        // A form this module does not print yet is refused with a message, nothing printed.
        screen->exportChoice()->setCurrentText(QStringLiteral("ex_imprime_nota_entrada_belquim"));
        QVERIFY(screen->selectInvoice(13));
        screen->printButton()->click();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("ex_imprime_nota_entrada_belquim")),
                 qPrintable(messages[0]));
        QCOMPARE(previews.size(), std::size_t(1));
        qunsetenv("XDG_CONFIG_HOME");
    }

private:
    HostOptions options() const {
        HostOptions o;
        o.database = m_installation->path();
        o.user = nuvra::test::ServerInstallation::kUser;
        o.password = nuvra::test::ServerInstallation::kPassword;
        o.pluginPath = NUVRA_PLUGIN_PATH;
        return o;
    }

    std::unique_ptr<nuvra::test::ServerInstallation> m_installation;
};

QTEST_MAIN(TestInvoiceScreen)
#include "tst_invoice_screen.moc"
