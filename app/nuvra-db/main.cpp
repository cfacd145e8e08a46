// nuvra-db: creates installations of the embedded database and runs
// statements of the module's dialect on them.
//
//   nuvra-db create PATH [--replace] [--user U] [--password P] [--role-password R]
//   nuvra-db sql PATH [--user U] [--password P] [--csv] [--translate] [-e STATEMENT]...
//
// Passwords may also come from NUVRA_PASSWORD / NUVRA_ROLE_PASSWORD, which
// keeps them out of the process list; the user from NUVRA_USER.
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "server_schema.h"
#include "shell.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  nuvra-db create PATH [--replace] [--user U] [--password P] [--role-password R]\n"
    "  nuvra-db sql PATH [--user U] [--password P] [--csv] [--translate] [-e STATEMENT]...\n";

struct Args {
    std::string command;
    std::string path;
    std::string user;
    std::optional<std::string> password;
    std::optional<std::string> rolePassword;
    bool replace = false;
    bool csv = false;
    bool translate = false;
    std::vector<std::string> statements;
};

std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::optional<std::string>(v) : std::nullopt;
}

Args parse(int argc, char** argv) {
    if (argc < 3) {
        throw std::invalid_argument("missing command or database path");
    }
    Args a;
    a.command = argv[1];
    a.path = argv[2];
    a.user = env("NUVRA_USER").value_or("NUVRA");
    a.password = env("NUVRA_PASSWORD");
    a.rolePassword = env("NUVRA_ROLE_PASSWORD");
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--user") {
            a.user = value();
        } else if (arg == "--password") {
            a.password = value();
        } else if (arg == "--role-password" && a.command == "create") {
            a.rolePassword = value();
        } else if (arg == "--replace" && a.command == "create") {
            a.replace = true;
        } else if (arg == "--csv" && a.command == "sql") {
            a.csv = true;
        } else if (arg == "--translate" && a.command == "sql") {
            a.translate = true;
        } else if (arg == "-e" && a.command == "sql") {
            a.statements.push_back(value());
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    return a;
}

std::string askPassword(const std::string& user) {
    if (!isatty(STDIN_FILENO)) {
        throw std::invalid_argument("no password given (--password or NUVRA_PASSWORD)");
    }
    std::cerr << "Password for " << user << ": " << std::flush;
    termios old{};
    tcgetattr(STDIN_FILENO, &old);
    termios silent = old;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::string pw;
    std::getline(std::cin, pw);
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
    std::cerr << "\n";
    return pw;
}

int create(const Args& a) {
    nuvra::engine::CreateOptions options;
    if (!a.password) {
        throw std::invalid_argument("no password for the new user (--password or NUVRA_PASSWORD)");
    }
    if (!a.rolePassword) {
        throw std::invalid_argument(
            "no password for the role NUVRA_USER (--role-password or NUVRA_ROLE_PASSWORD)");
    }
    options.users.push_back({a.user, *a.password});
    options.roles.push_back({"NUVRA_USER", *a.rolePassword});
    options.replace = a.replace;
    nuvra::server::addServerSchema(options);
    nuvra::engine::Installation::create(a.path, options);
    std::cout << "created " << a.path << "\n";
    return 0;
}

int sql(const Args& a) {
    nuvra::engine::ConnectOptions options;
    options.path = a.path;
    options.user = a.user;
    if (!a.translate) {
        nuvra::engine::Installation::checkFile(a.path);
    }
    options.password = a.password ? *a.password : askPassword(a.user);
    nuvra::engine::EmbeddedConnection connection(options);
    nuvra::app::Shell shell(connection, {a.csv, a.translate}, std::cout, std::cerr);
    std::vector<std::string> statements = a.statements;
    if (statements.empty()) {
        statements = nuvra::app::Shell::split(std::cin);
    }
    for (const std::string& s : statements) {
        if (!shell.run(s)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Args a = parse(argc, argv);
        if (a.command == "create") {
            return create(a);
        }
        if (a.command == "sql") {
            return sql(a);
        }
        throw std::invalid_argument("unknown command " + a.command);
    } catch (const std::invalid_argument& e) {
        std::cerr << "nuvra-db: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "nuvra-db: " << e.what() << "\n";
        return 1;
    }
}
