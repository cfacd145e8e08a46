// Entry point of the dialect front end: statement text in, engine form out.
// Translations are cached by statement text, since the module sends the
// same statements over and over with new parameter values.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "catalog.h"
#include "translation.h"

namespace nuvra::sql {

class Translator {
public:
    explicit Translator(const Catalog* catalog = nullptr, Dialect dialect = Dialect::Embedded,
                        std::size_t cacheLimit = 4096);

    // Throws SqlError for text it cannot read or does not support.
    std::shared_ptr<const Translation> translate(const std::string& statement);

    std::size_t cachedCount() const;

private:
    const Catalog* m_catalog;
    Dialect m_dialect;
    std::size_t m_cacheLimit;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> m_cache;
};

// Translates without a cache (tests, the shell's --translate).
Translation translateStatement(const std::string& statement, const Catalog* catalog,
                               Dialect dialect = Dialect::Embedded);

}  // namespace nuvra::sql
