// Positions of the company-3 layout. The nature-of-operation code stands at column 1 and its
// description from column 6 on the same line: a code of up to five characters stays clear.
#include "printing/layout_tarquel.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// Sets out a form with tax classification columns in its items and the amount in words beside its
// titles, then leaves the printing to ImprimeNotaEntrada. The tables fix the places, makeLayout
// pairs them with the queries that must supply their fields, and the accessor keeps the finished
// layout for later invoices. A field name added to a table needs a matching column in the query
// chosen there.
constexpr const char* kMoney = kMoneyMask;

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 7, 116, "XX"),
    numberAt   ( 5, 116, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (12,   6, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (12,   1, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (15,   1, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (15,  96, "CGC_FORNECEDOR"),
    textAt     (15, 136, "DATA_EMISSAO"),
    textAt     (17,   1, "ENDERECO_FORNECEDOR"),
    textAt     (17, 112, "CEP_FORNECEDOR"),
    textAt     (17, 136, "DATA_ENTRADA"),
    textAt     (19,   1, "CIDADE_FORNECEDOR"),
    textAt     (19,  63, "FONE_FORNECEDOR"),
    textAt     (19,  89, "UF_FORNECEDOR"),
    textAt     (19,  96, "IE_FORNECEDOR"),
};

// The members are line, then the columns of number, due date and value. The value at 22 therefore
// prints left of the due date at 40, the reverse of their order in the braces.
constexpr TitleSlot kTitles[] = {
    {22, 1, 40, 22},
    {23, 1, 40, 22},
};

// The columns are tight around the classification: it has five, 65 to 69, before the tax situation
// at 70, which has seven before the unit at 77. Longer text would run into its neighbour.
constexpr FieldPosition kItems[] = {
    textAt         (0,   1, "CODIGO_MATERIAL"),
    textAt         (0,  11, "DESCRICAO", 40),
    textAt         (0,  65, "CODIGO_CLASSIFICACAO"),
    textAt         (0,  70, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt         (0,  77, "UNIDADE_ENTRADA"),
    numberAt       (0,  87, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0,  97, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 119, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 131, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// VALOR_TOTAL is also a name in kItems, where it belongs to one item; here it stands under
// TOTAL_PRODUTOS as the invoice's figure. The four "0,00" entries are literals, so their comma
// does not depend on the money mask.
constexpr FieldPosition kFooter[] = {
    numberAt       (66,  19, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (66,  48, "VALOR_ICMS", kMoney),
    constantAt     (66,  77, "0,00"),
    constantAt     (66, 104, "0,00"),
    rightAlignedAt (66, 133, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (68,  19, "FRETE", kMoney),
    constantAt     (68,  48, "0,00"),
    constantAt     (68,  77, "0,00"),
    numberAt       (68, 104, "VALOR_IPI", kMoney),
    rightAlignedAt (68, 133, "VALOR_TOTAL", kMoney, 10),

    textAt         (71,   2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (71,  85, "TIPO_FRETE"),
    textAt         (71,  90, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (71, 126, "CGC_TRANSPORTADORA"),
    textAt         (73,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (73,  90, "CIDADE_TRANSPORTADORA"),
    textAt         (73, 105, "UF_TRANSPORTADORA"),
    textAt         (73, 126, "IE_TRANSPORTADORA"),
    textAt         (75,  11, "QUANTIDADE_VOLUMES"),
    textAt         (75,  20, "ESPECIE_VOLUMES"),
    rightAlignedAt (75, 106, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (75, 133, "PESO_LIQUIDO", kMoney, 10),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Tarquel";
    // At eight lines per inch, 86 lines make 10.75 inches, and 160 columns at 20 per inch make 8.
    layout.grid = GridSettings{.lines = 86,
                               .columns = 160,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    layout.headerSql = headerSql(HeaderEntity::Supplier);
    // kItems prints CODIGO_CLASSIFICACAO and CODIGO_SITUACAO_TRIBUTARIA, so the item query must be
    // the variant that carries the classification.
    layout.itemSql = itemSql(ItemColumns::WithClassification);
    layout.header = kHeader;
    layout.amountInWords = AmountInWords{.line = 22, .column = 58, .pieceLength = 80, .pieces = 1};
    layout.titles = TitleBlock{.arrangement = TitleArrangement::Slots, .places = kTitles};
    // Twenty body lines from 30 end at 49, well above the footer at 66. The observation's column
    // 11 is that of DESCRICAO, so the two must move together.
    layout.body =
        ItemBody{.firstLine = 30,
                 .fields = kItems,
                 .observation = ObservationPlacement{.column = 11, .pieceLength = 80, .pieces = 3},
                 .limit = 20};
    layout.footer = kFooter;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// If building the layout throws, the static stays uninitialised and the next call tries again.
const InvoiceLayout& layoutTarquel() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// The component is passed by reference and stays the caller's. The key is a double and goes on
// unchanged; whole numbers are exact in it up to 2^53.
void ImprimeNotaEntradaTarquel(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutTarquel(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
