// The statements of the materials register's data set: the list statement,
// the update object's insert/update/delete with their column lists and
// empty-value rules, and the search fields and conditions.
#pragma once

#include <string>
#include <vector>

#include "data/update_sql.h"

namespace nuvra::materials {

enum class TipoCadastro { Material, Servico };

// The list statement as designed: no search condition, no row limit.
std::vector<std::string> listStatement();

// Fills the update object Upd_Material.
void buildUpd_Material(data::UpdateSQL& upd);

// The captions of the search fields, in the order the list offers them.
const std::vector<std::string>& camposPesquisa(TipoCadastro tipo);
// The column of a search field; an unknown caption maps to the last column
// of the kind's chain.
std::string NomeCampo(const std::string& campo, TipoCadastro tipo);

// The condition for an operator and the value to bind with it.
struct Predicado {
    std::string condicao;  // e.g. "LIKE :CONTEUDO"
    std::string valor;     // what :CONTEUDO is bound to
};
Predicado predicado(const std::string& operador, const std::string& valor);

const std::vector<std::string>& operadores();

}  // namespace nuvra::materials
