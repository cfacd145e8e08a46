// Positions and statements of the Harvilo layout. Its boxes take three pitches: the header's
// long texts at 17 cpi, the nature code at 20 cpi, the items at 12 cpi, the rest at the
// page's 10 cpi.
#include "printing/layout_harvilo.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

constexpr const char* kMoney = "###,###,##0.00";

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 6, 61, "XX"),
    numberAt   ( 6, 70, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (11,  2, "DESCRICAO_NATUREZA_OPERACAO", 40, style::Pitch17),
    textAt     (11, 28, "CODIGO_NATUREZA_OPERACAO", 0, style::Pitch20),
    textAt     (14,  2, "RAZAO_SOCIAL_CLIENTE", 94, style::Pitch17),
    documentAt (14, 53, "CGC_CLIENTE"),
    textAt     (14, 73, "DATA_EMISSAO"),
    textAt     (16,  2, "ENDERECO_CLIENTE", 77, style::Pitch17),
    textAt     (16, 62, "CEP_CLIENTE"),
    textAt     (16, 73, "DATA_ENTRADA"),
    textAt     (18,  2, "CIDADE_CLIENTE"),
    textAt     (18, 38, "FONE_CLIENTE", 0, style::Pitch17),
    textAt     (18, 49, "UF_CLIENTE"),
    textAt     (18, 53, "IE_CLIENTE"),
};

// One item per line from line 25, at 12 cpi; amounts that are 0 or less leave their box empty.
constexpr FieldPosition kItems[] = {
    paddedTextAt (0,  2, "CODIGO_MATERIAL", 5, style::Pitch12),
    textAt       (0,  8, "DESCRICAO", 28, style::Pitch12),
    textAt       (0, 36, "CODIGO_CLASSIFICACAO", 4, style::Pitch12),
    textAt       (0, 40, "CODIGO_SITUACAO_TRIBUTARIA", 0, style::Pitch12),
    textAt       (0, 44, "UNIDADE_ENTRADA", 0, style::Pitch12),
    paddedAt     (0, 46, "QUANTIDADE_UND", "#,##0.00", 10, style::Pitch12).whenPositive(),
    paddedAt     (0, 57, "VALOR_UNITARIO", kMoney, 7, style::Pitch12).whenPositive(),
    paddedAt     (0, 65, "VALOR_TOTAL", kMoney, 10, style::Pitch12).whenPositive(),
    numberAt     (0, 76, "ALIQUOTA_ICMS", "#0", style::Pitch12).whenPositive(),
};

constexpr FieldPosition kFooter[] = {
    numberAt       (47,  3, "BASE_ICMS", kMoney),
    numberAt       (47, 20, "VALOR_ICMS", kMoney),
    rightAlignedAt (47, 70, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (49,  3, "FRETE", kMoney),
    constantAt     (49, 36, "0,00"),
    numberAt       (49, 50, "VALOR_IPI", kMoney),
    rightAlignedAt (49, 70, "VALOR_TOTAL", kMoney, 10),

    textAt         (52,  2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (52, 50, "TIPO_FRETE"),
    documentAt     (52, 65, "CGC_TRANSPORTADORA"),
    textAt         (54,  2, "ENDERECO_TRANSPORTADORA"),
    textAt         (54, 44, "CIDADE_TRANSPORTADORA"),
    textAt         (54, 62, "UF_TRANSPORTADORA"),
    textAt         (54, 66, "IE_TRANSPORTADORA"),
    textAt         (56,  6, "QUANTIDADE_VOLUMES"),
    textAt         (56, 19, "ESPECIE_VOLUMES"),
    rightAlignedAt (56, 56, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (56, 70, "PESO_LIQUIDO", kMoney, 10),

    numberAt       (69, 71, "NOTA_ENTRADA", "000000", style::Expanded),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Harvilo";
    layout.grid = GridSettings{.lines = 72,
                               .columns = 83,
                               .lineSpacingCode = 0,
                               .defaultPitchCode = 1,
                               .spooler = true,
                               .preview = true};
    layout.headerSql = clientHeaderSql(ClientHeader::ClientAddress);
    layout.hostParameters = {{"CODIGO_CLIENTE", "codigo_cliente"},
                             {"TRANSPORTADORA", "sequencial_transportadora"}};
    layout.missingHeader = kClientHeaderMissing;
    layout.itemSql = itemSql(ItemColumns::ThroughSalesProduct);
    layout.header = kHeader;
    layout.body = ItemBody{.firstLine = 25,
                           .fields = kItems,
                           .observation = ObservationPlacement{.kind = ObservationKind::AsTyped,
                                                               .field = "OBSERVACOES_CORPO",
                                                               .linesAfterItems = 1,
                                                               .column = 8},
                           .limitKind = LimitKind::ItemsBeforeObservation,
                           .limit = 11};
    layout.footer = kFooter;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

const InvoiceLayout& layoutHarvilo() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaHarvilo(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutHarvilo(), RDprint, SequencialNotaEntrada, messages, &screen);
}

}  // namespace nuvra::printing
