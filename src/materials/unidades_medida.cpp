// The unit lists' statements and the unit search and lookup the two unit
// sub-forms share.
#include "unidades_medida.h"

#include "db/shared_routines.h"
#include "materials/pesquisa_sub_registro.h"

namespace nuvra::materials {

// Supplies the statements that write the two unit lists back, and the search, lookup and
// proportion text for a unit code. The two build functions only fill in statement texts and run
// nothing. In those texts a parameter named after a column takes the row's current value and one
// with the OLD_ prefix the value before the edit, so a changed row is still found under the key it
// was stored with.
void buildUpd_Conversao_Unidade(data::UpdateSQL& upd) {
    // An empty factor or default flag is stored as 0: the columns take no null.
    upd.InsertSQL = {
        "insert /*PRG# 1733*/ into NUVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) values (:CODIGO_MATERIAL, "
        ":UNIDADE_MEDIDA_CONVERSAO, DECODE(:FATOR_CONVERSAO,NULL,0,:FATOR_CONVERSAO), "
        "DECODE(:UNIDADE_DEFAULT,NULL,0,:UNIDADE_DEFAULT) )"};
    // Both key columns can change here, so the row is sought by the old ones: when the unit goes
    // from CX to PC, the where clause still looks for CX.
    upd.ModifySQL = {"update /*PRG# 1733*/ NUVRA_MAT.CONVERSAO_UNIDADE",
                     "   set CODIGO_MATERIAL = :CODIGO_MATERIAL,",
                     "       UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO,",
                     "       FATOR_CONVERSAO = :FATOR_CONVERSAO,",
                     "       UNIDADE_DEFAULT = :UNIDADE_DEFAULT",
                     " where CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL and UNIDADE_MEDIDA_CONVERSAO = "
                     ":OLD_UNIDADE_MEDIDA_CONVERSAO"};
    upd.DeleteSQL = {"delete /*PRG# 1733*/ from NUVRA_MAT.CONVERSAO_UNIDADE",
                     " where CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL and UNIDADE_MEDIDA_CONVERSAO = "
                     ":OLD_UNIDADE_MEDIDA_CONVERSAO"};
}

void buildUpd_Unidade_Equivalente(data::UpdateSQL& upd) {
    upd.InsertSQL = {
        "insert /*PRG# 1733*/ into NUVRA_MAT.UNIDADE_EQUIVALENTE",
        "  (ID_UNIDADE_EQUIVALENTE, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO, "
        "METODO_CONVERSAO_UNIDADE)",
        "values",
        "  (:ID_UNIDADE_EQUIVALENTE, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :FATOR_CONVERSAO, "
        ":METODO_CONVERSAO_UNIDADE)"};
    // The material is written by the insert alone; an update never moves an equivalent unit to
    // another material.
    upd.ModifySQL = {"update /*PRG# 1733*/ NUVRA_MAT.UNIDADE_EQUIVALENTE",
                     "   set CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,",
                     "       FATOR_CONVERSAO = :FATOR_CONVERSAO,",
                     "       METODO_CONVERSAO_UNIDADE = :METODO_CONVERSAO_UNIDADE",
                     " where ID_UNIDADE_EQUIVALENTE = :OLD_ID_UNIDADE_EQUIVALENTE"};
    upd.DeleteSQL = {"delete /*PRG# 1733*/ from NUVRA_MAT.UNIDADE_EQUIVALENTE",
                     " where ID_UNIDADE_EQUIVALENTE = :OLD_ID_UNIDADE_EQUIVALENTE"};
}

const char* const kPesquisaUnidadeMedida =
    "select descricao \"Descrição\", codigo_unidade_medida \"Código\" from "
    "nuvra_mat.unidade_medida ";

engine::Value DescricaoUnidadeMedida(const engine::Value& codigo) {
    // A code made up only of spaces counts as empty and gives null without a lookup. The null test
    // comes first, so the text is read only from a value that has one.
    if (codigo.isNull() || codigo.asText().find_first_not_of(' ') == std::string::npos) {
        return {};
    }
    return db::BuscaValor("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida", {},
                          codigo);
}

std::string TextoProporcao(const std::string& metodo, const std::string& unidadePrincipal,
                           const std::string& unidadeEquivalente, const std::string& fator) {
    // The method must match exactly, so a lower-case "a" ends in "-". The factor is inserted as it
    // stands, neither parsed nor checked; an empty one simply leaves its place blank.
    if (metodo == "A") {
        return "1 " + unidadeEquivalente + " = " + fator + " " + unidadePrincipal;
    }
    if (metodo == "E") {
        return "1 " + unidadePrincipal + " = " + fator + " " + unidadeEquivalente;
    }
    return "-";
}

void PesquisaUnidadeMedida(ui::DBEdit& campo) {
    // The search is handed over as a function and not run here, so Pesquisa decides when to run it
    // and receives the result.
    Pesquisa(&campo, [] { return PesquisaGlobal(kPesquisaUnidadeMedida, false); });
}

}  // namespace nuvra::materials
