// Positions of the Lumarck Nordeli form. The quantity's box stands left of the unit's; the last
// form repeats the invoice number in the default style at 69/108.
#include "printing/layout_lumarck_nordeli.h"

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
    constantAt ( 2, 122, "XX"),
    numberAt   ( 3, 147, "NOTA_ENTRADA", "000000", style::Expanded),
    numberAt   (83, 147, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     ( 9,   3, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     ( 9,  55, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (12,   3, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (12, 108, "CGC_FORNECEDOR"),
    textAt     (12, 150, "DATA_EMISSAO"),
    textAt     (14,   3, "ENDERECO_FORNECEDOR"),
    textAt     (14, 119, "CEP_FORNECEDOR"),
    textAt     (14, 150, "DATA_ENTRADA"),
    textAt     (16,   3, "CIDADE_FORNECEDOR"),
    textAt     (16,  64, "FONE_FORNECEDOR"),
    textAt     (16,  93, "UF_FORNECEDOR"),
    textAt     (16, 103, "IE_FORNECEDOR"),
    textAt     (16, 150, "HORA_ENTRADA"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   2, "CODIGO_MATERIAL"),
    textAt         (0,  14, "DESCRICAO", 40),
    textAt         (0,  89, "UNIDADE_ENTRADA"),
    numberAt       (0,  61, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 120, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 140, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 153, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

constexpr FieldPosition kLastPage[] = {
    numberAt       (52,  19, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (52,  50, "VALOR_ICMS", kMoney),
    constantAt     (52,  85, "0,00"),
    constantAt     (52, 115, "0,00"),
    rightAlignedAt (52, 145, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (54,  19, "FRETE", kMoney),
    constantAt     (54,  50, "0,00"),
    constantAt     (54,  85, "0,00"),
    numberAt       (54, 115, "VALOR_IPI", kMoney),
    rightAlignedAt (54, 145, "VALOR_TOTAL", kMoney, 10),

    textAt         (58,   3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (58,  99, "TIPO_FRETE"),
    textAt         (58, 107, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (58, 133, "CGC_TRANSPORTADORA"),
    textAt         (60,   2, "ENDERECO_TRANSPORTADORA"),
    textAt         (60, 100, "CIDADE_TRANSPORTADORA"),
    textAt         (60, 132, "UF_TRANSPORTADORA"),
    textAt         (60, 138, "IE_TRANSPORTADORA"),
    textAt         (62,  11, "QUANTIDADE_VOLUMES"),
    textAt         (62,  23, "ESPECIE_VOLUMES"),
    rightAlignedAt (62, 125, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (62, 149, "PESO_LIQUIDO", kMoney, 10),
    numberAt       (69, 108, "NOTA_ENTRADA", "000000"),
};

constexpr FieldPosition kStars[] = {
    constantAt (52,  19, kStars8),
    constantAt (52,  50, kStars8),
    constantAt (52,  85, kStars8),
    constantAt (52, 115, kStars8),
    constantAt (52, 145, kStars8),
    constantAt (54,  19, kStars8),
    constantAt (54,  50, kStars8),
    constantAt (54,  85, kStars8),
    constantAt (54, 115, kStars8),
    constantAt (54, 145, kStars8),
    constantAt (58,   2, kStars8),
    constantAt (58, 107, kStars8),
    constantAt (58, 133, kStars8),
    constantAt (60,   2, kStars8),
    constantAt (60,  96, kStars8),
    constantAt (60, 133, kStars8),
    constantAt (62,   5, kStars8),
    constantAt (62,  23, kStars8),
    constantAt (62, 125, kStars8),
    constantAt (62, 149, kStars8),
    constantAt (58,  99, "*"),
    constantAt (60, 126, "**"),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {4, [] { return &layoutLumarckQuedril(); }, ""},
    {5, [] { return &layoutLumarckOstreni(); }, ""},
};

ContinuousLayout makeLayout() {
    ContinuousLayout layout;
    layout.name = "Lumarck Nordeli";
    layout.grid = GridSettings{.lines = 88,
                               .columns = 165,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = false,
                               .preview = std::nullopt};
    layout.headerSql = continuousHeaderSql(HeaderEntity::ClientWithEntryTime, kContinuousTag);
    layout.itemSql = continuousItemSql();
    layout.pageHeader = kPageHeader;
    layout.firstItemLine = 26;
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

const ContinuousLayout& layoutLumarckNordeli() {
    static const ContinuousLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaLumarckNordeli(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntradaContinua(layoutLumarckNordeli(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
