// The server connection: opening (connect time-out, login, the session's
// settings, the checks that the database is one this program can work
// with), the catalog the front end asks while translating, transactions,
// table locks and roles.
//
// PostgreSQL gives up the whole transaction when one statement in it fails;
// the server undoes only that statement. Inside a transaction every
// statement therefore runs under a savepoint of its own, released when it
// succeeds and rolled back to when it fails.
#include "server_connection.h"

#include <cctype>
#include <cstring>

#include "engine_error.h"
#include "installation.h"
#include "server_error.h"
#include "server_statement.h"
#include "server_support.h"
#include "sql/emitter.h"
#include "text/strings.h"

namespace nuvra::engine {

namespace {

const char* const kRoutinesSql =
    "SELECT n.nspname || '.' || p.proname, "
    "p.prorettype IN ('timestamp'::regtype, 'date'::regtype, 'timestamptz'::regtype) "
    "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
    "WHERE n.nspname = upper(n.nspname) AND p.proname = upper(p.proname) "
    "AND n.nspname NOT IN ('pg_catalog', 'information_schema')";

const char* const kColumnsSql =
    "SELECT a.attname, t.typname FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
    "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped";

// "NUVRA_MAT.MATERIAL" as the server names it: "NUVRA_MAT"."MATERIAL".
std::string qualifiedName(const std::string& dotted) {
    const auto dot = dotted.find('.');
    if (dot == std::string::npos) {
        return sql::quoteIdentifier(dotted);
    }
    return sql::quoteIdentifier(dotted.substr(0, dot)) + "." +
           sql::quoteIdentifier(dotted.substr(dot + 1));
}

}  // namespace

bool isServerDatabaseName(const std::string& name) {
    if (name.rfind("postgresql://", 0) == 0 || name.rfind("postgres://", 0) == 0) {
        return true;
    }
    // libpq's key-value form begins with one of its keywords and "=".
    static const char* const kKeywords[] = {"host",
                                            "hostaddr",
                                            "port",
                                            "dbname",
                                            "user",
                                            "password",
                                            "service",
                                            "connect_timeout",
                                            "sslmode",
                                            "options",
                                            "application_name"};
    std::size_t i = 0;
    while (i < name.size() && std::isspace(static_cast<unsigned char>(name[i]))) {
        ++i;
    }
    const std::size_t start = i;
    while (i < name.size() &&
           (std::islower(static_cast<unsigned char>(name[i])) || name[i] == '_')) {
        ++i;
    }
    const std::string word = name.substr(start, i - start);
    while (i < name.size() && std::isspace(static_cast<unsigned char>(name[i]))) {
        ++i;
    }
    if (i >= name.size() || name[i] != '=') {
        return false;
    }
    for (const char* k : kKeywords) {
        if (word == k) {
            return true;
        }
    }
    return false;
}

std::string displayDatabaseName(const std::string& name) {
    if (!isServerDatabaseName(name)) {
        return name;
    }
    std::string out = name;
    const auto scheme = out.find("://");
    if (scheme != std::string::npos) {
        const auto authorityEnd = out.find_first_of("/?", scheme + 3);
        const auto at = out.rfind('@', authorityEnd);
        if (at != std::string::npos && at > scheme) {
            const auto colon = out.find(':', scheme + 3);
            if (colon != std::string::npos && colon < at) {
                out.replace(colon + 1, at - colon - 1, "********");
            }
        }
    }
    // password=... as a URI parameter or a key-value pair, quoted or not.
    for (std::size_t pos = out.find("password"); pos != std::string::npos;
         pos = out.find("password", pos + 1)) {
        std::size_t i = pos + 8;
        while (i < out.size() && out[i] == ' ') {
            ++i;
        }
        if (i >= out.size() || out[i] != '=') {
            continue;
        }
        ++i;
        while (i < out.size() && out[i] == ' ') {
            ++i;
        }
        std::size_t end = i;
        if (end < out.size() && out[end] == '\'') {
            ++end;
            while (end < out.size() && out[end] != '\'') {
                end += out[end] == '\\' ? 2 : 1;
            }
            end = std::min(out.size(), end + 1);
        } else {
            while (end < out.size() && out[end] != ' ' && out[end] != '&') {
                ++end;
            }
        }
        out.replace(i, end - i, "********");
    }
    return out;
}

ServerConnection::ServerConnection(const ConnectOptions& options)
    : m_conn(nullptr, PQfinish), m_options(options), m_translator(this, sql::Dialect::Server) {
    const std::string timeout = std::to_string(std::max(1, options.connectTimeoutS));
    // Keywords after the database name override what it names; the time-out
    // comes first, so that one written in the name is kept.
    std::vector<const char*> keys = {"connect_timeout", "application_name", "dbname"};
    std::vector<const char*> values = {timeout.c_str(), "nuvra", options.path.c_str()};
    // The suite names its users in any case (the host hands over "NUVRA"), as the server it
    // was written for folds them; the plant's login roles are made in lower case.
    const std::string login = text::lowerAscii(options.user);
    if (!login.empty()) {
        keys.push_back("user");
        values.push_back(login.c_str());
    }
    if (!options.password.empty()) {
        keys.push_back("password");
        values.push_back(options.password.c_str());
    }
    keys.push_back("client_encoding");
    values.push_back("UTF8");
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_conn.reset(PQconnectdbParams(keys.data(), values.data(), 1));
    if (!m_conn || PQstatus(m_conn.get()) != CONNECTION_OK) {
        throw ConnectError(connectErrorMessage(m_conn.get()));
    }
    PQsetNoticeProcessor(
        m_conn.get(), [](void*, const char*) {}, nullptr);
    // Dates are read and written as ISO text, day before month where text
    // must be guessed; numbers with "." and "," in TO_CHAR masks.
    exec(
        "SET search_path = public, nuvra_engine; SET DateStyle = 'ISO, DMY'; "
        "SET IntervalStyle = 'postgres'; SET lc_numeric = 'C'; SET lock_timeout = " +
        std::to_string(std::max(1, options.lockTimeoutMs)));
    checkDatabase();
    const Result user = exec("SELECT upper(session_user::text)");
    m_user = PQgetvalue(user.get(), 0, 0);
    loadRoutines();
}

ServerConnection::~ServerConnection() = default;

void ServerConnection::checkDatabase() {
    const Result orafce = exec("SELECT 1 FROM pg_extension WHERE extname = 'orafce'");
    if (PQntuples(orafce.get()) == 0) {
        throw ConnectError(
            "the database has no orafce extension, which the server engine needs: install the "
            "package postgresql-15-orafce on the server and run CREATE EXTENSION orafce in the "
            "database");
    }
    const Result schema = exec("SELECT to_regclass('nuvra_engine.support_version') IS NOT NULL");
    if (std::strcmp(PQgetvalue(schema.get(), 0, 0), "t") != 0) {
        throw ConnectError(
            "the database was not prepared for this program: it has no support schema of the "
            "server engine (nuvra_engine)");
    }
    const Result version = exec("SELECT max(version) FROM nuvra_engine.support_version");
    const int found = std::atoi(PQgetvalue(version.get(), 0, 0));
    if (found > kServerSupportVersion) {
        throw ConnectError("the database's support schema is of version " + std::to_string(found) +
                           ", newer than this program knows (" +
                           std::to_string(kServerSupportVersion) + "): update the program");
    }
    if (found < kServerSupportVersion) {
        throw ConnectError("the database's support schema is of version " + std::to_string(found) +
                           ", older than this program needs (" +
                           std::to_string(kServerSupportVersion) +
                           "): it must be installed again by this program's version");
    }
    if (!m_options.checkPlantVersion) {
        return;
    }
    const int supported = Installation::kSupportedSchemaVersion;
    const std::string rebuild =
        ": it must be brought to that version before this program can work with it (build the "
        "plant again with nuvra-db create URI --replace, or carry an embedded installation over "
        "into an empty database with nuvra-db create URI --from INSTALLATION)";
    // A plant records the schema version it was built at. A database with
    // the support schema alone has nothing more to check; one with the
    // suite's own schema (where the hand-over rows live) and no record holds
    // a plant built before the version was recorded, older than any.
    const Result plant = exec(
        "SELECT to_regclass('nuvra_engine.plant_version') IS NOT NULL, "
        "EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'NUVRA')");
    if (std::strcmp(PQgetvalue(plant.get(), 0, 0), "t") != 0) {
        if (std::strcmp(PQgetvalue(plant.get(), 0, 1), "t") == 0) {
            throw ConnectError(
                "the plant on this database was built before its schema version was recorded, "
                "older than this program needs (" +
                std::to_string(supported) + ")" + rebuild);
        }
        return;
    }
    const Result built = exec("SELECT coalesce(max(version), 0) FROM nuvra_engine.plant_version");
    const int plantVersion = std::atoi(PQgetvalue(built.get(), 0, 0));
    if (plantVersion > supported) {
        throw ConnectError("the plant on this database is of schema version " +
                           std::to_string(plantVersion) + ", newer than this program knows (" +
                           std::to_string(supported) + "): update the program");
    }
    if (plantVersion < supported) {
        throw ConnectError("the plant on this database is of schema version " +
                           std::to_string(plantVersion) + ", older than this program needs (" +
                           std::to_string(supported) + ")" + rebuild);
    }
}

void ServerConnection::loadRoutines() {
    const Result rows = exec(kRoutinesSql);
    for (int r = 0; r < PQntuples(rows.get()); ++r) {
        m_routines[PQgetvalue(rows.get(), r, 0)] =
            std::strcmp(PQgetvalue(rows.get(), r, 1), "t") == 0;
    }
}

bool ServerConnection::isRoutine(const std::string& name) const {
    // A packaged routine keeps its package in its name: schema.package.name
    // is "schema"."package.name" on the server.
    return m_routines.count(name) > 0;
}

bool ServerConnection::routineReturnsDate(const std::string& name) const {
    const auto it = m_routines.find(name);
    return it != m_routines.end() && it->second;
}

const ServerConnection::ColumnKinds& ServerConnection::columnKinds(const std::string& table) const {
    auto found = m_columnKinds.find(table);
    if (found != m_columnKinds.end()) {
        return found->second;
    }
    ColumnKinds kinds;
    const std::string name = qualifiedName(table);
    const char* values[] = {name.c_str()};
    Result rows(PQexecParams(m_conn.get(), kColumnsSql, 1, nullptr, values, nullptr, nullptr, 0),
                PQclear);
    if (PQresultStatus(rows.get()) == PGRES_TUPLES_OK) {
        for (int r = 0; r < PQntuples(rows.get()); ++r) {
            const std::string column = PQgetvalue(rows.get(), r, 0);
            const std::string type = PQgetvalue(rows.get(), r, 1);
            if (type == "timestamp" || type == "date" || type == "timestamptz") {
                kinds.dates.insert(column);
            } else if (type == "numeric" || type == "int2" || type == "int4" || type == "int8" ||
                       type == "float4" || type == "float8") {
                kinds.numbers.insert(column);
            }
        }
    }
    return m_columnKinds.emplace(table, std::move(kinds)).first->second;
}

bool ServerConnection::isDateColumn(const std::string& table, const std::string& column) const {
    return columnKinds(table).dates.count(column) > 0;
}

bool ServerConnection::isNumberColumn(const std::string& table, const std::string& column) const {
    return columnKinds(table).numbers.count(column) > 0;
}

void ServerConnection::fail(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    throw ServerError(serverErrorMessage(result, m_conn.get()), state ? state : "");
}

ServerConnection::Result ServerConnection::exec(const std::string& sql) {
    Result r(PQexec(m_conn.get(), sql.c_str()), PQclear);
    const ExecStatusType st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        fail(r.get());
    }
    return r;
}

