// What the toolkit views' template changes in the plain one.
#include "tf_relatorio_default5.h"

namespace nuvra::framework {

TF_Relatorio_Default5::TF_Relatorio_Default5(QWidget* owner) : TF_Relatorio_Default(owner) {
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    Relatorio.printIfEmpty = true;
    Relatorio.title = tr("Visualização").toStdString();
    QRLabel4->caption = tr(" NUVRA - Sistemas Corporativos").toStdString();
    Relatorio.beforeBandPrint = [this](report::ReportBand& banda) {
        if (&banda == PageHeaderBand1) {
            carregaLogotipo();
        }
    };
}

}  // namespace nuvra::framework
