// The host's incoming-invoice screen.
#include "invoice_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "host/installation_settings.h"
#include "host_options.h"
#include "invoice_hand_over.h"
#include "invoice_record.h"
#include "nuvra/print_exports.h"
#include "print/qt/print_preview_window.h"
#include "print/qt/printer_setup_dialog.h"
#include "text/number_mask.h"

namespace nuvra::hostapp {

namespace {

constexpr const char* kInvoiceList =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.CODIGO_EMPRESA, "
    "       TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA, "
    "       (SELECT COUNT(*) FROM NUVRA_MAT.ITEM_ENTRADA I "
    "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS, "
    "       N.VALOR_TOTAL, DECODE(N.USO_INTERNO, 'I', 'Sim', 'Não') IMPRESSA "
    "  FROM NUVRA_MAT.NOTA_ENTRADA N "
    " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA";

constexpr const char* kProperties =
    "SELECT ID_PROPRIEDADE_RURAL, NVL(DESCRICAO, ENDERECO) FROM NUVRA_COOP.PROPRIEDADE_RURAL "
    " ORDER BY ID_PROPRIEDADE_RURAL";
constexpr const char* kCarriers =
    "SELECT SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL FROM NUVRA_VEN.TRANSPORTADORA "
    " ORDER BY SEQUENCIAL_TRANSPORTADORA";

// The forms that print the address of the rural property chosen on the screen.
bool printsProperty(const QString& exportName) {
    return exportName == QLatin1String("ex_imprime_nota_entrada_rambeco") ||
           exportName == QLatin1String("ex_ImprimeNotaEntradaRambecoNovo");
}

// Columns of the invoice list (kInvoiceList): the entry date and the printed flag are texts,
// the others numbers, the total an amount.
constexpr std::size_t kEntryColumn = 3;
constexpr std::size_t kTotalColumn = 5;
constexpr std::size_t kPrintedColumn = 6;

QString cellText(const engine::Value& value) {
    return value.isNull() ? QString() : QString::fromStdString(value.asText());
}

}  // namespace

InvoiceScreen::InvoiceScreen(HostSession& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setWindowTitle(QStringLiteral("Notas de entrada"));
    resize(720, 420);
    showMessage = [this](const QString& title, const QString& text) {
        QMessageBox::warning(this, title, text);
    };
    // A layout goes on placing its fields after a cancelled printer dialog, and the component
    // refuses each one: the messages of one print are gathered and shown once at its end.
    m_component.setErrorHandler([this](const print::PrintMessage& message) {
        const QString text = QString::fromStdString(message.text);
        if (!m_printing) {
            showMessage(QStringLiteral("Impressão"), text);
            return;
        }
        for (auto& [gathered, count] : m_printMessages) {
            if (gathered == text) {
                ++count;
                return;
            }
        }
        m_printMessages.emplace_back(text, 1);
    });
    print::qt::installPreviewWindow(m_component, this);
    print::qt::installPrinterDialog(m_component, this);

    m_list = new QTableWidget(this);
    m_list->setColumnCount(7);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Sequencial"), QStringLiteral("Nota"),
                                       QStringLiteral("Empresa"), QStringLiteral("Entrada"),
                                       QStringLiteral("Itens"), QStringLiteral("Valor total"),
                                       QStringLiteral("Impressa")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);

