// The module started on a demo plant the way a host starts it: the shared
// search dialogs made at start-up, the hand-over rows written on the host's
// connection before DBSync (the module opens its own connections from
// them), errors that reach the application collected for the test, and the
// module's own connections opened on the plant.
#pragma once

#include <QStringList>

#include "engine/connection.h"
#include "engine/embedded_connection.h"
#include "support/server_installation.h"
#include "support/test_plant.h"
#include "support/test_plant_qt.h"

namespace nuvra::test {

// On the embedded plant; `conexao` is the host's connection to it.
void iniciaModulo(const ServerInstallation& planta, engine::EmbeddedConnection& conexao,
                  QStringList& erros);
// On a plant of either engine; `conexao` is the host's connection to it
// (TestPlant::connect).
void iniciaModulo(const TestPlant& planta, engine::Connection& conexao, QStringList& erros);
void encerraModulo();

}  // namespace nuvra::test
