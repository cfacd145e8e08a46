// The host's incoming-invoice screen with the real plug-in on a demo plant, offscreen: the
// main window's menu opens it with every invoice listed, Print lends the screen's component
// and the page reaches the preview when the toggle is on, the list then shows the invoice as
// printed, company 3 goes to its own form, the plant's export is chosen once and kept in the
// host's settings, a form the plug-in does not carry is refused with a message, and the
// component's first print asks for the printer through the printer dialog, which lists the
// spooler's queues and whose choices the later prints keep; an issuing form numbers the
// selected invoice at the address of the property chosen on the screen; every continuous form
// prints its forms from the screen. Registered for both engines: the second run is the same
// plant on the database server.
#include <dlfcn.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "host_options.h"
#include "invoice_screen.h"
#include "main_window.h"
#include "nuvra/print_exports.h"
#include "print/qt/printer_setup_dialog.h"
#include "print/text_grid.h"
#include "support/server_cluster.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"

using nuvra::hostapp::HostOptions;
using nuvra::hostapp::HostSession;
using nuvra::hostapp::InvoiceScreen;
using nuvra::hostapp::MainWindow;
using nuvra::print::qt::PrinterSetupDialog;

namespace {

// Answers every printer dialog the screen opens modally while it lives, counting them.
class PrinterDialogAnswer {
public:
    explicit PrinterDialogAnswer(std::function<void(PrinterSetupDialog&)> answer =
                                     [](PrinterSetupDialog& d) { d.accept(); })
        : m_answer(std::move(answer)) {
        // Offscreen windows are never activated, so the dialog is found among the visible
        // top-level widgets rather than as the active modal one.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<PrinterSetupDialog*>(widget);
                if (dialog && dialog->isVisible()) {
                    ++m_shown;
                    m_answer(*dialog);
                }
            }
        });
        m_timer.start(20);
    }
    int shown() const { return m_shown; }

private:
    std::function<void(PrinterSetupDialog&)> m_answer;
    QTimer m_timer;
    int m_shown = 0;
};

}  // namespace

class TestInvoiceScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        NUVRA_QT_REQUIRE_RUN_ENGINE();
        const auto engine = nuvra::test::plantEngineOfRun();
        // The host hands the module's role password over through the installation's settings.
        qputenv("NUVRA_ROLE_PASSWORD", nuvra::test::TestPlant::kRolePassword);
        m_plant = std::make_unique<nuvra::test::TestPlant>(engine, 40);
    }
    void cleanupTestCase() { m_plant.reset(); }

    void printsTheSelectedInvoiceThroughThePlugin() {
        const auto opened = openScreen();
        QVERIFY(opened);
        QStringList& messages = opened->messages;
        InvoiceScreen* screen = opened->screen;
        QVERIFY(screen->isVisible());
        // Eleven sizes of five kinds each, then three sizes for the main company and its two
        // branches with forms of their own, and two with five and six titles.
        QCOMPARE(screen->invoiceList()->rowCount(), 55 + 9 + 2);
        // Totals read as amounts, numbers stand to the right.
        const QTableWidgetItem* total = screen->invoiceList()->item(0, 5);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2}$"))
                     .match(total->text())
                     .hasMatch(),
                 qPrintable(total->text()));
        QVERIFY(total->textAlignment() & Qt::AlignRight);
        QVERIFY(!screen->printButton()->isEnabled());
        PrinterDialogAnswer acceptAll;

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
        const auto opened = openScreen();
        QVERIFY(opened);
        QStringList& messages = opened->messages;
        InvoiceScreen* screen = opened->screen;
        QCOMPARE(screen->exportChoice()->currentText(),
                 QStringLiteral("ex_ImprimeNotaEntradaGelmit"));
        screen->exportChoice()->setCurrentText(QStringLiteral("ex_ImpressaoNotaEntradaWolbera"));
        QCOMPARE(nuvra::hostapp::hostSetting("invoice_export"),
                 std::string("ex_ImpressaoNotaEntradaWolbera"));

        std::vector<nuvra::print::PrintJob> previews;
        screen->printComponent().setPreviewHandler(
            [&](const nuvra::print::PrintJob& job) { previews.push_back(job); });
        screen->previewToggle()->setChecked(true);
        PrinterDialogAnswer acceptAll;
        QVERIFY(screen->selectInvoice(8));
        screen->printButton()->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(previews.size(), std::size_t(1));
        QCOMPARE(previews[0].grid.lines, 66);  // the Wolbera form

        // A form this module does not print yet is refused with a message, nothing printed.
        if (const QString missing = exportNotCarried(); !missing.isEmpty()) {
            screen->exportChoice()->setCurrentText(missing);
            QVERIFY(screen->selectInvoice(13));
            screen->printButton()->click();
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(missing), qPrintable(messages[0]));
            QCOMPARE(previews.size(), std::size_t(1));
        }
        qunsetenv("XDG_CONFIG_HOME");
    }

    void everyContinuousFormPrintsItsFormsFromTheScreen() {
        QTemporaryDir config;  // the export chosen below is kept in the host's settings
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const auto opened = openScreen();
        QVERIFY(opened);
        InvoiceScreen* screen = opened->screen;
        std::vector<nuvra::print::PrintJob> previews;
        screen->printComponent().setPreviewHandler(
            [&](const nuvra::print::PrintJob& job) { previews.push_back(job); });
        screen->previewToggle()->setChecked(true);
        PrinterDialogAnswer acceptAll;
        // Invoices one form longer than each form holds: a client's of 26 items (42) and of 37
        // (47, for the 32 lines of SivoltaTremuna), a supplier's of 26 with services (45).
        const std::pair<const char*, double> forms[] = {
            {"ex_imprime_nota_entrada_lumarck_continuo", 42},
            {"ex_imprime_nota_entrada_lumarck_pelvari", 42},
            {"ex_imprime_nota_entrada_lumarck_nordeli", 42},
            {"ex_ImpressaoNotaEntradaSivoltaTremuna", 47},
            {"ex_imprime_nota_entrada_vantrel", 45},
        };
        for (const auto& [name, invoice] : forms) {
            screen->exportChoice()->setCurrentText(QString::fromUtf8(name));
            QCOMPARE(screen->exportChoice()->currentText(), QString::fromUtf8(name));
            QVERIFY(screen->selectInvoice(invoice));
            const std::size_t before = previews.size();
            screen->printButton()->click();
            QVERIFY2(opened->messages.isEmpty(), qPrintable(opened->messages.join('\n')));
            QCOMPARE(previews.size(), before + 1);
            QVERIFY2(previews.back().pages.size() >= 2, name);
            QVERIFY(nuvra::print::renderTextGrid(previews.back()).find("DE TRANSPORTE") !=
                    std::string::npos);
        }
        qunsetenv("XDG_CONFIG_HOME");
    }

    void theFirstPrintAsksForThePrinterOnce() {
        // The spooler's queues come from lpstat; a stand-in on PATH lists two.
        QTemporaryDir bin;
        QFile lpstat(bin.filePath(QStringLiteral("lpstat")));
        QVERIFY(lpstat.open(QIODevice::WriteOnly));
        lpstat.write("#!/bin/sh\n[ \"$1\" = -e ] && printf 'Recebimento\\nExpedicao\\n'\n");
        lpstat.close();
        lpstat.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + path);

        const auto opened = openScreen();
        QVERIFY(opened);
        QStringList& messages = opened->messages;
        InvoiceScreen* screen = opened->screen;
        std::vector<nuvra::print::PrintJob> previews;
        screen->printComponent().setPreviewHandler(
            [&](const nuvra::print::PrintJob& job) { previews.push_back(job); });

        // The user picks the second queue, two copies and the preview, which the toggle
        // then shows as well.
        QStringList listed;
        PrinterDialogAnswer choose([&](PrinterSetupDialog& dialog) {
            for (int i = 0; i < dialog.printerBox()->count(); ++i) {
                listed << dialog.printerBox()->itemText(i);
            }
            dialog.printerBox()->setCurrentIndex(2);
            dialog.copiesBox()->setValue(2);
            dialog.previewBox()->setChecked(true);
            dialog.accept();
        });
        QVERIFY(screen->selectInvoice(6));
        screen->printButton()->click();
        qputenv("PATH", path);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(choose.shown(), 1);
        QCOMPARE(listed.mid(1),
                 (QStringList{QStringLiteral("Recebimento"), QStringLiteral("Expedicao")}));
        QCOMPARE(screen->printComponent().printerSetup().printerName, std::string("Expedicao"));
        QCOMPARE(screen->printComponent().printerSetup().copies, 2);
        QCOMPARE(previews.size(), std::size_t(1));
        QVERIFY(screen->previewToggle()->isChecked());

        // The next print keeps the choices without asking again.
        QVERIFY(screen->selectInvoice(1));
        screen->printButton()->click();
        QCOMPARE(choose.shown(), 1);
        QCOMPARE(previews.size(), std::size_t(2));
        QCOMPARE(screen->printComponent().printerSetup().printerName, std::string("Expedicao"));
    }

    void aCancelledDialogsRefusalsComeInOneMessage() {
        QTemporaryDir config;  // the export chosen below is kept in the host's settings
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const auto opened = openScreen();
        QVERIFY(opened);
        QStringList& messages = opened->messages;
        InvoiceScreen* screen = opened->screen;
        // Dastrel's form goes on placing its fields after the dialog is cancelled; the
        // component refuses every one of them.
        screen->exportChoice()->setCurrentText(QStringLiteral("ex_imprime_nota_entrada_dastrel"));
        PrinterDialogAnswer cancel([](PrinterSetupDialog& dialog) { dialog.reject(); });
        QVERIFY(screen->selectInvoice(6));
        screen->printButton()->click();
        QVERIFY(cancel.shown() >= 1);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("Erro #06")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QStringLiteral("vezes")), qPrintable(messages[0]));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void issuesTheInvoiceAtTheAddressOfThePropertyChosenOnTheScreen() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const auto opened = openScreen();
        QVERIFY(opened);
        QStringList& messages = opened->messages;
        InvoiceScreen* screen = opened->screen;
        std::vector<nuvra::print::PrintJob> previews;
        screen->printComponent().setPreviewHandler(
            [&](const nuvra::print::PrintJob& job) { previews.push_back(job); });
        screen->previewToggle()->setChecked(true);
        PrinterDialogAnswer acceptAll;

        // The property chooser serves the forms that print a property's address only.
        QVERIFY(!screen->propertyChoice()->isEnabled());
        screen->exportChoice()->setCurrentText(QStringLiteral("ex_imprime_nota_entrada_rambeco"));
        QVERIFY(screen->propertyChoice()->isEnabled());
        QVERIFY(screen->propertyChoice()->count() > 1);
        screen->propertyChoice()->setCurrentIndex(2);  // property 2
        QVERIFY(screen->selectInvoice(2));
        const int row = 1;  // the list is in key order
        QCOMPARE(screen->invoiceList()->item(row, 1)->text(), QString());
        screen->printButton()->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(previews.size(), std::size_t(1));
        // Issued with the company's next number, which the list now shows.
        QCOMPARE(screen->invoiceList()->item(row, 1)->text(), QStringLiteral("1023"));
        QCOMPARE(screen->invoiceList()->item(row, 6)->text(), QStringLiteral("Sim"));
        const std::string page = nuvra::print::renderTextGrid(previews[0]);
        const auto address = opened->window->session()->connection().query(
            "SELECT ENDERECO FROM NUVRA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 2");
        QVERIFY(page.find(address.at(0).at(0).asText()) != std::string::npos);

        // A client's form reads the client from the screen's record; a carrier chosen on the
        // screen does not replace the invoice's own.
        screen->exportChoice()->setCurrentText(QStringLiteral("ex_imprime_nota_entrada_harvilo"));
        QVERIFY(!screen->propertyChoice()->isEnabled());
        screen->carrierChoice()->setCurrentIndex(3);
        QVERIFY(screen->selectInvoice(7));
        screen->printButton()->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(previews.size(), std::size_t(2));
        QCOMPARE(previews[1].grid.columns, 83);  // the Harvilo form
        qunsetenv("XDG_CONFIG_HOME");
    }

