// The front end's dispatch: parse, rewrite and emit, with a cache in front.
#include "translator.h"

#include <algorithm>

#include "emitter.h"
#include "parser.h"

namespace nuvra::sql {

Translation translateStatement(const std::string& statement, const Catalog* catalog,
                               Dialect dialect) {
    StatementPtr tree = parse(statement);
    Emitter emitter(statement, catalog, dialect);
    return emitter.translate(*tree);
}

Translator::Translator(const Catalog* catalog, Dialect dialect, std::size_t cacheLimit)
    : m_catalog(catalog), m_dialect(dialect), m_cacheLimit(cacheLimit) {}

std::shared_ptr<const Translation> Translator::translate(const std::string& statement) {
    {
        std::lock_guard lock(m_mutex);
        auto it = m_cache.find(statement);
        if (it != m_cache.end()) {
            return it->second;
        }
    }
    auto result =
        std::make_shared<const Translation>(translateStatement(statement, m_catalog, m_dialect));
    std::lock_guard lock(m_mutex);
    if (m_cache.size() >= m_cacheLimit) {
        // Statements built with literal values can flood the cache; start over
        // rather than track recency for a rare case.
        m_cache.clear();
    }
    m_cache.emplace(statement, result);
    return result;
}

std::size_t Translator::cachedCount() const {
    std::lock_guard lock(m_mutex);
    return m_cache.size();
}

std::vector<std::string> Translation::allParameters() const {
    std::vector<std::string> out = parameters;
    for (const Translation& step : steps) {
        for (const std::string& p : step.allParameters()) {
            if (std::find(out.begin(), out.end(), p) == out.end()) {
                out.push_back(p);
            }
        }
    }
    return out;
}

std::string Translation::describe() const {
    switch (kind) {
        case StatementKind::Block: {
            std::string out = "BLOCK\n";
            for (const Translation& step : steps) {
                out += "  " + step.describe() + "\n";
            }
            return out + "END BLOCK";
        }
        case StatementKind::Lock:
            return "LOCK " + table + " IN " + lockMode + " MODE" + (nowait ? " NOWAIT" : "");
        case StatementKind::SetRole:
            return "SET ROLE " + role + (password ? " IDENTIFIED BY ********" : "");
        case StatementKind::Commit:
            return "COMMIT";
        case StatementKind::Rollback:
            return "ROLLBACK";
        default:
            return sql;
    }
}

}  // namespace nuvra::sql
