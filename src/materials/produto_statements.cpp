// A product written from here always goes back to "not approved": whoever
// approves products must look at it again after the materials register
// touched it. The columns that follow the material's fiscal data are only
// inserted; later the list's after-save step keeps them in line.
#include "produto_statements.h"

#include <cstddef>

namespace nuvra::materials {

namespace {

// The insert's columns, in order; the update sets all but the last kInsertOnly.
const std::vector<std::string> kColumns = {"SEQUENCIAL_PRODUTO",
                                           "CODIGO_PRODUTO",
                                           "SEQUENCIAL_LINHA",
                                           "CLASSIFICACAO_FISCAL",
                                           "CODIGO_UNIDADE_MEDIDA",
                                           "CODIGO_IDENTIFICACAO",
                                           "ALIQUOTA_ICMS",
                                           "PESO_BRUTO",
                                           "PESO_LIQUIDO",
                                           "ESPECIE_VOLUME",
                                           "MARCA",
                                           "DESCRICAO",
                                           "SEQUENCIAL_GRUPO_ICMS",
                                           "DESCRICAO_FATURAMENTO",
                                           "CODIGO_SITUACAO_TRIBUTARIA",
                                           "TIPO",
                                           "DESCRICAO_EXPORTACAO",
                                           "SIF",
                                           "QUANTIDADE_CAIXA",
                                           "QUANTIDADE_CAIXA_PALLET",
                                           "SITUACAO",
                                           "USUARIO_APROVACAO",
                                           "DIAS_VALIDADE",
                                           "DIAS_INCUBACAO",
                                           "CODIGO_ALMOXARIFADO",
                                           "CODIGO_material",
                                           "CODIGO_UNIDADE_PESO",
                                           "ROMANEIO_COMPOSICAO",
                                           "ID_TAMANHO",
                                           "EMBALAGEM",
                                           "VOLUME",
                                           "CODIGO_BARRA",
                                           "PADRAO_CODIGO_BARRA",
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
                                           "CONVERTE_CAIXA",
                                           "QUANTIDADE_EMBALAGEM",
                                           "TEMPO_INCUBACAO",
                                           "DESCRICAO_CERTIFICADO",
                                           "NBM",
                                           "tipo_frete",
                                           "COMESTIVEL",
                                           "CREDITO_PRESUMIDO",
                                           "OBSERVACAO",
                                           "TIPO_CLASSIFICACAO",
                                           "DESCRICAO_ETIQUETA",
                                           "UTILIZA_PAGAMENTO_ICMS",
                                           "ID_TIPO_CONSERVACAO",
                                           "SEXO",
                                           "PERMITE_CARREGAR_PRODUCAO_DIA",
                                           "REGISTRO_MINISTERIO",
                                           "CODIGO_TIPO_EMBALAGEM",
                                           "ID_GRUPO",
                                           "TARA_PRODUCAO",
                                           "PRINCIPAL",
                                           "quantidade_minima_pecas",
                                           "quantidade_maxima_pecas",
                                           "NATUREZA",
                                           "CODIGO_INAC",
                                           "RENDIMENTO_PADRAO",
                                           "PERMITE_PESO_PADRAO",
                                           "HAM",
                                           "EMITIR_ETIQUETA",
                                           "UNIDADE_MEDIDA_INDEA",
                                           "CODIGO_EMBALAGEM_INDEA",
                                           "ID_FICHA_TECNICA",
                                           "ID_INSPECAO_FEDERAL",
                                           "DESTACA_IPI_BASE_CALCULO_ICMS",
                                           "PERMITE_PEDIDO_SEM_LEITOR",
                                           "MOVIMENTACAO_PRODUCAO",
                                           "TIPO_UNIDADE_EXPEDICAO",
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
                                           "LIMITE_PESO_MINIMO",
                                           "LIMITE_PESO_MAXIMO",
                                           "PERTENCE_VARIAS_FAMILIAS",
                                           "FORMA_EXPEDICAO_PADRAO",
                                           "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
                                           "MULTIPLAS_ETQ_EXPEDICAO",
                                           "IMPRIMIR_ETIQUETA_PRODUCAO",
                                           "EPDV_QUANTIDADE_SECUNDARIA",
                                           "ID_LAYOUT_ETQ_INTERNA",
                                           "FORMA_MOVIMENTACAO",
                                           "TIPO_PECA",
                                           "INF_PESO_BRUTO_FECHA_ROMANEIO",
                                           "ENDERECAR_AUTOMATICAMENTE",
                                           "ID_CAMARA",
                                           "ID_ENDERECO_ALMOXARIFADO",
                                           "TARA_VARA",
                                           "VALIDAR_LIMITE_PESO",
                                           "TIPO_LIMITE_PESO",
                                           "PESO_EXPED_MINIMO",
                                           "PESO_EXPED_MAXIMO",
                                           "UTILIZA_RECIPIENTE_INDUSTRIAL",
                                           "INGREDIENTES",
                                           "EXIGE_ETIQUETA_INTERNA",
                                           "CODIGO_GRUPO",
                                           "CODIGO_FAMILIA",
                                           "CODIGO_MARCA",
                                           "ID_TIPO_ITEM_EFD",
                                           "ID_GENERO_ITEM",
                                           "ID_CLASSIFICACAO_ITEM_NFE",
                                           "CODIGO_EX_IPI",
                                           "CODIGO_LST",
                                           "ALIQUOTA_ICMS_INTERNO",
                                           "CODIGO_PRODUTO_ANP",
                                           "DESCRICAO_PRODUTO_ANP",
                                           "ANP_PERCENTUAL_MIXGN",
                                           "FORMA_COMPRA"};

constexpr std::size_t kInsertOnly = 9;  // ID_GENERO_ITEM .. FORMA_COMPRA

std::string valueOf(const std::string& column) {
    if (column == "SITUACAO" || column == "USUARIO_APROVACAO") {
        return "0";
    }
    for (const char* c : {"ALIQUOTA_ICMS", "DIAS_VALIDADE", "DIAS_INCUBACAO"}) {
        if (column == c) {
            return "NVL(:" + column + ",0)";
        }
    }
    return ":" + column;
}

}  // namespace

std::vector<std::string> produtoStatement() {
    return {
        "SELECT /*PRG# 1733*/ V.*, I.CODIGO_INSPECAO, I.DESCRICAO "
        "DESCRICAO_CERTIFICADO_INSPECAO, LE.DESCRICAO Descricao_Layout_Etq_Interna , "
        "C.CODIGO_CAMARA , C.DESCRICAO DESCRICAO_CAMARA , E.DESCRICAO DESCRICAO_ENDERECO , "
        "E.BUSCA CODIGO_ENDERECO FROM NUVRA_VEN.V_PRODUTO V, NUVRA_PEC.INSPECAO_FEDERAL I, "
        "NUVRA_VEN.LAYOUT_EXP LE , NUVRA_MAT.CAMARA C , NUVRA_MAT.ENDERECO_ALMOXARIFADO E WHERE "
        "I.ID_INSPECAO_FEDERAL(+) = V.ID_INSPECAO_FEDERAL AND V.CODIGO_MATERIAL = "
        ":CODIGO_MATERIAL AND V.ID_LAYOUT_ETQ_INTERNA = LE.ID_LAYOUT_EXP(+) AND V.ID_CAMARA = "
        "C.ID_CAMARA(+) AND V.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO(+)"};
}

void buildUpd_Produto(data::UpdateSQL& upd) {
    std::string columns;
    std::string values;
    for (const std::string& c : kColumns) {
        columns += (columns.empty() ? "" : ", ") + c;
        values += (values.empty() ? "" : ", ") + valueOf(c);
    }
    upd.InsertSQL = {"INSERT /*PRG# 1733*/ INTO NUVRA_VEN.PRODUTO", "(" + columns + ")",
                     "VALUES (" + values + ")"};
    std::string sets;
    for (std::size_t i = 0; i + kInsertOnly < kColumns.size(); ++i) {
        sets += (sets.empty() ? "" : ", ") + kColumns[i] + " = " + valueOf(kColumns[i]);
    }
    upd.ModifySQL = {"UPDATE /*PRG# 1733*/ NUVRA_VEN.PRODUTO", "SET " + sets,
                     "WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO"};
    upd.DeleteSQL = {"DELETE /*PRG# 1733*/ FROM NUVRA_VEN.PRODUTO",
                     "WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO"};
}

}  // namespace nuvra::materials
