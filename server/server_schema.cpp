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
    options.textIndexes = textIndexes();
}

std::vector<engine::TextIndexDefinition> textIndexes() {
    auto split = [](const std::string& list) {
        std::vector<std::string> out;
        std::istringstream parts(list);
        std::string part;
        while (std::getline(parts, part, ',')) {
            if (!part.empty()) {
                out.push_back(part);
            }
        }
        return out;
    };
    std::vector<engine::TextIndexDefinition> out;
    std::istringstream lines(textIndexesText());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        engine::TextIndexDefinition index;
        std::string columns;
        std::string views;
        if (!(words >> index.name >> index.table >> columns >> views)) {
            throw std::runtime_error("bad text index line: " + line);
        }
        index.columns = split(columns);
        if (views != "-") {
            index.views = split(views);
        }
        out.push_back(index);
    }
    return out;
}

}  // namespace nuvra::server
