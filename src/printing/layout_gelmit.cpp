// Positions and statements of the reference layout. Lines and columns are those of the
// plant's pre-printed form: a value one column off falls outside its box.
#include "printing/layout_gelmit.h"

#include "print/print_job.h"

namespace nuvra::printing {

namespace {

namespace style = print::style;

constexpr const char* kMoney = "###,###,##0.00";

// clang-format off
constexpr FieldPosition kHeader[] = {
    numberAt   ( 1, 127, "NOTA_ENTRADA", "000000", style::Expanded),
    textAt     (11,  12, "DESCRICAO_NATUREZA_OPERACAO", 40),
    textAt     (11,  59, "CODIGO_NATUREZA_OPERACAO"),
    textAt     (15,  12, "RAZAO_SOCIAL_FORNECEDOR"),
    documentAt (15, 114, "CGC_FORNECEDOR"),
    textAt     (15, 149, "DATA_EMISSAO"),
    textAt     (17,  12, "ENDERECO_FORNECEDOR"),
    textAt     (17,  89, "BAIRRO_FORNECEDOR"),
    textAt     (17, 121, "CEP_FORNECEDOR"),
    textAt     (17, 149, "DATA_ENTRADA"),
    textAt     (20,  12, "CIDADE_FORNECEDOR"),
    textAt     (20,  66, "FONE_FORNECEDOR"),
    textAt     (20,  98, "UF_FORNECEDOR"),
    textAt     (20, 106, "IE_FORNECEDOR"),
};

// One item per line from line 26; amounts that are 0 or less leave their box empty.
constexpr FieldPosition kItems[] = {
    textAt         (0,  11, "CODIGO_MATERIAL"),
    textAt         (0,  21, "DESCRICAO", 40),
    textAt         (0,  99, "UNIDADE_ENTRADA"),
    numberAt       (0, 109, "QUANTIDADE_UND", "00#.###").whenPositive(),
    rightAlignedAt (0, 124, "VALOR_UNITARIO", kMoney, 10).whenPositive(),
    rightAlignedAt (0, 145, "VALOR_TOTAL", kMoney, 10).whenPositive(),
    numberAt       (0, 157, "ALIQUOTA_ICMS", "#0.0").whenPositive(),
};

// Totals print also when they are 0.
constexpr FieldPosition kFooter[] = {
    numberAt       (58,  23, "BASE_CALCULO_ICMS", kMoney),
    numberAt       (58,  52, "VALOR_ICMS", kMoney),
    constantAt     (58,  83, "0,00"),
    constantAt     (58, 111, "0,00"),
    rightAlignedAt (58, 141, "TOTAL_PRODUTOS", kMoney, 10),
    numberAt       (61,  23, "FRETE", kMoney),
    constantAt     (61,  52, "0,00"),
    constantAt     (61,  83, "0,00"),
    numberAt       (61, 111, "VALOR_IPI", kMoney),
    rightAlignedAt (61, 141, "VALOR_TOTAL", kMoney, 10),

    textAt         (65,  12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    textAt         (65, 102, "TIPO_FRETE"),
    textAt         (65, 107, "PLACA_CAMINHAO", 0, style::Pitch12),
    documentAt     (65, 133, "CGC_TRANSPORTADORA"),
    textAt         (67,  12, "ENDERECO_TRANSPORTADORA"),
    textAt         (67,  87, "CIDADE_TRANSPORTADORA"),
    textAt         (67, 128, "UF_TRANSPORTADORA"),
    textAt         (67, 133, "IE_TRANSPORTADORA"),
    textAt         (70,  15, "QUANTIDADE_VOLUMES"),
    textAt         (70,  28, "ESPECIE_VOLUMES"),
    rightAlignedAt (70, 120, "PESO_BRUTO", kMoney, 10),
    rightAlignedAt (70, 145, "PESO_LIQUIDO", kMoney, 10),
};
// clang-format on

constexpr CompanyDispatch kDispatch[] = {
    {3, nullptr,
     "A impressão desta nota usa o layout da empresa 3, que ainda não está disponível nesta "
     "versão do módulo; a nota não foi impressa."},
};

InvoiceLayout makeLayout() {
    InvoiceLayout layout;
    layout.name = "Gelmit";
    layout.grid = GridSettings{.lines = 100,
                               .columns = 160,
                               .lineSpacingCode = 1,
                               .defaultPitchCode = 4,
                               .spooler = true,
                               .preview = std::nullopt};
    layout.headerSql = {
        "SELECT /*PRG#7873*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,",
        "       NOTA_ENTRADA.NOTA_ENTRADA,",
        "       NOTA_ENTRADA.CODIGO_FORNECEDOR,",
        "       NOTA_ENTRADA.CODIGO_EMPRESA,",
        "       NOTA_ENTRADA.ESPECIE,",
        "       NOTA_ENTRADA.SERIE,",
        "       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,",
        "       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,",
        "       NOTA_ENTRADA.TOTAL_PRODUTOS,",
        "       NOTA_ENTRADA.VALOR_TOTAL,",
        "       NOTA_ENTRADA.FRETE,",
        "       NOTA_ENTRADA.OBSERVACOES,",
        "       NOTA_ENTRADA.DESPESAS_ACESSORIAS,",
        "       NOTA_ENTRADA.USO_INTERNO,",
        "       NOTA_ENTRADA.DESCONTOS DESCONTO,",
        "       E.TIPO_ENTIDADE TIPO_PESSOA,",
        "       E.ID_ENTIDADE,",
        "       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR,",
        "       TRANSLATE(E.CPF_CNPJ, '0123456789.-/', '0123456789') CGC_FORNECEDOR,",
        "       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,",
        "       NVL(PR.DESCRICAO, E.ENDERECO || ' ' || E.NUMERO) ENDERECO_FORNECEDOR,",
        "       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,",
        "       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,",
        "       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,",
        "       E.FONE FONE_FORNECEDOR,",
        "       NVL(C.UF, E.UF) UF_FORNECEDOR,",
        "       E.REGIME_ESPECIAL,",
        "       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,",
        "       SUBSTR(CATEGORIA_NOTA_ENTRADA.DESCRICAO, 1, 40) NOME_CATEGORIA,",
        "       CATEGORIA_NOTA_ENTRADA.FRETE EH_FRETE,",
        "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,",
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
        "       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,",
        "       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,",
        "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,",
        "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
        "       TRANSPORTADORA.UF UF_TRANSPORTADORA,",
        "       (SELECT SUM(I.QUANTIDADE_UND) FROM NUVRA_MAT.ITEM_ENTRADA I",
        "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
        "QUANTIDADE_VOLUMES,",
        "       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) "
        "PLACA_CAMINHAO,",
        "       NOTA_ENTRADA.ESPECIE_VOLUMES,",
        "       NOTA_ENTRADA.PESO_BRUTO,",
        "       NOTA_ENTRADA.PESO_LIQUIDO,",
        "       DECODE(TRANSPORTADORA.RAZAO_SOCIAL, 'PROPRIO', 1, 2) TIPO_FRETE,",
        "       NUVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) "
        "CODIGO_NATUREZA_OPERACAO,",
        "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,",
        "       NUVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,",
        "       NUVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,",
        "       NUVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI",
        "  FROM NUVRA_MAT.NOTA_ENTRADA,",
        "       NUVRA_FIS.EMPRESA,",
        "       NUVRA_MAT.CATEGORIA_NOTA_ENTRADA,",
        "       NUVRA_MAT.FORNECEDOR F,",
        "       NUVRA_VEN.ENTIDADE E,",
        "       NUVRA_PEC.PROPRIEDADE_RURAL PR,",
        "       NUVRA_FIN.CEP,",
        "       NUVRA_FIN.CIDADE C,",
        "       NUVRA_VEN.TRANSPORTADORA,",
        "       NUVRA_MAT.NATUREZA_OPERACAO",
        " WHERE EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA",
        "   AND CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = "
        "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA",
        "   AND F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR",
        "   AND F.ID_ENTIDADE = E.ID_ENTIDADE",
        "   AND PR.ID_PROPRIEDADE_RURAL(+) = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL",
        "   AND CEP.CEP(+) = PR.CEP",
        "   AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE",
        "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = "
        "NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA",
        "   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = "
        "NUVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)",
        "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
    };
    layout.itemSql = {
        "SELECT /*PRG#7783*/ I.QUANTIDADE_UND,",
        "       I.UNIDADE_ENTRADA,",
        "       I.VALOR_UNITARIO_ITEM VALOR_UNITARIO,",
        "       I.VALOR_TOTAL,",
        "       I.CODIGO_SITUACAO_TRIBUTARIA,",
        "       M.CODIGO_MATERIAL,",
        "       NVL(I.DETALHES, M.NOME) DESCRICAO,",
        "       C.CODIGO_NCM,",
        "       0 DESCONTO,",
        "       I.ICMS ALIQUOTA_ICMS",
        "  FROM NUVRA_MAT.ITEM_ENTRADA I,",
        "       NUVRA_MAT.MATERIAL M,",
        "       NUVRA_FIS.CLASSIFICACAO_FISCAL C",
        " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL",
        "   AND C.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL",
        "   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
        " ORDER BY M.NOME",
    };
    layout.header = kHeader;
    layout.body = ItemBody{.firstLine = 26,
                           .fields = kItems,
                           .observation = ObservationPlacement{.field = "OBSERVACOES",
                                                               .linesAfterItems = 2,
                                                               .column = 22,
                                                               .pieceLength = 133,
                                                               .pieces = 3},
                           .limit = 20};
    layout.footer = kFooter;
    layout.dispatch = kDispatch;
    layout.markPrintedBlock = {
        "BEGIN",
        " UPDATE /*PRG#7873*/ NUVRA_MAT.NOTA_ENTRADA ",
        "    SET USO_INTERNO = 'I' ",
        "  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; ",
        " COMMIT; ",
        "END; ",
    };
    return layout;
}

}  // namespace

const InvoiceLayout& layoutGelmit() {
    static const InvoiceLayout layout = makeLayout();
    return layout;
}

void ImprimeNotaEntradaGelmit(print::LentPrintComponent& RDprint, double SequencialNotaEntrada,
                              const PrintMessages& messages) {
    ImprimeNotaEntrada(layoutGelmit(), RDprint, SequencialNotaEntrada, messages);
}

}  // namespace nuvra::printing
