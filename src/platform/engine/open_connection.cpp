// The choice of engine by database name.
#include "open_connection.h"

#include "embedded_connection.h"
#include "server_connection.h"

namespace nuvra::engine {

std::unique_ptr<Connection> openConnection(const ConnectOptions& options) {
    if (isServerDatabaseName(options.path)) {
        return std::make_unique<ServerConnection>(options);
    }
    return std::make_unique<EmbeddedConnection>(options);
}

}  // namespace nuvra::engine
