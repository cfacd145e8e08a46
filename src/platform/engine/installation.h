// One installation of the embedded engine: the main database file and the
// two files beside it that the server's rules need: "<path>-seq" holds the
// sequences (a counter no rollback may undo) and "<path>-aux" the tables
// written by autonomous connections while another holds the main write lock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "text_index.h"

namespace nuvra::engine {

struct InstallationPaths {
    std::string main;
    std::string aux;
    std::string sequences;

    static InstallationPaths of(const std::string& path);
};

struct Account {
    std::string name;
    std::string password;
};

struct SequenceDefinition {
    std::string name;  // SCHEMA.NAME
    std::int64_t start = 1;
    std::int64_t increment = 1;
};

struct CreateOptions {
    std::vector<Account> users;           // at least one
    std::vector<Account> roles;           // roles enabled with SET ROLE ... IDENTIFIED BY
    std::vector<std::string> mainSql;     // engine SQL run on the main file, in order
    std::vector<std::string> auxSql;      // engine SQL run on the auxiliary file
    std::vector<std::string> sessionSql;  // engine SQL run on every new connection (TEMP objects)
    std::vector<SequenceDefinition> sequences;
    // Built after mainSql, from schema version 2 on.
    std::vector<TextIndexDefinition> textIndexes;
    int schemaVersion = 3;
    bool replace = false;  // remove existing files first
};

// What a schema version adds to the one before it: engine SQL, then text
// indexes built over the rows already there.
struct UpgradeStep {
    std::vector<std::string> sql;
    std::vector<TextIndexDefinition> textIndexes;
};

struct UpgradeOptions {
    std::map<int, UpgradeStep> steps;  // by the version each step makes
    Progress progress;                 // may be empty
    int lockTimeoutMs = 30000;
};

class Installation {
public:
    // "NVRA": marks a main file as ours.
    static constexpr std::int32_t kApplicationId = 0x4E565241;
    // Highest server schema version this program can work with.
    // 1: the first; 2: text indexes; 3: the materials list's order in its index.
    static constexpr int kSupportedSchemaVersion = 3;

    // Builds the files. Refuses to touch existing files unless options.replace.
    static void create(const std::string& path, const CreateOptions& options);
    // Throws ConnectError when the file is missing, not ours, or newer; writes nothing.
    // Another process committing holds the file for a moment: the check waits for it up to
    // lockTimeoutMs rather than taking a busy file for a foreign one.
    static int checkFile(const std::string& path, int lockTimeoutMs = 30000);

    static void addUser(const std::string& path, const Account& user);

    // Brings the installation to kSupportedSchemaVersion, one version a
    // transaction (an interrupted step leaves the version before it), while
    // other connections wait; returns the version it had.
    static int upgrade(const std::string& path, const UpgradeOptions& options);
};

}  // namespace nuvra::engine