bool ServerConnection::transactionOpen() const {
    const PGTransactionStatusType st = PQtransactionStatus(m_conn.get());
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR;
}

ServerConnection::Result ServerConnection::guarded(const std::function<PGresult*()>& work) {
    const bool savepoint = transactionOpen();
    if (savepoint) {
        exec("SAVEPOINT nuvra_statement");
    }
    Result r(work(), PQclear);
    const ExecStatusType st = PQresultStatus(r.get());
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
        if (savepoint) {
            exec("RELEASE SAVEPOINT nuvra_statement");
        }
        return r;
    }
    if (savepoint && PQstatus(m_conn.get()) == CONNECTION_OK) {
        // The failed statement is undone; the transaction goes on. The first
        // failure is the one worth reporting.
        try {
            rollingBack("ROLLBACK TO SAVEPOINT nuvra_statement; RELEASE SAVEPOINT nuvra_statement");
        } catch (const EngineError&) {
            // The statement's own failure is the one to report.
        }
    }
    fail(r.get());
}

ServerConnection::Result ServerConnection::runPrepared(const std::string& name,
                                                       const std::vector<const char*>& values) {
    PGconn* conn = m_conn.get();
    const int count = static_cast<int>(values.size());
    if (!transactionOpen() || PQenterPipelineMode(conn) != 1) {
        return guarded([&] {
            return PQexecPrepared(conn, name.c_str(), count, values.data(), nullptr, nullptr, 0);
        });
    }
    // What could not be sent fails below with the connection's own message.
    if (PQsendQueryParams(conn, "SAVEPOINT nuvra_statement", 0, nullptr, nullptr, nullptr, nullptr,
                          0) == 1 &&
        PQsendQueryPrepared(conn, name.c_str(), count, values.data(), nullptr, nullptr, 0) == 1) {
        PQsendQueryParams(conn, "RELEASE SAVEPOINT nuvra_statement", 0, nullptr, nullptr, nullptr,
                          nullptr, 0);
    }
    // The first result of each of the three, read up to the sync; after a
    // failure the server skips the rest (PGRES_PIPELINE_ABORTED). Each
    // one's results end with a null; a lost connection gives only nulls.
    Result results[3] = {{nullptr, PQclear}, {nullptr, PQclear}, {nullptr, PQclear}};
    if (PQpipelineSync(conn) == 1) {
        std::size_t query = 0;
        while (query <= 3) {
            PGresult* r = PQgetResult(conn);
            if (!r) {
                ++query;
                continue;
            }
            if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (query < 3 && !results[query]) {
                results[query].reset(r);
            } else {
                PQclear(r);
            }
        }
    }
    PQexitPipelineMode(conn);
    const auto ok = [](const Result& r) {
        const ExecStatusType st = PQresultStatus(r.get());
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    };
    if (!ok(results[0])) {
        fail(results[0].get());
    }
    if (!ok(results[1])) {
        if (PQstatus(conn) == CONNECTION_OK) {
            try {
                rollingBack(
                    "ROLLBACK TO SAVEPOINT nuvra_statement; RELEASE SAVEPOINT nuvra_statement");
            } catch (const EngineError&) {
                // The statement's own failure is the one to report.
            }
        }
        fail(results[1].get());
    }
    if (!ok(results[2])) {
        fail(results[2].get());
    }
    return std::move(results[1]);
}

