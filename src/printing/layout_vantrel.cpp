// The Vantrel form and its two item streams. Goods are placed one a turn; when the goods area
// of the form is full (or the goods are done, or the last goods item waits) the services of the
// form follow, and the form is continued while either stream has items left.
#include "printing/layout_vantrel.h"

#include <stdexcept>

#include "print/print_job.h"
#include "printing/continuous_layout.h"
#include "printing/continuous_statements.h"
#include "printing/field_text.h"
#include "printing/invoice_job.h"
#include "text/number_mask.h"
#include "text/strings.h"

namespace nuvra::printing {

namespace {

constexpr const char* kMoney = kMoneyMask;

constexpr FieldPosition paddedAt(int column, const char* field, const char* mask, int width) {
    return {0,
            column,
            field,
            *mask ? FieldFormat::Number : FieldFormat::Text,
            mask,
            0,
            Alignment::PreencheEsquerda,
            width,
            0,
            false};
}

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 4, 74, "XX"),
    numberAt   ( 3, 86, "NOTA_ENTRADA", "000000"),
    textAt     (11,  1, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (11, 33, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (14,  2, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (14, 63, "CGC_FORNECEDOR"),
    textAt     (14, 86, "DATA_EMISSAO"),
    textAt     (16,  2, "ENDERECO_FORNECEDOR"),
    textAt     (16, 49, "BAIRRO_FORNECEDOR"),
    textAt     (16, 73, "CEP_FORNECEDOR"),
    textAt     (16, 86, "DATA_ENTRADA"),
    textAt     (18,  2, "CIDADE_FORNECEDOR"),
    textAt     (18, 45, "FONE_FORNECEDOR"),
    textAt     (18, 59, "UF_FORNECEDOR"),
    textAt     (18, 63, "IE_FORNECEDOR"),
};

constexpr FieldPosition kGoods[] = {
    paddedAt (  1, "CODIGO_MATERIAL", "", 5),
    textAt   (0, 11, "DESCRICAO", 28),
    textAt   (0, 57, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt   (0, 62, "UNIDADE_ENTRADA"),
    paddedAt ( 65, "QUANTIDADE_UND", "#,##0.00", 7).whenPositive(),
    paddedAt ( 74, "VALOR_UNITARIO", kMoney, 7).whenPositive(),
    paddedAt ( 84, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt (0, 95, "ALIQUOTA_ICMS", "#0").whenPositive(),
};

constexpr FieldPosition kServices[] = {
    textAt   (0,  5, "DESCRICAO", 28),
    paddedAt ( 50, "QUANTIDADE_UND", "#,##0.00", 7).whenPositive(),
    paddedAt ( 65, "VALOR_UNITARIO", kMoney, 7).whenPositive(),
    paddedAt ( 74, "VALOR_TOTAL", kMoney, 10).whenPositive(),
};

// Read from their own rows (the services total and the ISS statements).
constexpr FieldPosition kServicesBoxes[] = {
    {53, 84, "TOTAL_SERVICO", FieldFormat::Number, kMoney, 0, Alignment::PreencheEsquerda, 10},
    {48, 84, "VALOR_ISS", FieldFormat::Number, kMoney, 0, Alignment::PreencheEsquerda, 10},
};

constexpr FieldPosition kLastPage[] = {
    numberAt       (58,  8, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (58, 24, "VALOR_ICMS", kMoney),
    constantAt     (58, 50, "0,00"),
    constantAt     (58, 70, "0,00"),
    rightAlignedAt (58, 82, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (60,  8, "FRETE", kMoney),
    constantAt     (60, 24, "0,00"),
    numberAt       (60, 70, "VALOR_IPI", kMoney),
    rightAlignedAt (60, 82, "VALOR_TOTAL", kMoney, 10),

    textAt         (63,  4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (63, 56, "TIPO_FRETE"),
    documentAt     (63, 75, "CGC_TRANSPORTADORA"),
    textAt         (65,  4, "ENDERECO_TRANSPORTADORA"),
    textAt         (65, 48, "CIDADE_TRANSPORTADORA"),
    textAt         (65, 70, "UF_TRANSPORTADORA"),
    textAt         (65, 75, "IE_TRANSPORTADORA"),
    textAt         (67, 10, "QUANTIDADE_VOLUMES"),
    textAt         (67, 20, "ESPECIE_VOLUMES"),
    rightAlignedAt (67, 72, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (67, 85, "PESO_LIQUIDO", kMoney, 10),
    numberAt       (84, 87, "NOTA_ENTRADA", "000000"),
};

constexpr FieldPosition kServicesStars[] = {
    constantAt (53, 86, "******"),
    constantAt (48, 86, "******"),
};

constexpr FieldPosition kStars[] = {
    constantAt (58,  8, "******"),
    constantAt (58, 24, "******"),
    constantAt (58, 50, "******"),
    constantAt (58, 70, "******"),
    constantAt (58, 82, "******"),
    constantAt (60,  8, "******"),
    constantAt (60, 24, "******"),
    constantAt (60, 50, "******"),
    constantAt (60, 70, "******"),
    constantAt (60, 82, "******"),
    constantAt (63,  4, "****************"),
    constantAt (65,  4, "****************"),
    constantAt (65, 48, "****************"),
    constantAt (63, 56, "*"),
    constantAt (63, 60, "********"),
    constantAt (63, 75, "********"),
    constantAt (65, 70, "**"),
    constantAt (65, 75, "*********"),
    constantAt (67, 10, "***"),
    constantAt (67, 20, "*****"),
    constantAt (67, 72, "*******"),
    constantAt (67, 85, "*******"),
    // The number box of a continued form: the plain digits, at most the last six.
    textAt     (84, 87, "NOTA_ENTRADA").last(6),
};
// clang-format on

VantrelLayout makeLayout() {
    VantrelLayout layout;
    layout.grid = GridSettings{.lines = 88,
                               .columns = 166,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 2,
                               .spooler = true,
                               .preview = true};
    layout.headerSql = continuousHeaderSql(HeaderEntity::Supplier, kVantrelTag);
    layout.goodsSql = vantrelItemSql(VantrelStream::Goods);
    layout.servicesSql = vantrelItemSql(VantrelStream::Services);
    layout.header = kHeader;
    layout.goods = kGoods;
    layout.services = kServices;
    layout.servicesBoxes = kServicesBoxes;
    layout.lastPage = kLastPage;
    layout.servicesStars = kServicesStars;
    layout.stars = kStars;
    layout.markPrintedBlock = continuousMarkPrintedBlock(kVantrelTag);
    return layout;
}

// The forms of one print: where each stream goes on, and the running totals.
class VantrelForms {
public:
    VantrelForms(const VantrelLayout& layout, print::LentPrintComponent& component,
                 data::Query& header, bool hasServices)
        : m_layout(layout), m_component(component), m_header(header), m_hasServices(hasServices) {
        startForm();
    }

    int goodsLine() const { return m_goodsLine; }
    int goodsOnForm() const { return m_goodsOnForm; }
    int servicesOnForm() const { return m_servicesOnForm; }

    void placeGoods(data::Query& item) {
        placeFields(m_component, m_layout.goods, FieldRows(item), m_goodsLine);
        m_goodsTotal += item.FieldByName("VALOR_TOTAL").AsFloat();
        ++m_goodsLine;
        ++m_goodsOnForm;
    }
    void placeService(data::Query& item) {
        m_servicesTotal += item.FieldByName("VALOR_TOTAL").AsFloat();
        placeFields(m_component, m_layout.services, FieldRows(item), m_servicesLine);
        ++m_servicesLine;
        ++m_servicesOnForm;
    }
    void placeObservationLine(const std::string& text) {
        placeText(m_component, m_goodsLine, 2, text, 0);
        ++m_goodsLine;
    }

    // Ends this form with the carry lines below each stream's last line and its starred boxes,
    // and opens the next one with the carried totals.
    void continueForm() {
        if (m_goodsTotal > 0) {
            placeText(m_component, m_goodsLine, 28,
                      kVantrelATransportar + text::formatNumber(kCarryMask, m_goodsTotal), 0);
        }
        if (m_servicesTotal > 0) {
            placeText(m_component, m_servicesLine, 28,
                      kVantrelATransportar + text::formatNumber(kCarryMask, m_servicesTotal), 0);
        }
        if (m_hasServices) {
            placeFields(m_component, m_layout.servicesStars, FieldRows(m_header));
        }
        placeFields(m_component, m_layout.stars, FieldRows(m_header));
        m_component.NovaPagina();
        startForm();
        if (m_goodsTotal > 0) {
            placeText(m_component, m_goodsLine, 2,
                      kVantrelDeTransporte + text::formatNumber(kMoney, m_goodsTotal), 0);
            ++m_goodsLine;
            ++m_goodsOnForm;
        }
        if (m_servicesTotal > 0) {
            placeText(m_component, m_servicesLine, 2,
                      kVantrelDeTransporte + text::formatNumber(kMoney, m_servicesTotal), 0);
            ++m_servicesLine;
            ++m_servicesOnForm;
        }
    }

private:
    void startForm() {
        placeFields(m_component, m_layout.header, FieldRows(m_header));
        m_goodsLine = kVantrelGoodsFirstLine;
        m_servicesLine = kVantrelServicesFirstLine;
        m_goodsOnForm = 0;
        m_servicesOnForm = 0;
    }

    const VantrelLayout& m_layout;
    print::LentPrintComponent& m_component;
    data::Query& m_header;
    bool m_hasServices;
    int m_goodsLine = 0;
    int m_servicesLine = 0;
    int m_goodsOnForm = 0;
    int m_servicesOnForm = 0;  // the opening carry line counts, as it does for the goods
    double m_goodsTotal = 0;
    double m_servicesTotal = 0;
};

void printVantrel(const VantrelLayout& layout, print::LentPrintComponent& RDprint, double key) {
    applyGrid(layout.grid, RDprint);
    // Closed on every path: what was placed before a failure is still printed or previewed.
    InvoiceJob job(RDprint, InvoiceJob::Ending::Close);
    auto header = openForInvoice(layout.headerSql, kInvoiceKeyParam, key);
    if (header->IsEmpty()) {
        throw std::runtime_error("A nota de entrada " + invoiceKeyText(key) +
                                 " não foi encontrada ou está incompleta (sem empresa, categoria, "
                                 "fornecedor ou entidade do fornecedor): nada foi impresso.");
    }
    auto goods = openForInvoice(layout.goodsSql, kInvoiceKeyParam, key);
    auto services = openForInvoice(layout.servicesSql, kInvoiceKeyParam, key);
    int goodsLeft = goods->RecordCount();
    int servicesLeft = services->RecordCount();
    const bool hasServices = servicesLeft > 0;

    VantrelForms forms(layout, RDprint, *header, hasServices);
    while (goodsLeft > 0 || servicesLeft > 0) {
        if (goodsLeft > 1 || (goodsLeft == 1 && servicesLeft <= kVantrelServicesPerForm - 1)) {
            forms.placeGoods(*goods);
            goods->Next();
            --goodsLeft;
        }
        // The last goods item waits for a form where the remaining services fit beside it;
        // until then the goods area of a form counts as full, and the services go on.
        const bool lastGoodsWaits = goodsLeft == 1 && servicesLeft > kVantrelServicesPerForm - 1;
        if (goodsLeft > 0 && forms.goodsOnForm() < kVantrelGoodsPerForm && !lastGoodsWaits) {
            continue;
        }
        // At most a form's worth; the last service stays for the form of the last goods item.
        while (servicesLeft > 0 && forms.servicesOnForm() < kVantrelServicesPerForm &&
               !(goodsLeft > 0 && servicesLeft == 1)) {
            forms.placeService(*services);
            services->Next();
            --servicesLeft;
        }
        if (goodsLeft > 0 || servicesLeft > 0) {
            forms.continueForm();
        }
    }

    // Below the last goods line, as far as the goods area goes; an observation longer than
    // the room left goes on over the next form, its last line of the area taken by the carry
    // line.
    const std::vector<std::string> observation =
        text::splitLines(header->FieldByName("OBSERVACOES").AsString());
    for (std::size_t i = 0; i < observation.size(); ++i) {
        const bool more = i + 1 < observation.size();
        if (forms.goodsLine() > kVantrelGoodsLastLine ||
            (more && forms.goodsLine() == kVantrelGoodsLastLine)) {
            forms.continueForm();
        }
        forms.placeObservationLine(observation[i]);
    }

    if (hasServices) {
        auto total = openForInvoice(kVantrelServicesTotalSql, kInvoiceKeyParam, key);
        auto iss = openForInvoice(kVantrelIssSql, kInvoiceKeyParam, key);
        placeFields(RDprint, layout.servicesBoxes.subspan(0, 1), FieldRows(*total));
        placeFields(RDprint, layout.servicesBoxes.subspan(1, 1), FieldRows(*iss));
    }
    placeFields(RDprint, layout.lastPage, FieldRows(*header));

    // The job first: an invoice whose job did not reach the printer or the preview is not
    // marked as printed.
    job.close();
    markInvoicePrinted(layout.markPrintedBlock, key);
}

}  // namespace

const VantrelLayout& layoutVantrel() {
    static const VantrelLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaVantrel(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages&) {
    printVantrel(layoutVantrel(), RDprint, SequencialNotaEntrada);
}

}  // namespace nuvra::printing
