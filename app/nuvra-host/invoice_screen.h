// The host's incoming-invoice screen: the invoices of the database in a small list, the
// plant's print export (chosen once, kept in the host's settings; the installation's
// invoice_export until then), a Print button that lends the screen's print component to that
// export, and a Preview toggle that shows the job in the preview window instead of printing it. The
// component lives as long as the screen, so the printer dialog comes only at its first print.
// The export is lent the screen itself (<nuvra/invoice_screen.h>): the selected invoice's
// record, the session's connection, the rural property chosen in the property chooser (the
// Rambeco forms print its address; the chooser is enabled for them only) and, for an
// invoice without carrier, the carrier chosen in the carrier chooser.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "host_session.h"
#include "print/print_component.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace nuvra::hostapp {

class InvoiceScreen : public QWidget {
    Q_OBJECT

public:
    explicit InvoiceScreen(HostSession& session, QWidget* parent = nullptr);

    // How the screen tells the user something; tests capture it.
    std::function<void(const QString& title, const QString& text)> showMessage;

    QTableWidget* invoiceList() const { return m_list; }
    QPushButton* printButton() const { return m_print; }
    QCheckBox* previewToggle() const { return m_preview; }
    QComboBox* exportChoice() const { return m_export; }
    QComboBox* propertyChoice() const { return m_property; }
    QComboBox* carrierChoice() const { return m_carrier; }
    print::PrintComponent& printComponent() { return m_component; }

    // Reads the invoices again, keeping the selected one when it is still there.
    void refresh();
    // Selects the invoice with this key; false when it is not in the list.
    bool selectInvoice(double key);
    // The key of the selected invoice, or 0.
    double selectedInvoice() const;

private:
    void printSelected();
    void fillChoosers();
    void updateChoosers();

    HostSession& m_session;
    print::PrintComponent m_component;
    bool m_printing = false;
    std::vector<std::pair<QString, int>> m_printMessages;  // each distinct text, how often
    QTableWidget* m_list = nullptr;
    QPushButton* m_print = nullptr;
    QCheckBox* m_preview = nullptr;
    QComboBox* m_export = nullptr;
    QComboBox* m_property = nullptr;
    QComboBox* m_carrier = nullptr;
};

}  // namespace nuvra::hostapp
