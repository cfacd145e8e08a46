// Positions of the Wolbera layout. The supplier's registration stands on line 21, below the
// supplier block and the first line of titles, where the form has its box.
#include "printing/layout_wolbera.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// Gives the shared routine ImprimeNotaEntrada the places of a short form whose titles run on as
// text instead of filling fixed slots. That is why there is no title table: makeLayout states a
// start, a gap and a wrap column. With titles of 30 characters, the first three start at columns
// 1, 40 and 79; a fourth at 118 would end at 147, past 146, and goes to the next line. The other
// blocks come from the tables, and the accessor keeps the assembled layout.
constexpr const char* kMoney = kMoneyMask;

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 4, 111, "XX"),
    numberAt   ( 4, 128, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     ( 9,   1, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     ( 9,  52, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (12,   1, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (12,  96, "CGC_FORNECEDOR"),
    textAt     (12, 138, "DATA_EMISSAO"),
    textAt     (14,   1, "ENDERECO_FORNECEDOR"),
    textAt     (14,  83, "BAIRRO_FORNECEDOR"),
    textAt     (14, 111, "CEP_FORNECEDOR"),
    textAt     (14, 138, "DATA_ENTRADA"),
    textAt     (16,   1, "CIDADE_FORNECEDOR"),
    textAt     (16,  68, "FONE_FORNECEDOR"),
    textAt     (16,  89, "UF_FORNECEDOR"),
    textAt     (21,  96, "IE_FORNECEDOR"),
};

// The unit has only four columns, 93 to 96, before the quantity at 97. The quantity's mask of
// seven characters ends at 103, and the unit value begins at 108.
constexpr FieldPosition kItems[] = {
    textAt         (0,   1, "CODIGO_MATERIAL"),
    textAt         (0,   9, "DESCRICAO", 40),
    textAt         (0,  93, "UNIDADE_ENTRADA"),
    numberAt       (0,  97, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 108, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 127, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 145, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// The plate's zero fills the length argument so that the style can follow it. Seven characters at
// 12 cpi cover about twelve of the 20 cpi columns, 79 to 90, and end before the document at 105.
constexpr FieldPosition kFooter[] = {
    numberAt       (41,  19, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (41,  50, "VALOR_ICMS", kMoney),
    constantAt     (41,  85, "0,00"),
    constantAt     (41, 115, "0,00"),
    rightAlignedAt (41, 140, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (43,  19, "FRETE", kMoney),
    constantAt     (43,  50, "0,00"),
    constantAt     (43,  85, "0,00"),
    numberAt       (43, 115, "VALOR_IPI", kMoney),
    rightAlignedAt (43, 140, "VALOR_TOTAL", kMoney, 10),

    textAt         (46,   2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (46,  73, "TIPO_FRETE"),
    textAt         (46,  79, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (46, 105, "CGC_TRANSPORTADORA"),
    textAt         (48,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (48,  70, "CIDADE_TRANSPORTADORA"),
    textAt         (48,  97, "UF_TRANSPORTADORA"),
    textAt         (48, 105, "IE_TRANSPORTADORA"),
    textAt         (50,  11, "QUANTIDADE_VOLUMES"),
    textAt         (50,  20, "ESPECIE_VOLUMES"),
    rightAlignedAt (50, 105, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (50, 138, "PESO_LIQUIDO", kMoney, 10),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Wolbera";
    // Spacing code 0 is six lines per inch, so 66 lines make an 11-inch page. With code 1, eight
    // per inch, the same lines would cover only 8.25 inches and miss the boxes.
    layout.grid = GridSettings{.lines = 66,
                               .columns = 160,
                               .lineSpacingCode = 0,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    // The supplier variant matches kHeader, which has no HORA_ENTRADA; adding that field would
    // call for the variant with the time of entry.
    layout.headerSql = headerSql(HeaderEntity::Supplier);
    layout.itemSql = itemSql(ItemColumns::Reference);
    layout.header = kHeader;
    // Each title is one text; a title that would pass column 146 starts the next line.
    layout.titles = TitleBlock{.arrangement = TitleArrangement::Flowing,
                               .line = 18,
                               .column = 1,
                               .gap = 9,
                               .wrapColumn = 146,
                               .innerSeparator = "  "};
    layout.body =
        ItemBody{.firstLine = 22,
                 .fields = kItems,
                 .observation = ObservationPlacement{.column = 9, .pieceLength = 80, .pieces = 3},
                 .limit = 13};
    layout.footer = kFooter;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// Callers share one constant object, so a change for a single invoice cannot be made through this
// reference.
const InvoiceLayout& layoutWolbera() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// Only the choice of layout is made here; reading the invoice and placing its fields are left to
// the shared routine, which also receives the caller's messages.
void ImpressaoNotaEntradaWolbera(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                 const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutWolbera(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
