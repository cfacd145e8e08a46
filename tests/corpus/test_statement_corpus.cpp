// Runs every statement the materials module sends (tests/corpus/statements.sql)
// on a real demo installation: each is translated and prepared against the
// server schema, reads run with their sample values (and those marked "rows"
// must find some), writes run inside a transaction that is rolled back, so
// that one demo plant serves the whole run. One test case per statement, named
// after the place in the module that sends it.
//
// On PostgreSQL every statement is translated for the server and run on the
// same demo plant built there as nuvra-db create builds it (tables, keys,
// views, sequences, triggers, routines, rows), so that PostgreSQL's parser
// and type checks see each one as the module sends it, and reads find the
// rows they find on the plant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "demo_data.h"
#include "engine/date_time.h"
#include "engine/embedded_connection.h"
#include "engine/installation.h"
#include "engine/routines.h"
#include "engine/server_connection.h"
#include "engine/server_support.h"
#include "engine/sqlite_util.h"
#include "server_plant.h"
#include "server_routines.h"
#include "server_schema.h"
#include "support/server_cluster.h"

namespace nuvra::test {
namespace {

namespace fs = std::filesystem;

struct CorpusEntry {
    std::string id;
    int line = 0;
    std::string sql;
    bool expectRows = false;
    bool expectError = false;
    std::string expectedError;
    std::vector<std::string> setup;
    std::vector<std::pair<std::string, std::string>> params;  // name, value as written
};

std::string trimRight(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.pop_back();
    }
    return s;
}

std::string trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t");
    return begin == std::string::npos ? std::string() : trimRight(s.substr(begin));
}

std::vector<CorpusEntry> readCorpus() {
    std::ifstream in(NUVRA_CORPUS_FILE);
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + NUVRA_CORPUS_FILE);
    }
    std::vector<CorpusEntry> entries;
    std::vector<std::string> sqlLines;
    bool inSql = false;
    auto finish = [&] {
        if (entries.empty()) {
            return;
        }
        while (!sqlLines.empty() && trim(sqlLines.back()).empty()) {
            sqlLines.pop_back();
        }
        // A statement's own trailing blank on its last line is kept: the
        // module sends it that way.
        std::string sql;
        for (const std::string& l : sqlLines) {
            sql += (sql.empty() ? "" : "\n") + l;
        }
        entries.back().sql = sql;
        sqlLines.clear();
        inSql = false;
    };
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line[0] == '[') {
            finish();
            CorpusEntry e;
            e.id = line.substr(1, line.find(']') - 1);
            e.line = number;
            entries.push_back(e);
            continue;
        }
        if (entries.empty() || (!inSql && line.empty())) {
            continue;  // the file's header and the gaps between records
        }
        if (!line.empty() && line[0] == '#') {
            continue;  // no statement line starts with '#'
        }
        CorpusEntry& e = entries.back();
        if (!inSql && line == "expect rows") {
            e.expectRows = true;
        } else if (!inSql && line.rfind("expect error: ", 0) == 0) {
            e.expectError = true;
            e.expectedError = line.substr(14);
        } else if (!inSql && line.rfind("setup ", 0) == 0) {
            std::istringstream ids(line.substr(6));
            for (std::string id; ids >> id;) {
                e.setup.push_back(id);
            }
        } else if (!inSql && line.rfind("param ", 0) == 0) {
            const auto eq = line.find(" = ");
            if (eq == std::string::npos) {
                throw std::runtime_error("line " + std::to_string(number) +
                                         ": param without \" = \"");
            }
            e.params.emplace_back(trim(line.substr(6, eq - 6)), line.substr(eq + 3));
        } else {
            inSql = true;
            sqlLines.push_back(line);
        }
    }
    finish();
    return entries;
}

// Failures name the statement, not the bytes of the entry.
void PrintTo(const CorpusEntry& e, std::ostream* os) {
    *os << e.id;
}

const std::vector<CorpusEntry>& corpus() {
    static const std::vector<CorpusEntry> entries = readCorpus();
    return entries;
}

const CorpusEntry& entryById(const std::string& id) {
    for (const CorpusEntry& e : corpus()) {
        if (e.id == id) {
            return e;
        }
    }
    throw std::runtime_error("no statement " + id + " in the corpus");
}

