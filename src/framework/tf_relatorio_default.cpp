// The template's bands at their design positions (report units, portrait page), the logo
// and the building of a listing's columns.
#include "tf_relatorio_default.h"

#include <QDateTime>

#include "db/shared_routines.h"
#include "report/qt/report_painter.h"
#include "report/qt/report_preview.h"
#include "ui/modal_runner.h"

namespace nuvra::framework {

namespace {

report::ReportItem item(const char* nome, report::ItemKind tipo, int left, int top, int width,
                        int height) {
    report::ReportItem i;
    i.name = nome;
    i.kind = tipo;
    i.left = left;
    i.top = top;
    i.width = width;
    i.height = height;
    return i;
}

report::ReportItem rotulo(const char* nome, const QString& texto, int left, int width) {
    report::ReportItem i = item(nome, report::ItemKind::Label, left, 4, width, 15);
    i.caption = texto.toStdString();
    return i;
}

report::ReportItem sistema(const char* nome, report::SysData dado, int left, int width) {
    report::ReportItem i = item(nome, report::ItemKind::SysData, left, 4, width, 15);
    i.sysData = dado;
    return i;
}

}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default(QWidget* owner) : m_owner(owner) {
    setObjectName(QStringLiteral("F_Relatorio_Default"));

    PageHeaderBand1 = &Relatorio.addBand("PageHeaderBand1", report::BandType::PageHeader, 54);
    QRImage1 = &PageHeaderBand1->place(item("QRImage1", report::ItemKind::Image, 0, 2, 150, 46));
    report::ReportItem titulo = item("QRLabel1", report::ItemKind::Label, 158, 14, 560, 24);
    titulo.caption = tr("Título do Relatório").toStdString();
    titulo.alignment = report::Alignment::Right;
    titulo.alignToBand = true;
    titulo.bold = true;
    titulo.fontPoints = 14;
    QRLabel1 = &PageHeaderBand1->place(std::move(titulo));
    report::ReportItem linha = item("QRShape1", report::ItemKind::Line, 0, 50, 718, 3);
    linha.stretchToBand = true;
    QRShape1 = &PageHeaderBand1->place(std::move(linha));

    PageFooterBand1 = &Relatorio.addBand("PageFooterBand1", report::BandType::PageFooter, 22);
    QRLabel4 =
        &PageFooterBand1->place(rotulo("QRLabel4", tr("NUVRA - Sistemas Corporativos"), 0, 300));
    QRLabel5 = &PageFooterBand1->place(rotulo("QRLabel5", tr("Emissão:"), 396, 52));
    QRSysData1 =
        &PageFooterBand1->place(sistema("QRSysData1", report::SysData::DateTime, 451, 120));
    QRLabel6 = &PageFooterBand1->place(rotulo("QRLabel6", tr("Página:"), 600, 42));
    report::ReportItem pagina = sistema("QRSysData2", report::SysData::PageNumber, 644, 73);
    pagina.alignment = report::Alignment::Right;
    QRSysData2 = &PageFooterBand1->place(std::move(pagina));

    Relatorio.beforePrint = [this] { carregaLogotipo(); };
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::carregaLogotipo() {
    if (!QRImage1->enabled || m_logotipoCarregado) {
        return;
    }
    m_logotipoCarregado = true;
    // The routine answers none for a company without a logo and for any failure alike; a
    // picture that does not decode is left out when the page is drawn.
    std::optional<std::string> logotipo = db::LogotipoEmpresa();
    QRImage1->picture =
        logotipo ? std::make_shared<const std::string>(std::move(*logotipo)) : nullptr;
}

bool TF_Relatorio_Default::adicionaColuna(report::ReportBand& cabecalho,
                                          report::ReportBand& detalhe, const QString& titulo,
                                          int largura, const std::string& campo,
                                          report::Alignment alinhamentoTitulo,
                                          report::Alignment alinhamento) {
    report::ReportItem r = item(campo.c_str(), report::ItemKind::Label, 0, 2, largura, 16);
    r.caption = titulo.toStdString();
    r.bold = true;
    r.alignment = alinhamentoTitulo;
    report::ReportItem& rotuloColuna = cabecalho.add(std::move(r));

    report::ReportItem d = item(campo.c_str(), report::ItemKind::DataField, rotuloColuna.left, 0,
                                largura, kAlturaDetalhe - 1);
    d.dataField = campo;
    d.alignment = alinhamento;
    report::ReportItem& campoColuna = detalhe.place(std::move(d));

    if (campoColuna.right() > Relatorio.bandWidth() &&
        Relatorio.page.orientation == report::Orientation::Portrait) {
        mudaParaPaisagem();
    }
    if (campoColuna.right() > Relatorio.bandWidth()) {
        cabecalho.remove(rotuloColuna);
        detalhe.remove(campoColuna);
        return false;
    }
    return true;
}

void TF_Relatorio_Default::mudaParaPaisagem() {
    Relatorio.page.orientation = report::Orientation::Landscape;
    for (report::ReportItem* i : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) {
        i->left += kDeslocamentoPaisagem;
    }
}

report::PreparedReport TF_Relatorio_Default::prepara() {
    return Relatorio.prepare(
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toStdString());
}

void TF_Relatorio_Default::Preview() {
    report::PreparedReport paginas = prepara();
    if (paginas.pages.empty()) {
        return;
    }
    report::qt::ReportPreview preview(std::move(paginas), tr("Visualização de impressão"),
                                      m_owner.data());
    ui::ModalRunner::run(preview.dialog());
}

void TF_Relatorio_Default::salvaPdf(const QString& path) {
    report::qt::writePdf(prepara(), path);
}

}  // namespace nuvra::framework
