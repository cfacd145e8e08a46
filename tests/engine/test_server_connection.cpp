// The server engine's connection: chosen by the database name, its login
// failures worded as the server's, the checks on the database it opens, and
// what a server shared by many workstations brings (row locks answered with
// ORA-00054 after the lock time-out, sequences that never repeat across
// sessions nor roll back, a failed statement undone alone, a dropped
// connection failing the work cleanly).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <thread>

#include "engine/engine_error.h"
#include "engine/open_connection.h"
#include "engine/server_connection.h"
#include "support/server_cluster.h"
#include "support/test_installation.h"
#include "support/test_server_database.h"

namespace nuvra::test {
namespace {

using engine::ConnectError;
using engine::ConnectOptions;
using engine::EngineError;

std::string connectFailure(const ConnectOptions& options) {
    try {
        engine::openConnection(options);
    } catch (const ConnectError& e) {
        return e.what();
    }
    return "connected";
}

std::string errorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ServerDatabaseName, TellsTheServerFromAnInstallationFile) {
    const std::pair<const char*, bool> cases[] = {
        {"postgresql://scott@db.planta.local/suprimentos", true},
        {"postgres://scott:x@/planta?host=/run/postgresql", true},
        {"host=/tmp dbname=planta", true},
        {"  dbname = planta user=scott", true},
        {"var/demo.db", false},
        {"/srv/planta/a=b.db", false},
        {"hostname=x", false},
        {"", false},
    };
    for (const auto& [name, server] : cases) {
        EXPECT_EQ(engine::isServerDatabaseName(name), server) << name;
    }
}

TEST(ServerDatabaseName, IsShownWithoutItsPassword) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://scott:tiger@db/planta", "postgresql://scott:********@db/planta"},
        {"postgresql://scott@db/planta?password=tiger&sslmode=require",
         "postgresql://scott@db/planta?password=********&sslmode=require"},
        {"host=db password = 'ti ger' dbname=planta", "host=db password = ******** dbname=planta"},
        {"postgresql://scott@db/planta", "postgresql://scott@db/planta"},
        {"var/password=x.db", "var/password=x.db"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(engine::displayDatabaseName(name), shown) << name;
    }
}

TEST(ServerConnection, OpensByUriOrKeyValueAndTheFileNameStillOpensTheEmbeddedEngine) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    ConnectOptions byUri;
    byUri.path = db.uri();
    auto server = engine::openConnection(byUri);
    EXPECT_NE(dynamic_cast<engine::ServerConnection*>(server.get()), nullptr);
    EXPECT_EQ(server->userName(), "SCOTT");
    EXPECT_EQ(server->query("SELECT NOME FROM T.EMP WHERE ID = 2")[0][0].asText(), "Bruno");
    EXPECT_NE(server->translate("SELECT NOME FROM T.EMP").find("\"T\".\"EMP\""), std::string::npos);

    // Key-value form, the login given beside it.
    ConnectOptions byKeys;
    byKeys.path = "host=" + cluster->socketDir() + " dbname=" + db.name();
    byKeys.user = "nuvra";
    byKeys.password = "outra";
    EXPECT_EQ(engine::openConnection(byKeys)->userName(), "NUVRA");
    // The login as the suite names it, in upper case.
    byKeys.user = "NUVRA";
    EXPECT_EQ(engine::openConnection(byKeys)->userName(), "NUVRA");

    TestInstallation installation;
    ConnectOptions byFile;
    byFile.path = installation.path();
    byFile.user = "scott";
    byFile.password = "tiger";
    auto embedded = engine::openConnection(byFile);
    EXPECT_NE(dynamic_cast<engine::EmbeddedConnection*>(embedded.get()), nullptr);
}