// A value as the fixture writes it: 'text', a whole or decimal number, NULL,
// DATE YYYY-MM-DD or DATE TODAY[-N] (the run's local date, so that windows of
// "the last 30 days" find the rows the demo stamped today).
engine::Value parseValue(const std::string& text) {
    if (text == "NULL") {
        return engine::Value();
    }
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
        std::string out;
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            out += text[i];
            if (text[i] == '\'' && text[i + 1] == '\'') {
                ++i;
            }
        }
        return engine::Value(out);
    }
    if (text.rfind("DATE ", 0) == 0) {
        const std::string d = text.substr(5);
        if (d.rfind("TODAY", 0) == 0) {
            const int back = d.size() > 5 ? std::stoi(d.substr(5)) : 0;
            return engine::Value(engine::DateValue{std::floor(engine::nowSerial()) + back});
        }
        const engine::CivilDateTime c{std::stoi(d.substr(0, 4)),
                                      std::stoi(d.substr(5, 2)),
                                      std::stoi(d.substr(8, 2)),
                                      0,
                                      0,
                                      0};
        return engine::Value(engine::DateValue{engine::toSerial(c)});
    }
    if (text.find('.') != std::string::npos) {
        return engine::Value(std::stod(text));
    }
    return engine::Value(static_cast<std::int64_t>(std::stoll(text)));
}

// One demo plant per test run, in a temporary folder removed at exit.
class DemoPlant {
public:
    static DemoPlant& instance() {
        static DemoPlant plant;
        return plant;
    }

    engine::EmbeddedConnection& connection() { return *m_connection; }
    const std::string& path() const { return m_path; }
    static constexpr const char* kRolePassword = "CORPUS2024ROLEPASSWORD0000001";

    ~DemoPlant() {
        m_connection.reset();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

private:
    DemoPlant() {
        char pattern[] = "/tmp/nuvra-corpus-XXXXXX";
        m_dir = mkdtemp(pattern);
        m_path = (m_dir / "plant.db").string();
        const std::string& path = m_path;
        server::DemoOptions demo;
        demo.materials = 300;
        demo.seed = 1;
        demo.owner = kUser;
        engine::CreateOptions options;
        options.users.push_back({kUser, kPassword});
        options.roles.push_back({"NUVRA_USER", kRolePassword});
        server::addServerSchema(options);
        server::reserveDemoKeys(options, demo);
        engine::Installation::create(path, options);
        fillDemo(path, demo);
        server::addServerRoutines(m_routines);
        engine::ConnectOptions connect;
        connect.path = path;
        connect.user = kUser;
        connect.password = kPassword;
        connect.routines = &m_routines;
        m_connection = std::make_unique<engine::EmbeddedConnection>(connect);
        // What the host's login has done before it hands its connection over.
        m_connection->execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + kRolePassword);
        m_connection->execute("BEGIN NUVRA.SET_NLS_PARAMETERS; END;");
        m_connection->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;",
                              engine::Params{{"empresa", 1.0}});
    }

    static void fillDemo(const std::string& path, const server::DemoOptions& demo) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("cannot open " + path);
        }
        try {
            server::fillDemoData(db, demo);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
        sqlite3_close(db);
    }

    static constexpr const char* kUser = "NUVRA";
    static constexpr const char* kPassword = "corpus";
    fs::path m_dir;
    std::string m_path;
    engine::Routines m_routines;
    std::unique_ptr<engine::EmbeddedConnection> m_connection;
};

std::string withRolePassword(std::string sql) {
    const std::string marker = "${ROLE_PASSWORD}";
    for (auto at = sql.find(marker); at != std::string::npos; at = sql.find(marker)) {
        sql.replace(at, marker.size(), DemoPlant::kRolePassword);
    }
    return sql;
}

// Binds the entry's values; a parameter the entry leaves out is bound null,
// as the module binds an empty field.
engine::Params bindings(const CorpusEntry& e, const engine::Statement& st) {
    engine::Params params;
    const auto& used = st.parameterNames();
    for (const auto& [name, value] : e.params) {
        const std::string normalized = engine::Params::normalize(name);
        if (std::find(used.begin(), used.end(), normalized) == used.end()) {
            throw std::runtime_error("parameter " + name + " is not used by " + e.id);
        }
        params.set(name, parseValue(value));
    }
    for (const std::string& name : used) {
        if (!params.find(name)) {
            params.set(name, engine::Value());
        }
    }
    return params;
}

struct Outcome {
    bool isQuery = false;
    std::int64_t rows = 0;
    std::vector<std::string> rendered;  // a query's rows, "a|b|c", NULL for null
};

Outcome run(engine::Connection& c, const CorpusEntry& e) {
    auto st = c.prepare(withRolePassword(e.sql));
    st->execute(bindings(e, *st));
    Outcome o;
    o.isQuery = st->isQuery();
    if (o.isQuery) {
        while (st->next()) {
            ++o.rows;
            std::string row;
            for (std::size_t i = 0; i < st->columns().size(); ++i) {
                const engine::Value v = st->value(i);
                row += (i ? "|" : "") + (v.isNull() ? std::string("NULL") : v.asText());
            }
            o.rendered.push_back(std::move(row));
        }
    } else {
        o.rows = st->rowsAffected();
    }
    return o;
}

