// The publish subcommand: the host registers its connection as "Data_Base"
// (the integration code runs in the host's process here, not in the
// plug-in) with the connection parameters the integration connection is
// opened from, then hands over to the publication command.
#include "publish.h"

#include <iostream>

#include "data/database.h"
#include "engine/open_connection.h"
#include "host_options.h"
#include "host_session.h"
#include "integration/publish_command.h"
#include "server_routines.h"

namespace nuvra::hostapp {

int runPublish(const std::vector<std::string>& args) {
    std::vector<std::string> hostArgs;
    std::vector<std::string> publishArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--db" || a == "--user" || a == "--password" || a == "--language") &&
            i + 1 < args.size()) {
            hostArgs.push_back(a);
            hostArgs.push_back(args[++i]);
        } else {
            publishArgs.push_back(a);
        }
    }
    HostOptions options;
    try {
        options = resolveHostOptions(hostArgs);
        if (options.password.empty()) {
            throw std::invalid_argument("sem senha (--password ou NUVRA_PASSWORD)");
        }
    } catch (const std::exception& e) {
        std::cerr << "nuvra-host publish: " << e.what() << "\n";
        return 2;
    }
    try {
        static engine::Routines routines;
        server::addServerRoutines(routines);
        engine::ConnectOptions connect;
        connect.path = options.database;
        connect.user = options.user;
        connect.password = options.password;
        connect.routines = &routines;
        const auto hostConnection = engine::openConnection(connect);
        engine::Connection& connection = *hostConnection;
        enableModuleRole(connection, options.database);
        connection.execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;",
                           engine::Params{{"empresa", options.defaultCompany}});

        data::Database shared("Data_Base");
        shared.SetParams(
            {"SERVER NAME=" + options.database, "USER NAME=" + options.user,
             "PASSWORD=" + options.password,
             "DEFAULT COMPANY=" + std::to_string(static_cast<long long>(options.defaultCompany))});
        shared.SetHandle(&connection);
        data::Database::SetConnector(
            [](const data::Database& db) -> std::unique_ptr<engine::Connection> {
                engine::ConnectOptions own;
                own.path = db.ParamValue("SERVER NAME");
                own.user = db.ParamValue("USER NAME");
                own.password = db.ParamValue("PASSWORD");
                own.routines = &routines;
                return engine::openConnection(own);
            });
        const int status = integration::runPublishCommand(publishArgs, std::cout, std::cerr);
        data::Database::SetConnector(nullptr);
        return status;
    } catch (const std::exception& e) {
        std::cerr << "nuvra-host publish: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace nuvra::hostapp