std::unique_ptr<Statement> ServerConnection::prepare(const std::string& dialectSql) {
    return std::make_unique<ServerStatement>(*this, m_translator.translate(dialectSql));
}

std::string ServerConnection::translate(const std::string& dialectSql) {
    return m_translator.translate(dialectSql)->describe();
}

std::shared_ptr<const ServerConnection::PreparedStatement> ServerConnection::prepareOnServer(
    const std::string& sql, int parameterCount, bool& kept, const std::vector<Oid>* types,
    bool typesFromValues) {
    if (const auto found = m_prepared.find(sql); !types && found != m_prepared.end()) {
        kept = true;
        return found->second;
    }
    auto prepared = std::make_shared<PreparedStatement>();
    const std::string name = nextStatementName();
    try {
        guarded([&] {
            return PQprepare(m_conn.get(), name.c_str(), sql.c_str(), parameterCount,
                             types ? types->data() : nullptr);
        });
    } catch (const ServerError& e) {
        // 42P18: nothing around a parameter tells its type (":x IS NULL");
        // 42P08: its uses tell two types (a select item and a comparison);
        // 42804: the server took an untyped parameter for text where a
        // number stands beside it (DECODE(:x, NULL, 0, :x)).
        const bool untyped = e.sqlState() == "42P18" || e.sqlState() == "42P08" ||
                             (e.sqlState() == "42804" && parameterCount > 0 && !types);
        if (!untyped) {
            throw;
        }
        if (typesFromValues) {
            return nullptr;
        }
        // A parameter the server names as untyped is text; the others keep
        // what they had. One at a time: each retry may type the next.
        constexpr Oid kTextType = 25;  // pg_type's text
        std::vector<Oid> typed(static_cast<std::size_t>(parameterCount), 0);
        for (std::size_t i = 0; types && i < types->size() && i < typed.size(); ++i) {
            typed[i] = (*types)[i];
        }
        std::string message = e.what();
        for (int attempt = 0;; ++attempt) {
            const auto dollar = message.find("parameter $");
            const int n =
                dollar == std::string::npos ? 0 : std::atoi(message.c_str() + dollar + 11);
            if (n >= 1 && n <= parameterCount && typed[static_cast<std::size_t>(n - 1)] == 0 &&
                attempt < parameterCount) {
                typed[static_cast<std::size_t>(n - 1)] = kTextType;
            } else {
                // No parameter named: all that are left untyped are text.
                for (Oid& t : typed) {
                    t = t ? t : kTextType;
                }
            }
            try {
                guarded([&] {
                    return PQprepare(m_conn.get(), name.c_str(), sql.c_str(), parameterCount,
                                     typed.data());
                });
                break;
            } catch (const ServerError& again) {
                if ((again.sqlState() != "42P18" && again.sqlState() != "42P08") ||
                    attempt >= parameterCount) {
                    throw;
                }
                message = again.what();
            }
        }
    }
    prepared->name = name;
    try {
        Result described = guarded([&] { return PQdescribePrepared(m_conn.get(), name.c_str()); });
        for (int i = 0; i < PQnparams(described.get()); ++i) {
            prepared->parameterTypes.push_back(PQparamtype(described.get(), i));
        }
        prepared->description.reset(described.release(), PQclear);
    } catch (...) {
        PQclear(PQexec(m_conn.get(), ("DEALLOCATE " + name).c_str()));
        throw;
    }
    if (!types) {
        widenWholeNumberParameters(sql, *prepared);
    }
    kept = !types && m_prepared.size() + m_preparedByValues.size() < kPreparedLimit;
    if (kept) {
        m_prepared.emplace(sql, prepared);
    }
    return prepared;
}