TEST(ServerConnection, WrongLoginWrongHostAndSilentServerFailWithClearMessages) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    const std::string denied = "ORA-01017: invalid username/password; logon denied";
    ConnectOptions options;
    options.path = db.uri("scott", "errada");
    EXPECT_EQ(connectFailure(options), denied);
    options.path = db.uri("ninguem", "tiger");
    EXPECT_EQ(connectFailure(options), denied);

    options.path = "host=/nonexistent/socket/folder dbname=planta user=scott";
    EXPECT_EQ(connectFailure(options).rfind("ORA-12541: cannot reach the database server (", 0), 0u)
        << connectFailure(options);

    // A peer that takes the connection and never speaks: the time-out ends the wait.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    options.path = "postgresql://scott:tiger@127.0.0.1:" + std::to_string(ntohs(address.sin_port)) +
                   "/planta?sslmode=disable";
    options.connectTimeoutS = 1;
    const std::string timedOut = connectFailure(options);
    close(listener);
    EXPECT_EQ(timedOut.rfind("ORA-12170: TNS:Connect timeout occurred", 0), 0u) << timedOut;
}

TEST(ServerConnection, RefusesADatabaseWithoutTheSupportSchemaOrTheExtension) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase fixture(*cluster);  // makes the users
    const std::string bare = cluster->createDatabase("bare");
    ConnectOptions options;
    options.path = cluster->uri(bare, "scott", "tiger");
    EXPECT_NE(connectFailure(options).find("orafce"), std::string::npos) << connectFailure(options);
    cluster->admin(bare, "CREATE EXTENSION orafce");
    EXPECT_NE(connectFailure(options).find("no support schema of the server engine"),
              std::string::npos)
        << connectFailure(options);
    cluster->admin(bare,
                   "CREATE SCHEMA nuvra_engine; CREATE TABLE nuvra_engine.support_version "
                   "(version integer); INSERT INTO nuvra_engine.support_version VALUES (99); "
                   "GRANT USAGE ON SCHEMA nuvra_engine TO PUBLIC; "
                   "GRANT SELECT ON nuvra_engine.support_version TO PUBLIC");
    EXPECT_NE(connectFailure(options).find("newer than this program knows"), std::string::npos)
        << connectFailure(options);
    cluster->dropDatabase(bare);
}

