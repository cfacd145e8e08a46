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
            for (const std::string& view : split(views)) {
                const std::size_t is = view.find('=');
                const std::size_t key = view.find(':', is);
                if (is == std::string::npos || key == std::string::npos) {
                    throw std::runtime_error("bad text index view: " + view);
                }
                index.views.push_back(
                    {view.substr(0, is), view.substr(is + 1, key - is - 1), view.substr(key + 1)});
            }
        }
        out.push_back(index);
    }
    return out;
}

}  // namespace nuvra::server

namespace nuvra::server {

engine::UpgradeOptions upgradeOptions() {
    engine::UpgradeOptions options;
    // Version 2: the material's view in two (the text index's searches read
    // its keyed twin), and the text indexes.
    engine::UpgradeStep& two = options.steps[2];
    two.sql.emplace_back(
        "DROP VIEW IF EXISTS \"NUVRA_MAT.V_MATERIAL\"; DROP VIEW IF EXISTS "
        "\"NUVRA_MAT.V_MATERIAL_LINHA\";");
    for (const SchemaFile& f : mainSchemaFiles()) {
        if (std::string(f.name) == "081_views_material.sql") {
            two.sql.emplace_back(f.text);
        }
    }
    if (two.sql.size() != 2) {
        throw std::runtime_error("the material's views are missing from the schema");
    }
    two.textIndexes = textIndexes();
    // Version 3: the materials list reads family, group and code off the
    // family/group index, which gains the code.
    options.steps[3].sql.emplace_back(
        "DROP INDEX IF EXISTS \"NUVRA_MAT.IX_MATERIAL_FAMILIA_GRUPO\";\n"
        "CREATE INDEX \"NUVRA_MAT.IX_MATERIAL_FAMILIA_GRUPO\"\n"
        "    ON \"NUVRA_MAT.MATERIAL\" (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_MATERIAL);");
    return options;
}

}  // namespace nuvra::server
