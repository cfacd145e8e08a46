// Positions and statements of the reference layout. Lines and columns are those of the
// plant's pre-printed form: a value one column off falls outside its box.
#include "printing/layout_gelmit.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"
#include "printing/layout_tarquel.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// A literal of its own with the same text as kMoneyMask: a change to the shared mask does not
// reach this layout.
constexpr const char* kMoney = "###,###,##0.00";

// clang-format off
constexpr FieldPosition kHeader[] = {
    numberAt   ( 1, 127, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (11,  12, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (11,  59, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (15,  12, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (15, 114, "CGC_FORNECEDOR"),
    textAt     (15, 149, "DATA_EMISSAO"),
    textAt     (17,  12, "ENDERECO_FORNECEDOR"),
    textAt     (17,  89, "BAIRRO_FORNECEDOR"),
    textAt     (17, 121, "CEP_FORNECEDOR"),
    textAt     (17, 149, "DATA_ENTRADA"),
    textAt     (20,  12, "CIDADE_FORNECEDOR"),
    textAt     (20,  66, "FONE_FORNECEDOR"),
    textAt     (20,  98, "UF_FORNECEDOR"),
    textAt     (20, 106, "IE_FORNECEDOR"),
};

// One item per line from line 26; amounts that are 0 or less leave their box empty.
constexpr FieldPosition kItems[] = {
    textAt         (0,  11, "CODIGO_MATERIAL"),
    textAt         (0,  21, "DESCRICAO", 40),
    textAt         (0,  99, "UNIDADE_ENTRADA"),
    numberAt       (0, 109, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 124, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 145, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 157, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// Totals print also when they are 0.
constexpr FieldPosition kFooter[] = {
    numberAt       (58,  23, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (58,  52, "VALOR_ICMS", kMoney),
    constantAt     (58,  83, "0,00"),
    constantAt     (58, 111, "0,00"),
    rightAlignedAt (58, 141, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (61,  23, "FRETE", kMoney),
    constantAt     (61,  52, "0,00"),
    constantAt     (61,  83, "0,00"),
    numberAt       (61, 111, "VALOR_IPI", kMoney),
    rightAlignedAt (61, 141, "VALOR_TOTAL", kMoney, 10),

    textAt         (65,  12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (65, 102, "TIPO_FRETE"),
    textAt         (65, 107, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (65, 133, "CGC_TRANSPORTADORA"),
    textAt         (67,  12, "ENDERECO_TRANSPORTADORA"),
    textAt         (67,  87, "CIDADE_TRANSPORTADORA"),
    textAt         (67, 128, "UF_TRANSPORTADORA"),
    textAt         (67, 133, "IE_TRANSPORTADORA"),
    textAt         (70,  15, "QUANTIDADE_VOLUMES"),
    textAt         (70,  28, "ESPECIE_VOLUMES"),
    rightAlignedAt (70, 120, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (70, 145, "PESO_LIQUIDO", kMoney, 10),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {3, [] { return &layoutTarquel(); }, ""},
};

// Sets only what this form needs. Titles, parameter queries, amount in words and dialog policy are
// left at the defaults of InvoiceLayout.
InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Gelmit";
    // 100 lines at eight per inch make 12.5 inches, and 160 columns at 20 cpi make 8. The width
    // leaves no spare room: a rate such as 18.0, placed at column 157, ends on column 160. The
    // spooler is fixed here and not left to the host.
    layout.grid = GridSettings{.lines = 100,
                               .columns = 160,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    // The header table's columns ending in _FORNECEDOR then describe the supplier. The other
    // HeaderEntity value would fill the same names with the client's data, so the choice decides
    // whose address is printed.
    layout.headerSql = headerSql(HeaderEntity::Supplier);
    layout.itemSql = itemSql(ItemColumns::Reference);
    layout.header = kHeader;
    layout.body = ItemBody{.firstLine = 26,
                           .fields = kItems,
                           .observation = ObservationPlacement{.field = "OBSERVACOES",
                                                               .linesAfterItems = 2,
                                                               .column = 22,
                                                               .pieceLength = 133,
                                                               .pieces = 3},
                           .limit = 20};
    layout.footer = kFooter;
    // An invoice of company 3 is printed with layoutTarquel() in place of this layout; companies
    // not in the table stay on this form. The table holds a function and not the layout itself, so
    // the other layout is built only when that function is called.
    layout.dispatch = kDispatch;
    // This block commits by itself, so a rollback by the caller afterwards does not take the
    // printed mark back.
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// Built once, on the first call, and handed out as const, so all callers read the same unchanged
// layout. Were makeLayout to throw, the next call would try again.
const InvoiceLayout& layoutGelmit() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// Callers use this one function for every company; the switch to another form comes from the
// layout's dispatch table, not from the caller.
void ImprimeNotaEntradaGelmit(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                              const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutGelmit(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
