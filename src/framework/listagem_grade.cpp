// Widths come from the view (the user may have resized a column), alignments from what the
// view draws: the header's for titles, the model's for cells.
#include "listagem_grade.h"

#include <QHeaderView>

#include "ui/db_grid.h"

namespace nuvra::framework {

namespace {

report::Alignment alinhamentoDe(const QVariant& valor, Qt::Alignment padrao) {
    const Qt::Alignment a = valor.isValid() ? Qt::Alignment(valor.toInt()) : padrao;
    if (a & Qt::AlignRight) {
        return report::Alignment::Right;
    }
    if (a & Qt::AlignHCenter) {
        return report::Alignment::Center;
    }
    return report::Alignment::Left;
}

}  // namespace

std::vector<ColunaGrade> colunasDaGrade(ui::DBGrid& grid) {
    const ui::QueryTableModel& modelo = grid.tableModel();
    data::Query* dados = grid.dataSet();
    std::vector<ColunaGrade> colunas;
    for (int i = 0; i < modelo.columnCount(); ++i) {
        const ui::GridColumn& c = grid.columns()[static_cast<std::size_t>(i)];
        ColunaGrade coluna;
        coluna.titulo = modelo.headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        coluna.campo = c.FieldName;
        coluna.visivel = !grid.isColumnHidden(i);
        // A hidden section has no width of its own in the view: the one it was given counts.
        coluna.largura = coluna.visivel ? grid.columnWidth(i)
                         : c.Width > 0  ? c.Width
                                        : grid.horizontalHeader()->defaultSectionSize();
        if (dados && dados->Active()) {
            if (const data::Field* f = dados->FindField(c.FieldName)) {
                coluna.tipo = f->DataType();
            }
        }
        coluna.alinhamentoTitulo =
            alinhamentoDe(modelo.headerData(i, Qt::Horizontal, Qt::TextAlignmentRole),
                          grid.horizontalHeader()->defaultAlignment());
        // The model aligns a whole column alike; without a row to ask, the cells' default.
        coluna.alinhamento =
            modelo.rowCount() > 0
                ? alinhamentoDe(modelo.data(modelo.index(0, i), Qt::TextAlignmentRole),
                                Qt::AlignLeft)
                : report::Alignment::Left;
        colunas.push_back(std::move(coluna));
    }
    return colunas;
}

FonteGrade::FonteGrade(ui::DBGrid& grid) : m_modelo(grid.tableModel()) {}

int FonteGrade::recordCount() const {
    return m_modelo.rowCount();
}

std::string FonteGrade::text(int record, const std::string& field) const {
    const auto& colunas = m_modelo.columns();
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (colunas[i].FieldName == field) {
            return m_modelo.displayText(record, static_cast<int>(i)).toStdString();
        }
    }
    return {};
}

}  // namespace nuvra::framework
