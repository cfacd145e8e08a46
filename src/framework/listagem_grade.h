// What a listing reads from a list window's grid: its columns as the grid shows them (title,
// width, field, visibility, the title's and the cells' alignment, the field's type) and its
// records with the very texts the grid's cells show.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "data/field_type.h"
#include "report/report_data_source.h"
#include "report/report_item.h"

namespace nuvra::ui {
class DBGrid;
class QueryTableModel;
}  // namespace nuvra::ui

namespace nuvra::framework {

struct ColunaGrade {
    QString titulo;
    int largura = 0;
    std::string campo;
    bool visivel = true;
    data::FieldType tipo = data::FieldType::Unknown;  // Unknown when the data set is not open
    report::Alignment alinhamentoTitulo = report::Alignment::Left;
    report::Alignment alinhamento = report::Alignment::Left;
};

// Every column of the grid, hidden ones included, in the grid's order.
std::vector<ColunaGrade> colunasDaGrade(ui::DBGrid& grid);

// The grid's records in the grid's order, each field as the first column on it shows it.
class FonteGrade : public report::ReportDataSource {
public:
    explicit FonteGrade(ui::DBGrid& grid);
    int recordCount() const override;
    std::string text(int record, const std::string& field) const override;

private:
    const ui::QueryTableModel& m_modelo;
};

}  // namespace nuvra::framework
