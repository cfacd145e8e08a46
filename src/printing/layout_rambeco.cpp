// Positions and statements of the Rambeco layouts. The property's district, city and state
// come as the text 'null' when the property has none, and their boxes then stay empty.
#include "printing/layout_rambeco.h"

#include "printing/invoice_statements.h"
#include "printing/issuing_print.h"

namespace nuvra::printing {

namespace {

// Shared by the unit price, the item total and the totals boxes of both forms, so a change here
// alters all of them.
constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kWeight = "#,##0.000";

// The list carries no length, so the closing nullptr marks its end. It has to be a namespace-scope
// array: the constexpr conditions below keep its address, and a constant expression may only hold
// the address of something with static storage.
constexpr const char* kNullText[] = {"null", nullptr};
// The false asks for the opposite of a match: the field prints when the column's text is not in
// the list. kNoPropertyCnpj passes true and prints on a match.
constexpr Condition kNotNull(const char* column) {
    return Condition{nullptr, column, false, kNullText};
}
// Only district, city and state need this test, as kPropertySql gives only those three the text
// 'null'. The postal code is selected as it is, so CEP_CLIENTE is placed without a condition.
constexpr Condition kBairro = kNotNull("BAIRRO_CLIENTE");
constexpr Condition kCidade = kNotNull("CIDADE_CLIENTE");
constexpr Condition kUf = kNotNull("UF_CLIENTE");

constexpr const char* kEmpty[] = {"", nullptr};
constexpr Condition kNoPropertyCnpj{nullptr, "CNPJ_PROPRIEDADE", true, kEmpty};

// A rate of zero and a rate that is missing count as the same case, hence both "0" and the empty
// text.
constexpr const char* kZero[] = {"0", "", nullptr};
// The rate conditions come in pairs with the same column and list and opposite flags, so exactly
// one of the two fields sharing a box prints. A rate text of 17 goes to the masked field; 0 or
// empty text goes to the constant "0%". The mask ###% has no 0 that would force a digit for a zero
// rate. Keep both halves of a pair on the same list, or a box could print twice or stay blank.
constexpr Condition kIcmsRate{nullptr, "ALIQUOTA_ICMS", false, kZero};
constexpr Condition kNoIcmsRate{nullptr, "ALIQUOTA_ICMS", true, kZero};
constexpr Condition kIpiRate{nullptr, "ALIQUOTA_IPI", false, kZero};
constexpr Condition kNoIpiRate{nullptr, "ALIQUOTA_IPI", true, kZero};

// clang-format off
constexpr FieldPosition kHeader[] = {
    textAt     ( 3, 130, "NOTA_ENTRADA").last(6),
    constantAt ( 3, 112, "X"),
    textAt     ( 8,  24, "DESCRICAO_NATUREZA_OPERACAO", 25),
    textAt     ( 8,  50, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (11,  24, "RAZAO_SOCIAL_CLIENTE"),
    textAt     (11, 101, "CNPJ_PROPRIEDADE"),
    textAt     (11, 101, "CGC_CLIENTE").only(kNoPropertyCnpj),
    textAt     (11, 126, "DATA_EMISSAO"),
    textAt     (13,  24, "ENDERECO_CLIENTE"),
    textAt     (13,  81, "BAIRRO_CLIENTE").only(kBairro),
    textAt     (13, 109, "CEP_CLIENTE"),
    textAt     (13, 126, "DATA_ENTRADA", 10),
    textAt     (15,  24, "CIDADE_CLIENTE").only(kCidade),
    textAt     (15,  75, "FONE_CLIENTE"),
    textAt     (15,  92, "UF_CLIENTE").only(kUf),
    textAt     (15, 102, "INSCRICAO_ESTADUAL_CLIENTE"),
    textAt     (15, 126, "DATA_ENTRADA", 20).skipping(10),
};

constexpr FieldPosition kItems[] = {
    rightAlignedAt (0,  24, "CODIGO_MATERIAL", "######", 7),
    textAt         (0,  33, "NOME", 34),
    textAt         (0,  89, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt         (0,  93, "UNIDADE_ENTRADA"),
    rightAlignedAt (0,  95, "QUANTIDADE_UND", "##0.000#", 10),
    rightAlignedAt (0, 107, "VALOR_UNITARIO", kMoney, 10),
    rightAlignedAt (0, 122, "VALOR_TOTAL", kMoney, 11),
    rightAlignedAt (0, 133, "ALIQUOTA_ICMS", "###%", 5).only(kIcmsRate),
    alignedConstantAt (0, 133, "0%", 5).only(kNoIcmsRate),
};

// The name keeps its place, while the columns to its right move left to make room for the IPI: the
// total goes from column 122 to 111 and the ICMS rate from 133 to 123, with 3 characters instead
// of 5. VALOR_IPI then ends at 129 + 9 - 1 = 137, again the edge of the grid.
constexpr FieldPosition kItemsNovo[] = {
    rightAlignedAt (0,  24, "CODIGO_MATERIAL", "######", 7),
    textAt         (0,  33, "NOME", 34),
    textAt         (0,  80, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt         (0,  88, "UNIDADE_ENTRADA"),
    rightAlignedAt (0,  89, "QUANTIDADE_UND", "##0.000#", 10),
    rightAlignedAt (0,  96, "VALOR_UNITARIO", kMoney, 10),
    rightAlignedAt (0, 111, "VALOR_TOTAL", kMoney, 11),
    rightAlignedAt (0, 123, "ALIQUOTA_ICMS", "###%", 3).only(kIcmsRate),
    alignedConstantAt (0, 123, "0%", 3).only(kNoIcmsRate),
    rightAlignedAt (0, 127, "ALIQUOTA_IPI", "###%", 3).only(kIpiRate),
    alignedConstantAt (0, 127, "0%", 3).only(kNoIpiRate),
    rightAlignedAt (0, 129, "VALOR_IPI", "###,##0.00", 9),
};

// Boxes below the item area that do not depend on whether the invoice goes on over another page.
// The number is cut to its last six digits, as at the top of the form: 1234567 prints as 234567.
constexpr FieldPosition kEveryPage[] = {
    constantAt (53,  78, "CODIGO DO POSTO FISCAL: 521-6"),
    textAt     (64, 124, "NOTA_ENTRADA").last(6),
};

// The "0,00" boxes are fixed text with no column behind them. They bypass the number masks, so the
// decimal comma is written out here.
constexpr FieldPosition kLastPage[] = {
    rightAlignedAt (41,  24, "BASE_ICMS", kMoney, 15),
    rightAlignedAt (41,  41, "IMPOSTO_ICMS", kMoney, 15),
    constantAt     (41,  72, "0,00"),
    constantAt     (41,  94, "0,00"),
    rightAlignedAt (41, 105, "TOTAL_PRODUTOS", kMoney, 21),
    rightAlignedAt (43,  24, "FRETE", kMoney, 15),
    constantAt     (43,  52, "0,00"),
    constantAt     (43,  94, "0,00"),
    rightAlignedAt (43, 105, "VALOR_TOTAL", kMoney, 21),

    textAt         (46,  24, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (46,  91, "TIPO_FRETE"),
    textAt         (46, 109, "UF_TRANSPORTADORA"),
    textAt         (46, 114, "CGC_TRANSPORTADORA"),
    textAt         (48,  24, "ENDERECO_TRANSPORTADORA"),
    textAt         (48,  81, "CIDADE_TRANSPORTADORA"),
    textAt         (50,  30, "QUANTIDADE_VOLUMES"),
    textAt         (50,  46, "ESPECIE_VOLUMES"),
    rightAlignedAt (50, 102, "PESO_BRUTO", kWeight, 9),
    rightAlignedAt (50, 119, "PESO_LIQUIDO", kWeight, 9),
};

// Fills the totals and carrier boxes in place of kLastPage, so no partial sum can be taken for the
// invoice's total. The columns are chosen for the stars, not copied from kLastPage: the invoice
// total spans columns 105 to 125 there, and its stars start at 114. Moving a box on the form
// therefore means changing both tables.
constexpr FieldPosition kStarred[] = {
    constantAt (41,  24, "******"),
    constantAt (41,  52, "******"),
    constantAt (41,  72, "******"),
    constantAt (41,  94, "******"),
    constantAt (41, 114, "******"),
    constantAt (43,  24, "******"),
    constantAt (43,  52, "******"),
    constantAt (43,  94, "******"),
    constantAt (43, 114, "******"),
    constantAt (46,  24, "****************"),
    constantAt (48,  24, "****************"),
    constantAt (46, 109, "***"),
    constantAt (50,  30, "***"),
    constantAt (46, 114, "********"),
    constantAt (48,  81, "*******"),
    constantAt (50, 102, "*******"),
    constantAt (50, 119, "*******"),
    constantAt (48, 114, "*********"),
    constantAt (50,  46, "*****"),
    constantAt (50,  64, "DIVERSAS"),
};
// clang-format on

const std::vector<std::string> kPropertySql = {
    "SELECT /*PRG# 1688*/ endereco,",
    "       NVL(bairro, 'null') bairro,",
    "       NVL(INSCRICAO_ESTADUAL, INSCRICAO_PRODUTOR) INSCRICAO_PRODUTOR,",
    "       CNPJ,",
    "       NVL(cidade, 'null') cidade,",
    "       NVL(uf, 'null') uf,",
    "       cep,",
    "       id_propriedade_rural",
    "  FROM NUVRA_COOP.PROPRIEDADE_RURAL",
    " WHERE id_propriedade_rural = :propriedade",
};

// Adding 19 before the integer division rounds up: 1 to 20 items give 1, 21 gives 2, 41 gives 3.
// No items give 0.
int pagesOfTwenty(int items) {
    return (items + 19) / 20;
}

// The flag changes three things: the name, the item statement and the item positions. Everything
// else is common, so an edit here reaches both forms. The position tables have static storage and
// outlive the layouts that take them.
IssuingLayout makeLayout(bool novo) {
    IssuingLayout layout;
    layout.name = novo ? "RambecoNovo" : "Rambeco";
    // The spacing and pitch codes select the eight lines per inch and 17 cpi that the positions
    // are measured for. Spooler and preview are left without a value, unlike in the SivoltaTremuna
    // layout, which sets the spooler.
    layout.grid = GridSettings{.lines = 68,
                               .columns = 137,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 3,
                               .spooler = std::nullopt,
                               .preview = std::nullopt};
    // Its NVL calls produce the text 'null' that kNullText tests for, so the two must change
    // together.
    layout.propertySql = kPropertySql;
    layout.headerSql = clientHeaderSql(ClientHeader::IssuingPropertyAddress);
    layout.hostParameters = {{"CODIGO_CLIENTE", "codigo_cliente"}};
    // The carrier is the invoice's own, when it has one: only the client can be missing.
    layout.missingHeader =
        " não foi encontrada, ou o cliente da tela de notas de entrada não está cadastrado";
    // The statement and the positions chosen below follow the same flag, because kItemsNovo reads
    // ALIQUOTA_IPI and VALOR_IPI and kItems does not.
    layout.itemSql = issuingItemSql(novo);
    layout.header = kHeader;
    if (novo) {
        layout.items = kItemsNovo;
    } else {
        layout.items = kItems;
    }
    layout.everyPage = kEveryPage;
    layout.lastPage = kLastPage;
    layout.starred = kStarred;
    // A piece of 80 characters from column 33 ends at column 112, and three pieces hold 240
    // characters at most.
    layout.observation = IssuingObservation{.kind = ObservationKind::Stored,
                                            .field = "OBSERVACOES_CORPO",
                                            .line = 36,
                                            .column = 33,
                                            .pieceLength = 80,
                                            .pieces = 3};
    layout.pages = IssuingPages{.firstPageStartLine = 18,
                                .laterPageStartLine = 18,
                                .firstPageItems = 19,
                                .carriedPageItems = 18,
                                .openingCarryColumn = 32,
                                .closingCarryColumn = 32,
                                .lastBodyLine = 40,
                                .pageCount = pagesOfTwenty};
    layout.lockBlock = kNumberingLockBlock;
    layout.nextNumberSql = kNextNumberSql;
    layout.numberingBlock = numberingBlock(true);
    return layout;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid.
// Waiting for that call also lets namespace-scope objects such as kPropertySql be constructed
// before makeLayout reads them.
const IssuingLayout& layoutRambeco() {
    static const IssuingLayout layout = makeLayout(false);
    return layout;
}

const IssuingLayout& layoutRambecoNovo() {
    static const IssuingLayout layout = makeLayout(true);
    return layout;
}

// Only the choice of layout is made here. Nothing is caught, so an exception from the shared
// printing code reaches the caller.
void ImprimeNotaEntradaRambeco(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntradaEmitida(layoutRambeco(), screen, RDprint, SequencialNotaEntrada, messages);
}

void ImprimeNotaEntradaRambecoNovo(const LentInvoiceScreen& screen,
                                   print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                                   const PrintMessages& messages) {
    ImprimeNotaEntradaEmitida(layoutRambecoNovo(), screen, RDprint, SequencialNotaEntrada,
                              messages);
}

}  // namespace nuvra::printing
