// Creating and checking installations. A file is ours when its application
// id says so; its schema version must not be newer than this program.
#include "installation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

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

// The files hold password hashes and the integration's credentials: they are
// made readable by their owner only, whatever the umask. The engine then
// opens the empty file as a new database and gives its -wal and -shm files
// the same permissions.
void createPrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw EngineError("cannot create database file " + path + ": " + std::strerror(errno));
    }
    const bool ok = ::fchmod(fd, 0600) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) {
        throw EngineError("cannot restrict database file " + path + ": " + std::strerror(error));
    }
}

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// The engine needs to read and write the file, and to create its -wal and
// -shm files beside it when they are not there.
void checkAccess(const std::string& file) {
    if (::access(file.c_str(), R_OK | W_OK) != 0) {
        throw ConnectError("cannot open " + file + ": " + std::strerror(errno));
    }
    if (fs::exists(file + "-wal") && fs::exists(file + "-shm")) {
        return;
    }
    std::string folder = fs::path(file).parent_path().string();
    if (folder.empty()) {
        folder = ".";
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        throw ConnectError("cannot open " + file + ": its folder " + folder + " is not writable (" +
                           std::strerror(errno) +
                           "), and the engine keeps its -wal and -shm files there");
    }
}

// Reads up to `size` bytes from the start of `file` through SQLite's own file
// layer, returning how many the file holds. A process loses every POSIX lock
// it holds on a file when it closes any descriptor of that file: read with a
// descriptor of our own, the check would silently drop the locks of this
// process's open connections, and another process closing the database would
// then take itself for the last one and delete the -wal file under them,
// losing what they write afterwards. SQLite's layer keeps such a descriptor
// open until the locks are gone.
std::size_t readStart(const std::string& file, unsigned char* buffer, int size) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::vector<char> handle(static_cast<std::size_t>(vfs->szOsFile));
    auto* f = reinterpret_cast<sqlite3_file*>(handle.data());
    int flags = 0;
    if (vfs->xOpen(vfs, file.c_str(), f, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) !=
        SQLITE_OK) {
        const int error = errno;
        if (f->pMethods) {
            f->pMethods->xClose(f);
        }
        throw ConnectError("cannot read " + file + ": " + std::strerror(error));
    }
    sqlite3_int64 length = 0;
    const bool sized = f->pMethods->xFileSize(f, &length) == SQLITE_OK;
    const int rc = f->pMethods->xRead(f, buffer, size, 0);
    f->pMethods->xClose(f);
    if (!sized || (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)) {
        throw ConnectError("cannot read " + file);
    }
    return static_cast<std::size_t>(std::min<sqlite3_int64>(length, size));
}

