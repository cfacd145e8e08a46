// What the material's two unit lists share: the update objects that write
// the purchase-unit conversions and the equivalent units back, the search
// and description lookup of a unit code that both sub-forms offer, and the
// text that tells how an equivalent unit relates to the main unit.
#pragma once

#include <string>

#include "data/update_sql.h"
#include "engine/value.h"

namespace nuvra::ui {
class DBEdit;
}

namespace nuvra::materials {

// Fills the update object Upd_Conversao_Unidade (the key, material and unit, may change).
void buildUpd_Conversao_Unidade(data::UpdateSQL& upd);
// Fills the update object Upd_Unidade_Equivalente (keyed by its sequence number).
void buildUpd_Unidade_Equivalente(data::UpdateSQL& upd);

// The unit search: description and code, the code (second column) returned.
extern const char* const kPesquisaUnidadeMedida;

// The description of a unit by its code; null when the code is empty or unknown.
engine::Value DescricaoUnidadeMedida(const engine::Value& codigo);

// How one equivalent unit relates to the main unit: "A" (the equivalent unit
// is the larger) gives "1 CX = 12 KG", "E" (the smaller) gives "1 KG = 12 CX";
// any other method gives "-".
std::string TextoProporcao(const std::string& metodo, const std::string& unidadePrincipal,
                           const std::string& unidadeEquivalente, const std::string& fator);

// The unit search of a code field (F_PesquisaGlobal): when a unit is chosen,
// its code goes into the field and the field's exit rule runs.
void PesquisaUnidadeMedida(ui::DBEdit& campo);

}  // namespace nuvra::materials
