// Positions of the SivoltaTremuna form. The last form also carries the addressee and the
// invoice's value in the receipt stub at line 83.
#include "printing/layout_sivolta_tremuna.h"

#include "print/print_job.h"
#include "printing/continuous_print.h"
#include "printing/continuous_statements.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

// An alias of the mask shared by the continuous forms: changing kMoneyMask changes this form too.
constexpr const char* kMoney = kMoneyMask;
// The common filler for boxes of a continued form; narrower boxes spell out shorter stars in
// kStars.
constexpr const char* kStars8 = "********";

// clang-format off
constexpr FieldPosition kPageHeader[] = {
    constantAt ( 3, 126, "XX"),
    numberAt   ( 2, 147, "NOTA_ENTRADA", "000000", style::Bold | style::Pitch12),
    numberAt   (83, 147, "NOTA_ENTRADA", "000000", style::Pitch12),
    textAt     ( 9,   1, "DESCRICAO_NATUREZA_OPERACAO", 40, style::Pitch17),
    textAt     ( 9,  61, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (12,   1, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (12, 108, "CGC_FORNECEDOR"),
    textAt     (12, 142, "DATA_EMISSAO"),
    textAt     (14,   1, "ENDERECO_FORNECEDOR"),
    textAt     (14,  84, "BAIRRO_FORNECEDOR"),
    textAt     (14, 120, "CEP_FORNECEDOR"),
    textAt     (14, 142, "DATA_ENTRADA"),
    textAt     (16,   1, "CIDADE_FORNECEDOR"),
    textAt     (16,  72, "FONE_FORNECEDOR"),
    textAt     (16, 101, "UF_FORNECEDOR"),
    textAt     (16, 107, "IE_FORNECEDOR"),
    textAt     (16, 142, "HORA_ENTRADA"),
};

constexpr FieldPosition kItems[] = {
    textAt         (0,   2, "CODIGO_MATERIAL"),
    textAt         (0,  11, "DESCRICAO", 40),
    textAt         (0,  79, "UNIDADE_ENTRADA"),
    numberAt       (0,  86, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 105, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 137, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 149, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// The 0 passed for PLACA_CAMINHAO fills the length argument only to reach the style after it. In
// the stub the name is held to 60 characters, columns 35 to 94, which keeps it clear of the value
// at column 100.
constexpr FieldPosition kLastPage[] = {
    numberAt       (59,  17, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (59,  45, "VALOR_ICMS", kMoney),
    constantAt     (59,  83, "0,00"),
    constantAt     (59, 115, "0,00"),
    rightAlignedAt (59, 145, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (61,  17, "FRETE", kMoney),
    constantAt     (61,  45, "0,00"),
    constantAt     (61,  83, "0,00"),
    numberAt       (61, 115, "VALOR_IPI", kMoney),
    rightAlignedAt (61, 145, "VALOR_TOTAL", kMoney, 10),

    textAt         (64,   3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (64, 101, "TIPO_FRETE"),
    textAt         (64, 107, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (64, 135, "CGC_TRANSPORTADORA"),
    textAt         (66,   3, "ENDERECO_TRANSPORTADORA"),
    textAt         (66,  76, "CIDADE_TRANSPORTADORA"),
    textAt         (66, 129, "UF_TRANSPORTADORA"),
    textAt         (66, 135, "IE_TRANSPORTADORA"),
    textAt         (68,  11, "QUANTIDADE_VOLUMES"),
    textAt         (68,  27, "ESPECIE_VOLUMES"),
    rightAlignedAt (68, 123, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (68, 149, "PESO_LIQUIDO", kMoney, 10),
    textAt         (83,  35, "RAZAO_SOCIAL_FORNECEDOR", 60),
    numberAt       (83, 100, "VALOR_TOTAL", kMoney),
};

constexpr FieldPosition kStars[] = {
    constantAt (59,  17, kStars8),
    constantAt (59,  50, kStars8),
    constantAt (59,  82, kStars8),
    constantAt (59, 115, kStars8),
    constantAt (59, 150, kStars8),
    constantAt (61,  17, kStars8),
    constantAt (61,  50, kStars8),
    constantAt (61, 115, kStars8),
    constantAt (61, 150, kStars8),
    constantAt (64,   3, kStars8),
    constantAt (64, 107, kStars8),
    constantAt (64, 135, kStars8),
    constantAt (66,   3, kStars8),
    constantAt (66,  76, kStars8),
    constantAt (66, 135, kStars8),
    constantAt (68,   5, kStars8),
    constantAt (68,  27, kStars8),
    constantAt (68, 125, kStars8),
    constantAt (68, 150, kStars8),
    constantAt (64, 101, "*"),
    constantAt (66, 129, "**"),
    constantAt (68,  55, "*****"),
    constantAt (68,  76, "*****"),
};
// clang-format on

ContinuousLayout makeLayout() {
    ContinuousLayout layout;
    layout.name = "SivoltaTremuna";
    layout.grid = GridSettings{.lines = 88,
                               .columns = 165,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    // The position tables read columns named FORNECEDOR, but this choice of entity fills them with
    // the invoice's client, together with the time for HORA_ENTRADA. Another entity would change
    // the addressee without any change to the tables.
    layout.headerSql = continuousHeaderSql(HeaderEntity::ClientWithEntryTime, kContinuousTag);
    layout.itemSql = continuousItemSql();
    layout.pageHeader = kPageHeader;
    layout.firstItemLine = 24;
    layout.itemAreaLines = 32;
    layout.items = kItems;
    // The same column as DESCRICAO in kItems, so the observation lines up under the descriptions.
    layout.observationColumn = 11;
    layout.lastPage = kLastPage;
    layout.stars = kStars;
    // Takes the same tag as the header statement above; keep the two alike.
    layout.markPrintedBlock = continuousMarkPrintedBlock(kContinuousTag);
    return layout;
}

}  // namespace

// Built once, on the first call, and then shared; callers get a const reference that stays valid
// until the program ends.
const ContinuousLayout& layoutSivoltaTremuna() {
    static const ContinuousLayout layout = makeLayout();
    return layout;
}

// Supplies the layout and leaves the rest to the shared continuous print. Exceptions are not
// caught here and reach the caller.
void ImpressaoNotaEntradaSivoltaTremuna(print::LentPrintComponent& RDprint,
                                        double SequencialNotaEntrada,
                                        const PrintMessages& messages) {
    ImprimeNotaEntradaContinua(layoutSivoltaTremuna(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
