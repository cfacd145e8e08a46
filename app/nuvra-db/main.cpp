// nuvra-db: creates plants, as an installation of the embedded database or
// in a database of the server, and runs statements of the module's dialect
// on either (PATH a file, or a postgresql:// URI or a libpq key-value string).
//
//   nuvra-db create PATH [--replace] [--user U] [--password P] [--role-password R]
//                        [--demo [--materials N] [--seed S] [--demo-password D]]
//                        [--from INSTALLATION]   (on the server: carries an installation over)
//   nuvra-db sql PATH [--user U] [--password P] [--csv] [--translate] [-e STATEMENT]...
//   nuvra-db upgrade PATH   (brings an installation to this program's schema version)
//   nuvra-db --help   (nuvra-db sql --help): the above, and how the shell's transactions work
//
// Passwords may also come from NUVRA_PASSWORD / NUVRA_ROLE_PASSWORD /
// NUVRA_DEMO_PASSWORD, which keeps them out of the process list; the user
// from NUVRA_USER. The demo's users get logins only with a demo password.
#include <strings.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "demo_data.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "engine/open_connection.h"
#include "engine/server_connection.h"
#include "server_plant.h"
#include "server_routines.h"
#include "server_schema.h"
#include "shell.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  nuvra-db create PATH [--replace] [--user U] [--password P] [--role-password R]\n"
    "                       [--demo [--materials N] [--seed S] [--demo-password D]]\n"
    "                       [--from INSTALLATION]   (server only: its rows and sequences)\n"
    "  nuvra-db sql PATH [--user U] [--password P] [--csv] [--translate] [-e STATEMENT]...\n"
    "  nuvra-db upgrade PATH\n"
    "  nuvra-db --help\n"
    "PATH is an installation's file, or the database server: a postgresql:// URI or a\n"
    "libpq key-value string (\"host=... dbname=...\"); create on the server builds the plant\n"
    "in that existing database as the login it names, with --user as the plant's login.\n";

constexpr const char* kHelp =
    "\n"
    "nuvra-db sql runs the statements given with -e, in order, or else the script\n"
    "read from standard input (a line holding only \"/\" ends a statement; so does a\n"
    "line ending in \";\" outside BEGIN ... END blocks).\n"
    "\n"
    "Transactions work as on the server: the work since the last COMMIT is one\n"
    "transaction, and ROLLBACK undoes it. A statement that fails stops the script\n"
    "and rolls back everything it had not committed; a script that runs to its end\n"
    "commits. Nothing is kept of a script that is interrupted before it ends.\n"
    "A transaction may write the main tables or the integration log's tables, not\n"
    "both: commit between them.\n"
    "\n"
    "nuvra-db upgrade brings an installation made by an older version of this\n"
    "program to its schema version, one step a transaction, with its progress;\n"
    "an installation already there is left as it is.\n"
    "\n"
    "Passwords may also come from NUVRA_PASSWORD, NUVRA_ROLE_PASSWORD and\n"
    "NUVRA_DEMO_PASSWORD, the user from NUVRA_USER.\n";

struct Args {
    std::string command;
    std::string path;
    std::string user;
    bool userGiven = false;  // by --user or NUVRA_USER, not the default
    std::optional<std::string> password;
    std::optional<std::string> rolePassword;
    bool replace = false;
    bool demo = false;
    std::optional<std::string> materials;
    std::optional<std::string> seed;
    std::optional<std::string> demoPassword;
    std::optional<std::string> from;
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
    a.userGiven = env("NUVRA_USER").has_value();
    a.password = env("NUVRA_PASSWORD");
    a.rolePassword = env("NUVRA_ROLE_PASSWORD");
    a.demoPassword = env("NUVRA_DEMO_PASSWORD");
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
            a.userGiven = true;
        } else if (arg == "--password") {
            a.password = value();
        } else if (arg == "--role-password" && a.command == "create") {
            a.rolePassword = value();
        } else if (arg == "--replace" && a.command == "create") {
            a.replace = true;
        } else if (arg == "--demo" && a.command == "create") {
            a.demo = true;
        } else if (arg == "--materials" && a.command == "create") {
            a.materials = value();
        } else if (arg == "--seed" && a.command == "create") {
            a.seed = value();
        } else if (arg == "--from" && a.command == "create") {
            a.from = value();
        } else if (arg == "--demo-password" && a.command == "create") {
            a.demoPassword = value();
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

// A whole number written as digits only (a sign is allowed for the message).
std::int64_t wholeNumber(const std::string& option, const std::string& text) {
    std::int64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || p != end) {
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    }
    return n;
}

