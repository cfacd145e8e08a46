// Positions of the Lumarck layout. The amount in words runs from line 27 in up to three lines,
// and the payable titles stand beside it from its last line down, one per line. Invoices of
// the branches (companies 4 and 5) are printed on the branch's own form instead.
#include "printing/layout_lumarck.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"
#include "printing/layout_lumarck_ostreni.h"
#include "printing/layout_lumarck_quedril.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// The shared mask; the footer's fixed "0,00" texts are literals and do not follow it.
constexpr const char* kMoney = kMoneyMask;

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 6, 116, "XX"),
    numberAt   ( 4, 117, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (12,   1, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (12,  51, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (16,   1, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (16,  96, "CGC_FORNECEDOR"),
    textAt     (16, 140, "DATA_EMISSAO"),
    textAt     (19,   1, "ENDERECO_FORNECEDOR"),
    textAt     (19, 112, "CEP_FORNECEDOR"),
    textAt     (19, 140, "DATA_ENTRADA"),
    textAt     (21,   1, "CIDADE_FORNECEDOR"),
    textAt     (21,  61, "FONE_FORNECEDOR"),
    textAt     (21,  89, "UF_FORNECEDOR"),
    textAt     (21,  96, "IE_FORNECEDOR"),
    textAt     (21, 140, "HORA_ENTRADA"),
};

// The columns of the stacked titles: number, due date, value; the lines follow the amount
// in words.
constexpr TitleSlot kTitleColumns[] = {
    {0, 101, 123, 145},
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   1, "CODIGO_MATERIAL"),
    textAt         (0,  11, "DESCRICAO", 40),
    textAt         (0,  84, "UNIDADE_ENTRADA"),
    numberAt       (0,  97, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 113, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 135, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 149, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// Absolute lines, from 56 to 68. The amounts print at 0 as well, unlike those of the items.
constexpr FieldPosition kFooter[] = {
    numberAt       (56,  19, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (56,  50, "VALOR_ICMS", kMoney),
    constantAt     (56,  85, "0,00"),
    constantAt     (56, 115, "0,00"),
    rightAlignedAt (56, 145, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (59,  19, "FRETE", kMoney),
    constantAt     (59,  50, "0,00"),
    constantAt     (59,  85, "0,00"),
    numberAt       (59, 115, "VALOR_IPI", kMoney),
    rightAlignedAt (59, 145, "VALOR_TOTAL", kMoney, 10),

    textAt         (63,   2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (63,  95, "TIPO_FRETE"),
    textAt         (63, 100, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (63, 126, "CGC_TRANSPORTADORA"),
    textAt         (65,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (65,  90, "CIDADE_TRANSPORTADORA"),
    textAt         (65, 120, "UF_TRANSPORTADORA"),
    textAt         (65, 126, "IE_TRANSPORTADORA"),
    textAt         (68,  11, "QUANTIDADE_VOLUMES"),
    textAt         (68,  20, "ESPECIE_VOLUMES"),
    rightAlignedAt (68, 120, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (68, 146, "PESO_LIQUIDO", kMoney, 10),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {4, [] { return &layoutLumarckQuedril(); }, ""},
    {5, [] { return &layoutLumarckOstreni(); }, ""},
};

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Lumarck";
    // 86 lines at eight per inch make 10.75 inches, and 160 columns at 20 cpi make 8.
    layout.grid = GridSettings{.lines = 86,
                               .columns = 160,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    // The columns keep their _FORNECEDOR names but carry the client's data here. The header table
    // also prints HORA_ENTRADA at 21/140, which this variant supplies; going over to
    // HeaderEntity::Supplier would change the addressee and leave that field without its column.
    layout.headerSql = headerSql(HeaderEntity::ClientWithEntryTime);
    layout.itemSql = itemSql(ItemColumns::Reference);
    layout.header = kHeader;
    layout.amountInWords = AmountInWords{.line = 27, .column = 14, .pieceLength = 80, .pieces = 3};
    layout.titles =
        TitleBlock{.arrangement = TitleArrangement::Stacked, .places = kTitleColumns, .max = 3};
    // Twenty body lines from 33 end at 52, four lines above the footer's first line, 56. The
    // observation has no fixed line, and its pieces run from column 11 to 90.
    layout.body =
        ItemBody{.firstLine = 33,
                 .fields = kItems,
                 .observation = ObservationPlacement{.column = 11, .pieceLength = 80, .pieces = 3},
                 .limit = 20};
    layout.footer = kFooter;
    // Company 4 goes to layoutLumarckQuedril() and company 5 to layoutLumarckOstreni(); any other
    // company stays on this form. A new branch needs one more row in the table and its layout's
    // header among the includes.
    layout.dispatch = kDispatch;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// Building this layout does not build those of the branches, since the dispatch table holds only
// functions that return them.
const InvoiceLayout& layoutLumarck() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// The entry point for the branches' invoices too: the key alone is passed, and the company is
// found from the invoice, so the caller need not know it.
void ImprimeNotaEntradaLumarck(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutLumarck(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
