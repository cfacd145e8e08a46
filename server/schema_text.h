// The server schema's text, compiled into the programs from server/schema.
#pragma once

#include <vector>

namespace nuvra::server {

struct SchemaFile {
    const char* name;
    const char* text;
};

// Engine SQL for the main file, in the order it must run.
const std::vector<SchemaFile>& mainSchemaFiles();
// The server side on PostgreSQL beyond what the schema files give it
// (triggers, routines, the session's own rows), in the order it must run.
const std::vector<SchemaFile>& serverSchemaFiles();
// Engine SQL for the auxiliary file (tables of autonomous connections).
const char* auxSchemaText();
// "SCHEMA.NAME START" per line.
const char* sequencesText();
// "INDEX TABLE COLUMN,... VIEW,...|-" per line.
const char* textIndexesText();

}  // namespace nuvra::server