    m_export = new QComboBox(this);
    m_export->setObjectName(QStringLiteral("invoiceExport"));
    for (const char* name : NUVRA_PRINT_EXPORT_NAMES) {
        m_export->addItem(QString::fromUtf8(name));
    }
    std::string chosen = hostSetting("invoice_export");
    if (!PluginLibrary::isPrintExport(chosen)) {
        try {
            chosen = host::loadInstallationSettings().invoiceExport;
        } catch (const std::exception&) {
            chosen = NUVRA_PRINT_EXPORT_DEFAULT;
        }
    }
    m_export->setCurrentText(QString::fromStdString(chosen));
    connect(m_export, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        try {
            setHostSetting("invoice_export", name.toStdString());
        } catch (const std::exception& e) {
            showMessage(QStringLiteral("Notas de entrada"), QString::fromStdString(e.what()));
        }
    });

    m_property = new QComboBox(this);
    m_property->setObjectName(QStringLiteral("propriedadeRural"));
    m_property->setToolTip(QStringLiteral("Propriedade rural cujo endereço a nota imprime"));
    m_carrier = new QComboBox(this);
    m_carrier->setObjectName(QStringLiteral("transportadora"));
    m_carrier->setToolTip(
        QStringLiteral("Transportadora impressa nas notas ao cliente que não têm a sua"));
    fillChoosers();
    connect(m_export, &QComboBox::currentTextChanged, this, [this] { updateChoosers(); });
    updateChoosers();

    m_print = new QPushButton(QStringLiteral("&Imprimir"), this);
    m_preview = new QCheckBox(QStringLiteral("&Visualizar antes de imprimir"), this);
    connect(m_print, &QPushButton::clicked, this, [this] { printSelected(); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this,
            [this] { m_print->setEnabled(selectedInvoice() > 0); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addWidget(m_property);
    buttons->addWidget(m_carrier);
    buttons->addWidget(m_preview);
    buttons->addStretch();
    buttons->addWidget(m_print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    refresh();
}

void InvoiceScreen::fillChoosers() {
    m_property->addItem(QStringLiteral("(sem propriedade rural)"));
    for (const auto& row : m_session.connection().query(kProperties)) {
        m_property->addItem(QStringLiteral("%1 - %2").arg(cellText(row[0]), cellText(row[1])),
                            QVariant::fromValue<qlonglong>(row[0].asInteger()));
    }
    m_carrier->addItem(QStringLiteral("(transportadora da nota)"));
    for (const auto& row : m_session.connection().query(kCarriers)) {
        m_carrier->addItem(QStringLiteral("%1 - %2").arg(cellText(row[0]), cellText(row[1])),
                           QVariant::fromValue<qlonglong>(row[0].asInteger()));
    }
}

void InvoiceScreen::updateChoosers() {
    m_property->setEnabled(printsProperty(m_export->currentText()));
}

void InvoiceScreen::refresh() {
    const double selected = selectedInvoice();
    const auto rows = m_session.connection().query(kInvoiceList);
    m_list->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size() && c < 7; ++c) {
            const engine::Value& value = rows[r][c];
            const bool amount = c == kTotalColumn && !value.isNull();
            auto* item = new QTableWidgetItem(
                amount ? QString::fromStdString(text::formatNumber("#,##0.00", value.asDouble()))
                       : cellText(value));
            if (c != kEntryColumn && c != kPrintedColumn) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (c == 0) {
                item->setData(Qt::UserRole, value.asDouble());
            }
            m_list->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    if (selected <= 0 || !selectInvoice(selected)) {
        m_list->clearSelection();
    }
    m_print->setEnabled(selectedInvoice() > 0);
}

bool InvoiceScreen::selectInvoice(double key) {
    for (int r = 0; r < m_list->rowCount(); ++r) {
        if (m_list->item(r, 0) && m_list->item(r, 0)->data(Qt::UserRole).toDouble() == key) {
            m_list->selectRow(r);
            return true;
        }
    }
    return false;
}

double InvoiceScreen::selectedInvoice() const {
    const QList<QTableWidgetItem*> items = m_list->selectedItems();
    for (const QTableWidgetItem* item : items) {
        if (item->column() == 0) {
            return item->data(Qt::UserRole).toDouble();
        }
    }
    return 0;
}

void InvoiceScreen::printSelected() {
    const double key = selectedInvoice();
    if (key <= 0) {
        return;
    }
    m_printing = true;
    m_printMessages.clear();
    // Nothing may leave a slot into Qt's event loop: every failure becomes a message.
    try {
        m_component.OpcoesPreview().Preview = m_preview->isChecked();
        // The screen's record of the invoice, as the export reads and numbers it.
        InvoiceRecord record(m_session.connection(), key);
        if (m_carrier->currentIndex() > 0) {
            record.setShownValue("SEQUENCIAL_TRANSPORTADORA",
                                 static_cast<std::int64_t>(m_carrier->currentData().toLongLong()));
        }
        std::optional<std::int64_t> property;
        if (m_property->isEnabled() && m_property->currentIndex() > 0) {
            property = m_property->currentData().toLongLong();
        }
        InvoiceHandOver screen(record, m_session.connection(), property);
        const ExportResult result = m_session.printInvoice(m_export->currentText().toStdString(),
                                                           m_component, key, screen.table());
        if (result.status == NUVRA_STATUS_ERROR) {
            showMessage(QStringLiteral("Notas de entrada"), QString::fromStdString(result.error));
        }
        // The printer dialog may have turned the preview on or off for the next prints.
        m_preview->setChecked(m_component.OpcoesPreview().Preview);
        refresh();
    } catch (const std::exception& e) {
        showMessage(QStringLiteral("Notas de entrada"), QString::fromStdString(e.what()));
    }
    m_printing = false;
    if (!m_printMessages.empty()) {
        QStringList lines;
        for (const auto& [text, count] : m_printMessages) {
            lines << (count > 1 ? QStringLiteral("%1 (%2 vezes)").arg(text).arg(count) : text);
        }
        m_printMessages.clear();
        showMessage(QStringLiteral("Impressão"), lines.join('\n'));
    }
}

}  // namespace nuvra::hostapp
