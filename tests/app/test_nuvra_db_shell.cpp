// The SQL shell of nuvra-db run as operators run it, as a separate process
// on a real installation: its transactions (ROLLBACK, a failing statement,
// the end of a script, a script killed half-way), its refusals and its
// answers to statements too long to translate.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sqlite_util.h"
#include "support/server_cluster.h"
#include "support/test_installation.h"
#include "support/test_server_database.h"

namespace nuvra::test {
namespace {

struct Outcome {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> shellArgs(const TestInstallation& db,
                                   const std::vector<std::string>& extra) {
    std::vector<std::string> args{NUVRA_DB_BIN, "sql",        db.path(), "--user",
                                  "scott",      "--password", "tiger"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

[[noreturn]] void execArgs(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

int statusOf(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

// Runs nuvra-db with `input` on its standard input, to its end; its input
// and output go through files named `base` with .in, .out, .err.
Outcome run(const std::string& base, const std::vector<std::string>& args,
            const std::string& input) {
    std::ofstream(base + ".in", std::ios::binary) << input;
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen((base + ".in").c_str(), "r", stdin) ||
            !std::freopen((base + ".out").c_str(), "w", stdout) ||
            !std::freopen((base + ".err").c_str(), "w", stderr)) {
            _exit(126);
        }
        execArgs(args);
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    return {statusOf(raw), readFile(base + ".out"), readFile(base + ".err")};
}

Outcome run(const TestInstallation& db, const std::vector<std::string>& args,
            const std::string& input) {
    return run(std::filesystem::path(db.path()).parent_path().string() + "/shell", args, input);
}

std::int64_t count(const TestInstallation& db, const std::string& where) {
    return db.connect()->query("SELECT COUNT(*) FROM " + where)[0][0].asInteger();
}

struct TransactionCase {
    const char* name;
    std::vector<std::string> args;  // after the credentials
    const char* input;
    int status;
    std::vector<int> kept;     // T.DEPT ids that must be there afterwards
    std::vector<int> dropped;  // and those that must not
    const char* error;         // part of the error output, or empty
};

void PrintTo(const TransactionCase& c, std::ostream* os) {
    *os << c.name;
}

class ShellTransactions : public ::testing::TestWithParam<TransactionCase> {};

TEST_P(ShellTransactions, WorkSinceTheLastCommitIsOneTransaction) {
    const TransactionCase& c = GetParam();
    TestInstallation db;
    const Outcome o = run(db, shellArgs(db, c.args), c.input);
    EXPECT_EQ(o.status, c.status) << o.err;
    for (int id : c.kept) {
        EXPECT_EQ(count(db, "T.DEPT WHERE ID = " + std::to_string(id)), 1) << id;
    }
    for (int id : c.dropped) {
        EXPECT_EQ(count(db, "T.DEPT WHERE ID = " + std::to_string(id)), 0) << id;
    }
    EXPECT_NE(o.err.find(c.error), std::string::npos) << o.err;
    EXPECT_EQ(count(db, "T.LOG"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ShellTransactions,
    ::testing::Values(
        TransactionCase{"rollbackUndoes",
                        {"-e", "INSERT INTO T.DEPT (ID) VALUES (90)", "-e", "ROLLBACK", "-e",
                         "INSERT INTO T.DEPT (ID) VALUES (91)"},
                        "",
                        0,
                        {91},
                        {90},
                        ""},
        TransactionCase{
            "failureRollsBackTheOpenTransaction",
            {"-e", "INSERT INTO T.DEPT (ID) VALUES (92)", "-e",
             "INSERT INTO T.DEPT (ID) VALUES (10)", "-e", "INSERT INTO T.DEPT (ID) VALUES (93)"},
            "",
            1,
            {},
            {92, 93},
            "ORA-00001"},
        TransactionCase{"committedWorkStays",
                        {"-e", "INSERT INTO T.DEPT (ID) VALUES (94)", "-e", "COMMIT", "-e",
                         "INSERT INTO T.DEPT (ID) VALUES (95)", "-e", "SELECT NADA FROM DUAL"},
                        "",
                        1,
                        {94},
                        {95},
                        "\"NADA\": invalid identifier"},
        TransactionCase{"standardInput",
                        {},
                        "INSERT INTO T.DEPT (ID) VALUES (96);\nCOMMIT;\n"
                        "BEGIN\n  UPDATE T.DEPT SET NOME = 'x' WHERE ID = 96;\nEND;\n/\n"
                        "INSERT INTO T.DEPT (ID) VALUES (97);\nINSERT INTO T.DEPT (ID) VALUES "
                        "(97);\n",
                        1,
                        {96},
                        {97},
                        "ORA-00001"},
        TransactionCase{"scriptEndCommits",
                        {},
                        "INSERT INTO T.DEPT (ID) VALUES (98);\nSELECT COUNT(*) FROM T.DEPT;\n",
                        0,
                        {98},
                        {},
                        ""},
        TransactionCase{"bothFilesRefused",
                        {"-e", "INSERT INTO T.DEPT (ID) VALUES (99)", "-e",
                         "INSERT INTO T.LOG VALUES (99, 'x')"},
                        "",
                        1,
                        {},
                        {99},
                        "a transaction cannot write both T.DEPT and T.LOG"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Shell, HelpStatesHowTransactionsWork) {
    TestInstallation db;
    const Outcome o = run(db, {NUVRA_DB_BIN, "sql", "--help"}, "");
    EXPECT_EQ(o.status, 0);
    for (const char* part :
         {"the work since the last COMMIT is one\ntransaction", "ROLLBACK undoes it",
          "stops the script", "a script that runs to its end\ncommits"}) {
        EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out;
    }
}

// A statement of any length gets an answer: a chain too deep is refused by
// name, a long OR list is run. The shell never ends on a signal.
TEST(Shell, LongOperatorChainsGetAnAnswerNotACrash) {
    TestInstallation db;
    std::string sum = "SELECT 1";
    for (int i = 1; i < 40000; ++i) {
        sum += "+1";
    }
    sum += " FROM DUAL";
    Outcome o = run(db, shellArgs(db, {"--csv", "-e", sum}), "");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("expression nested too deeply (more than 500 levels"), std::string::npos)
        << o.err;

    std::string ors = "SELECT COUNT(*) N FROM T.EMP WHERE ID = 1";
    for (int i = 2; i <= 30000; ++i) {
        ors += " OR ID = " + std::to_string(i);
    }
    o = run(db, shellArgs(db, {"--csv"}), ors + "\n/\n");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "N\n5\n");

    // Chains within the bound run on the engine, whose own parser gives up
    // after about a hundred nested parentheses or calls.
    std::string sums = "SELECT 1";
    std::string texts = "SELECT LENGTH('a'";
    for (int i = 1; i < 490; ++i) {
        sums += " + 1";
        texts += " || 'a'";
    }
    o = run(db,
            shellArgs(db, {"--csv", "-e", sums + " S FROM DUAL", "-e", texts + ") T FROM DUAL"}),
            "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "S\n490\nT\n490\n");

    // Parentheses nested past the engine's parser are refused by it, plainly.
    const std::string nested =
        "SELECT " + std::string(150, '(') + "1" + std::string(150, ')') + " FROM DUAL";
    o = run(db, shellArgs(db, {"-e", nested}), "");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("statement nested too deeply for the engine"), std::string::npos) << o.err;
}

// kill -9 in the middle of a script leaves nothing of it: the script holds
// on a table lock another connection keeps (after its first 150 inserts) and
// is killed there.
TEST(Shell, AScriptKilledHalfWayLeavesNothingBehind) {
    TestInstallation db;
    engine::SqliteDb holder = engine::openSqlite(db.path() + "-aux", SQLITE_OPEN_READWRITE);
    engine::execNative(holder.get(), "BEGIN IMMEDIATE");

    constexpr int kBefore = 150;
    std::string script;
    for (int i = 0; i < 2 * kBefore; ++i) {
        if (i == kBefore) {
            script += "LOCK TABLE T.LOG IN EXCLUSIVE MODE;\n";
        }
        script +=
            "INSERT INTO T.PROJ (ID, NOME) VALUES (" + std::to_string(1000 + i) + ", 'lote');\n";
    }
    int input[2];
    int output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(input[1]);
        close(output[0]);
        execArgs(shellArgs(db, {}));
    }
    close(input[0]);
    close(output[1]);
    ASSERT_EQ(write(input[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(input[1]);

    // Each statement's answer is written as it finishes.
    int answered = 0;
    std::string pending;
    char buffer[4096];
    while (answered < kBefore) {
        const ssize_t n = read(output[0], buffer, sizeof buffer);
        ASSERT_GT(n, 0) << "the shell ended after " << answered << " statements";
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            answered += pending.compare(0, end, "OK (1 row)") == 0 ? 1 : 0;
            pending.erase(0, end + 1);
        }
    }
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int raw = 0;
    waitpid(pid, &raw, 0);
    close(output[0]);
    EXPECT_EQ(statusOf(raw), 128 + SIGKILL);
    engine::execNative(holder.get(), "ROLLBACK");
    holder.reset();

    EXPECT_EQ(count(db, "T.PROJ WHERE ID >= 1000"), 0);
    EXPECT_EQ(count(db, "T.PROJ"), 3);
}

// The same shell on the database server, named by its URI with the login in it.
TEST(Shell, RunsOnTheDatabaseServerNamedByItsUri) {
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase server(*cluster);
    TestInstallation scratch;  // a folder for the shell's input and output
    const std::string base = std::filesystem::path(scratch.path()).parent_path().string() + "/pg";
    Outcome o = run(base,
                    {NUVRA_DB_BIN, "sql", server.uri(), "--csv", "-e",
                     "SELECT NOME, USER FROM T.EMP WHERE ID = 1", "-e",
                     "INSERT INTO T.DEPT (ID, NOME) VALUES (50, 'Graxaria')"},
                    "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("Ana,SCOTT"), std::string::npos) << o.out;
    EXPECT_EQ(cluster->admin(server.name(), "SELECT \"NOME\" FROM \"T\".\"DEPT\" WHERE \"ID\" = 50")
                  .size(),
              1u);

    o = run(base, {NUVRA_DB_BIN, "sql", server.uri("scott", "errada"), "-e", "SELECT 1 FROM DUAL"},
            "");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("ORA-01017: invalid username/password; logon denied"), std::string::npos)
        << o.err;

    o = run(base, {NUVRA_DB_BIN, "create", server.uri(), "--password", "x"}, "");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("no password for the role NUVRA_USER"), std::string::npos) << o.err;
}

// nuvra-db create builds a demo plant on the server, showing its stages, and
// the plant's own login reads it back; a second run is refused.
TEST(Shell, CreatesAPlantOnTheDatabaseServer) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = cluster->createDatabase("cli");
    const std::string admin = cluster->connInfo(database, "nuvra_admin");
    TestInstallation scratch;
    const std::string base = std::filesystem::path(scratch.path()).parent_path().string() + "/pg";
    const std::vector<std::string> create = {
        NUVRA_DB_BIN,    "create",          admin,      "--user", "gerente",     "--password",
        "senha-gerente", "--role-password", "PapelCli", "--demo", "--materials", "30"};
    Outcome o = run(base, create, "");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("created the plant in"), std::string::npos) << o.out;
    for (const char* stage : {"support schema", "keys and indexes", "views", "server routines"}) {
        EXPECT_NE(o.err.find(stage), std::string::npos) << stage << "\n" << o.err;
    }
    o = run(base,
            {NUVRA_DB_BIN, "sql", cluster->uri(database, "gerente", "senha-gerente"), "--csv", "-e",
             "SET ROLE NUVRA_USER IDENTIFIED BY PapelCli", "-e",
             "SELECT COUNT(*) FROM NUVRA_MAT.V_MATERIAL"},
            "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\n30\n"), std::string::npos) << o.out;

    o = run(base, create, "");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("already holds a plant"), std::string::npos) << o.err;
}

}  // namespace
}  // namespace nuvra::test
