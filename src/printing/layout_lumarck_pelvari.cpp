// Positions of the Lumarck Pelvari form. Its totals begin right below the item area (line 53),
// so a continued form's closing carry line (52) is the last line the items may take.
#include "printing/layout_lumarck_pelvari.h"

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
    numberAt   ( 1, 147, "NOTA_ENTRADA", "000000", style::Expanded),
    numberAt   (81, 147, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     ( 9,   2, "DESCRICAO_NATUREZA_OPERACAO", 40, style::Pitch20),
    textAt     ( 9,  48, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (13,   3, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (13, 104, "CGC_FORNECEDOR"),
    textAt     (13, 150, "DATA_EMISSAO"),
    textAt     (16,   3, "ENDERECO_FORNECEDOR"),
    textAt     (16, 119, "CEP_FORNECEDOR"),
    textAt     (16, 150, "DATA_ENTRADA"),
    textAt     (19,   3, "CIDADE_FORNECEDOR"),
    textAt     (19,  66, "FONE_FORNECEDOR"),
    textAt     (19,  95, "UF_FORNECEDOR"),
    textAt     (19, 103, "IE_FORNECEDOR"),
    textAt     (19, 150, "HORA_ENTRADA"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   1, "CODIGO_MATERIAL"),
    textAt         (0,  10, "DESCRICAO", 40),
    textAt         (0,  75, "UNIDADE_ENTRADA"),
    numberAt       (0,  79, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0,  88, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 110, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 132, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

constexpr FieldPosition kLastPage[] = {
    numberAt       (53,  18, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (53,  45, "VALOR_ICMS", kMoney),
    constantAt     (53,  80, "0,00"),
    constantAt     (53, 110, "0,00"),
    rightAlignedAt (53, 145, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (56,  19, "FRETE", kMoney),
    constantAt     (56,  45, "0,00"),
    constantAt     (56,  80, "0,00"),
    numberAt       (56, 110, "VALOR_IPI", kMoney),
    rightAlignedAt (56, 145, "VALOR_TOTAL", kMoney, 10),

    textAt         (60,   3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (60,  92, "TIPO_FRETE"),
    textAt         (60,  98, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (60, 135, "CGC_TRANSPORTADORA"),
    textAt         (62,   3, "ENDERECO_TRANSPORTADORA"),
    textAt         (62,  80, "CIDADE_TRANSPORTADORA"),
    textAt         (62, 119, "UF_TRANSPORTADORA"),
    textAt         (62, 133, "IE_TRANSPORTADORA"),
    textAt         (65,  11, "QUANTIDADE_VOLUMES"),
    textAt         (65,  23, "ESPECIE_VOLUMES"),
    rightAlignedAt (65, 117, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (65, 145, "PESO_LIQUIDO", kMoney, 10),
};

constexpr FieldPosition kStars[] = {
    constantAt (53,  18, kStars8),
    constantAt (53,  45, kStars8),
    constantAt (53,  80, kStars8),
    constantAt (53, 110, kStars8),
    constantAt (53, 145, kStars8),
    constantAt (56,  19, kStars8),
    constantAt (56,  45, kStars8),
    constantAt (56,  80, kStars8),
    constantAt (56, 110, kStars8),
    constantAt (56, 145, kStars8),
    constantAt (60,   2, kStars8),
    constantAt (60,  98, kStars8),
    constantAt (60, 133, kStars8),
    constantAt (62,   3, kStars8),
    constantAt (62,  80, kStars8),
    constantAt (62, 133, kStars8),
    constantAt (65,   5, kStars8),
    constantAt (65,  23, kStars8),
    constantAt (65, 117, kStars8),
    constantAt (65, 145, kStars8),
    constantAt (60,  92, "*"),
    constantAt (62, 119, "**"),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {4, [] { return &layoutLumarckQuedril(); }, ""},
    {5, [] { return &layoutLumarckOstreni(); }, ""},
};

ContinuousLayout makeLayout() {
    ContinuousLayout layout;
    layout.name = "Lumarck Pelvari";
    layout.grid = GridSettings{.lines = 88,
                               .columns = 165,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    layout.headerSql = continuousHeaderSql(HeaderEntity::ClientWithEntryTime, kContinuousTag);
    layout.itemSql = continuousItemSql();
    layout.pageHeader = kPageHeader;
    layout.firstItemLine = 28;
    layout.itemAreaLines = 24;
    layout.items = kItems;
    layout.observationColumn = 10;
    layout.lastPage = kLastPage;
    layout.stars = kStars;
    layout.dispatch = kDispatch;
    layout.markPrintedBlock = continuousMarkPrintedBlock(kContinuousTag);
    return layout;
}

}  // namespace

const ContinuousLayout& layoutLumarckPelvari() {
    static const ContinuousLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaLumarckPelvari(print::LentPrintComponent& RDprint,
                                      double SequencialNotaEntrada, const PrintMessages& messages) {
    ImprimeNotaEntradaContinua(layoutLumarckPelvari(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