nuvra::server::DemoOptions demoOptions(const Args& a) {
    if (!a.demo && (a.materials || a.seed)) {
        throw std::invalid_argument("--materials and --seed go with --demo");
    }
    nuvra::server::DemoOptions demo;
    if (a.materials) {
        demo.materials = wholeNumber("--materials", *a.materials);
    }
    if (a.seed) {
        const std::int64_t seed = wholeNumber("--seed", *a.seed);
        if (seed < 0) {
            throw std::invalid_argument("--seed must not be negative");
        }
        demo.seed = static_cast<std::uint64_t>(seed);
    }
    demo.owner = a.user;
    nuvra::server::checkDemoOptions(demo);
    return demo;
}

// Stage and percentage on one line of the terminal, rewritten in place.
void showProgress(const std::string& work, const std::string& stage, double fraction) {
    static std::string last;
    const int percent = static_cast<int>(fraction * 100);
    if (isatty(STDERR_FILENO)) {
        std::cerr << "\r  " << work << ": " << stage << " " << percent << "%\033[K" << std::flush;
    } else if (stage != last) {
        std::cerr << "  " << work << ": " << stage << "\n";
    }
    last = stage;
}

void fillDemo(const std::string& path, const nuvra::server::DemoOptions& demo) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    try {
        nuvra::server::fillDemoData(db, demo);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    if (isatty(STDERR_FILENO)) {
        std::cerr << "\n";
    }
}

// The plant on the database server. The URI's login builds it (the
// database's owner or a superuser); --user and --password name the plant's
// own login, which the module's connections use.
int createOnServer(const Args& a) {
    nuvra::server::ServerPlantOptions options;
    options.connInfo = a.path;
    options.user = a.user;
    options.replace = a.replace;
    if (a.from && (a.demo || a.materials || a.seed)) {
        throw std::invalid_argument("--from and --demo do not go together");
    }
    if (a.demo || a.materials || a.seed) {
        options.demo = demoOptions(a);
    }
    options.source = a.from;
    if (!a.password) {
        throw std::invalid_argument(
            "no password for the plant's user (--password or NUVRA_PASSWORD)");
    }
    if (!a.rolePassword) {
        throw std::invalid_argument(
            "no password for the role NUVRA_USER (--role-password or NUVRA_ROLE_PASSWORD)");
    }
    options.password = *a.password;
    options.rolePassword = *a.rolePassword;
    if (options.demo && a.demoPassword) {
        for (const std::string& name : nuvra::server::demoUserNames()) {
            if (strcasecmp(name.c_str(), a.user.c_str()) != 0) {
                options.otherUsers.push_back({name, *a.demoPassword});
            }
        }
    }
    bool shown = false;
    options.progress = [&shown](const std::string& stage, double fraction) {
        showProgress("server", stage, fraction);
        shown = true;
    };
    if (options.demo) {
        options.demo->progress = options.progress;
    }
    nuvra::server::createServerPlant(options);
    if (shown && isatty(STDERR_FILENO)) {
        std::cerr << "\n";
    }
    std::cout << "created the plant in " << nuvra::engine::displayDatabaseName(a.path) << "\n";
    return 0;
}

