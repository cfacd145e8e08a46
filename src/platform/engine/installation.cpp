// Creating and checking installations. A file is ours when its application
// id says so; its schema version must not be newer than this program.
#include "installation.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine_error.h"
#include "password_hash.h"
#include "sequence_store.h"
#include "sqlite_util.h"
#include "text/strings.h"

namespace nuvra::engine {

namespace fs = std::filesystem;

namespace {

const char* const kEngineTables = R"(
CREATE TABLE NUVRA_ENGINE_USER (NAME TEXT PRIMARY KEY, PASSWORD_HASH TEXT NOT NULL);
CREATE TABLE NUVRA_ENGINE_ROLE (NAME TEXT PRIMARY KEY, PASSWORD_HASH TEXT);
CREATE TABLE NUVRA_ENGINE_SESSION_SQL (SEQ INTEGER PRIMARY KEY, SQL TEXT NOT NULL);
CREATE TABLE NUVRA_ENGINE_LOCK (N INTEGER);
CREATE TABLE "DUAL" (DUMMY VARCHAR2(1));
INSERT INTO "DUAL" VALUES ('X');
)";

std::vector<std::string> filesOf(const InstallationPaths& p) {
    std::vector<std::string> out;
    for (const std::string& base : {p.main, p.aux, p.sequences}) {
        out.push_back(base);
        out.push_back(base + "-wal");
        out.push_back(base + "-shm");
        out.push_back(base + "-journal");
    }
    return out;
}

void stamp(sqlite3* db, int schemaVersion) {
    execNative(db, "PRAGMA application_id = " + std::to_string(Installation::kApplicationId) +
                       "; PRAGMA user_version = " + std::to_string(schemaVersion) +
                       "; PRAGMA journal_mode = WAL;");
}

}  // namespace

InstallationPaths InstallationPaths::of(const std::string& path) {
    return {path, path + "-aux", path + "-seq"};
}

void Installation::create(const std::string& path, const CreateOptions& options) {
    if (options.users.empty()) {
        throw EngineError("an installation needs at least one user");
    }
    if (options.schemaVersion < 1 || options.schemaVersion > kSupportedSchemaVersion) {
        throw EngineError("unsupported schema version " + std::to_string(options.schemaVersion));
    }
    const InstallationPaths paths = InstallationPaths::of(path);
    for (const std::string& f : filesOf(paths)) {
        if (fs::exists(f)) {
            if (!options.replace) {
                throw EngineError("database file " + f +
                                  " already exists (use --replace to overwrite it)");
            }
        }
    }
    if (options.replace) {
        for (const std::string& f : filesOf(paths)) {
            fs::remove(f);
        }
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    try {
        {
            SqliteDb main = openSqlite(paths.main, flags);
            stamp(main.get(), options.schemaVersion);
            execNative(main.get(), "BEGIN");
            execNative(main.get(), kEngineTables);
            for (const Account& u : options.users) {
                queryNative(main.get(), "INSERT INTO NUVRA_ENGINE_USER VALUES (upper(?1), ?2)",
                            {u.name, hashPassword(u.password)});
            }
            for (const Account& r : options.roles) {
                queryNative(main.get(), "INSERT INTO NUVRA_ENGINE_ROLE VALUES (upper(?1), ?2)",
                            {r.name, r.password.empty()
                                         ? Value()
                                         : Value(hashPassword(text::upperAscii(r.password)))});
            }
            for (const std::string& sql : options.sessionSql) {
                queryNative(main.get(), "INSERT INTO NUVRA_ENGINE_SESSION_SQL (SQL) VALUES (?1)",
                            {sql});
            }
            for (const std::string& sql : options.mainSql) {
                execNative(main.get(), sql);
            }
            execNative(main.get(), "COMMIT");
        }
        {
            SqliteDb aux = openSqlite(paths.aux, flags);
            stamp(aux.get(), options.schemaVersion);
            execNative(aux.get(), "BEGIN; CREATE TABLE NUVRA_ENGINE_LOCK (N INTEGER);");
            for (const std::string& sql : options.auxSql) {
                execNative(aux.get(), sql);
            }
            execNative(aux.get(), "COMMIT");
        }
        SequenceStore::createFile(paths.sequences, options.sequences);
    } catch (...) {
        for (const std::string& f : filesOf(paths)) {
            std::error_code ignored;
            fs::remove(f, ignored);
        }
        throw;
    }
}

int Installation::checkFile(const std::string& path, int lockTimeoutMs) {
    const InstallationPaths paths = InstallationPaths::of(path);
    if (!fs::exists(paths.main)) {
        throw ConnectError("database " + path + " does not exist");
    }
    int version = 0;
    try {
        SqliteDb db = openSqlite(paths.main, SQLITE_OPEN_READONLY);
        sqlite3_busy_timeout(db.get(), lockTimeoutMs);
        const auto rows = queryNative(db.get(), "PRAGMA application_id", {});
        if (rows.empty() || rows[0][0].asInteger() != kApplicationId) {
            throw ConnectError("");
        }
        version =
            static_cast<int>(queryNative(db.get(), "PRAGMA user_version", {})[0][0].asInteger());
    } catch (const EngineError& e) {
        // A file still held after the wait is busy, not foreign.
        if (std::string_view(e.what()).starts_with("ORA-00054")) {
            throw ConnectError(e.what());
        }
        throw ConnectError(path + " is not a database of this system");
    }
    if (version > kSupportedSchemaVersion) {
        throw ConnectError(path + " has schema version " + std::to_string(version) +
                           ", newer than this program supports (" +
                           std::to_string(kSupportedSchemaVersion) + ")");
    }
    for (const std::string& f : {paths.aux, paths.sequences}) {
        if (!fs::exists(f)) {
            throw ConnectError("database " + path + " is incomplete: " + f + " is missing");
        }
    }
    return version;
}

void Installation::addUser(const std::string& path, const Account& user) {
    checkFile(path);
    SqliteDb db = openSqlite(path, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(db.get(), 30000);
    queryNative(db.get(), "INSERT OR REPLACE INTO NUVRA_ENGINE_USER VALUES (upper(?1), ?2)",
                {user.name, hashPassword(user.password)});
}

}  // namespace nuvra::engine
