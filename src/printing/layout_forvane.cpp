// Positions and statements of the Forvane layout, all at the page's 20 cpi. The unit and the
// quantity share column 100 of an item line, the quantity padded over the unit; the print
// component decides what the box shows.
#include "printing/layout_forvane.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

constexpr const char* kMoney = "###,###,##0.00";

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 4, 125, "XX"),
    numberAt   ( 4, 155, "NOTA_ENTRADA", "000000"),
    textAt     (11,   2, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (11,  62, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (15,   2, "RAZAO_SOCIAL_CLIENTE"),
    documentAt (15, 110, "CGC_CLIENTE"),
    textAt     (15, 151, "DATA_EMISSAO"),
    textAt     (17,   2, "ENDERECO_CLIENTE"),
    textAt     (17,  90, "BAIRRO_CLIENTE"),
    textAt     (17, 130, "CEP_CLIENTE"),
    textAt     (17, 151, "DATA_ENTRADA"),
    textAt     (20,   2, "CIDADE_CLIENTE"),
    textAt     (20,  75, "FONE_CLIENTE"),
    textAt     (20, 103, "UF_CLIENTE"),
    textAt     (20, 115, "IE_CLIENTE"),
};

constexpr FieldPosition kItems[] = {
    paddedTextAt (0,   1, "CODIGO_MATERIAL", 5),
    textAt       (0,  11, "DESCRICAO", 28),
    textAt       (0,  87, "CODIGO_CLASSIFICACAO", 4),
    textAt       (0,  93, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt       (0, 100, "UNIDADE_ENTRADA"),
    paddedAt     (0, 100, "QUANTIDADE_UND", "#,##0.00", 10).whenPositive(),
    paddedAt     (0, 122, "VALOR_UNITARIO", kMoney, 7).whenPositive(),
    paddedAt     (0, 145, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt     (0, 160, "ALIQUOTA_ICMS", "#0").whenPositive(),
};

constexpr FieldPosition kFooter[] = {
    numberAt       (60,   3, "BASE_ICMS", kMoney),
    numberAt       (60,  40, "VALOR_ICMS", kMoney),
    rightAlignedAt (60, 145, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (63,   3, "FRETE", kMoney),
    numberAt       (63, 110, "VALOR_IPI", kMoney),
    rightAlignedAt (63, 145, "VALOR_TOTAL", kMoney, 10),

    textAt         (67,   2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (67,  89, "TIPO_FRETE"),
    documentAt     (67, 135, "CGC_TRANSPORTADORA"),
    textAt         (69,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (69,  75, "CIDADE_TRANSPORTADORA"),
    textAt         (69, 124, "UF_TRANSPORTADORA"),
    textAt         (69, 135, "IE_TRANSPORTADORA"),
    textAt         (72,   6, "QUANTIDADE_VOLUMES"),
    textAt         (72,  30, "ESPECIE_VOLUMES"),
    rightAlignedAt (72, 128, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (72, 150, "PESO_LIQUIDO", kMoney, 10),

    numberAt       (90, 151, "NOTA_ENTRADA", "000000"),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Forvane";
    layout.grid = GridSettings{.lines = 96,
                               .columns = 175,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = true};
    layout.headerSql = clientHeaderSql(ClientHeader::ClientAddress);
    layout.hostParameters = {{"CODIGO_CLIENTE", "codigo_cliente"},
                             {"TRANSPORTADORA", "sequencial_transportadora"}};
    layout.missingHeader = kClientHeaderMissing;
    layout.itemSql = itemSql(ItemColumns::ThroughSalesProduct);
    layout.header = kHeader;
    layout.body = ItemBody{.firstLine = 32,
                           .fields = kItems,
                           .observation = ObservationPlacement{.kind = ObservationKind::AsTyped,
                                                               .field = "OBSERVACOES_CORPO",
                                                               .linesAfterItems = 1,
                                                               .column = 2},
                           .limitKind = LimitKind::ItemsBeforeObservation,
                           .limit = 20};
    layout.footer = kFooter;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

const InvoiceLayout& layoutForvane() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaForvane(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutForvane(), RDprint, SequencialNotaEntrada, messages, &screen);
}

}  // namespace nuvra::printing