// The server gives a parameter beside a whole-number literal a whole-number
// type (NVL(:qtd, 0), :preco * 2), but the dialect's numbers are NUMBER:
// 1.5 must be accepted there. Such parameters are made numeric when the
// statement allows it (a LAG offset, for one, must stay whole).
void ServerConnection::widenWholeNumberParameters(const std::string& sql,
                                                  PreparedStatement& prepared) {
    constexpr Oid kInt2 = 21, kInt4 = 23, kInt8 = 20, kNumeric = 1700;
    std::vector<Oid> widened = prepared.parameterTypes;
    bool any = false;
    for (Oid& type : widened) {
        if (type == kInt2 || type == kInt4 || type == kInt8) {
            type = kNumeric;
            any = true;
        }
    }
    if (!any) {
        return;
    }
    const std::string name = nextStatementName();
    try {
        guarded([&] {
            return PQprepare(m_conn.get(), name.c_str(), sql.c_str(),
                             static_cast<int>(widened.size()), widened.data());
        });
    } catch (const ServerError&) {
        return;  // the whole-number types stay
    }
    Result described = guarded([&] { return PQdescribePrepared(m_conn.get(), name.c_str()); });
    PQclear(PQexec(m_conn.get(), ("DEALLOCATE " + prepared.name).c_str()));
    prepared.name = name;
    prepared.parameterTypes = widened;
    prepared.description.reset(described.release(), PQclear);
}