// The file's first 100 bytes, as the engine writes them: "SQLite format 3",
// the page size at 16, the size in pages at 28 (valid when the counter at 92
// equals the one at 24), the application id at 68.
void checkHeader(const std::string& file, const std::string& installation) {
    unsigned char header[100] = {};
    const std::size_t got = readStart(file, header, static_cast<int>(sizeof header));
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, 16 bytes
    if (got == 0) {
        throw ConnectError(file + " is empty: the database was truncated or never written");
    }
    const std::size_t compared = std::min<std::size_t>(got, sizeof kMagic);
    if (std::memcmp(header, kMagic, compared) != 0) {
        throw ConnectError(installation + " is not a database of this system");
    }
    if (got < sizeof header) {
        throw ConnectError(file + " is damaged: it was cut short (" + std::to_string(got) +
                           " bytes, not even the database header)");
    }
    if (bigEndian(header + 68, 4) != static_cast<std::uint32_t>(Installation::kApplicationId)) {
        throw ConnectError(installation + " is not a database of this system");
    }
    std::uint64_t pageSize = bigEndian(header + 16, 2);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    const std::uint64_t pages = bigEndian(header + 28, 4);
    const bool pagesValid = bigEndian(header + 92, 4) == bigEndian(header + 24, 4);
    if (pagesValid && !ec && size < pageSize * pages) {
        throw ConnectError(file + " is damaged: it was cut short (" + std::to_string(size) +
                           " of its " + std::to_string(pageSize * pages) + " bytes)");
    }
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
        for (const std::string& f : {paths.main, paths.aux, paths.sequences}) {
            createPrivateFile(f);
        }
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
            if (options.schemaVersion >= 2) {
                for (const TextIndexDefinition& index : options.textIndexes) {
                    createTextIndex(main.get(), index, nullptr);
                }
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
    // Everything that can be told from the files themselves is checked
    // before the engine opens one: an unusable file then gets its real cause
    // and nothing is created beside it.
    checkAccess(paths.main);
    checkHeader(paths.main, path);
    for (const std::string& f : {paths.aux, paths.sequences}) {
        if (!fs::exists(f)) {
            throw ConnectError("database " + path + " is incomplete: " + f + " is missing");
        }
        checkAccess(f);
        checkHeader(f, path);
    }
    int version = 0;
    try {
        SqliteDb db = openSqlite(paths.main, SQLITE_OPEN_READONLY);
        sqlite3_busy_timeout(db.get(), lockTimeoutMs);
        const auto rows = queryNative(db.get(), "PRAGMA application_id", {});
        if (rows.empty() || rows[0][0].asInteger() != kApplicationId) {
            throw ConnectError(path + " is not a database of this system");
        }
        version =
            static_cast<int>(queryNative(db.get(), "PRAGMA user_version", {})[0][0].asInteger());
    } catch (const ConnectError&) {
        throw;
    } catch (const EngineError& e) {
        // A file still held after the wait is busy, not damaged.
        std::string_view message = e.what();
        if (message.starts_with("ORA-00054")) {
            throw ConnectError(e.what());
        }
        if (message.starts_with("ORA-00600: ")) {
            message.remove_prefix(11);
        }
        throw ConnectError(path + " is damaged: " + std::string(message));
    }
    if (version > kSupportedSchemaVersion) {
        throw ConnectError(path + " has schema version " + std::to_string(version) +
                           ", newer than this program supports (" +
                           std::to_string(kSupportedSchemaVersion) + ")");
    }
    return version;
}

int Installation::upgrade(const std::string& path, const UpgradeOptions& options) {
    const int from = checkFile(path, options.lockTimeoutMs);
    const InstallationPaths paths = InstallationPaths::of(path);
    for (int version = from + 1; version <= kSupportedSchemaVersion; ++version) {
        auto step = options.steps.find(version);
        if (step == options.steps.end()) {
            throw EngineError("no upgrade step to schema version " + std::to_string(version));
        }
        SqliteDb db = openSqlite(paths.main, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(db.get(), options.lockTimeoutMs);
        execNative(db.get(), "BEGIN IMMEDIATE");
        try {
            // Read again under the write lock: another upgrade may have run meanwhile.
            const auto current = queryNative(db.get(), "PRAGMA user_version", {})[0][0].asInteger();
            if (current >= version) {
                execNative(db.get(), "ROLLBACK");
                continue;
            }
            for (const std::string& sql : step->second.sql) {
                execNative(db.get(), sql);
            }
            for (const TextIndexDefinition& index : step->second.textIndexes) {
                createTextIndex(db.get(), index, options.progress);
            }
            renewTextIndexTriggers(db.get());
            execNative(db.get(), "PRAGMA user_version = " + std::to_string(version));
            execNative(db.get(), "COMMIT");
        } catch (...) {
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        SqliteDb aux = openSqlite(paths.aux, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(aux.get(), options.lockTimeoutMs);
        execNative(aux.get(), "PRAGMA user_version = " + std::to_string(version));
    }
    return from;
}

void Installation::addUser(const std::string& path, const Account& user) {
    checkFile(path);
    SqliteDb db = openSqlite(path, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(db.get(), 30000);
    queryNative(db.get(), "INSERT OR REPLACE INTO NUVRA_ENGINE_USER VALUES (upper(?1), ?2)",
                {user.name, hashPassword(user.password)});
}

}  // namespace nuvra::engine
