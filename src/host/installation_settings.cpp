// Loading the installation settings. The file is plain "key = value" lines
// with '#' comments; unknown keys are refused so a typo does not pass
// unnoticed.
#include "installation_settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "nuvra/print_exports.h"
#include "text/strings.h"

namespace nuvra::host {

namespace {

std::chrono::milliseconds milliseconds(const std::string& key, const std::string& text) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v <= 0) {
        throw std::runtime_error("Configuração " + key + " inválida: '" + text +
                                 "' (milissegundos, maior que zero)");
    }
    return std::chrono::milliseconds(v);
}

std::size_t bytes(const std::string& key, const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || v == 0 || errno == ERANGE ||
        v > std::numeric_limits<std::size_t>::max()) {
        throw std::runtime_error("Configuração " + key + " inválida: '" + text +
                                 "' (bytes, maior que zero)");
    }
    return static_cast<std::size_t>(v);
}

constexpr std::string_view kSigningSecretKey = "signing_secret.";
constexpr std::string_view kSigningSecretVariable = "NUVRA_SIGNING_SECRET_";

void applySigningSecret(InstallationSettings& s, const std::string& resource,
                        const std::string& secret) {
    // The value itself is never repeated in a message: it is a secret.
    if (text::trim(resource).empty()) {
        throw std::runtime_error(
            "Configuração signing_secret sem o nome do recurso "
            "(signing_secret.<recurso> = <segredo>)");
    }
    if (secret.empty()) {
        throw std::runtime_error("Configuração signing_secret." + resource +
                                 " vazia: informe o segredo ou retire a linha");
    }
    s.signingSecrets[text::lowerAscii(text::trim(resource))] = secret;
}

void apply(InstallationSettings& s, const std::string& key, const std::string& value) {
    if (key.rfind(kSigningSecretKey, 0) == 0) {
        applySigningSecret(s, key.substr(kSigningSecretKey.size()), value);
    } else if (key == "role_password") {
        s.rolePassword = value;
    } else if (key == "http_connect_timeout_ms") {
        s.httpConnectTimeout = milliseconds(key, value);
    } else if (key == "http_timeout_ms") {
        s.httpTotalTimeout = milliseconds(key, value);
    } else if (key == "http_max_reply_bytes") {
        s.httpMaxReplyBytes = bytes(key, value);
    } else if (key == "ca_file") {
        s.caFile = value;
    } else if (key == "invoice_export") {
        bool known = false;
        for (const char* name : NUVRA_PRINT_EXPORT_NAMES) {
            known = known || value == name;
        }
        if (!known) {
            throw std::runtime_error("Configuração invoice_export inválida: '" + value +
                                     "' não é uma exportação de impressão de nota de entrada");
        }
        s.invoiceExport = value;
    } else {
        throw std::runtime_error("Configuração desconhecida: " + key);
    }
}

}  // namespace

const std::string* InstallationSettings::signingSecret(const std::string& resource) const {
    const auto found = signingSecrets.find(text::lowerAscii(text::trim(resource)));
    return found == signingSecrets.end() ? nullptr : &found->second;
}

const std::string& InstallationSettings::requireRolePassword() const {
    if (rolePassword.empty()) {
        throw std::runtime_error(
            "A senha do papel NUVRA_USER não está configurada (NUVRA_ROLE_PASSWORD ou "
            "role_password "
            "no arquivo de configuração da instalação)");
    }
    return rolePassword;
}

std::string InstallationSettings::enableRoleStatement() const {
    const std::string& password = requireRolePassword();
    // The statement takes no bound values, so the password is written into
    // it, quoted: inside the quotes every character is inert but the quote
    // itself and control characters, which would end or break the
    // statement. Quoted, it also reaches the server exactly as configured:
    // where the server ignores the letter case this changes nothing, and
    // where it does not, folding it here would refuse a correct password.
    const bool writable = std::none_of(password.begin(), password.end(), [](char c) {
        return c == '"' || std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
    if (!writable) {
        throw std::runtime_error(
            "A senha do papel NUVRA_USER nas configurações da instalação não pode conter aspas "
            "nem caracteres de controle");
    }
    return "SET ROLE NUVRA_USER IDENTIFIED BY \"" + password + "\"";
}

InstallationSettings loadInstallationSettings() {
    const char* path = std::getenv("NUVRA_SETTINGS");
    return loadInstallationSettings(path && *path ? path : "/etc/nuvra/suprimentos.conf");
}

InstallationSettings loadInstallationSettings(const std::string& path) {
    InstallationSettings s;
    s.invoiceExport = NUVRA_PRINT_EXPORT_DEFAULT;
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (in && std::getline(in, line)) {
        ++number;
        const std::string t = text::trim(line);
        if (t.empty() || t[0] == '#') {
            continue;
        }
        const auto eq = t.find('=');
        if (eq == std::string::npos) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": falta '=' na linha");
        }
        apply(s, text::trim(t.substr(0, eq)), text::trim(t.substr(eq + 1)));
    }
    const struct {
        const char* env;
        const char* key;
    } overrides[] = {{"NUVRA_ROLE_PASSWORD", "role_password"},
                     {"NUVRA_HTTP_CONNECT_TIMEOUT_MS", "http_connect_timeout_ms"},
                     {"NUVRA_HTTP_TIMEOUT_MS", "http_timeout_ms"},
                     {"NUVRA_CA_FILE", "ca_file"},
                     {"NUVRA_HTTP_MAX_REPLY_BYTES", "http_max_reply_bytes"},
                     {"NUVRA_INVOICE_EXPORT", "invoice_export"}};
    for (const auto& o : overrides) {
        const char* v = std::getenv(o.env);
        if (v && *v) {
            apply(s, o.key, v);
        }
    }
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable(*entry);
        const auto eq = variable.find('=');
        if (eq == std::string_view::npos || variable.rfind(kSigningSecretVariable, 0) != 0) {
            continue;
        }
        const std::string resource(
            variable.substr(kSigningSecretVariable.size(), eq - kSigningSecretVariable.size()));
        const std::string secret(variable.substr(eq + 1));
        if (!secret.empty()) {
            applySigningSecret(s, resource, secret);
        }
    }
    return s;
}

}  // namespace nuvra::host
