// The copy's statements. The column lists are tables of their own, so that
// each insert names its columns once and selects them in the same order; a
// child row's key is drawn from its sequence in the select itself, one value
// per copied row.
#include "copiar_materiais_statements.h"

namespace nuvra::materials {

namespace {

// Material columns copied as they are (the key is the new code).
const std::vector<std::string> kColunasMaterial = {
    "CODIGO_GRUPO",
    "CODIGO_FAMILIA",
    "CODIGO_IDENTIFICACAO",
    "CODIGO_UNIDADE_MEDIDA",
    "NOME",
    "ABC",
    "XYZ",
    "ENDERECAMENTO",
    "CODIGO_BARRA",
    "ESTOQUE_MINIMO",
    "ESTOQUE_MAXIMO",
    "PERIODO_UTILIZACAO",
    "LEAD_TIME",
    "AGENDAMENTO_COMPRA",
    "APLICACAO_DIRETA",
    "CONSUMO_ABC",
    "VALOR_RELATIVO",
    "VALOR_ACUMULADO",
    "QUANTIDADE_ACUMULADA",
    "PERC_IND_QUANTIDADE",
    "PERC_IND_VALOR",
    "PER_ACU_QUANTIDADE",
    "PER_ACU_VALOR",
    "ULTIMA_CONFERENCIA",
    "PRECO_REVENDA",
    "TIPO_PRODUTO",
    "CODIGO_ANTIGO",
    "REDUCAO_ICMS",
    "CLASSIFICACAO_FISCAL",
    "SEQUENCIAL_PARAMETROS",
    "CODIGO_SITUACAO_TRIBUTARIA",
    "CODIGO_ALMOXARIFADO",
    "CODIGO_MARCA",
    "TIPO_MATERIAL",
    "USUARIO_VISTO",
    "FORMA_COMPRA",
    "MINIMO_PARTICIPANTE",
    "PERMITIR_ALTERACAO_COMPRA",
    "OBSERVACAO",
    "PRECO_VISTA",
    "PRECO_PRAZO",
    "PRECO_ATACADO",
    "CUSTO_MERCADO",
    "ID_LAYOUT_EXP",
    "SEQUENCIAL_GRUPO_ICMS",
    "TEMPO_REQUISICAO_MATERIAL",
    "ANTIGO_PRECO_VISTA",
    "ANTIGO_PRECO_PRAZO",
    "ANTIGO_PRECO_ATACADO",
    "ANTIGO_CUSTO_MERCADO",
    "DATA_ALTERACAO",
    "USUARIO_ALTERACAO",
    "PESO_LIQUIDO",
    "PESO_BRUTO",
    "COMPOSICAO1",
    "COMPOSICAO2",
    "COMPOSICAO3",
    "RAZAO_SOCIAL_FABRICANTE",
    "CGC_FABRICANTE",
    "PAIS_ORIGEM",
    "ARQUIVO1",
    "ARQUIVO2",
    "ARQUIVO3",
    "ARQUIVO4",
    "ARQUIVO5",
    "LARGURA",
    "UTILIZA_LOTE_VALIDADE",
    "ID_CLASSIF_PIS_COFINS",
    "NCM",
    "SITUACAO",
    "ID_CLASSIFICACAO_COFINS",
    "DURABILIDADE_EPI",
    "TIPO_DEVOLUCAO_DEFAULT",
    "TIPO_VALIDACAO_DURABILIDADE",
    "LOTE_ECONOMICO",
    "ID_CLASSIFICACAO_FISCAL",
    "CONTROLA_COTA_CONSUMO",
    "HABILITA_FATURAMENTO",
    "ID_TIPO_ITEM_EFD",
    "ID_GENERO_ITEM",
    "CODIGO_EX_IPI",
    "CODIGO_LST",
    "ALIQUOTA_ICMS_INTERNO",
    "ID_CLASSIFICACAO_ITEM_NFE",
    "DESTACA_IPI_BASE_CALCULO_ICMS",
};

// Sales product columns copied as they are (key, code, material and bar code are the new ones).
const std::vector<std::string> kColunasProduto = {
    "SEQUENCIAL_LINHA",
    "CLASSIFICACAO_FISCAL",
    "CODIGO_UNIDADE_MEDIDA",
    "ALIQUOTA_ICMS",
    "ALIQUOTA_IPI",
    "PESO_BRUTO",
    "PESO_LIQUIDO",
    "ESPECIE_VOLUME",
    "MARCA",
    "DESCRICAO",
    "SEQUENCIAL_GRUPO_ICMS",
    "TRIBUTA_IPI",
    "DESCRICAO_FATURAMENTO",
    "CODIGO_SITUACAO_TRIBUTARIA",
    "TIPO",
    "DESCRICAO_EXPORTACAO",
    "SIF",
    "CODIGO_GRUPO",
    "QUANTIDADE_CAIXA",
    "SITUACAO",
    "USUARIO_APROVACAO",
    "DIAS_VALIDADE",
    "DIAS_INCUBACAO",
    "CODIGO_ALMOXARIFADO",
    "PRECO_VENDA",
    "ALTERADO",
    "CODIGO_UNIDADE_PESO",
    "FORMA_EXPEDICAO",
    "CUSTO_PRECO_VENDA",
    "ID_TAMANHO",
    "EMBALAGEM",
    "VOLUME",
    "ROMANEIO_COMPOSICAO",
    "SUBSTITUICAO_PIS_COFINS",
    "METODO_CONVERSAO_UNIDADE",
    "ID_EMBALAGEM",
    "ID_CLASSIFICACAO_FISCAL",
    "SUBSTITUICAO_RETENCAO",
    "VALOR_UNITARIO_RETENCAO",
    "ALIQUOTA_RETENCAO",
    "DESCONTA_DIFERENCA_ICMS",
    "EMBALAGEM_INDIVIDUAL",
    "EMBALAGEM_COLETIVA",
    "REGISTRO_ROTULO",
    "DESCRICAO_MINISTERIO",
    "ALTERADO2",
    "QUANTIDADE_EMBALAGEM",
    "CONVERTE_CAIXA",
    "DESCRICAO_CERTIFICADO",
    "NBM",
    "TIPO_FRETE",
    "CREDITO_PRESUMIDO",
    "COMESTIVEL",
    "OBSERVACAO",
    "TIPO_CLASSIFICACAO",
    "QUANTIDADE_CAIXA_PALLET",
    "DESCRICAO_ETIQUETA",
    "SEXO",
    "UTILIZA_PAGAMENTO_ICMS",
    "ID_TIPO_CONSERVACAO",
    "PERMITE_CARREGAR_PRODUCAO_DIA",
    "REGISTRO_MINISTERIO",
    "CODIGO_TIPO_EMBALAGEM",
    "RENDIMENTO_PADRAO",
    "ID_GRUPO",
    "TARA_PRODUCAO",
    "PRINCIPAL",
    "QUANTIDADE_MINIMA_PECAS",
    "QUANTIDADE_MAXIMA_PECAS",
    "NATUREZA",
    "DESTACA_IPI_BASE_CALCULO_ICMS",
    "CODIGO_INAC",
    "TEMPO_INCUBACAO",
    "PERMITE_PESO_PADRAO",
    "HAM",
    "EMITIR_ETIQUETA",
    "UNIDADE_MEDIDA_INDEA",
    "CODIGO_EMBALAGEM_INDEA",
    "ID_FICHA_TECNICA",
    "ID_INSPECAO_FEDERAL",
    "PERMITE_PEDIDO_SEM_LEITOR",
    "MOVIMENTACAO_PRODUCAO",
    "TIPO_UNIDADE_EXPEDICAO",
    "PERMITE_QUARTEIO",
    "PERMITE_CORTE_MENOR",
    "PERMITE_TENDAL",
    "TARA_CARRETILHA",
    "TARA_GANCHEIRA",
    "APURACAO_QUANTIDADE_EXPEDIDA",
    "RENDIMENTO_COMPOSTO",
    "FATOR_RASTREABILIDADE_DESOSSA",
    "UTILIZA_GANCHEIRA",
    "VALIDA_PRODUCAO_PESO_PADRAO",
    "VARIACAO_PESO_PADRAO_MINIMO",
    "VARIACAO_PESO_PADRAO_MAXIMO",
    "PERCENTUAL_LIMITE_PESO",
    "TIPO_PESO_PADRAO",
    "CPE",
    "QUARTO_TRASEIRO",
    "LIMITE_PESO_MINIMO",
    "LIMITE_PESO_MAXIMO",
    "FORMA_EXPEDICAO_PADRAO",
    "ENDERECAR_AUTOMATICAMENTE",
    "ID_CAMARA",
    "ID_ENDERECO_ALMOXARIFADO",
    "INGREDIENTES",
    "EXIGE_ETIQUETA_INTERNA",
    "CODIGO_IDENTIFICACAO",
    "CODIGO_MARCA",
    "CODIGO_FAMILIA",
    "ID_TIPO_ITEM_EFD",
    "UTILIZA_ATUALIZACAO_ETQ_RECP",
    "TARA_BALANCIM",
    "UTILIZA_PRE_PESAGEM",
    "CALCULA_VALIDADE_SOBRE",
};

std::string lista(const std::vector<std::string>& colunas) {
    std::string texto;
    for (const std::string& c : colunas) {
        texto += (texto.empty() ? "" : ", ") + c;
    }
    return texto;
}

// INSERT INTO tabela (novas..., copiadas...) SELECT valores..., copiadas... FROM tabela WHERE
// filtro.
CopiaTabela insereSelecionando(const std::string& tabela, const std::vector<std::string>& novas,
                               const std::vector<std::string>& valores,
                               const std::vector<std::string>& copiadas,
                               const std::string& filtro) {
    return {tabela,
            {"INSERT INTO " + tabela, "  (" + lista(novas) + ", " + lista(copiadas) + ")",
             "SELECT " + lista(valores) + ", " + lista(copiadas), "  FROM " + tabela,
             " WHERE " + filtro}};
}

// A child row of the product: its own key from its sequence, the new product, its columns.
CopiaTabela filhaDoProduto(const std::string& tabela, const std::string& chave,
                           const std::string& sequencia, const std::vector<std::string>& colunas) {
    return insereSelecionando(tabela, {chave, "SEQUENCIAL_PRODUTO"},
                              {sequencia + ".NEXTVAL", ":NOVO_SEQUENCIAL_PRODUTO"}, colunas,
                              "SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM");
}

}  // namespace

// A product's code is text, and not every one is a number (a pack is coded
// after its material, "18879-TB"): the code looked for, a number, meets the
// product codes as text. A number would make the server read every product
// code as one, and refuse the first that is none.
std::vector<std::string> descricaoMaterialStatement() {
    return {
        "SELECT TO_CHAR(M.CODIGO_MATERIAL) \"Código\", M.NOME DESCRICAO, "
        "M.CODIGO_UNIDADE_MEDIDA \"Unidade\"",
        "  FROM NUVRA_MAT.MATERIAL M",
        " WHERE M.TIPO_MATERIAL = :TIPO_MATERIAL",
        "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
        "   AND M.TIPO_MATERIAL IN ('M', 'S')",
        "UNION ALL",
        "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO DESCRICAO, P.CODIGO_UNIDADE_MEDIDA "
        "\"Unidade\"",
        "  FROM NUVRA_VEN.PRODUTO P",
        " WHERE NVL(P.TIPO,'P') = :TIPO_MATERIAL",
        "   AND P.CODIGO_PRODUTO = TO_CHAR(:CODIGO_MATERIAL)",
        "   AND NVL(P.TIPO,'P') = 'P'"};
}

std::string pesquisaOrigemStatement(char letra) {
    const std::string tipo = std::string("'") + letra + "'";
    return "SELECT TO_CHAR(M.CODIGO_MATERIAL) \"Código\", M.NOME \"Descrição\", "
           "M.CODIGO_UNIDADE_MEDIDA \"Unidade\"\n"
           "  FROM NUVRA_MAT.MATERIAL M\n"
           " WHERE M.TIPO_MATERIAL = " +
           tipo +
           "\n"
           "   AND M.TIPO_MATERIAL IN ('M', 'S')\n"
           "UNION ALL\n"
           "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", "
           "P.CODIGO_UNIDADE_MEDIDA \"Unidade\"\n"
           "  FROM NUVRA_VEN.PRODUTO P\n"
           " WHERE NVL(P.TIPO,'P') = " +
           tipo +
           "\n"
           "   AND NVL(P.TIPO,'P') = 'P'";
}

std::vector<std::string> proximoCodigoFaixaStatement(char letra) {
    const std::string faixa = letra == 'S' ? "SERVICO" : "SUPRIMENTO";
    return {
        "select max(p.CODIGO_MATERIAL)+1 as CODIGO_MATERIAL from NUVRA_MAT.V_MATERIAL p "
        "where p.CODIGO_MATERIAL <= (select a.FAIXA_NUMERICA_" +
        faixa +
        "_FIM from nuvra.config_nuvra a) and p.CODIGO_MATERIAL >= (select "
        "a.FAIXA_NUMERICA_" +
        faixa + "_INI from nuvra.config_nuvra a)"};
}

std::vector<std::string> faixasStatement() {
    return {
        "select c.FAIXA_NUMERICA_SUPRIMENTO_INI, c.FAIXA_NUMERICA_SUPRIMENTO_FIM, "
        "c.FAIXA_NUMERICA_SERVICO_INI, c.FAIXA_NUMERICA_SERVICO_FIM from NUVRA.CONFIG_NUVRA c"};
}

std::vector<std::string> codigoUsadoStatement() {
    return {"SELECT COUNT(*) EXISTE FROM DUAL",
            " WHERE EXISTS (SELECT 1 FROM NUVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO)",
            "    OR EXISTS (SELECT 1 FROM NUVRA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = "
            "TO_CHAR(:CODIGO))"};
}

std::vector<std::string> origemValidaStatement() {
    return {"SELECT (SELECT COUNT(*)",
            "          FROM NUVRA_MAT.MATERIAL M, NUVRA_VEN.PRODUTO P",
            "         WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL(+)",
            "           AND M.CODIGO_MATERIAL = :CODIGO) +",
            "       (SELECT COUNT(*)",
            "          FROM NUVRA_MAT.MATERIAL M, NUVRA_VEN.PRODUTO P",
            "         WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
            "           AND P.CODIGO_PRODUTO = TO_CHAR(:CODIGO)) QUANTIDADE",
            "  FROM DUAL"};
}

std::vector<std::string> produtoPorCodigoStatement() {
    return {"SELECT CODIGO_MATERIAL, SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO",
            " WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO AND CODIGO_MATERIAL IS NOT NULL",
            " ORDER BY SEQUENCIAL_PRODUTO"};
}

std::vector<std::string> produtoDoMaterialStatement() {
    return {"SELECT SEQUENCIAL_PRODUTO FROM NUVRA_VEN.PRODUTO",
            " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY SEQUENCIAL_PRODUTO"};
}

std::vector<std::string> layoutProdutoStatement() {
    return {"SELECT M.ID_LAYOUT_EXP, L.ATIVO",
            "  FROM NUVRA_VEN.PRODUTO P, NUVRA_MAT.MATERIAL M, NUVRA_VEN.LAYOUT_EXP L",
            " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
            "   AND M.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP",
            "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"};
}

const std::vector<CopiaTabela>& copiaMaterial() {
    static const std::vector<CopiaTabela> tabelas = [] {
        const std::string origem = "CODIGO_MATERIAL = :CODIGO_ORIGEM";
        std::vector<CopiaTabela> t;
        t.push_back(insereSelecionando("NUVRA_MAT.MATERIAL", {"CODIGO_MATERIAL"}, {":NOVO_CODIGO"},
                                       kColunasMaterial, origem));
        // The server gives every new material a conversion row for its main
        // unit; the copy takes the origin's rows instead, its default
        // purchase unit included, which the register insists on.
        t.push_back(
            {"NUVRA_MAT.CONVERSAO_UNIDADE",
             {"DELETE FROM NUVRA_MAT.CONVERSAO_UNIDADE", " WHERE CODIGO_MATERIAL = :NOVO_CODIGO",
              "   AND EXISTS (SELECT 1 FROM NUVRA_MAT.CONVERSAO_UNIDADE O",
              "                WHERE O.CODIGO_MATERIAL = :CODIGO_ORIGEM)"}});
        t.push_back(insereSelecionando(
            "NUVRA_MAT.CONVERSAO_UNIDADE", {"CODIGO_MATERIAL"}, {":NOVO_CODIGO"},
            {"UNIDADE_MEDIDA_CONVERSAO", "FATOR_CONVERSAO", "UNIDADE_DEFAULT"}, origem));
        t.push_back(insereSelecionando(
            "NUVRA_MAT.UNIDADE_EQUIVALENTE", {"ID_UNIDADE_EQUIVALENTE", "CODIGO_MATERIAL"},
            {"NUVRA_MAT.SQ_UNIDADE_EQUIVALENTE.NEXTVAL", ":NOVO_CODIGO"},
            {"CODIGO_UNIDADE_MEDIDA", "FATOR_CONVERSAO", "METODO_CONVERSAO_UNIDADE"}, origem));
        t.push_back(insereSelecionando(
            "NUVRA_MAT.ESTOQUE", {"CODIGO_MATERIAL"}, {":NOVO_CODIGO"},
            {"CODIGO_ALMOXARIFADO", "ID_ENDERECO_ALMOXARIFADO", "CODIGO_UNIDADE_MEDIDA",
             "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "ATIVO", "CODIGO_IDENTIFICACAO", "XYZ"},
            origem));
        t.push_back(insereSelecionando("NUVRA_MAT.OBSERVACAO_MATERIAL",
                                       {"ID_OBSERVACAO_MATERIAL", "CODIGO_MATERIAL"},
                                       {"NUVRA_MAT.SQ_OBSERVACAO_MATERIAL.NEXTVAL", ":NOVO_CODIGO"},
                                       {"DATA", "USUARIO", "OBSERVACAO"}, origem));
        return t;
    }();
    return tabelas;
}

const std::vector<CopiaTabela>& copiaProduto() {
    static const std::vector<CopiaTabela> tabelas = [] {
        std::vector<CopiaTabela> t;
        t.push_back(insereSelecionando(
            "NUVRA_VEN.PRODUTO",
            {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "CODIGO_MATERIAL", "CODIGO_BARRA"},
            {":NOVO_SEQUENCIAL_PRODUTO", ":NOVO_CODIGO", ":NOVO_CODIGO", ":NOVO_CODIGO"},
            kColunasProduto, "SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORIGEM"));
        t.push_back(filhaDoProduto(
            "NUVRA_VEN.COMPOSICAO", "SEQUENCIAL_COMPOSICAO", "NUVRA_VEN.SQ_COMPOSICAO",
            {"CODIGO_ALMOXARIFADO", "SEQUENCIAL_PRODUTO_FILHO", "QUANTIDADE", "BAIXA_ESTOQUE",
             "BONIFICADO", "PERCENTUAL_FINANCEIRO", "PERCENTUAL_PESO"}));
        t.push_back(filhaDoProduto(
            "NUVRA_VEN.COMPOSICAO_RASTREABILIDADE", "ID_COMPOSICAO_RASTREABILIDADE",
            "NUVRA_VEN.SQ_COMPOSICAO_RASTREABILIDADE", {"SEQUENCIAL_PRODUTO_FILHO"}));
        t.push_back(filhaDoProduto("NUVRA_VEN.GRUPO_PRODUTO", "ID_GRUPO_PRODUTO",
                                   "NUVRA_VEN.SQ_GRUPO_PRODUTO", {"PRODUTO_SUBSTITUIDO"}));
        t.push_back(filhaDoProduto("NUVRA_VEN.PRODUTO_PCP", "ID_PRODUTO_PCP",
                                   "NUVRA_VEN.SQ_PRODUTO_PCP",
                                   {"ID_IDIOMA", "DESCRICAO", "DESCRICAO_MINISTERIO"}));
        t.push_back(filhaDoProduto("NUVRA_VEN.COMPOSICAO_CERTIFICADO", "ID_COMPOSICAO_CERTIFICADO",
                                   "NUVRA_VEN.SQ_COMPOSICAO_CERTIFICADO",
                                   {"DESCRICAO", "QUANTIDADE", "PERCENTUAL"}));
        t.push_back(filhaDoProduto("NUVRA_VEN.TABELA_NUTRICIONAL", "ID_TABELA_NUTRICIONAL",
                                   "NUVRA_VEN.SQ_TABELA_NUTRICIONAL",
                                   {"DESCRICAO", "QUANTIDADE", "PERCENTUAL_DIARIO", "CODIGO"}));
        t.push_back(filhaDoProduto("NUVRA_VEN.PRODUTO_SIMILAR_PALLET", "ID_PRODUTO_SIMILAR_PALLET",
                                   "NUVRA_VEN.SQ_PRODUTO_SIMILAR_PALLET",
                                   {"SEQUENCIAL_PRODUTO_FILHO"}));
        t.push_back(filhaDoProduto("NUVRA_VEN.COTA_VENDA_PRODUTO", "ID_COTA_VENDA_PRODUTO",
                                   "NUVRA_VEN.SQ_COTA_VENDA_PRODUTO", {"ID_COTA_VENDA"}));
        return t;
    }();
    return tabelas;
}

}  // namespace nuvra::materials
