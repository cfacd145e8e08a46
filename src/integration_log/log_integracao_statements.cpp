// The integration log window's statements.
#include "log_integracao_statements.h"

namespace nuvra::integration_log {

std::string SQLLogIntegracao(const FiltroLog& filtro, const std::string& ordem, int limite) {
    std::string condicoes =
        "   AND L.TIMESTAMP_LOG >= :desde\n"
        "   AND L.TIMESTAMP_LOG < :ate\n";
    switch (filtro.situacao) {
        case FiltroSituacao::Todas:
            break;
        case FiltroSituacao::Pendentes:
            condicoes += "   AND L.RESOLVE_INTEGRACAO = 1\n";
            break;
        case FiltroSituacao::EmReenvio:
            condicoes += "   AND L.RESOLVE_INTEGRACAO = 2\n";
            break;
        case FiltroSituacao::ComFalha:
            condicoes += "   AND NVL(L.SITUACAO, ' ') <> 'Integração Concluida'\n";
            break;
        case FiltroSituacao::Concluidas:
            condicoes += "   AND L.SITUACAO = 'Integração Concluida'\n";
            break;
    }
    if (!filtro.chave.empty()) {
        condicoes += "   AND L.CHAVE = :chave\n";
    }
    // Sorted in a block of its own and cut outside it: rows are numbered before they are
    // sorted within one block.
    return "SELECT /*PRG# 1731*/ * FROM (\n"
           "SELECT * FROM (\n"
           "SELECT L.ID_INTEGRACAO_LOG, L.TIMESTAMP_LOG, R.NOME_RECURSO, L.IDENTIFICADOR,\n"
           "       L.CHAVE, L.SITUACAO, L.RESOLVE_INTEGRACAO, L.ID_RESOLVE_INTEGRACAO,\n"
           "       SUBSTR(L.MENSAGEM_RETORNO, 1, " +
           std::to_string(kCabecaMensagem) +
           ") MENSAGEM\n"
           "  FROM NUVRA_MAT.INTEGRACAO_LOG L, NUVRA_MAT.INTEGRACAO_RECURSO R\n"
           " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO\n" +
           condicoes + ") X\n" +
           (ordem.empty() ? "ORDER BY ID_INTEGRACAO_LOG DESC"
                          : ordem + ", ID_INTEGRACAO_LOG DESC") +
           "\n) WHERE ROWNUM <= " + std::to_string(limite);
}

std::string SQLDocumentos() {
    return "SELECT /*PRG# 1731*/ JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO\n"
           "  FROM NUVRA_MAT.INTEGRACAO_LOG\n"
           " WHERE ID_INTEGRACAO_LOG = :id";
}

std::string SQLCredenciais() {
    return "SELECT /*PRG# 1731*/ TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA\n"
           "  FROM NUVRA_MAT.INTEGRACAO_API";
}

}  // namespace nuvra::integration_log
