// The tests' PostgreSQL cluster: started through scripts/pg-cluster.sh,
// which knows how to run it under root (CI) and as oneself, and driven as
// its superuser over libpq.
#include "server_cluster.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace nuvra::test {

namespace {

constexpr const char* kSuperuser = "nuvra_admin";

// Holds the text in a function-local static, built on first use. It stays empty unless a start
// fails.
std::string& startErrorText() {
    static std::string text;
    return text;
}

// Runs the script and returns what it printed on standard output; its
// messages on standard error go to the test's output.
std::string runScript(const std::string& arguments, int& status) {
    // The redirect folds standard error into the pipe, so when a start fails the script's
    // complaint is in the returned text and instance() can keep it as the reason.
    const std::string command =
        std::string("'") + NUVRA_PG_CLUSTER_SCRIPT + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return {};
    }
    std::string out;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        out += buffer.data();
    }
    // pclose gives a wait status rather than the plain exit code, so callers should only compare
    // it with zero.
    status = pclose(pipe);
    // Trailing line ends must go, or the search for the last newline in instance() would find the
    // final one and yield an empty folder.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
        out.pop_back();
    }
    return out;
}

// Quotes a value for libpq's key-value strings, where a backslash goes before a quote or a
// backslash: o'b becomes 'o\'b', and an empty value becomes ''.
std::string quoteValue(const std::string& value) {
    std::string out = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "'";
}

std::string percentEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and the shift below must give an
    // index from 0 to 15. A slash, 0x2F, gives digits 2 and 15, hence %2F.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

bool serverTestsMaySkip() {
    const char* v = std::getenv("NUVRA_PG_TESTS");
    // Only the exact word "skip" counts, and CI being set at all, even to nothing, rules a skip
    // out.
    return v && std::string(v) == "skip" && !std::getenv("CI");
}

ServerCluster* ServerCluster::instance() {
    // The first call starts the cluster and the static keeps the result. A failed start is kept as
    // null too, so it is not tried again for each test.
    static std::unique_ptr<ServerCluster> cluster = []() -> std::unique_ptr<ServerCluster> {
        int status = 0;
        const std::string out = runScript("start " + std::to_string(getpid()), status);
        if (status != 0) {
            startErrorText() = out.empty() ? "scripts/pg-cluster.sh failed" : out;
            return nullptr;
        }
        // The folder is the script's last line; anything before it is talk.
        const auto nl = out.rfind('\n');
        // The constructor is private, which make_unique could not reach. Output of "talk\n/tmp/x"
        // gives the folder /tmp/x.
        return std::unique_ptr<ServerCluster>(
            new ServerCluster(nl == std::string::npos ? out : out.substr(nl + 1)));
    }();
    return cluster.get();
}

const std::string& ServerCluster::startError() {
    return startErrorText();
}

// Runs when the static in instance() is destroyed at normal process exit; the status is dropped,
// as no test is left to report it to.
ServerCluster::~ServerCluster() {
    int status = 0;
    runScript("stop '" + m_dir + "'", status);
}

std::string ServerCluster::connInfo(const std::string& database, const std::string& user) const {
    return "host=" + quoteValue(m_dir) + " dbname=" + quoteValue(database) +
           " user=" + quoteValue(user);
}

std::string ServerCluster::uri(const std::string& database, const std::string& user,
                               const std::string& password) const {
    // Nothing stands between the @ and the slash, since the host is a folder: it travels as the
    // host parameter, with its slashes encoded.
    return "postgresql://" + percentEncode(user) + ":" + percentEncode(password) + "@/" +
           percentEncode(database) + "?host=" + percentEncode(m_dir);
}

std::vector<std::vector<std::optional<std::string>>> ServerCluster::admin(
    const std::string& database, const std::string& sql) const {
    // PQconnectdb hands back an object even when connecting fails, so PQfinish has to run on the
    // throwing paths as well. Declared before the result, the connection is closed after it is
    // cleared.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(
        PQconnectdb(connInfo(database, kSuperuser).c_str()), PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        throw std::runtime_error(std::string("cannot connect to the test cluster: ") +
                                 PQerrorMessage(conn.get()));
    }
    // Without this, libpq would print the server's notices on standard error.
    PQsetNoticeProcessor(
        conn.get(), [](void*, const char*) {}, nullptr);
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn.get(), sql.c_str()), PQclear);
    const ExecStatusType st = PQresultStatus(res.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        throw std::runtime_error(PQerrorMessage(conn.get()));
    }
    std::vector<std::vector<std::optional<std::string>>> rows;
    for (int r = 0; r < PQntuples(res.get()); ++r) {
        std::vector<std::optional<std::string>> row;
        for (int c = 0; c < PQnfields(res.get()); ++c) {
            // PQgetvalue returns an empty string for NULL, so only this check keeps NULL (an empty
            // optional) apart from empty text.
            if (PQgetisnull(res.get(), r, c)) {
                row.emplace_back();
            } else {
                row.emplace_back(PQgetvalue(res.get(), r, c));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ServerCluster::createDatabase(const std::string& prefix) {
    // The counter is shared by all prefixes and never goes back, so a dropped database's number is
    // not reused: t_1, then x_2.
    const std::string name = prefix + "_" + std::to_string(++m_databases);
    // Sent on its own, because CREATE DATABASE cannot run inside a transaction block. template0
    // accepts an encoding that differs from the cluster's default.
    admin("postgres", "CREATE DATABASE \"" + name + "\" TEMPLATE template0 ENCODING 'UTF8'");
    return name;
}

void ServerCluster::dropDatabase(const std::string& name) {
    // FORCE ends sessions still open on the database, which would otherwise make the drop fail.
    admin("postgres", "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
}

}  // namespace nuvra::test
