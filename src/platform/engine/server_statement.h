// One statement on the server engine: prepared once under a name of its own,
// run with values bound by name, rows read from the server's result.
#pragma once

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "connection.h"
#include "sql/translation.h"

namespace nuvra::engine {

class ServerConnection;

class ServerStatement final : public Statement {
public:
    ServerStatement(ServerConnection& connection,
                    std::shared_ptr<const sql::Translation> translation);
    ~ServerStatement() override;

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
        std::string name;  // of the statement prepared on the server; empty without SQL
        std::vector<Oid> parameterTypes;
        bool ownsName = false;  // deallocated with this statement, not kept by the connection
        // Prepared at the first run, its parameters typed by the values bound.
        bool typedByValues = false;
    };

    void prepareStep(Step& step);
    void prepareWithValues(Step& step, const Params& params);
    void deallocateOwn();
    void runStep(Step& step, const Params& params);
    void runBlock(const Params& params);
    std::unique_ptr<PGresult, decltype(&PQclear)> executeStep(const Step& step,
                                                              const Params& params);
    void describeColumns(const PGresult* result);

    ServerConnection& m_connection;
    std::shared_ptr<const sql::Translation> m_translation;
    std::vector<std::string> m_parameterNames;
    std::vector<Step> m_steps;
    std::vector<ColumnMeta> m_columns;
    std::vector<Oid> m_columnTypes;
    std::unique_ptr<PGresult, decltype(&PQclear)> m_result{nullptr, PQclear};
    int m_row = -1;
    std::int64_t m_rowsAffected = 0;
};

}  // namespace nuvra::engine
