// Opens a connection of the engine the database name calls for: the server
// for a postgresql:// URI or a libpq key-value string, the embedded engine
// for anything else (an installation's file).
#pragma once

#include <memory>

#include "connection.h"

namespace nuvra::engine {

std::unique_ptr<Connection> openConnection(const ConnectOptions& options);

}  // namespace nuvra::engine
