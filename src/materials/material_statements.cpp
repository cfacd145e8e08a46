// The register's statements. The insert and update column lists come from
// one table, so the two can never drift apart; the value rules (zero for an
// empty number, "M" for an empty kind) are written into the statements, as
// the server applies them.
#include "material_statements.h"

#include <stdexcept>

namespace nuvra::materials {

namespace {

// Columns written by both statements, in the insert's order. The update
// leaves out CODIGO_MATERIAL (the key never changes) and LOTE_ECONOMICO.
const std::vector<std::string> kColumns = {"CODIGO_MATERIAL",
                                           "CODIGO_GRUPO",
                                           "CODIGO_FAMILIA",
                                           "CODIGO_MARCA",
                                           "CODIGO_IDENTIFICACAO",
                                           "CODIGO_UNIDADE_MEDIDA",
                                           "NOME",
                                           "XYZ",
                                           "ENDERECAMENTO",
                                           "CODIGO_BARRA",
                                           "PADRAO_CODIGO_BARRA",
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
                                           "CODIGO_ALMOXARIFADO",
                                           "TIPO_MATERIAL",
                                           "FORMA_COMPRA",
                                           "MINIMO_PARTICIPANTE",
                                           "PERMITIR_ALTERACAO_COMPRA",
                                           "OBSERVACAO",
                                           "PRECO_VISTA",
                                           "PRECO_PRAZO",
                                           "PRECO_ATACADO",
                                           "ID_LAYOUT_EXP",
                                           "CUSTO_MERCADO",
                                           "PESO_LIQUIDO",
                                           "PESO_BRUTO",
                                           "RAZAO_SOCIAL_FABRICANTE",
                                           "CGC_FABRICANTE",
                                           "PAIS_ORIGEM",
                                           "COMPOSICAO1",
                                           "COMPOSICAO2",
                                           "COMPOSICAO3",
                                           "ARQUIVO1",
                                           "ARQUIVO2",
                                           "ARQUIVO3",
                                           "ARQUIVO4",
                                           "ARQUIVO5",
                                           "LARGURA",
                                           "UTILIZA_LOTE_VALIDADE",
                                           "ID_CLASSIF_PIS_COFINS",
                                           "ID_CLASSIFICACAO_COFINS",
                                           "TIPO_DEVOLUCAO_DEFAULT",
                                           "DURABILIDADE_EPI",
                                           "TIPO_VALIDACAO_DURABILIDADE",
                                           "LOTE_ECONOMICO",
                                           "ID_CLASSIFICACAO_FISCAL",
                                           "SEQUENCIAL_GRUPO_ICMS",
                                           "HABILITA_FATURAMENTO",
                                           "ID_TIPO_ITEM_EFD",
                                           "ID_GENERO_ITEM",
                                           "CODIGO_EX_IPI",
                                           "CODIGO_LST",
                                           "ALIQUOTA_ICMS_INTERNO",
                                           "ID_CLASSIFICACAO_ITEM_NFE",
                                           "DESTACA_IPI_BASE_CALCULO_ICMS",
                                           "CODIGO_PRODUTO_ANP",
                                           "ANP_PERCENTUAL_MIXGN",
                                           "PAPEL_IMUNE",
                                           "NUMERO_RECOPI",
                                           "DESCRICAO_PRODUTO_ANP"};

// Written only by the update.
const std::vector<std::string> kUpdateOnly = {"ABC", "QUANTIDADE_SERVICO", "TIPO_SERVICO",
                                              "ID_CODIGO_ATIVIDADE"};

std::string valueOf(const std::string& column) {
    static const std::vector<std::string> zeroWhenEmpty = {
        "LEAD_TIME",     "REDUCAO_ICMS",  "PRECO_VISTA",     "PRECO_PRAZO",
        "PRECO_ATACADO", "CUSTO_MERCADO", "DURABILIDADE_EPI"};
    for (const std::string& c : zeroWhenEmpty) {
        if (c == column) {
            return "NVL(:" + column + ",0)";
        }
    }
    if (column == "TIPO_MATERIAL") {
        return "DECODE(:TIPO_MATERIAL,NULL,'M',:TIPO_MATERIAL)";
    }
    return ":" + column;
}

const std::vector<std::pair<std::string, std::string>> kCamposMaterial = {
    {"Código Material", "m.codigo_material"},
    {"Material", "m.nome"},
    {"Código Familia", "m.codigo_familia"},
    {"Familia", "m.familia"},
    {"Código Grupo", "m.codigo_grupo"},
    {"Grupo", "m.grupo"},
    {"NCM", "m.codigo_ncm"},
    {"Almoxarifado", "m.nome_almoxarifado"},
    {"Marca", "m.descricao_marca"},
    {"Unidade Medida", "m.unidade_medida"},
    {"XYZ", "m.XYZ"},
    {"Classificacao Fiscal", "m.codigo_classificacao_fiscal"},
    {"Data Criação", "m.data_criacao"},
    {"Usuário Criação", "m.usuario_criacao"},
    {"Data Alteração", "m.data_alteracao"},
    {"Usuário Alteração", "m.usuario_alteracao"},
};

const std::vector<std::pair<std::string, std::string>> kCamposServico = {
    {"Código Serviço", "m.codigo_material"},
    {"Serviço", "m.nome"},
    {"Código Familia", "m.codigo_familia"},
    {"Familia", "m.familia"},
    {"Código Grupo", "m.codigo_grupo"},
    {"Grupo", "m.grupo"},
    {"NCM", "m.codigo_ncm"},
};

const std::vector<std::pair<std::string, std::string>>& campos(TipoCadastro tipo) {
    return tipo == TipoCadastro::Material ? kCamposMaterial : kCamposServico;
}

}  // namespace

std::vector<std::string> listStatement() {
    return {
        "SELECT /*PRG# 1731*/ M.*, L.DESCRICAO DESCRICAO_LAYOUT_EXP, M.SITUACAO TIPO,",
        "       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO,",
        "       T.CODIGO_TIPO_DEVOLUCAO, T.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,",
        "       G.CODIGO_GRUPO_ICMS, G.DESCRICAO, TI.CODIGO_TIPO_EFD, TI.DESCRICAO DESC_TIPO_EFD,",
        "       GI.CODIGO CODIGO_GENERO, SUBSTR(GI.DESCRICAO, 1, 150) DESC_GENERO,",
        "       CI.CODIGO CODIGO_CLASSIFICACAO, SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO",
        "  FROM NUVRA_MAT.V_MATERIAL M, NUVRA_MAT.GRUPO_USUARIO GU, NUVRA_VEN.LAYOUT_EXP L,",
        "       NUVRA_MAT.TIPO_DEVOLUCAO T, NUVRA_VEN.GRUPO_ICMS G, NUVRA_FIS.TIPO_ITEM_EFD TI,",
        "       NUVRA_FIS.GENERO_ITEM GI, NUVRA_FIS.CLASSIFICACAO_ITEM_NFE CI",
        " WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO",
        "   AND GU.USUARIO = TRIM(USER) AND GU.MANUTENCAO = 1",
        "   AND L.ID_LAYOUT_EXP(+) = M.ID_LAYOUT_EXP",
        "   AND M.TIPO_DEVOLUCAO_DEFAULT = T.ID_TIPO_DEVOLUCAO(+)",
        "   AND G.SEQUENCIAL_GRUPO_ICMS(+) = M.SEQUENCIAL_GRUPO_ICMS",
        "   AND TI.ID_TIPO_ITEM_EFD(+) = M.ID_TIPO_ITEM_EFD",
        "   AND GI.ID_GENERO_ITEM(+) = M.ID_GENERO_ITEM",
        "   AND CI.ID_CLASSIFICACAO_ITEM_NFE(+) = M.ID_CLASSIFICACAO_ITEM_NFE",
        "   AND M.TIPO_MATERIAL = :TIPO_MATERIAL",
        "   AND M.SITUACAO = DECODE(:SITUACAO, 'T', M.SITUACAO, :SITUACAO)",
    };
}

void buildUpd_Material(data::UpdateSQL& upd) {
    std::string columns;
    std::string values;
    for (const std::string& c : kColumns) {
        columns += (columns.empty() ? "" : ", ") + c;
        values += (values.empty() ? "" : ", ") + valueOf(c);
    }
    upd.InsertSQL = {"INSERT /*PRG# 1731*/ INTO NUVRA_MAT.Material", "(" + columns + ")",
                     "VALUES (" + values + ")"};
    std::string sets;
    for (const std::string& c : kColumns) {
        if (c != "CODIGO_MATERIAL" && c != "LOTE_ECONOMICO") {
            sets += (sets.empty() ? "" : ", ") + c + " = " + valueOf(c);
        }
    }
    for (const std::string& c : kUpdateOnly) {
        sets += ", " + c + " = " + valueOf(c);
    }
    upd.ModifySQL = {"UPDATE /*PRG# 1731*/ NUVRA_MAT.Material", "SET " + sets,
                     "WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"};
    upd.DeleteSQL = {"DELETE /*PRG# 1731*/ FROM NUVRA_MAT.Material",
                     "WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"};
}

const std::vector<std::string>& camposPesquisa(TipoCadastro tipo) {
    static const auto names = [](const std::vector<std::pair<std::string, std::string>>& list) {
        std::vector<std::string> out;
        for (const auto& [caption, column] : list) {
            out.push_back(caption);
        }
        return out;
    };
    static const std::vector<std::string> material = names(kCamposMaterial);
    static const std::vector<std::string> servico = names(kCamposServico);
    return tipo == TipoCadastro::Material ? material : servico;
}

std::string NomeCampo(const std::string& campo, TipoCadastro tipo) {
    for (const auto& [caption, column] : campos(tipo)) {
        if (caption == campo) {
            return column;
        }
    }
    return campos(tipo).back().second;
}

const std::vector<std::string>& operadores() {
    static const std::vector<std::string> list = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                                  "<=",       ">",        ">=",         "<>"};
    return list;
}

Predicado predicado(const std::string& operador, const std::string& valor) {
    if (operador == "Contendo") {
        return {"LIKE :CONTEUDO", "%" + valor + "%"};
    }
    if (operador == "Iniciado") {
        return {"LIKE :CONTEUDO", valor + "%"};
    }
    if (operador == "Finalizado") {
        return {"LIKE :CONTEUDO", "%" + valor};
    }
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"}) {
        if (operador == op) {
            return {operador + " :CONTEUDO", valor};
        }
    }
    throw std::invalid_argument("Operador de pesquisa desconhecido: " + operador);
}

}  // namespace nuvra::materials
