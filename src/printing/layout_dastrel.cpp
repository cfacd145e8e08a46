// Positions and statements of the Dastrel layout. Its items print the item's own unit value
// (VALOR_UNITARIO), not the invoice-entry one the other forms use.
#include "printing/layout_dastrel.h"

#include "print/print_job.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// Taken from the shared constant, so a change to kMoneyMask reaches every amount in this layout.
constexpr const char* kMoney = kMoneyMask;

// The nullptr closes the list and must stay last; a new type goes before it.
constexpr const char* kMarkedTypes[] = {"2", "3", nullptr};
// Holds when IMPRIME_TIPO_NOTA is one of the listed values. "PARAMETROS" must match the name of a
// ParameterQuery in makeLayout, because that is the row the condition reads. With "2" or "3" the
// "XX" goes to 8/119; with "1" that box stays empty.
constexpr Condition kMarkedForm{"PARAMETROS", "IMPRIME_TIPO_NOTA", true, kMarkedTypes};

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 8, 119, "XX").only(kMarkedForm),
    numberAt   ( 7, 150, "NOTA_ENTRADA", "000000", style::Pitch12),
    textAt     (14,   8, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (14,  52, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (17,   9, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (17, 115, "CGC_FORNECEDOR"),
    textAt     (17, 150, "DATA_EMISSAO"),
    textAt     (19,   9, "ENDERECO_FORNECEDOR"),
    textAt     (19, 128, "CEP_FORNECEDOR"),
    textAt     (19, 150, "DATA_ENTRADA"),
    textAt     (21,   9, "CIDADE_FORNECEDOR"),
    textAt     (21,  70, "FONE_FORNECEDOR"),
    textAt     (21,  98, "UF_FORNECEDOR"),
    textAt     (21, 120, "IE_FORNECEDOR"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   6, "CODIGO_MATERIAL"),
    textAt         (0,  18, "DESCRICAO", 40),
    textAt         (0,  91, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt         (0,  99, "UNIDADE_ENTRADA"),
    numberAt       (0, 110, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 122, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 148, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 159, "ALIQUOTA_ICMS", "##0.00").whenPositive(),
};

// Lines here are absolute, unlike those of kItems. Amounts carry no whenPositive(), so a total of
// 0 still prints, in line with the fixed "0,00" boxes beside it. The last entry repeats the
// invoice number of the header table with the same mask and style; change the two together.
constexpr FieldPosition kFooter[] = {
    numberAt       (45,  26, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (45,  60, "VALOR_ICMS", kMoney),
    constantAt     (45,  90, "0,00"),
    constantAt     (45, 120, "0,00"),
    rightAlignedAt (45, 148, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (47,  26, "FRETE", kMoney),
    constantAt     (47,  60, "0,00"),
    constantAt     (47,  90, "0,00"),
    numberAt       (47, 120, "VALOR_IPI", kMoney),
    rightAlignedAt (47, 148, "VALOR_TOTAL", kMoney, 10),

    textAt         (50,   9, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (50,  92, "TIPO_FRETE"),
    textAt         (50, 103, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (50, 138, "CGC_TRANSPORTADORA"),
    textAt         (52,   9, "ENDERECO_TRANSPORTADORA"),
    textAt         (52,  79, "CIDADE_TRANSPORTADORA"),
    textAt         (52, 122, "UF_TRANSPORTADORA"),
    textAt         (52, 138, "IE_TRANSPORTADORA"),
    textAt         (54,  20, "QUANTIDADE_VOLUMES"),
    textAt         (54,  34, "ESPECIE_VOLUMES"),
    rightAlignedAt (54, 130, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (54, 152, "PESO_LIQUIDO", kMoney, 10),

    numberAt       (68, 107, "NOTA_ENTRADA", "000000", style::Pitch12),
};
// clang-format on

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Dastrel";
    layout.grid = GridSettings{.lines = 72,
                               .columns = 170,
                               .lineSpacingCode = 0,
                               .defaultPitchCode = 4,
                               .spooler = std::nullopt,
                               .preview = std::nullopt};
    layout.headerSql = headerSql(HeaderEntity::Supplier);
    // Each ItemColumns choice delivers its amount under the name VALOR_UNITARIO, so switching it
    // changes the value printed at 0/122 without any change to kItems.
    layout.itemSql = itemSql(ItemColumns::InvoiceUnitValue);
    // Each query takes its parameter from the header row's CODIGO_EMPRESA, so the header has to be
    // read before these can run. The name is the key by which a Condition finds the row.
    layout.parameters = {
        ParameterQuery{.name = "PARAMETROS",
                       .sql = {"SELECT * FROM NUVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = "
                               ":CODIGO_EMPRESA"},
                       .param = "CODIGO_EMPRESA",
                       .headerColumn = "CODIGO_EMPRESA"},
        ParameterQuery{
            .name = "PARAMETROS_PECUARIA",
            .sql = {"SELECT P.*, RPAD(UPPER(P.DESCRICAO_FUNRURAL),8) "
                    "DESCRICAO_FUNRURAL_FORMATADA",
                    "  FROM NUVRA_PEC.PARAMETROS P", " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
            .param = "CODIGO_EMPRESA",
            .headerColumn = "CODIGO_EMPRESA"},
    };
    // The position tables have static storage, so they outlast the layout that points to them.
    layout.header = kHeader;
    layout.titles = TitleBlock{
        .arrangement = TitleArrangement::Joined, .line = 24, .column = 9, .innerSeparator = " - "};
    layout.body = ItemBody{.firstLine = 28,
                           .fields = kItems,
                           .observation = ObservationPlacement{.kind = ObservationKind::Stored,
                                                               .fixedLine = 41,
                                                               .column = 7,
                                                               .pieceLength = 80,
                                                               .pieces = 3},
                           .limitKind = LimitKind::Items,
                           .limit = 13};
    layout.footer = kFooter;
    layout.dialog = DialogPolicy::EveryOpenAndFirstPrint;
    layout.markPrintedBlock = kMarkPrintedBlock;
    return layout;
}

}  // namespace

// The layout is built on the first call and shared from then on. C++ makes that first
// initialisation thread-safe, and the reference stays valid until the program ends.
const InvoiceLayout& layoutDastrel() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

// SequencialNotaEntrada is the key the statements bind as :SEQUENCIAL_NOTA_ENTRADA, not the
// NOTA_ENTRADA number printed on the form. A double holds whole numbers exactly up to 2^53.
void ImprimeNotaEntradaDastrel(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                               const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutDastrel(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
