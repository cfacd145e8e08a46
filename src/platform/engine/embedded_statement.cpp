// Running translated statements on the embedded engine: binding by name,
// stepping rows, and blocks with the server's atomicity (a failing block
// leaves no trace of its own work; COMMIT inside it commits for good).
#include "embedded_statement.h"

#include <cstring>

#include "block_steps.h"
#include "embedded_connection.h"
#include "engine_error.h"

namespace nuvra::engine {

using sql::StatementKind;
using sql::Translation;

EmbeddedStatement::EmbeddedStatement(EmbeddedConnection& connection,
                                     std::shared_ptr<const Translation> translation)
    : m_connection(connection), m_translation(std::move(translation)) {
    m_parameterNames = m_translation->allParameters();
    prepareSteps();
    if (isQuery()) {
        sqlite3_stmt* st = m_steps.front().statement.get();
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            ColumnMeta meta;
            meta.name = sqlite3_column_name(st, i);
            const char* decl = sqlite3_column_decltype(st, i);
            meta.isDate = decl && strncasecmp(decl, "DATE", 4) == 0;
            meta.declaredType = decl ? decl : "";
            for (const sql::ColumnInfo& hint : m_translation->columns) {
                if (hint.name == meta.name && hint.isDate) {
                    meta.isDate = true;
                }
            }
            m_dateColumns.push_back(meta.isDate);
            m_columns.push_back(std::move(meta));
        }
        for (const sql::TextSearch& search : m_translation->textSearches) {
            if (const TextIndexColumn* index =
                    m_connection.textIndexOf(search.table, search.column)) {
                m_narrowings.push_back({&search, index, false, nullptr});
            }
        }
    }
}

bool EmbeddedStatement::isQuery() const {
    return m_translation->kind == StatementKind::Query;
}

void EmbeddedStatement::prepareSteps() {
    auto add = [this](const Translation& t) {
        Step step{&t, nullptr, {}};
        if (!t.sql.empty()) {
            m_connection.recordWrites(&step.writes);
            try {
                step.statement = prepareNative(m_connection.handle(), t.sql);
            } catch (...) {
                m_connection.recordWrites(nullptr);
                throw;
            }
            m_connection.recordWrites(nullptr);
        }
        m_steps.push_back(std::move(step));
    };
    if (m_translation->kind == StatementKind::Block) {
        for (const Translation& t : m_translation->steps) {
            add(t);
        }
    } else {
        add(*m_translation);
    }
}

void EmbeddedStatement::bind(Step& step, const Params& params) {
    sqlite3_stmt* st = step.statement.get();
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    const auto& names = step.translation->parameters;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Value* v = params.find(names[i]);
        if (!v) {
            throw EngineError("ORA-01008: not all variables bound (" + names[i] + ")");
        }
        bindValue(st, static_cast<int>(i + 1), *v);
    }
}

