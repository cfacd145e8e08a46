/*
 * Starts the module on a test plant and shuts it down again. Both iniciaModulo overloads take the
 * same two steps: write the connection details as session rows and run DBSync on the host's
 * connection, then install the connector that opens the module's own connections from its database
 * parameters. encerraModulo undoes this, removing the connector before finishing the application.
 */
#include "modulo_na_planta.h"

#include "data/database.h"
#include "engine/open_connection.h"
#include "engine/params.h"
#include "framework/pesquisa_wiring.h"
#include "host/library_application.h"
#include "ui/modal_runner.h"

namespace nuvra::test {

namespace {

void entregaAoModulo(const std::string& servidor, engine::Connection& conexao, QStringList& erros) {
    ui::ModalRunner::setRefuseRealLoops(true);
    qputenv("NUVRA_ROLE_PASSWORD", ServerInstallation::kRolePassword);
    framework::registerPesquisaGlobal();
    host::LibraryApplication::startUp();
    // Numbers the rows from 1 to 4 in the order listed, so the first is stored as "*BDE*SERVER
    // NAME" with N_VALUE 1.
    int ordem = 0;
    for (const auto& [nome, valor] : {std::pair<std::string, std::string>{"SERVER NAME", servidor},
                                      {"USER NAME", ServerInstallation::kUser},
                                      {"PASSWORD", ServerInstallation::kPassword},
                                      {"LANGUAGE", "1"}}) {
        conexao.execute(
            "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :o)",
            engine::Params{{"n", "*BDE*" + nome}, {"v", valor}, {"o", ++ordem}});
    }
    auto& app = host::LibraryApplication::instance();
    app.DBSync(&conexao);
    // The handler keeps a reference to `erros`, so the caller's list must live as long as the
    // handler can be called.
    app.ExceptionHandler = [&erros](const std::exception& e) {
        erros << QString::fromUtf8(e.what());
    };
}

// The module's own connections are opened as the plug-in opens them, by the
// engine the name calls for; `routines` is the embedded engine's server side.
void abreConexoesPor(const engine::Routines* routines) {
    // The lambda copies the bare `routines` pointer, so the plant that owns the routines must
    // outlive the connector, which encerraModulo takes out.
    data::Database::SetConnector(
        [routines](const data::Database& db) -> std::unique_ptr<engine::Connection> {
            engine::ConnectOptions options;
            options.path = db.ParamValue("SERVER NAME");
            options.user = db.ParamValue("USER NAME");
            options.password = db.ParamValue("PASSWORD");
            options.routines = routines;
            return engine::openConnection(options);
        });
}

}  // namespace

void iniciaModulo(const ServerInstallation& planta, engine::EmbeddedConnection& conexao,
                  QStringList& erros) {
    entregaAoModulo(planta.path(), conexao, erros);
    abreConexoesPor(&planta.routines());
}

void iniciaModulo(const TestPlant& planta, engine::Connection& conexao, QStringList& erros) {
    entregaAoModulo(planta.databaseName(), conexao, erros);
    // embedded() is reached only for an embedded plant; a server plant passes null routines.
    abreConexoesPor(planta.engine() == PlantEngine::Embedded ? &planta.embedded().routines()
                                                             : nullptr);
}

void encerraModulo() {
    data::Database::SetConnector(nullptr);
    host::LibraryApplication::finish();
}

}  // namespace nuvra::test
