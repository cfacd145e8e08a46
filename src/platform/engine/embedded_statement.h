// A statement of the dialect prepared on the embedded engine. Simple
// statements are one SQLite statement; blocks run their steps in order
// inside one transaction (or a savepoint of the caller's).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "connection.h"
#include "sql/translation.h"
#include "sqlite_util.h"
#include "text_index.h"

namespace nuvra::engine {

class EmbeddedConnection;

class EmbeddedStatement final : public Statement {
public:
    EmbeddedStatement(EmbeddedConnection& connection,
                      std::shared_ptr<const sql::Translation> translation);

    bool isQuery() const override;
    const std::vector<std::string>& parameterNames() const override { return m_parameterNames; }
    void execute(const Params& params) override;
    bool next() override;
    const std::vector<ColumnMeta>& columns() const override { return m_columns; }
    Value value(std::size_t column) const override;
    std::int64_t rowsAffected() const override { return m_rowsAffected; }

private:
    struct Step {
        const sql::Translation* translation;
        SqliteStmt statement;                       // null for steps that are not engine SQL
        std::map<std::string, std::string> writes;  // tables it may write, by file
    };

    // A text search of the query and, once asked for, the query narrowed by
    // its index (null when no narrowing keeps the query's order).
    struct Narrowing {
        const sql::TextSearch* search;
        const TextIndexColumn* index;
        bool prepared = false;
        SqliteStmt statement;
    };

    void prepareSteps();
    // The statement that runs the query for these values: a narrowed one when
    // a search's pattern lets its index find few rows, else the query itself.
    sqlite3_stmt* queryFor(const Params& params);
    void bind(Step& step, const Params& params);
    void runStep(Step& step, const Params& params);
    void runBlock(const Params& params);

    EmbeddedConnection& m_connection;
    std::shared_ptr<const sql::Translation> m_translation;
    std::vector<std::string> m_parameterNames;
    std::vector<Step> m_steps;
    std::vector<Narrowing> m_narrowings;
    sqlite3_stmt* m_reading = nullptr;  // the statement whose rows next() steps
    std::vector<ColumnMeta> m_columns;
    std::vector<bool> m_dateColumns;
    bool m_rowPending = false;
    bool m_done = true;
    std::int64_t m_rowsAffected = 0;
};

}  // namespace nuvra::engine