// Values bound by name keep the server's meaning: empty text is NULL, dates
// keep their time of day, fractions stay exact enough for money, text meets
// a number as a number.
TEST(ServerConnection, BoundValuesKeepTheServersMeaning) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto c = db.connect();
    const engine::Value admission = engine::DateValue{46010.75};  // 19/12/2025 18:00
    c->execute(
        "INSERT INTO T.EMP (ID, NOME, SALARIO, ADMISSAO, CODIGO) VALUES (:id, :nome, :salario, "
        ":admissao, :codigo)",
        engine::Params{{"id", 9},
                       {"nome", "Zeca"},
                       {"salario", 1234.56},
                       {"admissao", admission},
                       {"codigo", ""}});
    const auto row = c->query(
        "SELECT SALARIO, ADMISSAO, CODIGO, ADMISSAO + 0.25, TO_CHAR(ADMISSAO, 'HH24:MI') FROM "
        "T.EMP "
        "WHERE ID = :id AND CODIGO IS NULL AND SALARIO > :piso",
        engine::Params{{"id", "9"}, {"piso", "1000"}});
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0], engine::Value(1234.56));
    EXPECT_EQ(row[0][1], admission);
    EXPECT_TRUE(row[0][2].isNull());
    EXPECT_EQ(row[0][3].asText(), "20/12/2025 00:00:00");
    EXPECT_EQ(row[0][4].asText(), "18:00");
    // A parameter a number's comparison typed meets a text column elsewhere:
    // the text is compared as a number, as the server converts it (and so
    // refuses a code that is no number).
    EXPECT_EQ(errorOf([&] {
                  c->query("SELECT ID FROM T.EMP WHERE ID = :c OR CODIGO = :c", {{"c", 10}});
              }),
              "ORA-01722: invalid number");
    c->execute("UPDATE T.EMP SET CODIGO = NULL WHERE UPPER(CODIGO) LIKE '%A%'");
    EXPECT_EQ(c->query("SELECT ID FROM T.EMP WHERE ID = :c UNION ALL SELECT ID FROM T.EMP WHERE "
                       "CODIGO = :c ORDER BY 1",
                       {{"c", 10}}),
              (std::vector<std::vector<engine::Value>>{{2}}));
    // A parameter beside a whole number still takes a fraction, as a NUMBER does.
    EXPECT_EQ(c->query("SELECT NVL(:q, 0) * 2, :q + 1 FROM DUAL", {{"q", 1.25}}),
              (std::vector<std::vector<engine::Value>>{{2.5, 2.25}}));
    EXPECT_EQ(c->query("SELECT LAG(ID, :n) OVER (ORDER BY ID) FROM T.EMP WHERE ID <= 2 ORDER BY ID",
                       {{"n", 1}}),
              (std::vector<std::vector<engine::Value>>{{nullptr}, {1}}));
    // Parameters the statement alone does not type take the type of their values.
    const std::string fill =
        "UPDATE T.EMP SET SALARIO = DECODE(:salario, NULL, 0, :salario) WHERE ID = :id";
    c->execute(fill, {{"salario", 1500.25}, {"id", 9}});
    c->execute(fill, {{"salario", nullptr}, {"id", 4}});
    EXPECT_EQ(c->query("SELECT SALARIO FROM T.EMP WHERE ID IN (4, 9) ORDER BY ID"),
              (std::vector<std::vector<engine::Value>>{{0}, {1500.25}}));
    c->execute(
        "INSERT INTO T.PROJ (ID, EMP_ID, NOME) SELECT 500 + ID, :emp, NOME FROM T.EMP WHERE "
        "ID = :emp",
        {{"emp", 9}});
    EXPECT_EQ(c->query("SELECT EMP_ID, NOME FROM T.PROJ WHERE ID = 509"),
              (std::vector<std::vector<engine::Value>>{{9, "Zeca"}}));
    // A parameter joined with || is text, also where it is a number elsewhere in the statement
    // or bound a number: written as the server writes the number.
    c->execute("INSERT INTO T.PROJ (ID, EMP_ID, NOME) VALUES (:id, 9, 'P' || :id || '-' || :q)",
               {{"id", 601}, {"q", 0.5}});
    c->execute("INSERT INTO T.PROJ (ID, EMP_ID, NOME) VALUES (:id, 9, :n || '/' || :id)",
               {{"id", 602.0}, {"n", "Lote"}});
    EXPECT_EQ(c->query("SELECT NOME FROM T.PROJ WHERE ID IN (601, 602) ORDER BY ID"),
              (std::vector<std::vector<engine::Value>>{{"P601-.5"}, {"Lote/602"}}));
    EXPECT_EQ(c->query("SELECT 'N' || :k || :vazio FROM DUAL", {{"k", 1.25}, {"vazio", ""}}),
              (std::vector<std::vector<engine::Value>>{{"N1.25"}}));
    try {
        c->query("SELECT ID FROM T.EMP WHERE SALARIO > :piso", {{"piso", "muito"}});
        ADD_FAILURE() << "text that is no number compared as one";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "ORA-01722: invalid number");
    }
}

// The module builds a query object for each ad-hoc statement: the same text
// is prepared on the server once per connection and shared.
TEST(ServerConnection, TheSameStatementIsPreparedOnceAndSharedByItsQueries) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto c = db.connect();
    const std::string sql = "SELECT NOME FROM T.EMP WHERE ID = :id";
    auto kept = c->prepare(sql);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(c->query(sql, {{"id", 1 + i % 5}}).size(), 1u);
    }
    kept->execute({{"id", 2}});
    ASSERT_TRUE(kept->next());
    EXPECT_EQ(kept->value(0).asText(), "Bruno");
    PGresult* r = PQexec(c->handle(),
                         "SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE "
                         "'%\"EMP\" WHERE%'");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
}

