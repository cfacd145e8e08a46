// The family check's registration point.
#include "familia_services.h"

namespace nuvra::materials {

FamiliaServices& FamiliaServices::instance() {
    static FamiliaServices services;
    return services;
}

void ValidaFamilia(std::int64_t codigoFamilia) {
    const auto& valida = FamiliaServices::instance().ValidarAbrirModoEdicao;
    if (!valida) {
        return;
    }
    try {
        valida(codigoFamilia);
    } catch (...) {
        // Completing the family is a help, never a condition of the material.
    }
}

}  // namespace nuvra::materials
