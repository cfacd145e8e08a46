// The engine's server rules that need more than one connection, more than
// one process, or files on disk: credentials, foreign files, sequences that
// never repeat, the autonomous log connection, per-connection state, table
// locks, block atomicity and the server's local clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "engine/date_time.h"
#include "engine/engine_error.h"
#include "engine/installation.h"
#include "engine/sqlite_util.h"
#include "support/test_installation.h"

namespace nuvra::test {
namespace {

using engine::Params;
using engine::Value;

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `body` in `count` child processes at once; true when all exited 0.
bool inChildren(int count, const std::function<int(int)>& body) {
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            int rc = 1;
            try {
                rc = body(i);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "child %d: %s\n", i, e.what());
            }
            _exit(rc);
        }
        pids.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

// A connection opening while another process holds the file (a commit, a
// checkpoint) waits for it; one still held after the wait is reported busy,
// never as a foreign file.
TEST(Files, AFileHeldByAnotherConnectionIsWaitedForNotTakenForForeign) {
    TestInstallation db;
    auto holder = engine::openSqlite(db.path(), SQLITE_OPEN_READWRITE);
    engine::execNative(holder.get(), "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    engine::execNative(holder.get(), "UPDATE \"T.CONTADOR\" SET VALOR = VALOR");
    EXPECT_EQ(errorOf([&] { engine::Installation::checkFile(db.path(), 100); }).substr(0, 9),
              "ORA-00054");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        engine::execNative(holder.get(), "COMMIT");
        holder.reset();
    });
    std::string error = "(no error)";
    try {
        db.connect("scott", "tiger", 30000);
    } catch (const std::exception& e) {
        error = e.what();
    }
    release.join();
    EXPECT_EQ(error, "(no error)");
}

// True when another process holds a read lock on the file's shared range, as every open
// connection to it does: a process closing the database takes itself for the last user,
// and removes the -wal file, only when it finds none.
bool sharedLockHeldElsewhere(const std::string& path) {
    return inChildren(1, [&](int) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            return 2;
        }
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = 0x40000000 + 2;  // the shared range, past the pending byte
        probe.l_len = 510;
        const int rc = ::fcntl(fd, F_GETLK, &probe);
        ::close(fd);
        return rc == 0 && probe.l_type == F_RDLCK ? 0 : 1;
    });
}

// A second connection of the same process (the integration log's, a publication's) must not
// drop the first one's hold on the files, or another process (a workstation, the SQL shell)
// closing the database meanwhile would remove the -wal file under the first connection and
// what it committed afterwards would be lost.
TEST(Files, ASecondConnectionKeepsTheFirstOnesHoldOnTheFiles) {
    TestInstallation db;
    auto first = db.connect();
    first->execute("INSERT INTO T.DEPT (ID, NOME) VALUES (901, 'ANTES')");
    first->execute("COMMIT");
    ASSERT_TRUE(sharedLockHeldElsewhere(db.path()));
    ASSERT_TRUE(sharedLockHeldElsewhere(db.path() + "-aux"));
    db.connect().reset();
    EXPECT_TRUE(sharedLockHeldElsewhere(db.path()));
    EXPECT_TRUE(sharedLockHeldElsewhere(db.path() + "-aux"));

    ASSERT_TRUE(inChildren(1, [&](int) {
        db.connect()->query("SELECT COUNT(*) FROM T.DEPT");
        return 0;
    }));
    first->execute("INSERT INTO T.DEPT (ID, NOME) VALUES (902, 'DEPOIS')");
    first->execute("COMMIT");
    first.reset();
    EXPECT_EQ(
        db.connect()->query("SELECT COUNT(*) FROM T.DEPT WHERE ID IN (901, 902)")[0][0].asInteger(),
        2);
}

TEST(Credentials, UnknownUserAndWrongPasswordAreRefusedAlike) {
    TestInstallation db;
    const std::string refused = "ORA-01017: invalid username/password; logon denied";
    EXPECT_EQ(errorOf([&] { db.connect("scott", "TIGER"); }), refused);
    EXPECT_EQ(errorOf([&] { db.connect("ninguem", "tiger"); }), refused);
    auto c = db.connect("Nuvra", "outra");
    EXPECT_EQ(c->query("SELECT USER FROM DUAL")[0][0].asText(), "NUVRA");
}

