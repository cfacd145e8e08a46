// The rights of a server plant's login, tried the way an attacker would: a
// raw libpq client with the login's password and nothing else, and several
// workstations of the same login enabling the module's role at once through
// the engine.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "demo_data.h"
#include "engine/engine_error.h"
#include "engine/server_connection.h"
#include "server_plant.h"
#include "support/server_cluster.h"

namespace nuvra::test {
namespace {

constexpr const char* kPassword = "senha-da-estacao";
constexpr const char* kRolePassword = "PAPELDOMODULO";

// Memberships of the module's role held by anyone, as the catalog has them.
const char* const kMemberships =
    "SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.roleid "
    "WHERE r.rolname = 'NUVRA_USER'";

class ServerRights : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ServerCluster* cluster = ServerCluster::instance();
        if (!cluster) {
            return;
        }
        s_database = cluster->createDatabase("rights");
        server::ServerPlantOptions options;
        options.connInfo = cluster->connInfo(s_database, "nuvra_admin");
        options.password = kPassword;
        options.rolePassword = kRolePassword;
        server::DemoOptions demo;
        demo.materials = 10;
        options.demo = demo;
        server::createServerPlant(options);
    }

    static std::unique_ptr<engine::ServerConnection> connect(ServerCluster& cluster) {
        engine::ConnectOptions options;
        options.path = cluster.uri(s_database, "nuvra", kPassword);
        return std::make_unique<engine::ServerConnection>(options);
    }

    static std::string memberships(ServerCluster& cluster) {
        return cluster.admin(s_database, kMemberships).at(0).at(0).value_or("");
    }

    static std::string currentUser(engine::ServerConnection& c) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c.handle(), "SELECT current_user"),
                                                        PQclear);
        return PQresultStatus(r.get()) == PGRES_TUPLES_OK ? PQgetvalue(r.get(), 0, 0) : "";
    }

    static std::string s_database;
};

std::string ServerRights::s_database;

// A plain libpq session of the plant's login, as psql would open it.
class RawLogin {
public:
    explicit RawLogin(const std::string& uri) : m_conn(PQconnectdb(uri.c_str()), PQfinish) {
        PQsetNoticeProcessor(
            m_conn.get(), [](void*, const char*) {}, nullptr);
    }
    bool connected() const { return PQstatus(m_conn.get()) == CONNECTION_OK; }
    // "" when the statement ran; else its SQLSTATE and message.
    std::string run(const std::string& sql) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(m_conn.get(), sql.c_str()), PQclear);
        const ExecStatusType st = PQresultStatus(r.get());
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
            return "";
        }
        const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        const char* message = PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY);
        return std::string(state ? state : "?????") + " " + (message ? message : "");
    }

private:
    std::unique_ptr<PGconn, decltype(&PQfinish)> m_conn;
};

