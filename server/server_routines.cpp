// The registration table of the server side's routines: every dotted name a
// client may call, the argument counts it accepts and the C++ body behind it.
// Names are matched without regard to case; the bodies live in routines/,
// one file per package or function family.
#include "server_routines.h"

#include "routines/routine_support.h"

namespace nuvra::server {

namespace {

struct RoutineEntry {
    const char* name;
    int minArgs;
    int maxArgs;
    RoutineBodyFn* body;
    bool returnsDate = false;
};

constexpr RoutineEntry kServerRoutines[] = {
    // Session set-up and rights.
    {"NUVRA.SET_NLS_PARAMETERS", 0, 0, setNlsParameters},
    {"NUVRA.PKG_NUVRA.SET_EMPRESA", 1, 1, setEmpresa},
    {"NUVRA.PKG_NUVRA.GET_EMPRESA", 0, 0, getEmpresa},
    // Clients name their program before they read their rights in it.
    {"NUVRA.PKG_NUVRA.SET_PROGRAMA", 1, 1, setPrograma},
    {"NUVRA.PKG_NUVRA.GET_NO_INSERT", 0, 0, getNoInsert},
    {"NUVRA.PKG_NUVRA.GET_NO_UPDATE", 0, 0, getNoUpdate},
    {"NUVRA.PKG_NUVRA.GET_NO_DELETE", 0, 0, getNoDelete},
    {"NUVRA.PERMISSAO_EMPRESA", 1, 1, permissaoEmpresa},

    // Error texts and accounting inconsistencies.
    {"NUVRA.PKG_ERRO.MENSAGEM_ERRO", 1, 1, mensagemErro},
    // Called by the accounting code while it posts.
    {"NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA", 6, 6, adicionaInconsistencia},
    {"NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, 0, gravaInconsistencia},
    {"NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, 0, zeraInconsistencia},

    // Stock figures.
    {"NUVRA_MAT.CUSTO_MEDIO", 1, 3, custoMedio},
    {"NUVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO", 2, 3, estoqueAtualAlmoxarifado},
    {"NUVRA_MAT.DATA_ULTIMA_ENTRADA", 1, 2, dataUltimaEntrada, true},
    {"NUVRA_MAT.DATA_ULTIMA_SAIDA", 1, 2, dataUltimaSaida, true},

    // Incoming invoice figures.
    {"NUVRA_MAT.F_NATUREZA_OPERACAO", 1, 1, naturezaOperacao},
    {"NUVRA_MAT.NATUREZA_DEVOLUCAO", 1, 1, naturezaDevolucao},
    {"NUVRA_MAT.F_BASE_ICMS", 1, 1, baseIcms},
    {"NUVRA_MAT.F_VALOR_ICMS", 1, 1, valorIcms},
    {"NUVRA_MAT.F_VALOR_IPI", 1, 1, valorIpi},
    {"NUVRA_MAT.F_ALIQUOTA_ICMS", 1, 1, aliquotaIcms},

    // Sales product.
    {"NUVRA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS", 1, 1, setarParametrosIniciais},
};

}  // namespace

void addServerRoutines(engine::Routines& routines) {
    for (const RoutineEntry& e : kServerRoutines) {
        routines.add({e.name, e.minArgs, e.maxArgs, e.body, e.returnsDate});
    }
}

}  // namespace nuvra::server
