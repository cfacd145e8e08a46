// The listing of a plain grid: one column per visible grid column, with the grid's title,
// width and alignments, and one line per record as the grid shows it.
#pragma once

#include <memory>

#include "list_services.h"
#include "listagem_grade.h"
#include "tf_relatorio_default.h"

namespace nuvra::framework {

class TF_Listagem : public TF_Relatorio_Default, public Listagem {
    Q_OBJECT
public:
    explicit TF_Listagem(QWidget* owner = nullptr);
    ~TF_Listagem() override;

    report::ReportBand* ColumnHeaderBand1;
    report::ReportBand* DetailBand1;

    // Any grid is taken as a plain grid.
    void CriaRelatorio(ui::DBGrid& Grid, FonteListagem fonte) override;
    void setTitulo(const QString& titulo) override;
    void Preview() override;

private:
    std::unique_ptr<FonteGrade> m_fonte;
};

}  // namespace nuvra::framework
