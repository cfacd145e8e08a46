// The shared publication steps.
#include "publication.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "conexao.h"

namespace nuvra::integration {

std::string publishRecord(const host::InstallationSettings& settings, const std::string& resource,
                          const std::string& AOperacao, const std::string& AJsonRetorno,
                          const std::function<RecordToPublish()>& readRecord) {
    TConexao conexao(settings);
    if (!TConexao::RecursoHabilitado(kWebhooksApi, resource)) {
        return "OK";
    }
    try {
        RecordToPublish record = readRecord();
        const std::string operacao = TConexao::RetornaOperacao(AOperacao);
        const std::string servico = TConexao::RetornaNomeServico(kWebhooksApi, resource);
        Json documento = TConexao::RetornaHeadJson(resource, operacao, record.key);
        documento["dados"] = std::move(record.dados);
        if (servico.find_first_not_of(" \t\r\n") == std::string::npos) {
            conexao.refuseWithoutService(kWebhooksApi, resource, record.key, documento, AOperacao);
        }
        // Always POST, whatever the operation: the peer reads the operation
        // from the document.
        int status = 0;
        return conexao.RequestJson(kWebhooksApi, "I", servico, record.key, documento, status,
                                   AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        return e.what();
    }
}

double keyNumber(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    const auto end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) {
        return 0;
    }
    double value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value) ? value : 0;
}

}  // namespace nuvra::integration
