// Building the plain grid's listing.
#include "tf_listagem.h"

#include "ui/db_grid.h"

namespace nuvra::framework {

TF_Listagem::TF_Listagem(QWidget* owner) : TF_Relatorio_Default(owner) {
    setObjectName(QStringLiteral("F_Listagem"));
    ColumnHeaderBand1 = &Relatorio.addBand("ColumnHeaderBand1", report::BandType::ColumnHeader,
                                           kAlturaCabecalhoColunas);
    DetailBand1 = &Relatorio.addBand("DetailBand1", report::BandType::Detail, kAlturaDetalhe);
}

TF_Listagem::~TF_Listagem() = default;

void TF_Listagem::CriaRelatorio(ui::DBGrid& Grid, FonteListagem) {
    if (!Grid.dataSet()) {
        return;
    }
    m_fonte = std::make_unique<FonteGrade>(Grid);
    Relatorio.dataSource = m_fonte.get();
    for (const ColunaGrade& coluna : colunasDaGrade(Grid)) {
        if (coluna.visivel) {
            adicionaColuna(*ColumnHeaderBand1, *DetailBand1, coluna.titulo, coluna.largura,
                           coluna.campo, coluna.alinhamentoTitulo, coluna.alinhamento);
        }
    }
}

void TF_Listagem::setTitulo(const QString& titulo) {
    QRLabel1->caption = titulo.toStdString();
}

void TF_Listagem::Preview() {
    TF_Relatorio_Default::Preview();
}

}  // namespace nuvra::framework
