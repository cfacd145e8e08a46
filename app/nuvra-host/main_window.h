// The host's main window: opens the materials register (modal, with the
// clock check, or not), the family register, the integration log and the
// incoming-invoice screen, switches the language (hand-over again and
// DBSync), shows the connection, and quits through LibExit.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "host_session.h"

class QAction;
class QLabel;

namespace nuvra::hostapp {

class InvoiceScreen;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(std::unique_ptr<HostSession> session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // How the window tells the user something; tests capture it.
    std::function<void(const QString& title, const QString& text)> showMessage;

    QAction* registerModalAction() const { return m_registerModal; }
    QAction* registerAction() const { return m_register; }
    QAction* familiesAction() const { return m_families; }
    QAction* integrationLogAction() const { return m_integrationLog; }
    QAction* invoicesAction() const { return m_invoices; }
    // The incoming-invoice screen, once the menu has opened it.
    InvoiceScreen* invoiceScreen() const { return m_invoiceScreen; }
    QAction* languageAction(int language) const;
    HostSession* session() const { return m_session.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void report(const ExportResult& result);
    void openRegister(bool modal);
    void openFamilies();
    void openIntegrationLog();
    void openInvoices();
    void chooseLanguage(int language);
    void showConnection();
    void refreshStatus();

    std::unique_ptr<HostSession> m_session;
    QAction* m_registerModal = nullptr;
    QAction* m_register = nullptr;
    QAction* m_families = nullptr;
    QAction* m_integrationLog = nullptr;
    QAction* m_invoices = nullptr;
    InvoiceScreen* m_invoiceScreen = nullptr;
    QAction* m_languages[3] = {nullptr, nullptr, nullptr};
    QLabel* m_status = nullptr;
};

}  // namespace nuvra::hostapp
