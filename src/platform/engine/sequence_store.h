// Sequences live in a file of their own, written through a connection of
// their own in autocommit mode: a number once given is never given again,
// whatever the caller's transaction does afterwards, across processes too.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "installation.h"
#include "sqlite_util.h"

namespace nuvra::engine {

class SequenceStore {
public:
    SequenceStore(std::string path, int busyTimeoutMs);

    std::int64_t next(const std::string& name);
    void create(const SequenceDefinition& sequence);

    static void createFile(const std::string& path,
                           const std::vector<SequenceDefinition>& sequences);

private:
    sqlite3* db();

    std::string m_path;
    int m_busyTimeoutMs;
    SqliteDb m_db;
    SqliteStmt m_next;
};

}  // namespace nuvra::engine
