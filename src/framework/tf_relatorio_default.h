// The template of the plain listing: a banded report on A4 portrait with 10 mm margins, a
// page header with the company's logo, the title and a separating line, and a page footer
// with the suite's name, the date and time of printing and the page number. A listing adds
// a column header band and a detail band and builds its columns into them; without records
// it prints nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "report/prepared_report.h"
#include "report/report.h"

class QWidget;

namespace nuvra::framework {

class TF_Relatorio_Default : public QObject {
    Q_OBJECT
public:
    // `owner`: the window the preview opens over.
    explicit TF_Relatorio_Default(QWidget* owner = nullptr);
    ~TF_Relatorio_Default() override;

    report::Report Relatorio;
    report::ReportBand* PageHeaderBand1;
    report::ReportItem* QRImage1;
    report::ReportItem* QRLabel1;
    report::ReportItem* QRShape1;
    report::ReportBand* PageFooterBand1;
    report::ReportItem* QRLabel4;
    report::ReportItem* QRLabel5;
    report::ReportItem* QRSysData1;
    report::ReportItem* QRLabel6;
    report::ReportItem* QRSysData2;

    // The footer items that follow the page's right edge into landscape.
    static constexpr int kDeslocamentoPaisagem = 328;

    // The pages as they print now, the company's logo loaded first (once per report).
    report::PreparedReport prepara();
    // The preview, maximised and zoomed to a whole page, from which the user prints.
    // Shows nothing when there are no pages.
    void Preview();
    // The pages as a PDF file; fails when there are none.
    void salvaPdf(const QString& path);

protected:
    // Sets QRImage1's picture to the current company's logo, or none; the first call only.
    void carregaLogotipo();

    // Adds a grid column as a title in `cabecalho` (by the engine's placing rule) and a field
    // under it in `detalhe`. A column that overruns the portrait page turns the page; one
    // that overruns even the landscape page is taken out again (false).
    bool adicionaColuna(report::ReportBand& cabecalho, report::ReportBand& detalhe,
                        const QString& titulo, int largura, const std::string& campo,
                        report::Alignment alinhamentoTitulo, report::Alignment alinhamento);
    void mudaParaPaisagem();

    static constexpr int kAlturaCabecalhoColunas = 20;
    static constexpr int kAlturaDetalhe = 16;

private:
    QPointer<QWidget> m_owner;
    bool m_logotipoCarregado = false;
};

}  // namespace nuvra::framework
