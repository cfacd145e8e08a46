// Assembles the creation options from the compiled-in schema text.
#include "server_schema.h"

#include <sstream>
#include <stdexcept>

#include "schema_text.h"

namespace nuvra::server {

void addServerSchema(engine::CreateOptions& options) {
    for (const SchemaFile& f : mainSchemaFiles()) {
        options.mainSql.emplace_back(f.text);
    }
    options.auxSql.emplace_back(auxSchemaText());
    std::istringstream lines(sequencesText());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        engine::SequenceDefinition sequence;
        if (!(words >> sequence.name >> sequence.start)) {
            throw std::runtime_error("bad sequence line: " + line);
        }
        options.sequences.push_back(sequence);
    }
}

}  // namespace nuvra::server