// A save builds its UPDATE anew each time, and the server cannot type its
// parameters from the text alone: it is prepared once for each set of value
// types it meets and kept, in a transaction as outside one.
TEST(ServerConnection, AWriteTypedByItsValuesIsPreparedOncePerSetOfTypes) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto c = db.connect();
    const std::string fill =
        "UPDATE T.EMP SET SALARIO = DECODE(:salario, NULL, 0, :salario) WHERE ID = :id";
    c->startTransaction();
    for (int i = 0; i < 12; ++i) {
        const engine::Value salario = i % 3 == 2 ? engine::Value() : engine::Value(1000.5 + i);
        EXPECT_EQ(c->execute(fill, {{"salario", salario}, {"id", 1 + i % 4}}), 1);
    }
    c->commit();
    // The last value each employee got: none (0), 1009.5, 1010.5, none.
    EXPECT_EQ(c->query("SELECT ID, SALARIO FROM T.EMP WHERE ID <= 4 ORDER BY ID"),
              (std::vector<std::vector<engine::Value>>{{1, 0}, {2, 1009.5}, {3, 1010.5}, {4, 0}}));
    PGresult* r = PQexec(c->handle(),
                         "SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE "
                         "'%\"SALARIO\" = CASE%'");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    // One for a number, one for no value.
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "2");
    PQclear(r);
}

TEST(ServerConnection, ARowAnotherSessionHoldsIsRefusedAfterTheLockTimeOut) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto first = db.connect();
    auto second = db.connect("nuvra", "outra", 300);
    first->startTransaction();
    first->execute("UPDATE T.CONTADOR SET VALOR = VALOR + 1 WHERE NOME = 'NOTA'");
    second->startTransaction();
    try {
        second->execute("UPDATE T.CONTADOR SET VALOR = VALOR + 10 WHERE NOME = 'NOTA'");
        FAIL() << "the second session wrote a row the first one holds";
    } catch (const EngineError& e) {
        EXPECT_STREQ(
            e.what(),
            "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    }
    // The failure undid only that statement: the second session's transaction goes on.
    EXPECT_EQ(second->query("SELECT COUNT(*) FROM T.DEPT")[0][0].asInteger(), 3);
    EXPECT_THROW(second->execute("BEGIN LOCK TABLE T.CONTADOR IN EXCLUSIVE MODE NOWAIT; END;"),
                 EngineError);
    first->commit();
    second->execute("UPDATE T.CONTADOR SET VALOR = VALOR + 10 WHERE NOME = 'NOTA'");
    second->commit();
    EXPECT_EQ(first->query("SELECT VALOR FROM T.CONTADOR")[0][0].asInteger(), 11);
}

TEST(ServerConnection, SequencesNeverRepeatAcrossSessionsNorRollBack) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    constexpr int kSessions = 4;
    constexpr int kEach = 50;
    std::vector<std::vector<std::int64_t>> drawn(kSessions);
    std::vector<std::thread> threads;
    for (int s = 0; s < kSessions; ++s) {
        threads.emplace_back([&db, &drawn, s] {
            auto c = db.connect();
            auto st = c->prepare("SELECT T.SQ_A.NEXTVAL FROM DUAL");
            for (int i = 0; i < kEach; ++i) {
                st->execute();
                st->next();
                drawn[static_cast<std::size_t>(s)].push_back(st->value(0).asInteger());
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    std::set<std::int64_t> all;
    for (const auto& values : drawn) {
        all.insert(values.begin(), values.end());
    }
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kSessions * kEach));

    auto c = db.connect();
    c->startTransaction();
    const std::int64_t inRolledBack = c->query("SELECT T.SQ_A.NEXTVAL FROM DUAL")[0][0].asInteger();
    c->rollback();
    EXPECT_GT(c->query("SELECT T.SQ_A.NEXTVAL FROM DUAL")[0][0].asInteger(), inRolledBack);
    EXPECT_EQ(c->query("SELECT T.SQ_A.CURRVAL FROM DUAL")[0][0].asInteger(), inRolledBack + 1);
}

// The rules the module relies on, as the embedded engine keeps them.
TEST(ServerRules, BlocksUndoOnlyTheirOwnWorkAndCommitInsideThemIsForGood) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto c = db.connect();
    auto other = db.connect();
    c->startTransaction();
    c->execute("INSERT INTO T.DEPT (ID) VALUES (60)");
    EXPECT_EQ(errorOf([&] {
                  c->execute(
                      "BEGIN UPDATE T.EMP SET SALARIO = 0; INSERT INTO T.DEPT (ID) VALUES (60); "
                      "END;");
              }),
              "ORA-00001: unique constraint (T.DEPT.ID) violated");
    EXPECT_TRUE(c->inTransaction());
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 60")[0][0].asInteger(), 1);
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM T.EMP WHERE SALARIO = 0")[0][0].asInteger(), 0);
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 60")[0][0].asInteger(), 0);
    c->execute("BEGIN UPDATE T.CONTADOR SET VALOR = 5; COMMIT; END;");
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 60")[0][0].asInteger(), 1);
    EXPECT_EQ(other->query("SELECT VALOR FROM T.CONTADOR")[0][0].asInteger(), 5);
    EXPECT_EQ(errorOf([&] { c->execute("DELETE T.EMP WHERE ID = :ausente"); }),
              "ORA-01008: not all variables bound (AUSENTE)");
    EXPECT_EQ(errorOf([&] { other->query("SELECT T.SQ_B.CURRVAL FROM DUAL"); }),
              "ORA-08002: sequence T.SQ_B.CURRVAL is not yet defined in this session");
}

TEST(ServerRules, TheLogsOwnConnectionCommitsWhileTheSharedOneIsRolledBack) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto shared = db.connect();
    auto log = db.connect("scott", "tiger", 200);
    shared->startTransaction();
    shared->execute("INSERT INTO T.DEPT (ID, NOME) VALUES (50, 'Pendente')");
    EXPECT_EQ(log->execute("INSERT INTO T.LOG VALUES (1, 'enviado')"), 1);
    shared->rollback();
    EXPECT_EQ(shared->query("SELECT COUNT(*) FROM T.LOG")[0][0].asInteger(), 1);
    EXPECT_EQ(shared->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 50")[0][0].asInteger(), 0);
}

TEST(ServerRules, PackageStateBelongsToOneConnection) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto a = db.connect();
    auto b = db.connect();
    a->execute("BEGIN TESTE.PKG.SET_X(1); END;");
    b->execute("BEGIN TESTE.PKG.SET_X(:x); END;", engine::Params{{"x", 2}});
    EXPECT_EQ(a->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 1);
    EXPECT_EQ(b->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 2);
    EXPECT_TRUE(db.connect()->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].isNull());
}