TEST(Files, ForeignMissingAndNewerFilesAreRefusedUntouched) {
    TestInstallation db;
    const std::string dir = std::filesystem::path(db.path()).parent_path().string();

    const std::string missing = dir + "/missing.db";
    EXPECT_EQ(errorOf([&] { engine::Installation::checkFile(missing); }),
              "database " + missing + " does not exist");
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string text = dir + "/notes.db";
    std::ofstream(text)
        << "not a database at all, just some text that is long enough to look like a header";
    const std::string before = readFile(text);
    EXPECT_EQ(errorOf([&] { engine::Installation::checkFile(text); }),
              text + " is not a database of this system");
    EXPECT_EQ(readFile(text), before);

    const std::string other = dir + "/other.db";
    {
        auto raw = engine::openSqlite(other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        engine::execNative(raw.get(), "CREATE TABLE X (A); INSERT INTO X VALUES (1);");
    }
    const std::string otherBefore = readFile(other);
    EXPECT_EQ(errorOf([&] { engine::Installation::checkFile(other); }),
              other + " is not a database of this system");
    EXPECT_EQ(readFile(other), otherBefore);

    {
        auto raw = engine::openSqlite(db.path(), SQLITE_OPEN_READWRITE);
        engine::execNative(raw.get(), "PRAGMA user_version = 99");
    }
    EXPECT_EQ(errorOf([&] { db.connect(); }),
              db.path() + " has schema version 99, newer than this program supports (" +
                  std::to_string(engine::Installation::kSupportedSchemaVersion) + ")");
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        out[e.path().filename().string()] = readFile(e.path().string());
    }
    return out;
}

// A damaged or inaccessible installation is reported by its real cause, not
// as a foreign file, and the failed open leaves the folder as it found it.
struct DamageCase {
    const char* name;
    bool permission;  // root reads and writes whatever the modes say
    std::function<void(const std::string& path)> damage;
    std::function<std::string(const std::string& path)> message;
};

