// How the material's detail reaches the family register. The register is
// built beside the materials and uses them; the materials do not know it:
// it installs its completion check here when the module starts, and leaving
// the material's family field runs it. Where nothing installed it (a
// program or test without the family register) the field does only the
// material's own work.
#pragma once

#include <cstdint>
#include <functional>

namespace nuvra::materials {

struct FamiliaServices {
    // Opens the family for completion when it lacks any of its required data.
    std::function<void(std::int64_t codigoFamilia)> ValidarAbrirModoEdicao;

    static FamiliaServices& instance();
};

// Runs the installed check. Whatever fails inside it is dropped: the user
// goes on with the material either way.
void ValidaFamilia(std::int64_t codigoFamilia);

}  // namespace nuvra::materials
