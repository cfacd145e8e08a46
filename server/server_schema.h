// Everything an installation of the server side is created with: schema,
// sequences, the module's role.
#pragma once

#include "engine/installation.h"

namespace nuvra::server {

// Adds the server schema and sequences to the options.
void addServerSchema(engine::CreateOptions& options);

}  // namespace nuvra::server
