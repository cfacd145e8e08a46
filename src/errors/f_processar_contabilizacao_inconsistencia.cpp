// The accounting-inconsistency list: its query, grid and row count, and the
// report header values. The printed report is not part of this window yet,
// so its button stays disabled.
#include "f_processar_contabilizacao_inconsistencia.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "db/shared_routines.h"
#include "engine/date_time.h"
#include "errors/errors_catalog.h"
#include "text/number_mask.h"

namespace nuvra::errors {

namespace {

struct Column {
    const char* caption;
    const char* field;
};

// The captions go through the window's translation when the grid is titled.
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("nuvra::errors::TF_ProcessarContabilizacaoInconsistencia", "Empresa"),
     "CODIGO_EMPRESA"},
    {QT_TRANSLATE_NOOP("nuvra::errors::TF_ProcessarContabilizacaoInconsistencia", "Data"), "DATA"},
    {QT_TRANSLATE_NOOP("nuvra::errors::TF_ProcessarContabilizacaoInconsistencia", "Chave"),
     "CHAVE"},
    {QT_TRANSLATE_NOOP("nuvra::errors::TF_ProcessarContabilizacaoInconsistencia", "Espécie"),
     "ESPECIE"},
    {QT_TRANSLATE_NOOP("nuvra::errors::TF_ProcessarContabilizacaoInconsistencia", "Documento"),
     "DOCUMENTO"},
    {QT_TRANSLATE_NOOP("nuvra::errors::TF_ProcessarContabilizacaoInconsistencia", "Descrição"),
     "DESCRICAO"},
};

QString shortDate(double serial) {
    const engine::CivilDateTime date = engine::fromSerial(std::floor(serial));
    return QStringLiteral("%1/%2/%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : QDialog(parent) {
    registerErrorsCatalog();
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(885, 560);
    setSizeGripEnabled(true);

    Q_Inconsistencia.SetSQL({"select i.*, substr(i.descricao_erro, 1, 250) descricao",
                             "  from nuvra_fis.inconsistencia_contabilizacao i",
                             " order by i.data, i.especie"});

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Imprime = new QToolButton(ToolBar1);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setEnabled(false);
    ToolBar1->addWidget(B_Imprime);
    B_Sair = new QToolButton(ToolBar1);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    ToolBar1->addWidget(B_Sair);
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::accept);

    m_model = new QStandardItemModel(0, static_cast<int>(std::size(kColumns)), this);
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        m_model->setHeaderData(c, Qt::Horizontal, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("footer"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_footer);

    sEmpresaContabil =
        QString::fromStdString(db::NomeEmpresa(static_cast<double>(db::EmpresaAtual())));
    const QString today = shortDate(db::DataHoraServidor());
    sPeriodoContabil = today + QStringLiteral(" a ") + today;
    retranslateUi();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Sair->setText(tr("&Sair"));
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        m_model->setHeaderData(c, Qt::Horizontal, tr(kColumns[c].caption));
    }
    showCount();
}

void TF_ProcessarContabilizacaoInconsistencia::showCount() {
    if (m_count >= 0) {
        m_footer->setText(
            tr("Total: %1").arg(QString::fromStdString(text::formatNumber("#,##0", m_count))));
    }
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

int TF_ProcessarContabilizacaoInconsistencia::ReabreInconsistencias() {
    Q_Inconsistencia.Close();
    Q_Inconsistencia.Open();
    m_model->removeRows(0, m_model->rowCount());
    for (Q_Inconsistencia.First(); !Q_Inconsistencia.Eof(); Q_Inconsistencia.Next()) {
        QList<QStandardItem*> row;
        for (const Column& column : kColumns) {
            auto* item = new QStandardItem(
                QString::fromStdString(Q_Inconsistencia.FieldByName(column.field).AsString()));
            row.append(item);
        }
        m_model->appendRow(row);
    }
    m_count = m_model->rowCount();
    showCount();
    return m_count;
}

}  // namespace nuvra::errors
