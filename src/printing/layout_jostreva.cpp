// Positions of the Jostreva layout. It reads the statements of the reference layout; its
// payable titles have no box on the form and are not printed.
#include "printing/layout_jostreva.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"
#include "printing/layout_tarquel.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// Shared with the other layouts through kMoneyMask; a different mask for this form alone would be
// set here.
constexpr const char* kMoney = kMoneyMask;

// clang-format off
constexpr FieldPosition kHeader[] = {
    numberAt   ( 6, 113, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (14,  12, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (14,  56, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (18,  12, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (18, 101, "CGC_FORNECEDOR"),
    textAt     (18, 140, "DATA_EMISSAO"),
    textAt     (20,  12, "ENDERECO_FORNECEDOR"),
    textAt     (20, 112, "CEP_FORNECEDOR"),
    textAt     (20, 140, "DATA_ENTRADA"),
    textAt     (23,  12, "CIDADE_FORNECEDOR"),
    textAt     (23,  65, "FONE_FORNECEDOR"),
    textAt     (23,  91, "UF_FORNECEDOR"),
    textAt     (23,  98, "IE_FORNECEDOR"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,  12, "CODIGO_MATERIAL"),
    textAt         (0,  22, "DESCRICAO", 40),
    textAt         (0,  91, "UNIDADE_ENTRADA"),
    numberAt       (0,  96, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 109, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 133, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 147, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// Absolute lines of the form. Totals have no whenPositive() and print at 0 too. The 0 given for
// PLACA_CAMINHAO only fills the length argument so that the style can follow. Its characters are
// wider than the grid's: at 12 cpi seven of them take about 12 columns of 20 cpi (7 × 20 / 12), so
// from column 100 they end well before the document number at 126.
constexpr FieldPosition kFooter[] = {
    numberAt       (57,  23, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (57,  52, "VALOR_ICMS", kMoney),
    constantAt     (57,  83, "0,00"),
    constantAt     (57, 111, "0,00"),
    rightAlignedAt (57, 141, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (59,  23, "FRETE", kMoney),
    constantAt     (59,  52, "0,00"),
    constantAt     (59,  83, "0,00"),
    numberAt       (59, 111, "VALOR_IPI", kMoney),
    rightAlignedAt (59, 141, "VALOR_TOTAL", kMoney, 10),

    textAt         (63,  12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (63,  93, "TIPO_FRETE"),
    textAt         (63, 100, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (63, 126, "CGC_TRANSPORTADORA"),
    textAt         (65,  12, "ENDERECO_TRANSPORTADORA"),
    textAt         (65,  85, "CIDADE_TRANSPORTADORA"),
    textAt         (65, 118, "UF_TRANSPORTADORA"),
    textAt         (65, 124, "IE_TRANSPORTADORA"),
    textAt         (68,  15, "QUANTIDADE_VOLUMES"),
    textAt         (68,  38, "ESPECIE_VOLUMES"),
    rightAlignedAt (68, 120, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (68, 141, "PESO_LIQUIDO", kMoney, 10),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {3, [] { return &layoutTarquel(); }, ""},
};

// No TitleBlock is set here, which is what keeps the payable titles off the form.
InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Jostreva";
    layout.grid = GridSettings{.lines = 86,
                               .columns = 160,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    // Both statements use the same choices as the reference layout, so a column added to them for
    // one form becomes available to the other as well.
    layout.headerSql = headerSql(HeaderEntity::Supplier);
    layout.itemSql = itemSql(ItemColumns::Reference);
    layout.header = kHeader;
    // Twenty body lines from 29 end at 48, and the footer begins at 57. The observation names
    // neither a field nor a line and so relies on the defaults of ObservationPlacement; a change
    // to those defaults moves or alters it here. Its pieces run from column 22 to 154.
    layout.body =
        ItemBody{.firstLine = 29,
                 .fields = kItems,
                 .observation = ObservationPlacement{.column = 22, .pieceLength = 133, .pieces = 3},
                 .limit = 20};
    layout.footer = kFooter;
    // Company 3 goes to layoutTarquel(); the function in the table delays building that layout
    // until it is asked for.
    layout.dispatch = kDispatch;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// The function-local static is initialised once, even when several threads make the first call
// together.
const InvoiceLayout& layoutJostreva() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// The print component is passed on by reference and stays the caller's; this function only adds
// the layout to the arguments it received.
void ImprimeNotaEntradaJostreva(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutJostreva(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