void EmbeddedStatement::runStep(Step& step, const Params& params) {
    const Translation& t = *step.translation;
    switch (t.kind) {
        case StatementKind::Lock:
            m_connection.lockFileOf(t.table);
            return;
        case StatementKind::Commit:
            m_connection.commit();
            return;
        case StatementKind::Rollback:
            m_connection.rollback();
            return;
        case StatementKind::SetRole:
            m_connection.setRole(t.role, t.password);
            return;
        default:
            break;
    }
    m_connection.checkWrites(step.writes);
    bind(step, params);
    sqlite3* db = m_connection.handle();
    int rc;
    while ((rc = sqlite3_step(step.statement.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(db);
        const std::string text = sqlite3_errmsg(db);
        sqlite3_reset(step.statement.get());
        throw EngineError(serverMessage(code, text, t.kind == StatementKind::Delete));
    }
    m_rowsAffected = t.kind == StatementKind::Call ? 0 : sqlite3_changes64(db);
    sqlite3_reset(step.statement.get());
    m_connection.noteWrites(step.writes);
}

void EmbeddedStatement::execute(const Params& params) {
    m_rowsAffected = 0;
    m_rowPending = false;
    m_done = true;
    if (m_translation->kind == StatementKind::Block) {
        runBlock(params);
        return;
    }
    Step& step = m_steps.front();
    if (m_translation->kind == StatementKind::Lock && !m_connection.inTransaction()) {
        // Outside a transaction the lock would end with the statement: only check the table.
        m_connection.lockFileOf(m_translation->table);
        m_connection.commit();
        return;
    }
    if (!isQuery()) {
        runStep(step, params);
        return;
    }
    m_reading = queryFor(params);
    const int rc = sqlite3_step(m_reading);
    if (rc == SQLITE_ROW) {
        m_rowPending = true;
        m_done = false;
    } else if (rc != SQLITE_DONE) {
        throwLast(m_connection.handle());
    }
}

bool EmbeddedStatement::next() {
    if (m_rowPending) {
        m_rowPending = false;
        return true;
    }
    if (m_done) {
        return false;
    }
    const int rc = sqlite3_step(m_reading);
    if (rc == SQLITE_ROW) {
        return true;
    }
    m_done = true;
    if (rc != SQLITE_DONE) {
        throwLast(m_connection.handle());
    }
    return false;
}

Value EmbeddedStatement::value(std::size_t column) const {
    if (column >= m_columns.size()) {
        throw EngineError("column index " + std::to_string(column) + " out of range");
    }
    return columnValue(m_reading ? m_reading : m_steps.front().statement.get(),
                       static_cast<int>(column), m_dateColumns[column]);
}

sqlite3_stmt* EmbeddedStatement::queryFor(const Params& params) {
    Step& step = m_steps.front();
    for (Narrowing& n : m_narrowings) {
        if (n.statement) {
            sqlite3_reset(n.statement.get());
        }
    }
    bind(step, params);
    const std::vector<std::string>& names = step.translation->parameters;
    for (Narrowing& n : m_narrowings) {
        const Value* pattern =
            params.find(names[static_cast<std::size_t>(n.search->parameter - 1)]);
        if (!pattern || pattern->type() != ValueType::Text) {
            continue;
        }
        const std::optional<std::string> query =
            textIndexQuery(n.search->column, pattern->asText());
        if (!query || !m_connection.fewTextMatches(n.index->index, *query)) {
            continue;
        }
        if (!n.prepared) {
            n.prepared = true;
            // The query's own parameters keep their numbers; the index query comes after them.
            const int queryParameter = static_cast<int>(names.size()) + 1;
            if (const auto sql = narrowedQuery(m_connection.handle(), step.translation->sql,
                                               *n.search, *n.index, queryParameter)) {
                n.statement = prepareNative(m_connection.handle(), *sql);
            }
        }
        if (!n.statement) {
            continue;
        }
        sqlite3_stmt* st = n.statement.get();
        sqlite3_clear_bindings(st);
        for (std::size_t i = 0; i < names.size(); ++i) {
            bindValue(st, static_cast<int>(i + 1), *params.find(names[i]));
        }
        sqlite3_bind_text(st, static_cast<int>(names.size() + 1), query->data(),
                          static_cast<int>(query->size()), SQLITE_TRANSIENT);
        ++m_connection.m_textIndexSearches;
        return st;
    }
    return step.statement.get();
}

void EmbeddedStatement::runBlock(const Params& params) {
    sqlite3* db = m_connection.handle();
    // A block that would write both files is refused before its first step.
    {
        EmbeddedConnection::FileWrites blockWrites;
        for (const Step& step : m_steps) {
            const StatementKind kind = step.translation->kind;
            if (kind == StatementKind::Commit || kind == StatementKind::Rollback) {
                break;
            }
            blockWrites.insert(step.writes.begin(), step.writes.end());
        }
        m_connection.checkWrites(blockWrites);
    }
    const BlockUnitOperations unit{
        [this] { return m_connection.inTransaction(); },
        [this] { m_connection.startTransaction(); },
        [this] { m_connection.commit(); },
        [this] { m_connection.rollback(); },
        [db] { execNative(db, "SAVEPOINT NUVRA_BLOCK"); },
        [db] { execNative(db, "ROLLBACK TO NUVRA_BLOCK"); },
        [db] { execNative(db, "RELEASE NUVRA_BLOCK"); },
    };
    runBlockSteps(m_steps, unit, [&](Step& step) { runStep(step, params); });
}

}  // namespace nuvra::engine
