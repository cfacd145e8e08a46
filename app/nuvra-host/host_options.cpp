// Resolving the host's options: command line over settings file over the
// demo installation. The demo credentials file is the one the run command
// writes beside the database, readable by its owner only.
#include "host_options.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace nuvra::hostapp {

namespace {

std::string settingsPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/nuvra/host.conf";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.config/nuvra/host.conf";
    }
    return {};
}

int languageArgument(const std::string& text) {
    if (text == "1" || text == "2" || text == "3") {
        return text[0] - '0';
    }
    throw std::invalid_argument("--language deve ser 1 (português), 2 (espanhol) ou 3 (inglês)");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> readKeyValues(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> out;
    std::ifstream in(path);
    for (std::string line; in && std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto eq = line.find('=');
        if (eq != std::string::npos) {
            out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return out;
}

std::string hostSetting(const std::string& key) {
    const std::string settings = settingsPath();
    std::string found;
    if (!settings.empty()) {
        for (const auto& [name, value] : readKeyValues(settings)) {
            if (name == key) {
                found = value;
            }
        }
    }
    return found;
}

void setHostSetting(const std::string& key, const std::string& value) {
    const std::string settings = settingsPath();
    if (settings.empty()) {
        throw std::runtime_error("sem pasta de configuração (HOME ou XDG_CONFIG_HOME)");
    }
    std::vector<std::string> lines;
    bool replaced = false;
    {
        std::ifstream in(settings);
        for (std::string line; in && std::getline(in, line);) {
            if (line.compare(0, key.size() + 1, key + "=") == 0) {
                if (replaced) {
                    continue;
                }
                line = key + "=" + value;
                replaced = true;
            }
            lines.push_back(line);
        }
    }
    if (!replaced) {
        lines.push_back(key + "=" + value);
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(settings).parent_path(), ec);
    // Written beside and renamed, so a failed write never leaves half a settings file.
    const std::string temporary = settings + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& line : lines) {
            out << line << "\n";
        }
        out.close();
        if (!out) {
            throw std::runtime_error("Não foi possível gravar " + settings);
        }
    }
    std::filesystem::rename(temporary, settings, ec);
    if (ec) {
        throw std::runtime_error("Não foi possível gravar " + settings + ": " + ec.message());
    }
}

HostOptions resolveHostOptions(const std::vector<std::string>& args) {
    HostOptions o;
    o.database = std::getenv("NUVRA_DB") ? std::getenv("NUVRA_DB") : "var/demo.db";
    o.user = "NUVRA";
    const std::string settings = settingsPath();
    if (!settings.empty()) {
        for (const auto& [key, value] : readKeyValues(settings)) {
            if (key == "db") {
                o.database = value;
            } else if (key == "user") {
                o.user = value;
            } else if (key == "language") {
                o.language = languageArgument(value);
            }
            // Other keys belong to the windows (invoice_export of the invoice screen).
        }
    }
    std::string password;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(args[i] + " precisa de um valor");
            }
            return args[++i];
        };
        if (args[i] == "--db") {
            o.database = value();
        } else if (args[i] == "--user") {
            o.user = value();
        } else if (args[i] == "--password") {
            password = value();
        } else if (args[i] == "--language") {
            o.language = languageArgument(value());
        } else {
            throw std::invalid_argument("opção desconhecida: " + args[i]);
        }
    }
    if (password.empty()) {
        if (const char* env = std::getenv("NUVRA_PASSWORD"); env && *env) {
            password = env;
        }
    }
    if (password.empty()) {
        for (const auto& [key, value] : readKeyValues(o.database + ".credentials")) {
            if (key == "NUVRA_USER" && value != o.user) {
                break;
            }
            if (key == "NUVRA_PASSWORD") {
                password = value;
            }
        }
    }
    o.password = password;
    return o;
}

}  // namespace nuvra::hostapp