std::string ServerConnection::nextStatementName() {
    return "nuvra_" + std::to_string(++m_statements);
}

void ServerConnection::startTransaction() {
    if (m_explicitTransaction) {
        throw EngineError("a transaction is already active on this connection");
    }
    exec("BEGIN");
    m_explicitTransaction = true;
}

void ServerConnection::commit() {
    m_explicitTransaction = false;
    if (PQstatus(m_conn.get()) != CONNECTION_OK) {
        // The server rolled the work back when the session ended: that is no commit.
        throw EngineError(
            "ORA-03113: end-of-file on communication channel (the connection to "
            "the database server was lost; nothing was committed)");
    }
    if (transactionOpen()) {
        exec("COMMIT");
    }
}

void ServerConnection::rollback() {
    m_explicitTransaction = false;
    if (transactionOpen()) {
        rollingBack("ROLLBACK");
    }
}

ServerConnection::SessionState ServerConnection::captureSession() {
    SessionState state;
    if (PQtransactionStatus(m_conn.get()) == PQTRANS_INERROR ||
        PQstatus(m_conn.get()) != CONNECTION_OK) {
        return state;
    }
    Result rows(PQexec(m_conn.get(),
                       "SELECT name, coalesce(current_setting(name, true), '') FROM "
                       "nuvra_engine.package_variable UNION ALL SELECT '', current_user::text"),
                PQclear);
    if (PQresultStatus(rows.get()) != PGRES_TUPLES_OK) {
        return state;
    }
    for (int r = 0; r < PQntuples(rows.get()); ++r) {
        const std::string name = PQgetvalue(rows.get(), r, 0);
        if (name.empty()) {
            state.role = PQgetvalue(rows.get(), r, 1);
        } else {
            state.settings.emplace_back(name, PQgetvalue(rows.get(), r, 1));
        }
    }
    state.known = true;
    return state;
}