class StatementCorpus : public ::testing::TestWithParam<CorpusEntry> {};

TEST_P(StatementCorpus, Runs) {
    const CorpusEntry& e = GetParam();
    SCOPED_TRACE("statements.sql:" + std::to_string(e.line) + " [" + e.id + "]");
    engine::EmbeddedConnection& c = DemoPlant::instance().connection();
    ASSERT_FALSE(c.inTransaction());
    std::string error;
    Outcome outcome;
    // Writes (and the writes they need first) run in one transaction that is
    // rolled back; a read never opens one.
    c.startTransaction();
    try {
        for (const std::string& id : e.setup) {
            run(c, entryById(id));
        }
        outcome = run(c, e);
    } catch (const std::exception& ex) {
        error = ex.what();
    }
    if (c.inTransaction()) {
        c.rollback();
    }
    if (e.expectError) {
        EXPECT_EQ(error, e.expectedError);
        return;
    }
    ASSERT_EQ(error, "") << e.sql;
    if (e.expectRows) {
        EXPECT_TRUE(outcome.isQuery) << "marked \"expect rows\" but it is not a query";
        EXPECT_GT(outcome.rows, 0) << "the sample values find no row";
    }
}

std::string testName(const ::testing::TestParamInfo<CorpusEntry>& info) {
    std::string name = info.param.id;
    std::replace_if(
        name.begin(), name.end(),
        [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Module, StatementCorpus, ::testing::ValuesIn(corpus()), testName);

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return s;
}

TEST(StatementCorpusOnServer, EveryStatementIsAcceptedByPostgreSQL) {
    NUVRA_REQUIRE_SERVER(cluster);
    const std::string database = cluster->createDatabase("corpus");
    // The embedded plant itself, carried over.
    server::ServerPlantOptions plant;
    plant.connInfo = cluster->connInfo(database, "nuvra_admin");
    plant.password = "corpus";
    plant.rolePassword = DemoPlant::kRolePassword;
    plant.source = DemoPlant::instance().path();
    server::createServerPlant(plant);
    engine::ConnectOptions options;
    options.path = cluster->uri(database, "nuvra", "corpus");
    engine::ServerConnection c(options);
    // The host's login enables the module's role before it hands its connection over: a login
    // alone has no right on the plant.
    c.execute(std::string("SET ROLE NUVRA_USER IDENTIFIED BY ") + DemoPlant::kRolePassword);
    // A read that reads no clock, draws no sequence value and takes no page
    // of rows in no order finds the same rows on both engines, the server's
    // routines included.
    auto comparable = [](const CorpusEntry& e) {
        const std::string sql = upper(e.sql);
        return e.setup.empty() && sql.find("SYSDATE") == std::string::npos &&
               sql.find("NEXTVAL") == std::string::npos &&
               (sql.find("ROWNUM") == std::string::npos ||
                sql.find("ORDER BY") != std::string::npos);
    };
    engine::EmbeddedConnection& embedded = DemoPlant::instance().connection();
    int accepted = 0;
    int compared = 0;
    for (const CorpusEntry& e : corpus()) {
        SCOPED_TRACE("statements.sql:" + std::to_string(e.line) + " [" + e.id + "]");
        c.startTransaction();
        try {
            for (const std::string& id : e.setup) {
                run(c, entryById(id));
            }
            const Outcome outcome = run(c, e);
            ++accepted;
            // The plant's rows are there too, so reads find what they find on the plant.
            if (e.expectRows) {
                EXPECT_GT(outcome.rows, 0) << "the sample values find no row";
            }
            if (outcome.isQuery && comparable(e)) {
                std::vector<std::string> server = outcome.rendered;
                std::vector<std::string> local = run(embedded, e).rendered;
                std::sort(server.begin(), server.end());
                std::sort(local.begin(), local.end());
                if (server != local) {
                    std::size_t i = 0;
                    while (i < server.size() && i < local.size() && server[i] == local[i]) {
                        ++i;
                    }
                    ADD_FAILURE() << "the engines disagree: " << server.size() << " rows against "
                                  << local.size() << "; first difference:\n  server:   "
                                  << (i < server.size() ? server[i] : "(none)")
                                  << "\n  embedded: " << (i < local.size() ? local[i] : "(none)");
                }
                ++compared;
            }
        } catch (const std::exception& ex) {
            ADD_FAILURE() << ex.what();
        }
        if (c.inTransaction()) {
            c.rollback();
        }
    }
    EXPECT_EQ(accepted, static_cast<int>(corpus().size()));
    EXPECT_GT(compared, 0);
    std::cout << compared << " reads compared between the engines\n";
}

}  // namespace
}  // namespace nuvra::test
