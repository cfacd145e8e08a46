// The printer dialog the print component shows at SETUP: the spooler's printers (the queues
// CUPS knows, as `lpstat -e` lists them, plus any name typed), the port written when a layout
// turns the spooler off, copies, the pages to print and whether to preview first. The host
// installs it on its components; a layout's first print then asks the user once.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "print/print_component.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace nuvra::print::qt {

// The spooler's printer queues, in the spooler's order; empty when the spooler's tools are
// not installed or do not answer within a few seconds.
QStringList spoolerPrinters();

class PrinterSetupDialog : public QDialog {
    Q_OBJECT

public:
    PrinterSetupDialog(const PrinterChoice& current, const QStringList& printers,
                       QWidget* parent = nullptr);

    // What the dialog holds now, the fields it does not show kept from `current`.
    PrinterChoice choice() const;

    QComboBox* printerBox() const { return m_printer; }
    QLineEdit* portEdit() const { return m_port; }
    QSpinBox* copiesBox() const { return m_copies; }
    QRadioButton* allPagesButton() const { return m_allPages; }
    QRadioButton* rangeButton() const { return m_range; }
    QSpinBox* firstPageBox() const { return m_firstPage; }
    QSpinBox* lastPageBox() const { return m_lastPage; }
    QCheckBox* previewBox() const { return m_preview; }

    void accept() override;

private:
    PrinterChoice m_current;
    QComboBox* m_printer = nullptr;
    QLineEdit* m_port = nullptr;
    QSpinBox* m_copies = nullptr;
    QRadioButton* m_allPages = nullptr;
    QRadioButton* m_range = nullptr;
    QSpinBox* m_firstPage = nullptr;
    QSpinBox* m_lastPage = nullptr;
    QCheckBox* m_preview = nullptr;
};

// Makes `component` ask the user through a modal PrinterSetupDialog over `parent` at SETUP.
void installPrinterDialog(PrintComponent& component, QWidget* parent);

}  // namespace nuvra::print::qt
