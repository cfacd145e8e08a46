// Positions and statements of the KelbranoCP layout. The number boxes read the next free
// number of the company (the first free one over its 'NF' invoices, or over the species and
// series of its sales parameters when it numbers them apart) while the invoice has never been
// printed. The net products total and then the products total go to the same box (39/138):
// the later text lies over the earlier one, as the print component places them.
#include "printing/layout_kelbrano.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// One mask for the items, the totals and the computed net amount, so both texts in box 39/138 have
// the same format.
constexpr const char* kMoney = kMoneyMask;

// The single value that marks a printed invoice; the nullptr ends the list.
constexpr const char* kPrinted[] = {"I", nullptr};
// The nullptr in first place means no parameter query: USO_INTERNO is read from the invoice's
// header row. This condition and kReprint share column and list and differ only in the flag, so
// they are opposites. Fields that share a box rely on that: with 'I' the invoice's own number
// prints, otherwise PROXIMA_NOTA does.
constexpr Condition kNeverPrinted{nullptr, "USO_INTERNO", false, kPrinted};
constexpr Condition kReprint{nullptr, "USO_INTERNO", true, kPrinted};

double netProducts(data::Query& header) {
    return header.FieldByName("TOTAL_PRODUTOS").AsFloat() -
           header.FieldByName("DESCONTO").AsFloat() -
           header.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
}

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 4, 124, "XX"),
    numberAt   ( 4, 144, "PROXIMA_NOTA", "000000", style::Pitch12).from("NUMERACAO")
                                                                  .only(kNeverPrinted),
    numberAt   ( 4, 144, "NOTA_ENTRADA", "000000", style::Pitch12).only(kReprint),
    textAt     ( 9,   2, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     ( 9,  49, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (12,   2, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (12, 104, "CGC_FORNECEDOR"),
    textAt     (12, 148, "DATA_EMISSAO"),
    textAt     (14,   4, "ENDERECO_FORNECEDOR"),
    textAt     (14, 124, "CEP_FORNECEDOR"),
    textAt     (14, 148, "DATA_ENTRADA"),
    textAt     (16,   4, "CIDADE_FORNECEDOR"),
    textAt     (16,  66, "FONE_FORNECEDOR"),
    textAt     (16,  95, "UF_FORNECEDOR"),
    textAt     (16, 106, "IE_FORNECEDOR"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   2, "CODIGO_MATERIAL"),
    textAt         (0,  12, "DESCRICAO", 40),
    textAt         (0,  81, "UNIDADE_ENTRADA"),
    numberAt       (0,  87, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 100, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 120, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 136, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// The string spells out the formula, while netProducts does the calculation; change both together.
// Column and width match those of TOTAL_PRODUTOS in kFooter, so the two texts cover the same
// place. This table has to print before the footer, or the net amount would lie on top instead.
constexpr FieldPosition kBeforeLimit[] = {
    computedAt (39, 138, "TOTAL_PRODUTOS - DESCONTO - DESPESAS_ACESSORIAS", netProducts, kMoney,
                10),
};

// The pair at 62/144 repeats the number pair of the header table, with the same source and
// conditions, so that both number boxes of the form agree; a change to one pair belongs in the
// other too. TIPO_FRETE has only three columns before the plate at 102.
constexpr FieldPosition kFooter[] = {
    numberAt       (39,  12, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (39,  44, "VALOR_ICMS", kMoney),
    constantAt     (39,  80, "0,00"),
    constantAt     (39, 110, "0,00"),
    rightAlignedAt (39, 138, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (41,  12, "FRETE", kMoney),
    constantAt     (41,  44, "0,00"),
    constantAt     (41,  80, "0,00"),
    numberAt       (41, 110, "VALOR_IPI", kMoney),
    rightAlignedAt (41, 138, "VALOR_TOTAL", kMoney, 10),

    textAt         (44,   2, "RAZAO_SOCIAL_TRANSPORTADORA").transformed(transform::RemoveAccents),
    textAt         (44,  99, "TIPO_FRETE"),
    textAt         (44, 102, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (44, 128, "CGC_TRANSPORTADORA"),
    textAt         (46,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (46,  82, "CIDADE_TRANSPORTADORA"),
    textAt         (46, 120, "UF_TRANSPORTADORA"),
    textAt         (46, 128, "IE_TRANSPORTADORA"),
    textAt         (48,  12, "QUANTIDADE_VOLUMES"),
    textAt         (48,  20, "ESPECIE_VOLUMES"),
    rightAlignedAt (48, 116, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (48, 142, "PESO_LIQUIDO", kMoney, 10),

    numberAt       (62, 144, "PROXIMA_NOTA", "000000", style::Pitch12).from("NUMERACAO")
                                                                  .only(kNeverPrinted),
    numberAt       (62, 144, "NOTA_ENTRADA", "000000", style::Pitch12).only(kReprint),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "KelbranoCP";
    // The form's boxes reach column 153 at 20 cpi: the grid is as wide as the form's line.
    layout.grid = GridSettings{.lines = 66,
                               .columns = 160,
                               .lineSpacingCode = 0,
                               .defaultPitchCode = 4,
                               .spooler = false,
                               .preview = std::nullopt};
    // Besides the printed columns, the header row must bring USO_INTERNO for the two conditions,
    // CODIGO_EMPRESA for the numbering query, and DESCONTO and DESPESAS_ACESSORIAS for
    // netProducts.
    layout.headerSql = headerSql(HeaderEntity::Supplier);
    layout.itemSql = itemSql(ItemColumns::Reference);
    // DECODE takes the first subquery when CONTROLA_NUMERACAO_NOTA is 1, and the 'NF' one for any
    // other value, also when the company has no parameter row and the result is null. Both give
    // the highest number plus one: after 1, 2 and 5 comes 6, so gaps are not filled, and with no
    // invoices NVL makes it 1. NVL on ORIGEM keeps rows without an origin, since in Oracle a null
    // compared with 'D' is never true and would drop them. DUAL ensures a row comes back.
    layout.parameters = {
        ParameterQuery{
            .name = "NUMERACAO",
            .sql =
                {
                    "SELECT DECODE((SELECT P.CONTROLA_NUMERACAO_NOTA",
                    "                 FROM NUVRA_VEN.PARAMETROS P",
                    "                WHERE P.CODIGO_EMPRESA = :empresa), 1,",
                    "              (SELECT NVL(MAX(N.NOTA_ENTRADA), 0) + 1",
                    "                 FROM NUVRA_MAT.NOTA_ENTRADA N, NUVRA_VEN.PARAMETROS P",
                    "                WHERE P.CODIGO_EMPRESA = :empresa",
                    "                  AND N.CODIGO_EMPRESA = :empresa",
                    "                  AND N.ESPECIE = P.ESPECIE_NOTA_ENTRADA",
                    "                  AND N.SERIE = P.SERIE_NOTA_ENTRADA",
                    "                  AND NVL(N.ORIGEM, ' ') <> 'D'),",
                    "              (SELECT NVL(MAX(N.NOTA_ENTRADA), 0) + 1",
                    "                 FROM NUVRA_MAT.NOTA_ENTRADA N",
                    "                WHERE N.CODIGO_EMPRESA = :empresa",
                    "                  AND N.ESPECIE = 'NF'",
                    "                  AND NVL(N.ORIGEM, ' ') <> 'D')) PROXIMA_NOTA",
                    "  FROM DUAL",
                },
            .param = "empresa",
            .headerColumn = "CODIGO_EMPRESA"},
    };
    layout.header = kHeader;
    layout.body = ItemBody{
        .firstLine = 19,
        .fields = kItems,
        .observation =
            ObservationPlacement{.fixedLine = 33, .column = 7, .pieceLength = 80, .pieces = 3},
        .limitKind = LimitKind::Items,
        .limit = 13};
    // Kept apart from the footer because its place in the print order matters: the footer's total
    // must come later to lie on top.
    layout.beforeLimit = kBeforeLimit;
    layout.footer = kFooter;
    // Sets the USO_INTERNO value that kPrinted tests. Once it has run, the next print of the
    // invoice shows its own NOTA_ENTRADA in the number boxes and no longer PROXIMA_NOTA.
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// Holds no data of an invoice, only positions and statements, so one shared instance serves every
// print.
const InvoiceLayout& layoutKelbrano() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// No dispatch table is set for this layout. The company matters only for the numbering query, not
// for the choice of form.
void ImprimeNotaEntradaKelbranoCP(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                  const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutKelbrano(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
