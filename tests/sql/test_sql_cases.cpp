// Runs the dialect's behaviour cases kept as data under tests/sql/cases, on
// both engines: each file runs on a fresh fixture installation of the
// embedded engine and on a fresh fixture database of the server engine,
// record by record, with the same expected results:
//
//   statement ok            the statement runs without error
//   query [names]           rows as "a|b|c" (NULL for null) after "----";
//                           with "names" the first line holds the column names
//   error                   the exact error text after "----"
//
// A record ends at a blank line; "#" starts a comment line. A line
// "onlyif embedded" or "onlyif server" before a record keeps it to one
// engine; the comment above it says why the engines cannot agree. Lines
// "bind NAME VALUE" before a record give its parameter :NAME a value (a
// whole number when VALUE is one, text otherwise).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine_error.h"
#include "engine/params.h"
#include "sql/sql_error.h"
#include "support/server_cluster.h"
#include "support/test_installation.h"
#include "support/test_server_database.h"

namespace nuvra::test {
namespace {

struct Record {
    int line = 0;
    std::string onlyIf;  // the one engine the record runs on; empty for both
    std::string kind;
    bool names = false;
    std::string statement;
    std::vector<std::string> expected;
    engine::Params params;
};

std::vector<Record> readCases(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Record> records;
    std::string line;
    int number = 0;
    Record current;
    bool inExpected = false;
    auto flush = [&] {
        if (!current.kind.empty()) {
            records.push_back(current);
        }
        current = Record();
        inExpected = false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) {
            flush();
            continue;
        }
        if (line[0] == '#') {
            continue;
        }
        if (current.kind.empty()) {
            std::istringstream words(line);
            words >> current.kind;
            if (current.kind == "onlyif") {
                words >> current.onlyIf;
                current.kind.clear();
                continue;
            }
            if (current.kind == "bind") {
                std::string name;
                std::string value;
                words >> name >> value;
                const bool whole =
                    !value.empty() && std::all_of(value.begin(), value.end(),
                                                  [](char c) { return c >= '0' && c <= '9'; });
                current.params.set(name, whole ? engine::Value(std::int64_t{std::stoll(value)})
                                               : engine::Value(value));
                current.kind.clear();
                continue;
            }
            std::string option;
            words >> option;
            current.names = option == "names";
            current.line = number;
            continue;
        }
        if (line == "----") {
            inExpected = true;
            continue;
        }
        if (inExpected) {
            current.expected.push_back(line);
        } else {
            current.statement += (current.statement.empty() ? "" : "\n") + line;
        }
    }
    flush();
    return records;
}

std::string render(const engine::Value& v) {
    return v.isNull() ? "NULL" : v.asText();
}

struct CaseFile {
    std::string file;
    std::string engine;  // "embedded" or "server"
};

void PrintTo(const CaseFile& c, std::ostream* os) {
    *os << c.engine << " " << c.file;
}

class SqlCases : public ::testing::TestWithParam<CaseFile> {};

void runRecords(engine::Connection& connection, const std::string& file,
                const std::string& engineName, const std::vector<Record>& records) {
    for (const Record& r : records) {
        if (!r.onlyIf.empty() && r.onlyIf != engineName) {
            continue;
        }
        SCOPED_TRACE(engineName + " " + file + ":" + std::to_string(r.line) + ": " + r.statement);
        try {
            auto st = connection.prepare(r.statement);
            st->execute(r.params);
            if (r.kind == "statement") {
                continue;
            }
            ASSERT_EQ(r.kind, "query") << "statement ran but an error was expected";
            std::vector<std::string> actual;
            if (r.names) {
                std::string header;
                for (const auto& c : st->columns()) {
                    header += (header.empty() ? "" : "|") + c.name;
                }
                actual.push_back(header);
            }
            while (st->next()) {
                std::string row;
                for (std::size_t i = 0; i < st->columns().size(); ++i) {
                    row += (i ? "|" : "") + render(st->value(i));
                }
                actual.push_back(row);
            }
            EXPECT_EQ(actual, r.expected);
        } catch (const std::exception& e) {
            ASSERT_EQ(r.kind, "error") << "unexpected error: " << e.what();
            ASSERT_EQ(r.expected.size(), 1u);
            EXPECT_EQ(std::string(e.what()), r.expected[0]);
        }
    }
}

TEST_P(SqlCases, Run) {
    const CaseFile& param = GetParam();
    const std::filesystem::path file = std::filesystem::path(NUVRA_SQL_CASES_DIR) / param.file;
    const auto records = readCases(file);
    ASSERT_FALSE(records.empty()) << file;
    for (const Record& r : records) {
        ASSERT_TRUE(r.onlyIf.empty() || r.onlyIf == "embedded" || r.onlyIf == "server")
            << file << ":" << r.line << ": unknown engine " << r.onlyIf;
    }
    if (param.engine == "embedded") {
        TestInstallation installation;
        auto connection = installation.connect();
        runRecords(*connection, param.file, param.engine, records);
        return;
    }
    NUVRA_REQUIRE_SERVER(cluster);
    TestServerDatabase database(*cluster);
    auto connection = database.connect();
    runRecords(*connection, param.file, param.engine, records);
}

std::vector<CaseFile> caseFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(NUVRA_SQL_CASES_DIR)) {
        if (entry.path().extension() == ".test") {
            files.push_back(entry.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<CaseFile> out;
    for (const char* engineName : {"embedded", "server"}) {
        for (const std::string& f : files) {
            out.push_back({f, engineName});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Files, SqlCases, ::testing::ValuesIn(caseFiles()), [](const auto& param) {
    return param.param.engine + "_" + std::filesystem::path(param.param.file).stem().string();
});

}  // namespace
}  // namespace nuvra::test