void cutTo(const std::string& file, std::uintmax_t size) {
    std::filesystem::resize_file(file, size);
}

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedFiles : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFiles, AreReportedByTheirCauseAndGetNoFilesBeside) {
    const DamageCase& c = GetParam();
    if (c.permission && geteuid() == 0) {
        GTEST_SKIP() << "permissions do not hold for root";
    }
    TestInstallation db;
    const std::filesystem::path dir = std::filesystem::path(db.path()).parent_path();
    c.damage(db.path());
    struct Restore {
        std::filesystem::path dir;
        std::string path;
        ~Restore() {
            std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
            std::filesystem::permissions(
                path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    } restore{dir, db.path()};
    const auto before = filesIn(dir);
    EXPECT_EQ(errorOf([&] { db.connect(); }), c.message(db.path()));
    EXPECT_EQ(errorOf([&] { engine::Installation::checkFile(db.path()); }), c.message(db.path()));
    EXPECT_EQ(filesIn(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(
        DamageCase{"empty", false, [](const std::string& p) { cutTo(p, 0); },
                   [](const std::string& p) {
                       return p + " is empty: the database was truncated or never written";
                   }},
        DamageCase{"headerCut", false, [](const std::string& p) { cutTo(p, 50); },
                   [](const std::string& p) {
                       return p +
                              " is damaged: it was cut short (50 bytes, not even the database "
                              "header)";
                   }},
        DamageCase{"halfCut", false,
                   [](const std::string& p) { cutTo(p, std::filesystem::file_size(p) / 2); },
                   [](const std::string& p) {
                       const auto size = std::filesystem::file_size(p);
                       return p + " is damaged: it was cut short (" + std::to_string(size) +
                              " of its " + std::to_string(size * 2) + " bytes)";
                   }},
        DamageCase{"auxCut", false,
                   [](const std::string& p) {
                       cutTo(p + "-aux", std::filesystem::file_size(p + "-aux") / 2);
                   },
                   [](const std::string& p) {
                       const auto size = std::filesystem::file_size(p + "-aux");
                       return p + "-aux is damaged: it was cut short (" + std::to_string(size) +
                              " of its " + std::to_string(size * 2) + " bytes)";
                   }},
        DamageCase{"noPermission", true,
                   [](const std::string& p) {
                       std::filesystem::permissions(p, std::filesystem::perms::none);
                   },
                   [](const std::string& p) { return "cannot open " + p + ": Permission denied"; }},
        DamageCase{"readOnlyFolder", true,
                   [](const std::string& p) {
                       std::filesystem::permissions(
                           std::filesystem::path(p).parent_path(),
                           std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
                   },
                   [](const std::string& p) {
                       const std::string dir = std::filesystem::path(p).parent_path().string();
                       return "cannot open " + p + ": its folder " + dir +
                              " is not writable (Permission denied), and the engine keeps its "
                              "-wal and -shm files there";
                   }}),
    [](const auto& param) { return std::string(param.param.name); });

// The files hold password hashes: owner only, whatever the umask, the
// engine's -wal and -shm files included.
TEST(Files, ANewInstallationIsReadableByItsOwnerOnly) {
    const mode_t old = umask(022);
    TestInstallation db;
    umask(old);
    auto c = db.connect();
    c->execute("INSERT INTO T.DEPT (ID) VALUES (1000)");
    c->execute("INSERT INTO T.LOG VALUES (1000, 'x')");
    c->query("SELECT T.SQ_A.NEXTVAL FROM DUAL");
    int checked = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(db.path()).parent_path())) {
        const auto perms = e.status().permissions();
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << e.path();
        ++checked;
    }
    EXPECT_GE(checked, 7);  // three files, -wal and -shm of the main file at least
}

TEST(Files, CreatingOverAnExistingInstallationNeedsReplace) {
    TestInstallation db;
    engine::CreateOptions options;
    options.users = {{"a", "b"}};
    EXPECT_EQ(errorOf([&] { engine::Installation::create(db.path(), options); }),
              "database file " + db.path() + " already exists (use --replace to overwrite it)");
    EXPECT_EQ(db.connect()->query("SELECT COUNT(*) FROM T.EMP")[0][0].asInteger(), 5);
}

TEST(Sequences, AValueIsNeverRolledBackNorGivenTwice) {
    TestInstallation db;
    auto a = db.connect();
    auto b = db.connect();
    const auto next = [](engine::Connection& c) {
        return c.query("SELECT T.SQ_A.NEXTVAL FROM DUAL")[0][0].asInteger();
    };
    a->startTransaction();
    EXPECT_EQ(next(*a), 1);
    a->rollback();
    EXPECT_EQ(next(*b), 2);
    EXPECT_EQ(next(*a), 3);
    EXPECT_EQ(a->query("SELECT T.SQ_A.CURRVAL FROM DUAL")[0][0].asInteger(), 3);
    EXPECT_EQ(b->query("SELECT T.SQ_A.CURRVAL FROM DUAL")[0][0].asInteger(), 2);
    EXPECT_EQ(errorOf([&] { b->query("SELECT T.SQ_B.CURRVAL FROM DUAL"); }),
              "ORA-08002: sequence T.SQ_B.CURRVAL is not yet defined in this session");
}

TEST(Sequences, TwoProcessesAtOnceNeverGetTheSameValue) {
    TestInstallation db;
    const std::string out = db.path() + ".values";
    constexpr int kPerProcess = 150;
    ASSERT_TRUE(inChildren(2, [&](int i) {
        auto c = db.connect("scott", "tiger", 30000);
        std::ofstream f(out + std::to_string(i));
        for (int k = 0; k < kPerProcess; ++k) {
            c->startTransaction();
            f << c->query("SELECT T.SQ_B.NEXTVAL FROM DUAL")[0][0].asInteger() << "\n";
            if (k % 2) {
                c->rollback();
            } else {
                c->commit();
            }
        }
        return 0;
    }));
    std::set<long long> seen;
    for (int i = 0; i < 2; ++i) {
        std::ifstream f(out + std::to_string(i));
        long long v;
        while (f >> v) {
            EXPECT_TRUE(seen.insert(v).second) << "value given twice: " << v;
        }
    }
    EXPECT_EQ(seen.size(), 2u * kPerProcess);
    EXPECT_EQ(*seen.begin(), 200);
    EXPECT_EQ(*seen.rbegin(), 200 + 10 * (2 * kPerProcess - 1));
}

TEST(AutonomousConnection, CommitsWhileTheSharedConnectionHoldsItsWriteTransaction) {
    TestInstallation db;
    auto shared = db.connect();
    auto log = db.connect("scott", "tiger", 200);
    shared->startTransaction();
    shared->execute("INSERT INTO T.DEPT (ID, NOME) VALUES (50, 'Pendente')");
    EXPECT_EQ(log->execute("INSERT INTO T.LOG VALUES (1, 'enviado')"), 1);
    // The main file really is locked: the same connection cannot write there.
    EXPECT_EQ(errorOf([&] { log->execute("INSERT INTO T.DEPT (ID) VALUES (51)"); }),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    shared->rollback();
    EXPECT_EQ(shared->query("SELECT COUNT(*) FROM T.LOG")[0][0].asInteger(), 1);
    EXPECT_EQ(shared->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 50")[0][0].asInteger(), 0);
}

TEST(SessionState, HandOverRowsAndPackageStateBelongToOneConnection) {
    TestInstallation db;
    auto a = db.connect();
    auto b = db.connect();
    a->execute("INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE) VALUES ('*BDE*LANGUAGE', 'PT')");
    a->execute("BEGIN TESTE.PKG.SET_X(1); END;");
    b->execute("BEGIN TESTE.PKG.SET_X(:x); END;", Params{{"x", 2}});
    EXPECT_EQ(a->query("SELECT COUNT(*) FROM NUVRA.NUVRA_SESSION")[0][0].asInteger(), 1);
    EXPECT_EQ(b->query("SELECT COUNT(*) FROM NUVRA.NUVRA_SESSION")[0][0].asInteger(), 0);
    EXPECT_EQ(a->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 1);
    EXPECT_EQ(b->query("SELECT TESTE.PKG.GET_X FROM DUAL")[0][0].asInteger(), 2);
}

TEST(Locks, LockTableSerialisesNumberingAcrossProcesses) {
    TestInstallation db;
    constexpr int kRounds = 40;
    ASSERT_TRUE(inChildren(2, [&](int) {
        auto c = db.connect("scott", "tiger", 30000);
        for (int k = 0; k < kRounds; ++k) {
            c->startTransaction();
            c->execute("Begin \nlock table t.contador in exclusive mode; \nEnd; ");
            const auto n =
                c->query("SELECT VALOR FROM T.CONTADOR WHERE NOME = 'NOTA'")[0][0].asInteger();
            usleep(200);
            c->execute("UPDATE T.CONTADOR SET VALOR = :v WHERE NOME = 'NOTA'",
                       Params{{"v", n + 1}});
            c->commit();
        }
        return 0;
    }));
    EXPECT_EQ(db.connect()->query("SELECT VALOR FROM T.CONTADOR")[0][0].asInteger(), 2 * kRounds);
}

TEST(Blocks, AFailingBlockUndoesOnlyItsOwnWorkInsideTheCallersTransaction) {
    TestInstallation db;
    auto c = db.connect();
    c->startTransaction();
    c->execute("INSERT INTO T.DEPT (ID) VALUES (60)");
    EXPECT_NE(
        errorOf([&] {
            c->execute(
                "BEGIN UPDATE T.EMP SET SALARIO = 0; INSERT INTO T.DEPT (ID) VALUES (60); END;");
        }),
        "(no error)");
    EXPECT_TRUE(c->inTransaction());
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 60")[0][0].asInteger(), 1);
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM T.EMP WHERE SALARIO = 0")[0][0].asInteger(), 0);
    c->rollback();
}

TEST(Blocks, CommitInsideABlockCommitsTheCallersTransactionForGood) {
    TestInstallation db;
    auto c = db.connect();
    auto other = db.connect();
    c->startTransaction();
    c->execute("INSERT INTO T.DEPT (ID) VALUES (70)");
    c->execute("BEGIN UPDATE T.CONTADOR SET VALOR = 5; COMMIT; END;");
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 70")[0][0].asInteger(), 1);
    EXPECT_EQ(other->query("SELECT VALOR FROM T.CONTADOR")[0][0].asInteger(), 5);
}

TEST(Parameters, BoundByNameWithDatesTextAndNull) {
    TestInstallation db;
    auto c = db.connect();
    const double serial = engine::toSerial({2026, 12, 15, 8, 30, 0});
    c->execute("UPDATE T.EMP SET ADMISSAO = :d, CODIGO = :c WHERE ID = :ID AND :id > 0",
               Params{{"D", engine::DateValue{serial}}, {":c", ""}, {"id", 1}});
    auto st = c->prepare("SELECT ADMISSAO, CODIGO FROM T.EMP WHERE ID = :1");
    st->execute(Params{{"1", 1}});
    ASSERT_TRUE(st->next());
    EXPECT_TRUE(st->columns()[0].isDate);
    EXPECT_EQ(st->value(0), Value(engine::DateValue{serial}));
    EXPECT_TRUE(st->value(1).isNull());
    EXPECT_EQ(errorOf([&] { c->execute("DELETE T.EMP WHERE ID = :ausente"); }),
              "ORA-01008: not all variables bound (AUSENTE)");
}

// Bound text meets a computed number as a literal would: compared as a
// number, refused when it is not one.
TEST(Parameters, BoundTextComparesAsANumberWithANumberTypedExpression) {
    TestInstallation db;
    auto c = db.connect();
    auto st = c->prepare(
        "SELECT \"C\" FROM (SELECT NVL(ID, 0) * 5 \"C\" FROM T.EMP) WHERE \"C\" < :limite "
        "ORDER BY 1");
    st->execute(Params{{"limite", "12"}});
    std::vector<std::int64_t> values;
    while (st->next()) {
        values.push_back(st->value(0).asInteger());
    }
    EXPECT_EQ(values, (std::vector<std::int64_t>{5, 10}));
    EXPECT_EQ(c->query("SELECT ID FROM T.EMP WHERE NVL(ID, 0) = :c", Params{{"c", "4"}})
                  .at(0)
                  .at(0)
                  .asInteger(),
              4);
    EXPECT_EQ(errorOf([&] {
                  c->query("SELECT ID FROM T.EMP WHERE NVL(ID, 0) = :c", Params{{"c", "quatro"}});
              }),
              "ORA-01722: invalid number");
}

// The main tables and the log's tables live in two files that commit one
// after the other: one transaction may write only one of them, and a
// statement or block that would add the other is refused before it writes.
TEST(Transactions, WritingBothFilesInOneTransactionIsRefusedBeforeAnyWrite) {
    const std::string refused =
        "a transaction cannot write both T.DEPT and T.LOG: the main tables and the integration "
        "log's tables are kept in separate files that do not commit as one (COMMIT between them)";
    TestInstallation db;
    auto c = db.connect();
    auto other = db.connect();

    c->startTransaction();
    c->execute("INSERT INTO T.DEPT (ID) VALUES (80)");
    EXPECT_EQ(errorOf([&] { c->execute("INSERT INTO T.LOG VALUES (80, 'junto')"); }), refused);
    EXPECT_TRUE(c->inTransaction());
    c->commit();
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.LOG")[0][0].asInteger(), 0);
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 80")[0][0].asInteger(), 1);

    // The other order, and a block that holds both: nothing of it is written.
    c->startTransaction();
    c->execute("INSERT INTO T.LOG VALUES (81, 'primeiro')");
    EXPECT_NE(errorOf([&] { c->execute("UPDATE T.DEPT SET NOME = 'x' WHERE ID = 80"); }),
              "(no error)");
    c->rollback();
    EXPECT_EQ(errorOf([&] {
                  c->execute(
                      "BEGIN INSERT INTO T.DEPT (ID) VALUES (82); "
                      "INSERT INTO T.LOG VALUES (82, 'bloco'); END;");
              }),
              "a transaction cannot write both T.DEPT and T.LOG: the main tables and the "
              "integration log's tables are kept in separate files that do not commit as one "
              "(COMMIT between them)");
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.DEPT WHERE ID = 82")[0][0].asInteger(), 0);
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.LOG")[0][0].asInteger(), 0);

    // Each file on its own, or both with a COMMIT between, is fine.
    c->execute(
        "BEGIN INSERT INTO T.DEPT (ID) VALUES (83); COMMIT; "
        "INSERT INTO T.LOG VALUES (83, 'depois'); END;");
    c->execute("INSERT INTO T.LOG VALUES (84, 'sozinho')");
    c->execute("INSERT INTO T.DEPT (ID) VALUES (84)");
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.LOG")[0][0].asInteger(), 2);
    EXPECT_EQ(other->query("SELECT COUNT(*) FROM T.DEPT WHERE ID IN (83, 84)")[0][0].asInteger(),
              2);
}

TEST(Clock, SysdateIsTheServersLocalTime) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "America/Sao_Paulo", 1);
    tzset();
    TestInstallation db;
    auto c = db.connect();
    const double sysdate = c->query("SELECT SYSDATE FROM DUAL")[0][0].asDouble();
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const double utcSerial = engine::toSerial(
        {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec});
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    // Three hours behind UTC, give or take the seconds the query took.
    EXPECT_NEAR((sysdate - utcSerial) * 24, -3.0, 0.01);
}

}  // namespace
}  // namespace nuvra::test