void ServerConnection::restoreSession(const SessionState& state) {
    if (!state.known || PQstatus(m_conn.get()) != CONNECTION_OK) {
        return;
    }
    for (const auto& [name, value] : state.settings) {
        const char* values[] = {name.c_str(), value.c_str()};
        Result set(PQexecParams(m_conn.get(), "SELECT set_config($1, $2, false)", 2, nullptr,
                                values, nullptr, nullptr, 0),
                   PQclear);
    }
    const Result now = exec("SELECT current_user::text, session_user::text");
    if (state.role == PQgetvalue(now.get(), 0, 0)) {
        return;
    }
    if (state.role == PQgetvalue(now.get(), 0, 1)) {
        exec("RESET ROLE");
        return;
    }
    // The login is no member of the role it had set: it is enabled again
    // through the server's check, with the password the session set it with.
    const auto known = m_rolePasswords.find(text::upperAscii(state.role));
    if (known != m_rolePasswords.end()) {
        enableRole(known->first, known->second);
    } else {
        exec("SET ROLE " + sql::quoteIdentifier(state.role));
    }
}

void ServerConnection::rollingBack(const char* undo) {
    const SessionState state = captureSession();
    exec(undo);
    restoreSession(state);
}

void ServerConnection::lockTable(const std::string& table, const std::string& mode, bool nowait) {
    // The server's SHARE UPDATE is PostgreSQL's ROW SHARE; the other modes
    // have the same names and the same conflicts.
    const std::string sql = "LOCK TABLE " + qualifiedName(text::upperAscii(table)) + " IN " +
                            (mode == "SHARE UPDATE" ? std::string("ROW SHARE") : mode) + " MODE" +
                            (nowait ? " NOWAIT" : "");
    if (!transactionOpen()) {
        // Outside a transaction the lock would end with the statement: only
        // the table is checked.
        exec("BEGIN");
        try {
            guarded([&] { return PQexec(m_conn.get(), sql.c_str()); });
        } catch (...) {
            Result end(PQexec(m_conn.get(), "ROLLBACK"), PQclear);
            throw;
        }
        exec("COMMIT");
        return;
    }
    guarded([&] { return PQexec(m_conn.get(), sql.c_str()); });
}

