#include "print/qt/printer_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nuvra::print::qt {

namespace {

// The spooler answers at once on a working machine; a hung CUPS must not hang the print.
constexpr int kSpoolerQueryMilliseconds = 3000;

constexpr int kMaxCopies = 999;
constexpr int kMaxPage = 9999;

}  // namespace

QStringList spoolerPrinters() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")}, QIODevice::ReadOnly);
    if (!lpstat.waitForFinished(kSpoolerQueryMilliseconds)) {
        lpstat.kill();
        lpstat.waitForFinished();
        return {};
    }
    if (lpstat.exitStatus() != QProcess::NormalExit || lpstat.exitCode() != 0) {
        return {};
    }
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split('\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !names.contains(name)) {
            names << name;
        }
    }
    return names;
}

PrinterSetupDialog::PrinterSetupDialog(const PrinterChoice& current, const QStringList& printers,
                                       QWidget* parent)
    : QDialog(parent), m_current(current) {
    setWindowTitle(tr("Configurar impressão"));

    // The first entry stands for the spooler's default queue, which the setup keeps as an
    // empty name; a queue the spooler did not list can still be typed.
    m_printer = new QComboBox(this);
    m_printer->setObjectName(QStringLiteral("printer"));
    m_printer->setEditable(true);
    m_printer->setInsertPolicy(QComboBox::NoInsert);
    m_printer->addItem(tr("(impressora padrão)"), QString());
    for (const QString& name : printers) {
        m_printer->addItem(name, name);
    }
    const QString chosen = QString::fromStdString(current.setup.printerName);
    if (chosen.isEmpty()) {
        m_printer->setCurrentIndex(0);
    } else if (const int i = m_printer->findData(chosen); i >= 0) {
        m_printer->setCurrentIndex(i);
    } else {
        m_printer->setEditText(chosen);
    }

    m_port = new QLineEdit(QString::fromStdString(current.setup.port), this);
    m_port->setObjectName(QStringLiteral("port"));

    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("copies"));
    m_copies->setRange(1, kMaxCopies);
    m_copies->setValue(std::clamp(current.setup.copies, 1, kMaxCopies));

    auto* pages = new QGroupBox(tr("Páginas"), this);
    m_allPages = new QRadioButton(tr("&Todas"), pages);
    m_range = new QRadioButton(tr("&De"), pages);
    m_firstPage = new QSpinBox(pages);
    m_firstPage->setObjectName(QStringLiteral("firstPage"));
    m_firstPage->setRange(1, kMaxPage);
    m_lastPage = new QSpinBox(pages);
    m_lastPage->setObjectName(QStringLiteral("lastPage"));
    m_lastPage->setRange(1, kMaxPage);
    const bool ranged = current.setup.lastPage > 0 || current.setup.firstPage > 1;
    m_allPages->setChecked(!ranged);
    m_range->setChecked(ranged);
    m_firstPage->setValue(std::max(1, current.setup.firstPage));
    m_lastPage->setValue(current.setup.lastPage > 0 ? current.setup.lastPage
                                                    : m_firstPage->value());
    auto enableRange = [this](bool on) {
        m_firstPage->setEnabled(on);
        m_lastPage->setEnabled(on);
    };
    enableRange(ranged);
    connect(m_range, &QRadioButton::toggled, this, enableRange);
    // The last page never stands before the first.
    m_lastPage->setMinimum(m_firstPage->value());
    connect(m_firstPage, &QSpinBox::valueChanged, m_lastPage, &QSpinBox::setMinimum);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_range);
    rangeRow->addWidget(m_firstPage);
    rangeRow->addWidget(new QLabel(tr("até"), pages));
    rangeRow->addWidget(m_lastPage);
    rangeRow->addStretch();
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->addWidget(m_allPages);
    pagesLayout->addLayout(rangeRow);

    m_preview = new QCheckBox(tr("&Visualizar antes de imprimir"), this);
    m_preview->setChecked(current.preview);

    auto* form = new QFormLayout;
    form->addRow(tr("&Impressora:"), m_printer);
    form->addRow(tr("&Porta (sem gerenciador):"), m_port);
    form->addRow(tr("&Cópias:"), m_copies);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Named here so that they read in the module's language whatever Qt's own catalog is.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(pages);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

PrinterChoice PrinterSetupDialog::choice() const {
    PrinterChoice result = m_current;
    // The default entry's caption is not a queue name, whatever language it is shown in.
    const QString typed = m_printer->currentText().trimmed();
    const bool isDefault =
        m_printer->currentIndex() == 0 && typed == m_printer->itemText(0).trimmed();
    result.setup.printerName = isDefault ? std::string() : typed.toStdString();
    result.setup.port = m_port->text().trimmed().toStdString();
    result.setup.copies = m_copies->value();
    if (m_range->isChecked()) {
        result.setup.firstPage = m_firstPage->value();
        result.setup.lastPage = m_lastPage->value();
    } else {
        result.setup.firstPage = 1;
        result.setup.lastPage = 0;
    }
    result.preview = m_preview->isChecked();
    return result;
}

void PrinterSetupDialog::accept() {
    // A layout that turns the spooler off writes to the port: an empty one would only fail
    // at the end of the job.
    if (m_port->text().trimmed().isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    tr("Informe a porta da impressora."), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        m_port->setFocus();
        return;
    }
    QDialog::accept();
}

void installPrinterDialog(PrintComponent& component, QWidget* parent) {
    component.setPrinterDialog(
        [parent](const PrinterChoice& current) -> std::optional<PrinterChoice> {
            PrinterSetupDialog dialog(current, spoolerPrinters(), parent);
            if (dialog.exec() != QDialog::Accepted) {
                return std::nullopt;
            }
            return dialog.choice();
        });
}

}  // namespace nuvra::print::qt
