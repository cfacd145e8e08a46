// Positions and statements of the Belquim layout. The invoice number is not printed: the form
// carries it.
#include "printing/layout_belquim.h"

#include "printing/invoice_statements.h"
#include "printing/issuing_print.h"

namespace nuvra::printing {

namespace {

constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kWeight = "#,##0.000";

// The texts that count as no rate, shared by the two conditions below; the null pointer closes the
// list.
constexpr const char* kZero[] = {"0", "", nullptr};
// This condition and the next differ only in their flag, so one is the negation of the other. The
// two rate fields of kItems stand in the same box (column 91, width 6) and rely on that: a row
// prints its rate or the fixed "0%", not both.
constexpr Condition kIcmsRate{nullptr, "ALIQUOTA_ICMS", false, kZero};
constexpr Condition kNoIcmsRate{nullptr, "ALIQUOTA_ICMS", true, kZero};

// clang-format off
constexpr FieldPosition kHeader[] = {
    constantAt ( 2, 75, "XX"),
    textAt     ( 7,  1, "DESCRICAO_NATUREZA_OPERACAO", 25),
    textAt     ( 7, 33, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (10,  2, "RAZAO_SOCIAL_CLIENTE"),
    textAt     (10, 63, "CGC_CLIENTE"),
    textAt     (10, 86, "DATA_EMISSAO"),
    textAt     (12,  2, "ENDERECO_CLIENTE"),
    textAt     (12, 48, "BAIRRO_CLIENTE"),
    textAt     (12, 73, "CEP_CLIENTE"),
    textAt     (12, 86, "DATA_ENTRADA", 10),
    textAt     (14,  2, "CIDADE_CLIENTE"),
    textAt     (14, 45, "FONE_CLIENTE"),
    textAt     (14, 59, "UF_CLIENTE"),
    textAt     (14, 63, "INSCRICAO_ESTADUAL_CLIENTE"),
};

constexpr FieldPosition kItems[] = {
    {0, 1, "CODIGO_MATERIAL", FieldFormat::Text, "", 0, Alignment::AlinhaDireita, 5, 0, false},
    textAt            (0,  7, "NOME", 35),
    textAt            (0, 48, "CODIGO_SITUACAO_TRIBUTARIA"),
    textAt            (0, 52, "UNIDADE_ENTRADA"),
    rightAlignedAt    (0, 55, "QUANTIDADE_UND", "00#.###", 6),
    rightAlignedAt    (0, 65, "VALOR_UNITARIO", ",##0.0000", 10),
    rightAlignedAt    (0, 79, "VALOR_TOTAL", ",##0.00", 11),
    rightAlignedAt    (0, 91, "ALIQUOTA_ICMS", "#0%", 6).only(kIcmsRate),
    alignedConstantAt (0, 91, "0%", 6).only(kNoIcmsRate),
};

// Filled from the header row, not the items, and placed after the observation. Its first line, 42,
// must stay just below lastBodyLine.
constexpr FieldPosition kLastPage[] = {
    rightAlignedAt (42,  8, "BASE_ICMS", kMoney, 12),
    rightAlignedAt (42, 24, "IMPOSTO_ICMS", kMoney, 11),
    constantAt     (42, 50, "0,00"),
    constantAt     (42, 70, "0,00"),
    rightAlignedAt (42, 80, "TOTAL_PRODUTOS", kMoney, 16),
    rightAlignedAt (44,  8, "FRETE", kMoney, 12),
    constantAt     (44, 24, "0,00"),
    constantAt     (44, 50, "0,00"),
    constantAt     (44, 70, "0,00"),
    rightAlignedAt (44, 80, "VALOR_TOTAL", kMoney, 16),

    textAt         (47,  4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (47, 58, "TIPO_FRETE"),
    textAt         (47, 75, "CGC_TRANSPORTADORA"),
    textAt         (49,  4, "ENDERECO_TRANSPORTADORA"),
    textAt         (49, 48, "CIDADE_TRANSPORTADORA"),
    textAt         (49, 71, "UF_TRANSPORTADORA"),
    textAt         (49, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    textAt         (51, 10, "QUANTIDADE_VOLUMES"),
    textAt         (51, 20, "ESPECIE_VOLUMES"),
    rightAlignedAt (51, 72, "PESO_BRUTO", kWeight, 11),
    rightAlignedAt (51, 85, "PESO_LIQUIDO", kWeight, 11),
};

// closeFullPage places these instead of kLastPage, so a box moved or added there needs the same
// change here.
constexpr FieldPosition kStarred[] = {
    constantAt (42,  8, "******"),
    constantAt (42, 24, "******"),
    constantAt (42, 50, "******"),
    constantAt (42, 70, "******"),
    constantAt (42, 82, "******"),
    constantAt (44,  8, "******"),
    constantAt (44, 24, "******"),
    constantAt (44, 50, "******"),
    constantAt (44, 70, "******"),
    constantAt (44, 82, "******"),
    constantAt (47,  4, "****************"),
    constantAt (49,  4, "****************"),
    constantAt (49, 48, "****************"),
    constantAt (47, 58, "***"),
    constantAt (47, 75, "***"),
    constantAt (49, 71, "***"),
    constantAt (51, 10, "***"),
    constantAt (47, 60, "********"),
    constantAt (49, 75, "*********"),
    constantAt (51, 20, "*****"),
    constantAt (51, 72, "*******"),
    constantAt (51, 85, "*******"),
};
// clang-format on

// The form's own page count. It would break only invoices of 210 items or more and leave every
// shorter one on the first page, over the totals from the 21st item on; the pages break by what
// fits above the totals instead (fitToTotals), and the count stays for the record.
int belquimPageCount(int items) {
    // Integer division: 14 items give 0 + 0 = 0, and 15 give 1 + 1 = 2. Pages::print calls this
    // for every layout, so the pointer must be set even though the result stops no break here:
    // breakWhileItemsRemain keeps its default of true.
    return items / 15 + (items % 14 == 0 ? 0 : 1);
}

IssuingLayout makeLayout() {
    IssuingLayout layout;
    layout.name = "Belquim";
    layout.grid = GridSettings{.lines = 66,
                               .columns = 166,
                               .lineSpacingCode = 0,
                               .defaultPitchCode = 2,
                               .spooler = true,
                               .preview = std::nullopt};
    // propertySql stays empty, so openProperty returns null and openHeader binds no address
    // parameters.
    layout.headerSql = clientHeaderSql(ClientHeader::IssuingClientAddress);
    layout.hostParameters = {{"CODIGO_CLIENTE", "codigo_cliente"},
                             {"TRANSPORTADORA", "sequencial_transportadora"}};
    // Without the IPI columns, as kItems prints none. Its :UF comes from the header's UF_CLIENTE,
    // the default addresseeStateColumn.
    layout.itemSql = issuingItemSql(false);
    layout.dialogAtEveryPrint = true;
    // The layout holds views of these tables, not copies; they must outlive it, as namespace
    // constants do.
    layout.header = kHeader;
    layout.items = kItems;
    layout.lastPage = kLastPage;
    layout.starred = kStarred;
    layout.observation = IssuingObservation{.kind = ObservationKind::AsTyped,
                                            .field = "OBSERVACOES_CORPO",
                                            .column = 20,
                                            .linesAfterItems = 2};
    layout.pages = IssuingPages{.firstPageStartLine = 21,
                                .laterPageStartLine = 22,
                                .firstPageItems = 14,
                                .carriedPageItems = 13,
                                .openingCarryColumn = 1,
                                .closingCarryColumn = 28,
                                .lastBodyLine = 41,
                                .pageCount = belquimPageCount,
                                .fitToTotals = true};
    layout.lockBlock = kNumberingLockBlock;
    layout.nextNumberSql = kNextNumberSql;
    // Without a property the block has no :id_propriedade_rural, and issue() skips that binding.
    layout.numberingBlock = numberingBlock(false);
    return layout;
}

}  // namespace

const IssuingLayout& layoutBelquim() {
    // Built at the first call, not at program start, because makeLayout copies statement vectors
    // defined in another source file, which might not be constructed yet.
    static const IssuingLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaBelquim(const LentInvoiceScreen& screen, print::LentPrintComponent& RDprint,
                               double SequencialNotaEntrada, const PrintMessages& messages) {
    // Errors pass through to the caller: a header without a row or a failed numbering throws
    // before any field is placed.
    ImprimeNotaEntradaEmitida(layoutBelquim(), screen, RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