void ServerConnection::setRole(const std::string& role,
                               const std::optional<std::string>& password) {
    const std::string name = text::upperAscii(role);
    enableRole(name, password);
    m_rolePasswords[name] = password;
}

// The login is no member of the role: the server checks the password and
// makes it one for the span of one transaction (or savepoint), in which the
// session sets the role and the membership is taken back. The session keeps
// its role; no other session ever sees the membership.
void ServerConnection::enableRole(const std::string& name,
                                  const std::optional<std::string>& password) {
    const auto notGranted = [&] {
        return EngineError("ORA-01924: role '" + name + "' not granted or does not exist");
    };
    const bool own = !transactionOpen();
    exec(own ? "BEGIN" : "SAVEPOINT nuvra_role");
    try {
        const char* values[] = {name.c_str(), password ? password->c_str() : nullptr};
        const Result granted(PQexecParams(m_conn.get(), "SELECT nuvra_engine.enable_role($1, $2)",
                                          2, nullptr, values, nullptr, nullptr, 0),
                             PQclear);
        if (PQresultStatus(granted.get()) != PGRES_TUPLES_OK) {
            const char* state = PQresultErrorField(granted.get(), PG_DIAG_SQLSTATE);
            const std::string message = serverErrorMessage(granted.get(), m_conn.get());
            if (state && std::strcmp(state, "42501") == 0) {
                // A login the plant did not make may not even ask.
                throw notGranted();
            }
            throw ServerError(message, state ? state : "");
        }
        try {
            exec("SET ROLE " + sql::quoteIdentifier(name));
        } catch (const ServerError& e) {
            if (e.sqlState() == "42501") {
                throw notGranted();
            }
            throw;
        }
        if (std::strcmp(PQgetvalue(granted.get(), 0, 0), "t") == 0) {
            const Result ended(PQexecParams(m_conn.get(), "SELECT nuvra_engine.end_role_grant($1)",
                                            1, nullptr, values, nullptr, nullptr, 0),
                               PQclear);
            if (PQresultStatus(ended.get()) != PGRES_TUPLES_OK) {
                fail(ended.get());
            }
        }
        exec(own ? "COMMIT" : "RELEASE SAVEPOINT nuvra_role");
    } catch (...) {
        if (PQstatus(m_conn.get()) == CONNECTION_OK) {
            PQclear(PQexec(m_conn.get(),
                           own ? "ROLLBACK"
                               : "ROLLBACK TO SAVEPOINT nuvra_role; RELEASE SAVEPOINT nuvra_role"));
        }
        throw;
    }
}

bool ServerConnection::roleEnabled(const std::string& role) const {
    return m_rolePasswords.count(text::upperAscii(role)) > 0;
}

}  // namespace nuvra::engine