// The login's password opens a session and nothing in it: no role without
// the role's password, no table, view, sequence or routine of the plant, no
// role hash, nothing of its own to create. The role's password given to the
// server outside the engine's one transaction leaves nothing behind either.
TEST_F(ServerRights, ALoginAloneGetsNothingFromARawClient) {
    NUVRA_REQUIRE_SERVER(cluster);
    struct Case {
        const char* what;
        std::vector<std::string> statements;  // all but the last must run
        const char* refusal;                  // how the last one is refused
    };
    const std::string enable =
        std::string("SELECT nuvra_engine.enable_role('NUVRA_USER', '") + kRolePassword + "')";
    const std::vector<Case> cases = {
        {"the role without its password", {"SET ROLE \"NUVRA_USER\""}, "42501"},
        {"a table", {"SELECT count(*) FROM \"NUVRA_MAT\".\"MATERIAL\""}, "42501"},
        {"a view", {"SELECT count(*) FROM \"NUVRA_MAT\".\"V_MATERIAL\""}, "42501"},
        {"a sequence", {"SELECT nextval('\"NUVRA_MAT\".\"SQ_CODIGO_MATERIAL\"')"}, "42501"},
        {"the hand-over rows",
         {"INSERT INTO \"NUVRA\".\"NUVRA_SESSION\" (\"NAME\") VALUES ('*BDE*X')"},
         "42501"},
        {"a routine", {"SELECT \"NUVRA\".\"PERMISSAO_EMPRESA\"(1)"}, "42501"},
        {"a packaged routine", {"SELECT \"NUVRA\".\"PKG_NUVRA.SET_EMPRESA\"(1)"}, "42501"},
        {"a helper of the routines", {"SELECT nuvra_engine.inconsistencias_pendentes()"}, "42501"},
        {"the role hashes", {"SELECT * FROM nuvra_engine.role_password"}, "42501"},
        {"the hashing of a role password",
         {"SELECT nuvra_engine.role_password_digest('x')"},
         "42501"},
        {"the role hash reader of older versions",
         {"SELECT nuvra_engine.role_password_hash('NUVRA_USER')"},
         "42883"},
        {"a table of its own", {"CREATE TABLE public.propria (a int)"}, "42501"},
        {"a temporary table", {"CREATE TEMP TABLE propria (a int)"}, "42501"},
        {"a schema", {"CREATE SCHEMA proprio"}, "42501"},
        {"the role with a wrong password",
         {"SELECT nuvra_engine.enable_role('NUVRA_USER', 'errada')"},
         "P0001 ORA-01979: missing or invalid password for role 'NUVRA_USER'"},
        {"a role that is not the module's",
         {"SELECT nuvra_engine.enable_role('postgres', 'x')"},
         "P0001 ORA-01919: role 'postgres' does not exist"},
        // Autocommit: the membership ends with the enabling statement's own transaction.
        {"the role enabled and committed before SET ROLE",
         {enable, "SET ROLE \"NUVRA_USER\""},
         "42501"},
        {"the role enabled, then the transaction rolled back",
         {"BEGIN", enable, "ROLLBACK", "SET ROLE \"NUVRA_USER\""},
         "42501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawLogin raw(cluster->uri(s_database, "nuvra", kPassword));
        ASSERT_TRUE(raw.connected());
        for (std::size_t i = 0; i + 1 < c.statements.size(); ++i) {
            EXPECT_EQ(raw.run(c.statements[i]), "") << c.statements[i];
        }
        const std::string refused = raw.run(c.statements.back());
        EXPECT_EQ(refused.rfind(c.refusal, 0), 0u) << refused;
        EXPECT_EQ(memberships(*cluster), "0");
    }
}

// What the raw client's cases sample holds for the whole plant: the login
// may run no function of the plant's schemas or nuvra_engine but the two
// that enable the role (the dialect's ORA_ functions and the extensions'
// touch no data and stay open), and use no table, view or sequence; the
// only definer functions are the role's and the hand-over rows' cleaner.
TEST_F(ServerRights, NothingOfThePlantIsOpenToALogin) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string plantSchemas =
        "(n.nspname = 'nuvra_engine' OR (n.nspname LIKE 'NUVRA%' AND n.nspname = "
        "upper(n.nspname)))";
    const std::string notExtension =
        "NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass AND d.objid "
        "= p.oid AND d.deptype = 'e')";
    const auto callable = cluster->admin(
        s_database,
        "SELECT string_agg(p.proname, ',' ORDER BY p.proname) FROM pg_proc p JOIN pg_namespace n "
        "ON n.oid = p.pronamespace WHERE " +
            plantSchemas + " AND " + notExtension +
            " AND p.proname NOT LIKE 'ora\\_%' AND has_function_privilege('nuvra', p.oid, "
            "'EXECUTE')");
    EXPECT_EQ(callable.at(0).at(0).value_or(""), "enable_role,end_role_grant");
    const auto definers = cluster->admin(
        s_database,
        "SELECT string_agg(p.proname, ',' ORDER BY p.proname) FROM pg_proc p JOIN pg_namespace n "
        "ON n.oid = p.pronamespace WHERE " +
            plantSchemas + " AND " + notExtension + " AND p.prosecdef");
    EXPECT_EQ(definers.at(0).at(0).value_or(""),
              "enable_role,end_role_grant,nuvra_session_clear,role_grant_ends");
    const auto open = cluster->admin(
        s_database,
        "SELECT string_agg(n.nspname || '.' || c.relname, ',') FROM pg_class c JOIN pg_namespace "
        "n ON n.oid = c.relnamespace WHERE n.nspname LIKE 'NUVRA%' AND c.relkind IN ('r', 'v', "
        "'S', 'm', 'p') AND (has_table_privilege('nuvra', c.oid, 'SELECT, INSERT, UPDATE, "
        "DELETE, TRUNCATE, REFERENCES, TRIGGER') OR (c.relkind = 'S' AND "
        "has_sequence_privilege('nuvra', c.oid, 'USAGE, SELECT, UPDATE')))");
    EXPECT_FALSE(open.at(0).at(0).has_value()) << *open.at(0).at(0);
    const auto roleTables = cluster->admin(
        s_database,
        "SELECT count(*) FROM pg_class c WHERE c.oid IN ('nuvra_engine.role_password'::regclass, "
        "'nuvra_engine.role_grant'::regclass) AND has_table_privilege('nuvra', c.oid, 'SELECT, "
        "INSERT, UPDATE, DELETE')");
    EXPECT_EQ(roleTables.at(0).at(0).value_or(""), "0");
}

