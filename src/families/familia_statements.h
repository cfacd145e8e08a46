// The family register's statements and its table of required data: the
// list query with the descriptions and business codes joined in, the update
// object's three statements (the code is never rewritten), and the eight
// data a family must have when the plant keeps its materials complete.
#pragma once

#include <array>
#include <string>

#include "data/update_sql.h"

namespace nuvra::families {

// Q_Familia: every column of the family, the descriptions, and the business
// codes of its line, ICMS group and tax item type, ordered by line code.
std::string SQLFamilia();

// One family by code, over the list's statement (parameter :CODIGO_FAMILIA).
std::string SQLUmaFamilia(const std::string& sqlLista);

void buildUpd_Familia(data::UpdateSQL& upd);

struct CampoObrigatorio {
    const char* campo;     // column of Q_Familia
    const char* mensagem;  // what the user is told when it is empty
};

// In the order they are checked.
const std::array<CampoObrigatorio, 8>& CamposObrigatorios();

}  // namespace nuvra::families
