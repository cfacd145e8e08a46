// Positions of the Lumarck Continuo form. Every form repeats the header with the "XX" mark and
// the invoice number at its top and bottom; the totals, carrier and volumes boxes of a
// continued form are starred.
#include "printing/layout_lumarck_continuo.h"

#include "print/print_job.h"
#include "printing/continuous_print.h"
#include "printing/continuous_statements.h"
#include "printing/layout_lumarck_ostreni.h"
#include "printing/layout_lumarck_quedril.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

constexpr const char* kMoney = kMoneyMask;
constexpr const char* kStars8 = "********";

// clang-format off
constexpr FieldPosition kPageHeader[] = {
    constantAt ( 3, 122, "XX"),
    numberAt   ( 4, 147, "NOTA_ENTRADA", "000000", style::Expanded),
    numberAt   (84, 147, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (10,   2, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (10,  55, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (13,   2, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (13, 104, "CGC_FORNECEDOR"),
    textAt     (13, 150, "DATA_EMISSAO"),
    textAt     (15,   2, "ENDERECO_FORNECEDOR"),
    textAt     (15, 119, "CEP_FORNECEDOR"),
    textAt     (15, 150, "DATA_ENTRADA"),
    textAt     (17,   2, "CIDADE_FORNECEDOR"),
    textAt     (17,  64, "FONE_FORNECEDOR"),
    textAt     (17,  93, "UF_FORNECEDOR"),
    textAt     (17, 103, "IE_FORNECEDOR"),
    textAt     (17, 150, "HORA_ENTRADA"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   2, "CODIGO_MATERIAL"),
    textAt         (0,  14, "DESCRICAO", 40),
    textAt         (0,  89, "UNIDADE_ENTRADA"),
    numberAt       (0, 100, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 120, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 140, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 153, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

constexpr FieldPosition kLastPage[] = {
    numberAt       (57,  17, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (57,  50, "VALOR_ICMS", kMoney),
    constantAt     (57,  85, "0,00"),
    constantAt     (57, 115, "0,00"),
    rightAlignedAt (57, 145, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (59,  17, "FRETE", kMoney),
    constantAt     (59,  50, "0,00"),
    constantAt     (59,  85, "0,00"),
    numberAt       (59, 115, "VALOR_IPI", kMoney),
    rightAlignedAt (59, 145, "VALOR_TOTAL", kMoney, 10),

    textAt         (63,   3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (63,  99, "TIPO_FRETE"),
    textAt         (63, 107, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (63, 133, "CGC_TRANSPORTADORA"),
    textAt         (65,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (65,  96, "CIDADE_TRANSPORTADORA"),
    textAt         (65, 126, "UF_TRANSPORTADORA"),
    textAt         (65, 133, "IE_TRANSPORTADORA"),
    textAt         (67,  11, "QUANTIDADE_VOLUMES"),
    textAt         (67,  23, "ESPECIE_VOLUMES"),
    rightAlignedAt (67, 125, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (67, 149, "PESO_LIQUIDO", kMoney, 10),
};

constexpr FieldPosition kStars[] = {
    constantAt (57,  17, kStars8),
    constantAt (57,  50, kStars8),
    constantAt (57,  85, kStars8),
    constantAt (57, 115, kStars8),
    constantAt (57, 145, kStars8),
    constantAt (59,  17, kStars8),
    constantAt (59,  50, kStars8),
    constantAt (59,  85, kStars8),
    constantAt (59, 115, kStars8),
    constantAt (59, 145, kStars8),
    constantAt (63,   2, kStars8),
    constantAt (63, 107, kStars8),
    constantAt (63, 133, kStars8),
    constantAt (65,   2, kStars8),
    constantAt (65,  96, kStars8),
    constantAt (65, 133, kStars8),
    constantAt (67,   5, kStars8),
    constantAt (67,  23, kStars8),
    constantAt (67, 126, kStars8),
    constantAt (67, 151, kStars8),
    constantAt (63,  99, "*"),
    constantAt (65, 126, "**"),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {4, [] { return &layoutLumarckQuedril(); }, ""},
    {5, [] { return &layoutLumarckOstreni(); }, ""},
};

ContinuousLayout makeLayout() {
    ContinuousLayout layout;
    layout.name = "Lumarck Continuo";
    layout.grid = GridSettings{.lines = 88,
                               .columns = 160,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    layout.headerSql = continuousHeaderSql(HeaderEntity::ClientWithEntryTime, kContinuousTag);
    layout.itemSql = continuousItemSql();
    layout.pageHeader = kPageHeader;
    layout.firstItemLine = 28;
    layout.itemAreaLines = 25;
    layout.items = kItems;
    layout.observationColumn = 11;
    layout.lastPage = kLastPage;
    layout.stars = kStars;
    layout.dispatch = kDispatch;
    layout.markPrintedBlock = continuousMarkPrintedBlock(kContinuousTag);
    return layout;
}

}  // namespace

const ContinuousLayout& layoutLumarckContinuo() {
    static const ContinuousLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaLumarckContinuo(print::LentPrintComponent& RDprint,
                                       double SequencialNotaEntrada,
                                       const PrintMessages& messages) {
    ImprimeNotaEntradaContinua(layoutLumarckContinuo(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
