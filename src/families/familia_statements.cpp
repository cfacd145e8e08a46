// The register's statements, written once for the list, the completion
// check and the tests.
#include "familia_statements.h"

namespace nuvra::families {

namespace {

// The columns the register writes besides the code, in the update object's order.
constexpr std::array<const char*, 20> kColunas = {
    "NOME",
    "CODIGO_ALMOXARIFADO",
    "CLASSIFICACAO_XYZ",
    "CODIGO_IDENTIFICACAO",
    "APLICACAO_DIRETA",
    "LEAD_TIME",
    "CODIGO_UNIDADE_MEDIDA",
    "FORMA_COMPRA",
    "CODIGO_MARCA",
    "TIPO_PRODUTO",
    "UTILIZA_PRODUTO",
    "SEQUENCIAL_LINHA",
    "MARGEM_VENDA",
    "METODO_CONVERSAO_UNIDADE",
    "OBRIGATORIO_CONTROLE_COTA",
    "IMPRIME_INVENTARIO",
    "LOTE_VALIDADE_COMPRA",
    "SEQUENCIAL_GRUPO_ICMS",
    "ESPECIE_VOLUME",
    "ID_TIPO_ITEM_EFD",
};

}  // namespace

// By line, and within a line by code: most families have no line, and rows
// of equal keys come in no order of their own (on the server a changed
// family would move to the end of the list).
std::string SQLFamilia() {
    return "SELECT F.*, A.NOME NOME_ALMOXARIFADO, I.DESCRICAO DESCRICAO_IDENTIFICACAO, "
           "U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, M.DESCRICAO DESCRICAO_MARCA, L.CODIGO_LINHA, "
           "L.DESCRICAO DESCRICAO_LINHA, G.CODIGO_GRUPO_ICMS, G.DESCRICAO DESCRICAO_GRUPO_ICMS, "
           "T.CODIGO_TIPO_EFD, T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD\n"
           "FROM NUVRA_MAT.FAMILIA F, NUVRA_MAT.ALMOXARIFADO A, NUVRA_MAT.IDENTIFICACAO I, "
           "NUVRA_MAT.UNIDADE_MEDIDA U, NUVRA_MAT.MARCA M, NUVRA_VEN.LINHA L, "
           "NUVRA_VEN.GRUPO_ICMS G, NUVRA_FIS.TIPO_ITEM_EFD T\n"
           "WHERE A.CODIGO_ALMOXARIFADO(+) = F.CODIGO_ALMOXARIFADO\n"
           "AND I.CODIGO_IDENTIFICACAO(+) = F.CODIGO_IDENTIFICACAO\n"
           "AND U.CODIGO_UNIDADE_MEDIDA(+) = F.CODIGO_UNIDADE_MEDIDA\n"
           "AND M.CODIGO_MARCA(+) = F.CODIGO_MARCA\n"
           "AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA\n"
           "AND G.SEQUENCIAL_GRUPO_ICMS(+) = F.SEQUENCIAL_GRUPO_ICMS\n"
           "AND T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD\n"
           "ORDER BY L.CODIGO_LINHA, F.CODIGO_FAMILIA";
}

std::string SQLUmaFamilia(const std::string& sqlLista) {
    return "SELECT * FROM (" + sqlLista + ") WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA";
}

void buildUpd_Familia(data::UpdateSQL& upd) {
    std::string colunas = "CODIGO_FAMILIA";
    std::string valores = ":CODIGO_FAMILIA";
    std::string atribuicoes;
    for (const char* coluna : kColunas) {
        colunas += std::string(", ") + coluna;
        valores += std::string(", :") + coluna;
        atribuicoes += std::string(atribuicoes.empty() ? "" : ", ") + coluna + " = :" + coluna;
    }
    upd.InsertSQL = {"INSERT INTO NUVRA_MAT.FAMILIA (" + colunas + ")", "VALUES (" + valores + ")"};
    upd.ModifySQL = {"UPDATE NUVRA_MAT.FAMILIA SET " + atribuicoes,
                     "WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA"};
    upd.DeleteSQL = {"DELETE FROM NUVRA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA"};
}

const std::array<CampoObrigatorio, 8>& CamposObrigatorios() {
    static const std::array<CampoObrigatorio, 8> campos = {{
        {"CODIGO_IDENTIFICACAO",
         "Atenção! É Obrigatório informar a Identificação. Por favor verifique!"},
        {"CODIGO_MARCA", "Atenção! É Obrigatório informar a Marca. Por favor verifique!"},
        {"CODIGO_UNIDADE_MEDIDA",
         "Atenção! É Obrigatório informar a Unidade Medida. Por favor verifique!"},
        {"CODIGO_ALMOXARIFADO",
         "Atenção! É Obrigatório informar o Almoxarifado. Por favor verifique!"},
        {"CODIGO_TIPO_EFD", "Atenção! É Obrigatório informar o Tipo EFD. Por favor verifique!"},
        {"CODIGO_LINHA", "Atenção! É Obrigatório informar a Linha Por favor verifique!"},
        {"CODIGO_GRUPO_ICMS", "Atenção! É Obrigatório informar o Grupo ICMS. Por favor verifique!"},
        {"ESPECIE_VOLUME",
         "Atenção! É Obrigatório informar a Espécie Volume. Por favor verifique!"},
    }};
    return campos;
}

}  // namespace nuvra::families
