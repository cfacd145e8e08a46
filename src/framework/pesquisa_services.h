// How framework dialogs reach the shared search dialog F_PesquisaGlobal5:
// the module that builds it installs the routine at start-up. Until then a
// search says it is not available.
#pragma once

#include <functional>
#include <string>

#include "engine/value.h"

namespace nuvra::framework {

struct PedidoPesquisa5 {
    std::string SQL;
    int ResultField = 1;
    int DefaultField = 1;
    int DefaultOperator = 1;
    bool WordSearch = false;  // pgWordSearch when true, pgSingle otherwise
    int OrderField = 0;       // 0: no order column
};

struct PesquisaServices {
    // The chosen row's result column, or null when nothing was chosen.
    std::function<engine::Value(const PedidoPesquisa5&)> PesquisaGlobal5;

    static PesquisaServices& instance();
};

}  // namespace nuvra::framework
