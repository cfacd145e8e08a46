// The statements of the integration log window: the list of exchanges of a
// period, status and key, newest first or in the order of a clicked column,
// cut at a limit so that a plant with years of log opens at once, and the
// documents of one exchange, read only when it is chosen.
#pragma once

#include <string>

namespace nuvra::integration_log {

// The status choices of the window, in the order the list offers them.
enum class FiltroSituacao { Todas, Pendentes, ComFalha, Concluidas, EmReenvio };

struct FiltroLog {
    double desde = 0;  // first day of the period (day serial, no time)
    double ate = 0;    // last day of the period, whole
    FiltroSituacao situacao = FiltroSituacao::Todas;
    std::string chave;  // empty: any key
};

// The list: ID_INTEGRACAO_LOG, TIMESTAMP_LOG, NOME_RECURSO, IDENTIFICADOR,
// CHAVE, SITUACAO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO and the head of
// MENSAGEM_RETORNO as MENSAGEM. Parameters :desde, :ate (the day after the
// last) and, with a key, :chave. `ordem` is an "ORDER BY ..." clause over
// those columns (empty: newest first); at most `limite` rows come back.
std::string SQLLogIntegracao(const FiltroLog& filtro, const std::string& ordem, int limite);

// JSON_ENVIO, JSON_RETORNO and MENSAGEM_RETORNO of the exchange :id.
std::string SQLDocumentos();

// The user names and passwords of the registered APIs, which the shown
// documents must never repeat.
std::string SQLCredenciais();

// How much of a message the list reads; the chosen exchange shows it whole.
inline constexpr int kCabecaMensagem = 1000;

}  // namespace nuvra::integration_log
