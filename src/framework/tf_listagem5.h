// The listing of the grid toolkit's views. A plain grid lends all its columns, numbers
// aligned right; a table view all its columns, hidden ones included, and a banded view its
// visible ones, with numbers, texts and dates aligned right. Titles align as their cells.
#pragma once

#include <memory>

#include "list_services.h"
#include "listagem_grade.h"
#include "tf_relatorio_default5.h"

namespace nuvra::framework {

class TF_Listagem5 : public TF_Relatorio_Default5, public Listagem {
    Q_OBJECT
public:
    explicit TF_Listagem5(QWidget* owner = nullptr);
    ~TF_Listagem5() override;

    report::ReportBand* ColumnHeaderBand1;
    report::ReportBand* DetailBand1;

    void CriaRelatorio(ui::DBGrid& grid, FonteListagem fonte) override;
    void setTitulo(const QString& titulo) override;
    void Preview() override;

private:
    std::unique_ptr<FonteGrade> m_fonte;
};

}  // namespace nuvra::framework
