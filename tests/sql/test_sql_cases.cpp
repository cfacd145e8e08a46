// Runs the dialect's behaviour cases kept as data under tests/sql/cases.
// Each file runs on a fresh fixture installation, record by record:
//
//   statement ok            the statement runs without error
//   query [names]           rows as "a|b|c" (NULL for null) after "----";
//                           with "names" the first line holds the column names
//   error                   the exact error text after "----"
//
// A record ends at a blank line; "#" starts a comment line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine_error.h"
#include "sql/sql_error.h"
#include "support/test_installation.h"

namespace nuvra::test {
namespace {

struct Record {
    int line = 0;
    std::string kind;
    bool names = false;
    std::string statement;
    std::vector<std::string> expected;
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

class SqlCases : public ::testing::TestWithParam<std::string> {};

TEST_P(SqlCases, Run) {
    const std::filesystem::path file = std::filesystem::path(NUVRA_SQL_CASES_DIR) / GetParam();
    const auto records = readCases(file);
    ASSERT_FALSE(records.empty()) << file;
    TestInstallation installation;
    auto connection = installation.connect();
    for (const Record& r : records) {
        SCOPED_TRACE(GetParam() + ":" + std::to_string(r.line) + ": " + r.statement);
        try {
            auto st = connection->prepare(r.statement);
            st->execute();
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

std::vector<std::string> caseFiles() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(NUVRA_SQL_CASES_DIR)) {
        if (entry.path().extension() == ".test") {
            out.push_back(entry.path().filename().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(Files, SqlCases, ::testing::ValuesIn(caseFiles()), [](const auto& param) {
    return std::filesystem::path(param.param).stem().string();
});

}  // namespace
}  // namespace nuvra::test