// Package state and the enabled role are the session's, whatever its
// transactions do: a rollback, a failed block or statement keeps them.
TEST(ServerRules, ARollbackKeepsPackageStateAndTheRole) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto c = db.connect();
    c->execute("BEGIN TESTE.PKG.SET_X(1); END;");
    c->startTransaction();
    c->execute("BEGIN TESTE.PKG.SET_X(2); END;");
    c->execute("SET ROLE NUVRA_USER IDENTIFIED BY segredo");
    c->rollback();
    EXPECT_EQ(c->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 2);
    EXPECT_TRUE(c->roleEnabled("NUVRA_USER"));
    PGresult* r = PQexec(c->handle(), "SELECT current_user");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "NUVRA_USER");
    PQclear(r);
    c->startTransaction();
    EXPECT_EQ(
        errorOf([&] { c->execute("BEGIN TESTE.PKG.SET_X(3); TESTE.RECUSA('Recusado'); END;"); }),
        "ORA-20001: Recusado");
    EXPECT_EQ(c->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 3);
    c->rollback();
    EXPECT_EQ(c->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 3);
}

TEST(ServerRules, LockTableSerialisesNumberingAcrossSessions) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    constexpr int kRounds = 40;
    std::vector<std::thread> sessions;
    std::vector<std::string> failures(2);
    for (int i = 0; i < 2; ++i) {
        sessions.emplace_back([&db, &failures, i] {
            try {
                auto c = db.connect("scott", "tiger", 30000);
                for (int k = 0; k < kRounds; ++k) {
                    c->startTransaction();
                    c->execute("Begin \nlock table t.contador in exclusive mode; \nEnd; ");
                    const auto n =
                        c->query("SELECT VALOR FROM T.CONTADOR WHERE NOME = 'NOTA'")[0][0]
                            .asInteger();
                    usleep(200);
                    c->execute("UPDATE T.CONTADOR SET VALOR = :v WHERE NOME = 'NOTA'",
                               engine::Params{{"v", n + 1}});
                    c->commit();
                }
            } catch (const std::exception& e) {
                failures[static_cast<std::size_t>(i)] = e.what();
            }
        });
    }
    for (auto& t : sessions) {
        t.join();
    }
    EXPECT_EQ(failures, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(db.connect()->query("SELECT VALOR FROM T.CONTADOR")[0][0].asInteger(), 2 * kRounds);
}