// Through the engine the role's password (in any letter case) gives the
// module's rights for the session, and no membership stays behind; the role
// outlives a failed statement, a failed block and a rollback, whether it was
// set before the transaction or inside it.
TEST_F(ServerRights, TheEngineEnablesTheRoleForTheSessionOnly) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string setRole = std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword;
    auto works = [&](engine::ServerConnection& c) {
        EXPECT_EQ(currentUser(c), "NUVRA_USER");
        EXPECT_GT(c.query("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL")[0][0].asInteger(), 0);
        EXPECT_EQ(memberships(*cluster), "0");
    };
    auto refusal = [](engine::ServerConnection& c, const std::string& sql) {
        try {
            c.execute(sql);
        } catch (const engine::EngineError& e) {
            return std::string(e.what());
        }
        return std::string();
    };

    auto c = connect(*cluster);
    EXPECT_EQ(refusal(*c, "SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL"),
              "ORA-01031: insufficient privileges (permission denied for schema NUVRA_MAT)");
    EXPECT_EQ(refusal(*c, "SET ROLE NUVRA_USER IDENTIFIED BY errada"),
              "ORA-01979: missing or invalid password for role 'NUVRA_USER'");
    EXPECT_EQ(refusal(*c, "SET ROLE NUVRA_USER"),
              "ORA-01979: missing or invalid password for role 'NUVRA_USER'");
    EXPECT_EQ(refusal(*c, "SET ROLE NINGUEM IDENTIFIED BY x"),
              "ORA-01919: role 'NINGUEM' does not exist");
    EXPECT_EQ(currentUser(*c), "nuvra");
    c->execute("SET ROLE NUVRA_USER IDENTIFIED BY papeldomodulo");
    {
        SCOPED_TRACE("enabled");
        works(*c);
    }

    c->startTransaction();
    EXPECT_NE(refusal(*c, "INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL) VALUES (NULL)"), "");
    {
        SCOPED_TRACE("a failed statement");
        works(*c);
    }
    EXPECT_NE(refusal(*c,
                      "BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(1); "
                      "INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL) VALUES (NULL); END;"),
              "");
    {
        SCOPED_TRACE("a failed block");
        works(*c);
    }
    c->rollback();
    {
        SCOPED_TRACE("a rollback");
        works(*c);
    }

    // The role's password is no way in for a login that is not the plant's.
    cluster->admin(s_database,
                   "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'intruso') "
                   "THEN CREATE ROLE intruso LOGIN PASSWORD 'intruso'; END IF; END $$");
    engine::ConnectOptions other;
    other.path = cluster->uri(s_database, "intruso", "intruso");
    engine::ServerConnection intruder(other);
    EXPECT_EQ(refusal(intruder, setRole),
              "ORA-01924: role 'NUVRA_USER' not granted or does not exist");
    EXPECT_EQ(currentUser(intruder), "intruso");

    // Set inside a transaction (a savepoint of its own), then undone with it.
    auto d = connect(*cluster);
    d->startTransaction();
    EXPECT_EQ(refusal(*d, "SET ROLE NUVRA_USER IDENTIFIED BY errada").rfind("ORA-01979", 0), 0u);
    d->execute(setRole);
    {
        SCOPED_TRACE("set inside a transaction");
        works(*d);
    }
    EXPECT_NE(refusal(*d, "INSERT INTO NUVRA_MAT.MATERIAL (CODIGO_MATERIAL) VALUES (NULL)"), "");
    d->rollback();
    {
        SCOPED_TRACE("its transaction rolled back");
        works(*d);
    }
}

