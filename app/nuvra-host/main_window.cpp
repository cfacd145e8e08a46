// The host's main window.
#include "main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <exception>

#include "engine/server_connection.h"
#include "invoice_screen.h"

namespace nuvra::hostapp {

MainWindow::MainWindow(std::unique_ptr<HostSession> session, QWidget* parent)
    : QMainWindow(parent), m_session(std::move(session)) {
    setWindowTitle(QStringLiteral("Nuvra — Suprimentos"));
    resize(800, 500);
    showMessage = [this](const QString& title, const QString& text) {
        QMessageBox::warning(this, title, text);
    };

    QMenu* modules = menuBar()->addMenu(QStringLiteral("&Módulos"));
    m_registerModal = modules->addAction(QStringLiteral("Cadastro de Suprimentos (&modal)"));
    m_register = modules->addAction(QStringLiteral("&Cadastro de Suprimentos"));
    connect(m_registerModal, &QAction::triggered, this, [this] { openRegister(true); });
    connect(m_register, &QAction::triggered, this, [this] { openRegister(false); });
    m_families = modules->addAction(QStringLiteral("Cadastro de &Famílias"));
    connect(m_families, &QAction::triggered, this, [this] { openFamilies(); });
    m_integrationLog = modules->addAction(QStringLiteral("&Log de Integração"));
    connect(m_integrationLog, &QAction::triggered, this, [this] { openIntegrationLog(); });
    m_invoices = modules->addAction(QStringLiteral("&Notas de entrada"));
    connect(m_invoices, &QAction::triggered, this, [this] { openInvoices(); });

    QMenu* language = menuBar()->addMenu(QStringLiteral("&Idioma"));
    auto* group = new QActionGroup(this);
    const QString names[] = {QStringLiteral("Português"), QStringLiteral("Español"),
                             QStringLiteral("English")};
    for (int i = 0; i < 3; ++i) {
        m_languages[i] = language->addAction(names[i]);
        m_languages[i]->setCheckable(true);
        group->addAction(m_languages[i]);
        connect(m_languages[i], &QAction::triggered, this, [this, i] { chooseLanguage(i + 1); });
    }

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    connect(file->addAction(QStringLiteral("&Conexão...")), &QAction::triggered, this,
            [this] { showConnection(); });
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Sair"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    m_status = new QLabel(this);
    m_status->setMargin(12);
    m_status->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setCentralWidget(m_status);
    refreshStatus();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::languageAction(int language) const {
    return language >= 1 && language <= 3 ? m_languages[language - 1] : nullptr;
}

void MainWindow::report(const ExportResult& result) {
    if (result.status == NUVRA_STATUS_ERROR) {
        showMessage(QStringLiteral("Suprimentos"), QString::fromStdString(result.error));
    }
}

void MainWindow::openRegister(bool modal) {
    report(m_session->openRegister(modal));
}

void MainWindow::openFamilies() {
    try {
        report(m_session->openFamilies(false));
    } catch (const std::exception& e) {
        showMessage(QStringLiteral("Suprimentos"), QString::fromUtf8(e.what()));
    }
}

void MainWindow::openIntegrationLog() {
    try {
        report(m_session->openIntegrationLog(false));
    } catch (const std::exception& e) {
        showMessage(QStringLiteral("Suprimentos"), QString::fromUtf8(e.what()));
    }
}

void MainWindow::openInvoices() {
    if (!m_invoiceScreen) {
        m_invoiceScreen = new InvoiceScreen(*m_session, this);
        m_invoiceScreen->setWindowFlag(Qt::Window);
        m_invoiceScreen->showMessage = [this](const QString& title, const QString& text) {
            showMessage(title, text);
        };
    } else {
        m_invoiceScreen->refresh();
    }
    m_invoiceScreen->show();
    m_invoiceScreen->raise();
}

void MainWindow::chooseLanguage(int language) {
    report(m_session->setLanguage(language));
    refreshStatus();
}

void MainWindow::showConnection() {
    showMessage(QStringLiteral("Conexão"),
                QString::fromStdString(m_session->plugin().connectionParameters()));
}

void MainWindow::refreshStatus() {
    const HostOptions& o = m_session->options();
    const int language = m_session->plugin().activeLanguage();
    if (QAction* a = languageAction(language)) {
        a->setChecked(true);
    }
    m_status->setText(QStringLiteral("Banco de dados: %1\nUsuário: %2\nEmpresa: %3")
                          .arg(QString::fromStdString(engine::displayDatabaseName(o.database)),
                               QString::fromStdString(o.user))
                          .arg(o.defaultCompany));
    statusBar()->showMessage(QStringLiteral("Módulo de suprimentos carregado"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    report(m_session->finish());
    event->accept();
}

}  // namespace nuvra::hostapp
