// PostgreSQL's SQLSTATE codes and the server's ORA- codes they stand for.
// Constraint errors name what the embedded engine names: the schema, the
// table and the column(s) of a key or of a NOT NULL column, the schema and
// name of a check constraint.
#include "server_error.h"

#include <cstring>

namespace nuvra::engine {

namespace {

// An absent field and a null result both read as empty text, so callers can compare and join
// fields without testing pointers.
std::string field(const PGresult* r, int code) {
    const char* v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? v : "";
}

std::string unquoted(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c != '"') {
            out += c;
        }
    }
    return out;
}

// The columns of "Key (a, b)=(1, 2) already exists.", joined by ", ".
std::string keyColumns(const std::string& detail) {
    // For "Key (lower(a), b)=(x, 2) already exists." the search for ")=(" passes over the bracket
    // that closes lower(a) and the result is "lower(a), b". A detail without that shape gives
    // empty text, which tells the caller to fall back on the constraint's name.
    const auto open = detail.find('(');
    const auto close = detail.find(")=(");
    if (open == std::string::npos || close == std::string::npos || close <= open) {
        return {};
    }
    return unquoted(detail.substr(open + 1, close - open - 1));
}

// The name inside the first pair of double quotes of a message.
std::string quotedName(const std::string& message) {
    const auto open = message.find('"');
    const auto close = open == std::string::npos ? open : message.find('"', open + 1);
    if (close == std::string::npos) {
        return {};
    }
    return message.substr(open + 1, close - open - 1);
}

// The public schema is left out: public and ORDERS give "ORDERS", sales and ORDERS give
// "sales.ORDERS".
std::string qualified(const std::string& schema, const std::string& name) {
    return schema.empty() || schema == "public" ? name : schema + "." + name;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::string serverErrorMessage(const PGresult* r, const PGconn* connection) {
    const std::string state = field(r, PG_DIAG_SQLSTATE);
    std::string primary = field(r, PG_DIAG_MESSAGE_PRIMARY);
    // A result without a primary message, or no result at all, leaves only the connection's own
    // text, which libpq ends with a newline.
    if (primary.empty()) {
        primary = connection ? PQerrorMessage(connection) : "";
        while (!primary.empty() && (primary.back() == '\n' || primary.back() == ' ')) {
            primary.pop_back();
        }
    }
    // This test must come before the SQLSTATE tests: a message raised in server code usually
    // carries a general state such as P0001, and would otherwise end up wrapped in ORA-00600.
    if (startsWith(primary, "ORA-")) {
        return primary;
    }
    const std::string schema = field(r, PG_DIAG_SCHEMA_NAME);
    const std::string table = field(r, PG_DIAG_TABLE_NAME);
    const std::string detail = field(r, PG_DIAG_MESSAGE_DETAIL);
    if (state == "23505") {
        // PostgreSQL omits the key detail when the role may not read the key columns, hence the
        // constraint name as second choice. With the detail "Key (ID)=(7) already exists." on
        // public.ORDERS the name becomes "ORDERS.ID".
        const std::string columns = keyColumns(detail);
        const std::string name = columns.empty() ? field(r, PG_DIAG_CONSTRAINT_NAME)
                                                 : qualified(schema, table) + "." + columns;
        return "ORA-00001: unique constraint (" + name + ") violated";
    }
    if (state == "23502") {
        return "ORA-01400: cannot insert NULL into (" + qualified(schema, table) + "." +
               field(r, PG_DIAG_COLUMN_NAME) + ")";
    }
    if (state == "23503") {
        // PostgreSQL has one state for both directions of a foreign key; only the detail tells a
        // parent still in use from a missing parent.
        return detail.find("is still referenced") != std::string::npos
                   ? "ORA-02292: integrity constraint violated - child record found"
                   : "ORA-02291: integrity constraint violated - parent key not found";
    }
    if (state == "23514") {
        return "ORA-02290: check constraint (" +
               qualified(schema, field(r, PG_DIAG_CONSTRAINT_NAME)) + ") violated";
    }
    if (state == "55P03") {
        return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
    }
    if (state == "40P01") {
        return "ORA-00060: deadlock detected while waiting for resource";
    }
    if (state == "22012") {
        return "ORA-01476: divisor is equal to zero";
    }
    if (state == "22P02" || state == "22003") {
        return "ORA-01722: invalid number";
    }
    if (state == "42501") {
        // A login that has not enabled the module's role, or a right the role lacks.
        return "ORA-01031: insufficient privileges (" + primary + ")";
    }
    if (state == "42P01") {
        return "ORA-00942: table or view does not exist (" + quotedName(primary) + ")";
    }
    if (state == "42703") {
        // column "NADA" does not exist; column e.NADA does not exist
        std::string name = quotedName(primary);
        // The qualified form has no quotes, so the name is cut out by position: in "column e.NADA
        // does not exist" it starts at 7, the next space is at 13, and the 6 characters between
        // are "e.NADA".
        if (name.empty() && startsWith(primary, "column ")) {
            name = primary.substr(7, primary.find(' ', 7) - 7);
        }
        return "ORA-00904: \"" + unquoted(name) + "\": invalid identifier";
    }
    if (state == "42702") {
        return "ORA-00918: column ambiguously defined (" + quotedName(primary) + ")";
    }
    if (state == "42883") {
        return "ORA-00904: " + primary;
    }
    if (state == "57014") {
        return "ORA-01013: user requested cancel of current operation";
    }
    // A dropped connection often yields a failure without any SQLSTATE, so the connection's status
    // is asked too. The states above are matched first and keep their own codes even if the
    // connection is already bad.
    if (startsWith(state, "08") || (connection && PQstatus(connection) == CONNECTION_BAD)) {
        return "ORA-03113: end-of-file on communication channel (" + primary + ")";
    }
    if (startsWith(state, "22007") || startsWith(state, "22008")) {
        return "ORA-01858: " + primary;
    }
    // Whatever is not matched above keeps PostgreSQL's wording, so the cause stays readable behind
    // the general code.
    return "ORA-00600: " + primary;
}

std::string connectErrorMessage(const PGconn* connection) {
    // A failed connection has no result to take a SQLSTATE from, so the cases below are told apart
    // by words in libpq's text, and their order decides which one wins. A null connection means
    // libpq could not allocate it.
    std::string text = connection ? PQerrorMessage(connection) : "out of memory";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    if (text.find("password authentication failed") != std::string::npos ||
        text.find("no password supplied") != std::string::npos ||
        text.find("role \"") != std::string::npos) {
        // One message for an unknown user and a wrong password, as the server gives.
        return "ORA-01017: invalid username/password; logon denied";
    }
    if (text.find("timeout expired") != std::string::npos) {
        return "ORA-12170: TNS:Connect timeout occurred (the database server did not answer in "
               "time: " +
               text + ")";
    }
    // An unknown role also "does not exist", so this test looks for "database" as well and stays
    // after the login test.
    if (text.find("does not exist") != std::string::npos &&
        text.find("database") != std::string::npos) {
        return "ORA-12514: the database server does not know the database named (" + text + ")";
    }
    return "ORA-12541: cannot reach the database server (" + text + ")";
}

}  // namespace nuvra::engine
