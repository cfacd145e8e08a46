// Positions of the Quedril branch layout. Its titles fill two columns, left then right, line by
// line from line 17, and the fifth stands on the right of the third line, where the form has
// its last box. The items are listed a second time from line 71, below the footer's number.
#include "printing/layout_lumarck_quedril.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// Holds the places of a form that shows its items twice, and sends them to ImprimeNotaEntrada.
// kItems serves the main body and kSummary the second list; makeLayout sets both beside the
// header, titles, footer, grid and SQL texts. The accessor builds this description once and the
// printing function lends it to the shared routine for each invoice. The line numbers of the
// blocks depend on one another, so a block that is moved or lengthened must still end above the
// next.
constexpr const char* kMoney = kMoneyMask;

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 3, 100, "XX"),
    numberAt   ( 3, 120, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     ( 8,   5, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     ( 8,  48, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (11,   5, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (11,  92, "CGC_FORNECEDOR"),
    textAt     (11, 123, "DATA_EMISSAO"),
    textAt     (13,   5, "ENDERECO_FORNECEDOR"),
    textAt     (13, 104, "CEP_FORNECEDOR"),
    textAt     (13, 123, "DATA_ENTRADA"),
    textAt     (15,   5, "CIDADE_FORNECEDOR"),
    textAt     (15,  61, "FONE_FORNECEDOR"),
    textAt     (15,  83, "UF_FORNECEDOR"),
    textAt     (15,  92, "IE_FORNECEDOR"),
    textAt     (15, 123, "HORA_ENTRADA"),
};

// Number, due date and value of each title.
constexpr TitleSlot kTitles[] = {
    {17, 12, 38,  57},
    {17, 79, 104, 123},
    {18, 12, 38,  57},
    {18, 79, 104, 123},
    {19, 79, 104, 123},
};

// The code has seven columns, 9 to 15, before the description starts at 16. The quantity's mask is
// seven characters wide and fills 91 to 97, short of the unit value at 104.
constexpr FieldPosition kItems[] = {
    textAt         (0,   9, "CODIGO_MATERIAL"),
    textAt         (0,  16, "DESCRICAO", 40),
    textAt         (0,  82, "UNIDADE_ENTRADA"),
    numberAt       (0,  91, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 104, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 122, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 134, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// Weights share the money mask, so they print in the same format as the amounts. The invoice
// number is repeated here in expanded type, which takes more than one column per digit, so its six
// digits need more room than 118 to 123.
constexpr FieldPosition kFooter[] = {
    numberAt       (43,  21, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (43,  46, "VALOR_ICMS", kMoney),
    constantAt     (43,  75, "0,00"),
    constantAt     (43, 101, "0,00"),
    rightAlignedAt (43, 126, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (45,  21, "FRETE", kMoney),
    constantAt     (45,  46, "0,00"),
    constantAt     (45,  75, "0,00"),
    numberAt       (45, 101, "VALOR_IPI", kMoney),
    rightAlignedAt (45, 126, "VALOR_TOTAL", kMoney, 10),

    textAt         (48,   5, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (48,  89, "TIPO_FRETE"),
    textAt         (48,  92, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (48, 120, "CGC_TRANSPORTADORA"),
    textAt         (50,   5, "ENDERECO_TRANSPORTADORA"),
    textAt         (50,  74, "CIDADE_TRANSPORTADORA"),
    textAt         (50, 102, "UF_TRANSPORTADORA"),
    textAt         (50, 120, "IE_TRANSPORTADORA"),
    textAt         (52,  11, "QUANTIDADE_VOLUMES"),
    textAt         (52,  32, "ESPECIE_VOLUMES"),
    rightAlignedAt (52, 100, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (52, 120, "PESO_LIQUIDO", kMoney, 10),

    numberAt       (66, 118, "NOTA_ENTRADA", "000000", style::Expanded),
};

// A shorter row than kItems, without unit or tax rate. The quantity's seven characters fill 101 to
// 107 and the unit value starts at 108, so a wider mask would run into it.
constexpr FieldPosition kSummary[] = {
    textAt         (0,   9, "CODIGO_MATERIAL"),
    textAt         (0,  17, "DESCRICAO", 40),
    numberAt       (0, 101, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 108, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 122, "VALOR_TOTAL", kMoney, 10).whenPositive(),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "LumarckQuedril";
    layout.grid = GridSettings{.lines = 96,
                               .columns = 150,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    layout.headerSql = headerSql(HeaderEntity::ClientWithEntryTime);
    layout.itemSql = itemSql(ItemColumns::Reference);
    layout.header = kHeader;
    layout.titles = TitleBlock{.arrangement = TitleArrangement::Slots, .places = kTitles};
    layout.body =
        ItemBody{.firstLine = 22,
                 .fields = kItems,
                 .observation = ObservationPlacement{.column = 16, .pieceLength = 122, .pieces = 3},
                 .limit = 20};
    layout.footer = kFooter;
    layout.summary = ItemSummary{.firstLine = 71, .fields = kSummary};
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// Building on first use, not at program start, means the SQL texts are not requested until a
// caller needs this layout. The language runs the initialisation once even when threads arrive
// together.
const InvoiceLayout& layoutLumarckQuedril() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaLumarckQuedril(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutLumarckQuedril(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