int create(const Args& a) {
    if (nuvra::engine::isServerDatabaseName(a.path)) {
        return createOnServer(a);
    }
    if (a.from) {
        throw std::invalid_argument("--from goes with a database server's URI");
    }
    nuvra::engine::CreateOptions options;
    std::optional<nuvra::server::DemoOptions> demo;
    if (a.demo || a.materials || a.seed) {
        demo = demoOptions(a);
        demo->progress = [](const std::string& stage, double fraction) {
            showProgress("demo", stage, fraction);
        };
    }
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
    if (demo) {
        // The demo's users log in only when given a password of their own.
        if (a.demoPassword) {
            for (const std::string& name : nuvra::server::demoUserNames()) {
                if (strcasecmp(name.c_str(), a.user.c_str()) != 0) {
                    options.users.push_back({name, *a.demoPassword});
                }
            }
        }
        nuvra::server::reserveDemoKeys(options, *demo);
    }
    nuvra::engine::Installation::create(a.path, options);
    if (demo) {
        try {
            fillDemo(a.path, *demo);
        } catch (...) {
            // A half-filled demo is of no use: leave no files behind.
            const auto paths = nuvra::engine::InstallationPaths::of(a.path);
            for (const std::string& f : {paths.main, paths.aux, paths.sequences}) {
                for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
                    std::error_code ignored;
                    std::filesystem::remove(f + suffix, ignored);
                }
            }
            throw;
        }
    }
    std::cout << "created " << a.path << "\n";
    return 0;
}

int upgrade(const Args& a) {
    nuvra::engine::UpgradeOptions options = nuvra::server::upgradeOptions();
    bool shown = false;
    options.progress = [&shown](const std::string& stage, double fraction) {
        showProgress("upgrade", stage, fraction);
        shown = true;
    };
    const int from = nuvra::engine::Installation::upgrade(a.path, options);
    if (shown && isatty(STDERR_FILENO)) {
        std::cerr << "\n";
    }
    const int to = nuvra::engine::Installation::kSupportedSchemaVersion;
    if (from == to) {
        std::cout << a.path << " is up to date (schema version " << to << ")\n";
    } else {
        std::cout << "upgraded " << a.path << " from schema version " << from << " to " << to
                  << "\n";
    }
    return 0;
}

int sql(const Args& a) {
    nuvra::engine::ConnectOptions options;
    options.path = a.path;
    options.user = a.user;
    // The server side's functions and packages, as on any connection.
    nuvra::engine::Routines routines;
    nuvra::server::addServerRoutines(routines);
    options.routines = &routines;
    const bool server = nuvra::engine::isServerDatabaseName(a.path);
    if (!a.translate && !server) {
        nuvra::engine::Installation::checkFile(a.path);
    }
    // The server's URI may carry the login itself; one without a password
    // is asked for it when there is someone to ask.
    if (a.password) {
        options.password = *a.password;
    } else if (!server) {
        options.password = askPassword(a.user);
    } else if (nuvra::engine::displayDatabaseName(a.path) == a.path && isatty(STDIN_FILENO)) {
        options.password = askPassword(a.userGiven ? a.user : "the database user");
    }
    if (server && !a.userGiven) {
        options.user.clear();
    }
    const auto connection = nuvra::engine::openConnection(options);
    nuvra::app::Shell shell(*connection, {a.csv, a.translate}, std::cout, std::cerr);
    std::vector<std::string> statements = a.statements;
    if (statements.empty()) {
        statements = nuvra::app::Shell::split(std::cin);
    }
    for (const std::string& s : statements) {
        if (!shell.run(s)) {
            shell.finish(false);
            return 1;
        }
    }
    return shell.finish(true) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // "nuvra-db --help" and "nuvra-db sql --help": the place of a database path.
    for (int i = 1; i < std::min(argc, 3); ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage << kHelp;
            return 0;
        }
    }
    try {
        const Args a = parse(argc, argv);
        if (a.command == "create") {
            return create(a);
        }
        if (a.command == "sql") {
            return sql(a);
        }
        if (a.command == "upgrade") {
            return upgrade(a);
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