private:
    // A print export of the contract that the plug-in under test does not carry, or none.
    static QString exportNotCarried() {
        void* plugin = dlopen(NUVRA_PLUGIN_PATH, RTLD_LAZY | RTLD_NOLOAD);
        QString missing;
        for (const char* name : NUVRA_PRINT_EXPORT_NAMES) {
            if (missing.isEmpty() && plugin != nullptr && dlsym(plugin, name) == nullptr) {
                missing = QString::fromUtf8(name);
            }
        }
        if (plugin != nullptr) {
            dlclose(plugin);
        }
        return missing;
    }

    // The host's main window on the demo plant with its invoice screen opened from the menu,
    // every message it shows recorded; null when the session or the screen did not come up.
    struct OpenedScreen {
        std::unique_ptr<MainWindow> window;
        QStringList messages;
        InvoiceScreen* screen = nullptr;
    };
    std::unique_ptr<OpenedScreen> openScreen() const {
        auto session = std::make_unique<HostSession>(options());
        if (!session->sync().ok()) {
            return nullptr;
        }
        auto opened = std::make_unique<OpenedScreen>();
        opened->window = std::make_unique<MainWindow>(std::move(session));
        opened->window->showMessage = [messages = &opened->messages](const QString&,
                                                                     const QString& text) {
            *messages << text;
        };
        opened->window->invoicesAction()->trigger();
        opened->screen = opened->window->invoiceScreen();
        return opened->screen ? std::move(opened) : nullptr;
    }

    HostOptions options() const {
        HostOptions o;
        o.database = m_plant->databaseName();
        o.user = nuvra::test::TestPlant::kUser;
        o.password = nuvra::test::TestPlant::kPassword;
        o.pluginPath = NUVRA_PLUGIN_PATH;
        return o;
    }

    std::unique_ptr<nuvra::test::TestPlant> m_plant;
};

QTEST_MAIN(TestInvoiceScreen)
#include "tst_invoice_screen.moc"
