// Everything an installation of the server side is created with: schema,
// sequences, the module's role.
#pragma once

#include <vector>

#include "engine/installation.h"
#include "engine/text_index.h"

namespace nuvra::server {

// Adds the server schema, sequences and text indexes to the options.
void addServerSchema(engine::CreateOptions& options);

// The text indexes of the server side (an installation has them from schema
// version 2 on).
std::vector<engine::TextIndexDefinition> textIndexes();

// What brings an installation of an older schema version to this program's.
engine::UpgradeOptions upgradeOptions();

}  // namespace nuvra::server
