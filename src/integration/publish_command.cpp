// Argument handling and the run of the "publish" subcommand.
#include "publish_command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "conexao.h"
#include "data/database.h"
#include "engine/date_time.h"
#include "familia.h"
#include "pending_resend.h"
#include "produtos.h"
#include "publication.h"

namespace nuvra::integration {

namespace {

const char* const kUsage =
    "uso: publish --material CÓDIGO | --family CÓDIGO [--operation I|U]\n"
    "     publish --pending [--since DD/MM/AAAA]\n";

struct PublishArgs {
    bool pending = false;
    std::optional<double> since;  // day serial
    bool material = false;
    std::string code;
    std::string operation = "U";
};

bool isCode(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "DD/MM/AAAA" as a day serial, or nothing when it is not a valid date.
std::optional<double> dateOf(const std::string& text) {
    int day = 0;
    int month = 0;
    int year = 0;
    char tail = 0;
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &day, &month, &year, &tail) != 3) {
        return std::nullopt;
    }
    const engine::CivilDateTime date{year, month, day, 0, 0, 0};
    if (!engine::isValidCivil(date)) {
        return std::nullopt;
    }
    return engine::toSerial(date);
}

// Returns nullopt with the reason in `error`.
std::optional<PublishArgs> parse(const std::vector<std::string>& args, std::string& error) {
    PublishArgs parsed;
    bool haveRecord = false;
    bool haveOperation = false;
    std::size_t i = !args.empty() && args[0] == "publish" ? 1 : 0;
    for (; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--pending") {
            parsed.pending = true;
            continue;
        }
        if (word == "--since") {
            if (i + 1 >= args.size() || !(parsed.since = dateOf(args[i + 1]))) {
                error = "--since precisa de uma data DD/MM/AAAA";
                return std::nullopt;
            }
            ++i;
            continue;
        }
        if (word != "--material" && word != "--family" && word != "--operation") {
            error = "argumento desconhecido: " + word;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = word + " precisa de um valor";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (word == "--operation") {
            if (haveOperation || (value != "I" && value != "U")) {
                error = "--operation deve ser dado uma vez, como I ou U";
                return std::nullopt;
            }
            parsed.operation = value;
            haveOperation = true;
            continue;
        }
        if (haveRecord) {
            error = "publique um registro por vez: --material ou --family, uma vez";
            return std::nullopt;
        }
        if (!isCode(value)) {
            error = "código inválido: " + value;
            return std::nullopt;
        }
        parsed.material = word == "--material";
        // Codes go out as written: without leading zeros they are the number.
        parsed.code = value.find_first_not_of('0') == std::string::npos
                          ? "0"
                          : value.substr(value.find_first_not_of('0'));
        haveRecord = true;
    }
    if (parsed.pending) {
        if (haveRecord || haveOperation) {
            error =
                "--pending reenvia todas as pendências: não leva --material, --family nem "
                "--operation";
            return std::nullopt;
        }
        return parsed;
    }
    if (parsed.since) {
        error = "--since só vale com --pending";
        return std::nullopt;
    }
    if (!haveRecord) {
        error = "falta --material ou --family";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

int runPublishCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    if (!parse(args, error)) {
        err << error << "\n" << kUsage;
        return 2;
    }
    try {
        return runPublishCommand(args, out, err, host::loadInstallationSettings());
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 2;
    }
}

int runPublishCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const host::InstallationSettings& settings) {
    std::string error;
    const std::optional<PublishArgs> parsed = parse(args, error);
    if (!parsed) {
        err << error << "\n" << kUsage;
        return 2;
    }
    const data::Database* shared = data::Database::Find(kSharedDatabase);
    if (shared == nullptr || !shared->Connected()) {
        err << "Data Base Não Conectado\n";
        return 2;
    }
    if (parsed->pending) {
        try {
            const ResendSummary s = resendPending(settings, parsed->since, out);
            out << s.pending << " registro(s) pendente(s): " << s.sent << " enviado(s), "
                << s.failed << " com falha, " << s.missing << " sem registro, " << s.skipped
                << " deixado(s) de lado\n";
            return s.failed + s.missing == 0 ? 0 : 1;
        } catch (const std::exception& e) {
            err << e.what() << "\n";
            return 1;
        }
    }
    const char* resource = parsed->material ? "Produtos" : "Familia";
    std::string result;
    try {
        // Publication off answers "OK" without sending: an operator who
        // resends must learn that nothing went out.
        if (!TConexao::RecursoHabilitado(kWebhooksApi, resource)) {
            out << "OK\n";
            err << "O recurso " << resource << " da integração " << kWebhooksApi
                << " não está configurado: nada foi enviado.\n";
            return 0;
        }
        if (parsed->material) {
            TProdutos produtos(settings);
            result = produtos.Post_Produto(parsed->code, parsed->operation, "N");
        } else {
            TFamilia familia(settings);
            result = familia.Post_Familia(parsed->code, parsed->operation, "N");
        }
    } catch (const std::exception& e) {
        result = e.what();
    }
    if (result == "OK") {
        out << "OK\n";
        return 0;
    }
    err << result << "\n";
    return 1;
}

}  // namespace nuvra::integration
