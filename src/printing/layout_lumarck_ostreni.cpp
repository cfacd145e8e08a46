// Positions of the Ostreni branch layout. Its titles take the first four places of Quedril's
// two columns; the quantity's box stands left of the unit's on this form.
#include "printing/layout_lumarck_ostreni.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// Describes one printed form as constant tables of places and hands it to the shared routine
// ImprimeNotaEntrada. makeLayout joins the tables with the page grid, the SQL texts and the body
// settings; layoutLumarckOstreni keeps the result, and the printing function passes it on with the
// caller's component, key and messages. No query runs here and nothing prints by itself, so moving
// a box on the paper means changing numbers in a table.
constexpr const char* kMoney = kMoneyMask;

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 2,  85, "XX"),
    numberAt   ( 2, 120, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     ( 7,   5, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     ( 7,  47, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (10,   5, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (11,  88, "CGC_FORNECEDOR"),
    textAt     (11, 123, "DATA_EMISSAO"),
    textAt     (12,   5, "ENDERECO_FORNECEDOR"),
    textAt     (13,  81, "BAIRRO_FORNECEDOR"),
    textAt     (13, 104, "CEP_FORNECEDOR"),
    textAt     (13, 123, "DATA_ENTRADA"),
    textAt     (14,   5, "CIDADE_FORNECEDOR"),
    textAt     (15,  61, "FONE_FORNECEDOR"),
    textAt     (15,  81, "UF_FORNECEDOR"),
    textAt     (15,  92, "IE_FORNECEDOR"),
    textAt     (15, 123, "HORA_ENTRADA"),
};

// Number, due date and value of each title.
constexpr TitleSlot kTitles[] = {
    {17, 12, 38,  57},
    {17, 79, 104, 123},
    {18, 12, 38,  57},
    {18, 79, 104, 123},
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   6, "CODIGO_MATERIAL"),
    textAt         (0,  16, "DESCRICAO", 40),
    textAt         (0,  87, "UNIDADE_ENTRADA"),
    numberAt       (0,  72, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 100, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 118, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 133, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// The four "0,00" entries are fixed text, the same for any invoice. Pitch12 characters are wider
// than the 20 cpi columns: a plate of seven takes about twelve columns, 92 to 103, and ends before
// the document at 118.
constexpr FieldPosition kFooter[] = {
    numberAt       (39,  21, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (39,  46, "VALOR_ICMS", kMoney),
    constantAt     (39,  75, "0,00"),
    constantAt     (39, 101, "0,00"),
    rightAlignedAt (39, 126, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (41,  21, "FRETE", kMoney),
    constantAt     (41,  46, "0,00"),
    constantAt     (41,  75, "0,00"),
    numberAt       (41, 101, "VALOR_IPI", kMoney),
    rightAlignedAt (41, 126, "VALOR_TOTAL", kMoney, 10),

    textAt         (44,   5, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (45,  89, "TIPO_FRETE"),
    textAt         (45,  92, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (45, 118, "CGC_TRANSPORTADORA"),
    textAt         (46,   5, "ENDERECO_TRANSPORTADORA"),
    textAt         (47,  74, "CIDADE_TRANSPORTADORA"),
    textAt         (47, 102, "UF_TRANSPORTADORA"),
    textAt         (47, 120, "IE_TRANSPORTADORA"),
    textAt         (48,  11, "QUANTIDADE_VOLUMES"),
    textAt         (48,  32, "ESPECIE_VOLUMES"),
    rightAlignedAt (49, 100, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (49, 120, "PESO_LIQUIDO", kMoney, 10),

    numberAt       (64, 118, "NOTA_ENTRADA", "000000", style::Expanded),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "LumarckOstreni";
    // Ninety-six lines at eight per inch make a page of 12 inches, and 150 columns at 20 per inch
    // make 7.5. A change of line spacing alone would move every box off its place.
    layout.grid = GridSettings{.lines = 96,
                               .columns = 150,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    // kHeader prints HORA_ENTRADA, so the query must be the variant with the time of entry. The
    // fields keep their _FORNECEDOR names even though this variant is for the client.
    layout.headerSql = headerSql(HeaderEntity::ClientWithEntryTime);
    layout.itemSql = itemSql(ItemColumns::Reference);
    layout.header = kHeader;
    layout.titles = TitleBlock{.arrangement = TitleArrangement::Slots, .places = kTitles};
    layout.body =
        ItemBody{.firstLine = 21,
                 .fields = kItems,
                 .observation = ObservationPlacement{.column = 16, .pieceLength = 122, .pieces = 3},
                 .limit = 20};
    layout.footer = kFooter;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// The layout is built on the first call, and later calls return the same object, so the reference
// stays valid until the program ends.
const InvoiceLayout& layoutLumarckOstreni() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaLumarckOstreni(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutLumarckOstreni(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
