// The sequence file: one row per sequence holding the last number given.
#include "sequence_store.h"

#include "engine_error.h"
#include "params.h"

namespace nuvra::engine {

SequenceStore::SequenceStore(std::string path, int busyTimeoutMs)
    : m_path(std::move(path)), m_busyTimeoutMs(busyTimeoutMs) {}

sqlite3* SequenceStore::db() {
    if (!m_db) {
        m_db = openSqlite(m_path, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(m_db.get(), m_busyTimeoutMs);
    }
    return m_db.get();
}

std::int64_t SequenceStore::next(const std::string& name) {
    sqlite3* handle = db();
    if (!m_next) {
        m_next = prepareNative(handle,
                               "UPDATE SEQ SET LAST_VALUE = LAST_VALUE + INCREMENT WHERE NAME = ?1 "
                               "RETURNING LAST_VALUE");
    }
    sqlite3_stmt* st = m_next.get();
    sqlite3_reset(st);
    bindValue(st, 1, Params::normalize(name));
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st);
        throw EngineError("ORA-02289: sequence does not exist (" + Params::normalize(name) + ")");
    }
    if (rc != SQLITE_ROW) {
        sqlite3_reset(st);
        throwLast(handle);
    }
    const std::int64_t value = sqlite3_column_int64(st, 0);
    // Finish the statement so its autocommit transaction ends now.
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    return value;
}

void SequenceStore::create(const SequenceDefinition& sequence) {
    queryNative(db(), "INSERT INTO SEQ (NAME, LAST_VALUE, INCREMENT) VALUES (?1, ?2, ?3)",
                {Params::normalize(sequence.name), sequence.start - sequence.increment,
                 sequence.increment});
}

void SequenceStore::createFile(const std::string& path,
                               const std::vector<SequenceDefinition>& sequences) {
    SqliteDb db = openSqlite(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    execNative(db.get(),
               "PRAGMA application_id = " + std::to_string(Installation::kApplicationId) +
                   "; PRAGMA journal_mode = WAL; BEGIN; "
                   "CREATE TABLE SEQ (NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER NOT NULL, "
                   "INCREMENT INTEGER NOT NULL);");
    for (const SequenceDefinition& s : sequences) {
        if (s.increment == 0) {
            throw EngineError("sequence " + s.name + " has increment 0");
        }
        queryNative(db.get(), "INSERT INTO SEQ VALUES (?1, ?2, ?3)",
                    {Params::normalize(s.name), s.start - s.increment, s.increment});
    }
    execNative(db.get(), "COMMIT");
}

}  // namespace nuvra::engine
