// The plant on the database server: the same schema sources and demo
// generator as the embedded installation, carried over to PostgreSQL.
//
// The schema files are written for the embedded engine, which reads them
// into its catalog; the server's tables, keys, checks and indexes are
// written from that catalog, and the views' queries go through the dialect
// front end's server emitter, so one source serves both engines. The demo
// plant is generated into a temporary embedded installation as it is for
// the embedded engine and its rows are streamed into the server with COPY:
// one generator, row for row the same plant on both engines, and COPY loads
// as fast as the server can write.
#pragma once

#include <libpq-fe.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo_data.h"
#include "engine/installation.h"

namespace nuvra::server {

// A table of an embedded installation (main or auxiliary file) with its
// columns as PostgreSQL types.
struct PlantTable {
    std::string file;                                          // main or aux
    std::string name;                                          // SCHEMA.TABLE
    std::vector<std::pair<std::string, std::string>> columns;  // name, PostgreSQL type
    // "SCHEMA"."TABLE"
    std::string qualified() const;
};

// The installation's tables, in creation order (a table comes after those
// its keys point at). `db` has the auxiliary file attached as AUX when
// `withAux`. The embedded engine's text indexes are left out: the server
// searches its own way.
std::vector<PlantTable> plantTables(sqlite3* db, bool withAux);

// PostgreSQL type of a column declared `declared` in the schema files (texts with the
// byte-order collation "C").
std::string serverType(const std::string& declared);

// Copies every row of `tables` from `db` into the server's tables of the
// same names and columns, with COPY. Dates (day serials in the embedded
// file) become timestamps, empty text NULL. `progress` gets the table's
// name and the share of the rows copied so far.
void copyPlantRows(sqlite3* db, PGconn* conn, const std::vector<PlantTable>& tables,
                   const std::function<void(const std::string&, double)>& progress = {});

struct ServerPlantOptions {
    // A login that may create schemas, roles and the extension in the
    // database (its owner or a superuser).
    std::string connInfo;
    // The plant's user: a login of its own with `password`, the owner of
    // what the demo stamps.
    std::string user = "NUVRA";
    std::string password;
    // The password that enables the module's role NUVRA_USER.
    std::string rolePassword;
    // Other logins to create (the demo's users), with their password.
    std::vector<engine::Account> otherUsers;
    // Drop the plant's schemas first when the database already has them.
    bool replace = false;
    std::optional<DemoOptions> demo;
    // An embedded installation to carry over (its rows, and its sequences
    // from the numbers it has given) in place of a new plant; `demo` is
    // then not used.
    std::optional<std::string> source;
    std::function<void(const std::string& stage, double fraction)> progress;
};

// Builds the plant in an existing database: the support schema, the
// schemas with their tables, keys, checks, indexes and views, the native
// sequences, trigram indexes for the "contains" searches, the server's
// routines and triggers, the module's role and the plant's logins, and
// with `demo` (or `source`) the plant's rows, whose statistics are taken
// (ANALYZE) once they are committed. The support schema is installed
// first, on its own; the plant is one transaction, so a failure leaves no
// part of it. Refuses a database that already has the plant unless
// `replace`.
void createServerPlant(const ServerPlantOptions& options);

}  // namespace nuvra::server