TEST(ServerConnection, ADroppedConnectionFailsTheSaveAndLeavesNothingHalfWritten) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    auto c = db.connect();
    const std::string pid = std::to_string(PQbackendPID(c->handle()));
    c->startTransaction();
    c->execute("INSERT INTO T.DEPT (ID, NOME) VALUES (77, 'Meio gravado')");
    cluster->admin(db.name(), "SELECT pg_terminate_backend(" + pid + ")");
    try {
        c->execute("INSERT INTO T.DEPT (ID, NOME) VALUES (78, 'Depois da queda')");
        FAIL() << "a statement ran on a dropped connection";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("ORA-03113: end-of-file on communication channel", 0),
                  0u)
            << e.what();
    }
    EXPECT_THROW(c->commit(), EngineError);
    EXPECT_TRUE(
        cluster->admin(db.name(), "SELECT 1 FROM \"T\".\"DEPT\" WHERE \"ID\" IN (77, 78)").empty());
}

// A filter a wildcard switches off (the materials list's situation: a code,
// or 'T' for all) is planned once and that plan kept for every value: the
// server would otherwise plan the statement anew at each run, as its guess
// for DECODE's form made the plan for any value look dearer than the one
// for the value at hand. The kept plan still gives each value its rows.
TEST(ServerConnection, AFilterAWildcardSwitchesOffIsPlannedOnceForEveryValue) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase db(*cluster);
    cluster->admin(db.name(),
                   "INSERT INTO \"T\".\"PROJ\" SELECT g, g % 5, CASE WHEN g % 10 = 0 THEN NULL "
                   "WHEN g % 2 = 0 THEN 10 ELSE 20 END, 'P' || g "
                   "FROM generate_series(1000, 5999) g; ANALYZE \"T\".\"PROJ\"");
    auto c = db.connect();
    const std::string sql =
        "SELECT DEPT_ID FROM T.PROJ WHERE DEPT_ID = DECODE(:dept, 0, DEPT_ID, :dept) "
        "AND ROWNUM <= 10";
    const auto departments = [&](const engine::Value& dept) {
        std::set<std::string> seen;
        const auto rows = c->query(sql, {{"dept", dept}});
        for (const auto& row : rows) {
            seen.insert(row[0].isNull() ? "NULL" : row[0].asText());
        }
        return std::make_pair(rows.size(), seen);
    };
    for (int i = 0; i < 8; ++i) {
        const auto all = departments(0);
        EXPECT_EQ(all.first, 10u);
        EXPECT_EQ(all.second.count("NULL"), 0u);
    }
    PGresult* r = PQexec(c->handle(),
                         "SELECT generic_plans FROM pg_prepared_statements WHERE statement LIKE "
                         "'%\"PROJ\"%'");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    ASSERT_EQ(PQntuples(r), 1);
    EXPECT_GT(std::atoi(PQgetvalue(r, 0, 0)), 0) << "the server planned every run anew";
    PQclear(r);
    EXPECT_EQ(departments(20), std::make_pair(std::size_t{10}, std::set<std::string>{"20"}));
    EXPECT_EQ(departments(nullptr).first, 0u);
}

}  // namespace
}  // namespace nuvra::test
