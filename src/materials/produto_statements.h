// The statements of a material's sales product: the product row the billing
// page reads and the update object that writes it back, with its column
// lists and value rules.
#pragma once

#include <string>
#include <vector>

#include "data/update_sql.h"

namespace nuvra::materials {

// Q_Produto: the product(s) of :CODIGO_MATERIAL with the descriptions of their
// inspection certificate, inner label layout, cold room and storage address.
std::vector<std::string> produtoStatement();

// Fills the update object Upd_Produto.
void buildUpd_Produto(data::UpdateSQL& upd);

}  // namespace nuvra::materials
