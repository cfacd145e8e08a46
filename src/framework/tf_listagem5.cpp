// Building the toolkit views' listing.
#include "tf_listagem5.h"

#include "ui/db_grid.h"

namespace nuvra::framework {

namespace {

report::Alignment alinhamentoPorTipo(data::FieldType tipo, FonteListagem fonte) {
    using data::FieldType;
    const bool numero = tipo == FieldType::Integer || tipo == FieldType::Float;
    const bool aDireita = fonte == FonteListagem::Grid
                              ? numero
                              : numero || tipo == FieldType::String || tipo == FieldType::DateTime;
    return aDireita ? report::Alignment::Right : report::Alignment::Left;
}

}  // namespace

TF_Listagem5::TF_Listagem5(QWidget* owner) : TF_Relatorio_Default5(owner) {
    setObjectName(QStringLiteral("F_Listagem5"));
    ColumnHeaderBand1 = &Relatorio.addBand("ColumnHeaderBand1", report::BandType::ColumnHeader,
                                           kAlturaCabecalhoColunas);
    DetailBand1 = &Relatorio.addBand("DetailBand1", report::BandType::Detail, kAlturaDetalhe);
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(ui::DBGrid& grid, FonteListagem fonte) {
    if (!grid.dataSet()) {
        return;
    }
    m_fonte = std::make_unique<FonteGrade>(grid);
    Relatorio.dataSource = m_fonte.get();
    for (const ColunaGrade& coluna : colunasDaGrade(grid)) {
        if (fonte == FonteListagem::BandedView && !coluna.visivel) {
            continue;
        }
        const report::Alignment alinhamento = alinhamentoPorTipo(coluna.tipo, fonte);
        adicionaColuna(*ColumnHeaderBand1, *DetailBand1, coluna.titulo, coluna.largura,
                       coluna.campo, alinhamento, alinhamento);
    }
}

void TF_Listagem5::setTitulo(const QString& titulo) {
    QRLabel1->caption = titulo.toStdString();
}

void TF_Listagem5::Preview() {
    TF_Relatorio_Default5::Preview();
}

}  // namespace nuvra::framework