// A plant built again over one of an older version (whose logins were members of the role)
// takes those memberships back, and the role still works through its password.
TEST_F(ServerRights, APlantBuiltAgainTakesBackTheMembershipsOfAnOlderOne) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = cluster->createDatabase("older");
    server::ServerPlantOptions options;
    options.connInfo = cluster->connInfo(database, "nuvra_admin");
    options.password = kPassword;
    options.rolePassword = kRolePassword;
    server::createServerPlant(options);
    cluster->admin(database, "GRANT \"NUVRA_USER\" TO nuvra");
    options.replace = true;
    server::createServerPlant(options);
    EXPECT_EQ(cluster->admin(database, kMemberships).at(0).at(0).value_or(""), "0");
    RawLogin raw(cluster->uri(database, "nuvra", kPassword));
    EXPECT_EQ(raw.run("SET ROLE \"NUVRA_USER\"").rfind("42501", 0), 0u);
    engine::ConnectOptions connect;
    connect.path = cluster->uri(database, "nuvra", kPassword);
    engine::ServerConnection c(connect);
    c.execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
    EXPECT_EQ(currentUser(c), "NUVRA_USER");
    EXPECT_EQ(c.query("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL")[0][0].asInteger(), 0);
    cluster->dropDatabase(database);
}

// Workstations of one login enable the role at the same moment: each gets
// it, none waits long on another, and no membership is left.
TEST_F(ServerRights, SeveralWorkstationsOfOneLoginEnableTheRoleAtOnce) {
    NUVRA_REQUIRE_SERVER(cluster);
    constexpr int kWorkstations = 8;
    constexpr int kRounds = 5;
    std::atomic<int> enabled{0};
    std::vector<std::string> failures(kWorkstations);
    std::vector<std::thread> workstations;
    for (int w = 0; w < kWorkstations; ++w) {
        workstations.emplace_back([&, w] {
            try {
                for (int k = 0; k < kRounds; ++k) {
                    auto c = connect(*cluster);
                    c->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
                    if (c->query("SELECT COUNT(*) FROM NUVRA_MAT.MATERIAL")[0][0].asInteger() > 0 &&
                        currentUser(*c) == "NUVRA_USER") {
                        ++enabled;
                    }
                }
            } catch (const std::exception& e) {
                failures[static_cast<std::size_t>(w)] = e.what();
            }
        });
    }
    for (std::thread& t : workstations) {
        t.join();
    }
    for (const std::string& f : failures) {
        EXPECT_EQ(f, "");
    }
    EXPECT_EQ(enabled.load(), kWorkstations * kRounds);
    EXPECT_EQ(memberships(*cluster), "0");
}

}  // namespace
}  // namespace nuvra::test
