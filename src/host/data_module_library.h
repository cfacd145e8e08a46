// The shared data module: the one connection component "Data_Base" through
// which every statement of the module runs, the language dispatcher and the
// grid's translation. One instance, made at library start-up.
#pragma once

#include <string>

#include "data/database.h"
#include "grid_localizer.h"
#include "language_dispatcher.h"

namespace nuvra::host {

class TDataModule_Library {
public:
    TDataModule_Library();
    ~TDataModule_Library();

    data::Database Database1{"Data_Base"};
    LanguageDispatcher siLangDispatcher_Main;
    GridLocalizer cxLocalizer;

    // Adopts the host's connection and takes the hand-over parameters.
    void Sync(engine::Connection* hostConnection);
    // Makes a company current on the server.
    void SetEmpresa(double codigo_empresa);

private:
    void DataModuleCreate();
    void Database1AfterConnect(data::Database& database);
};

}  // namespace nuvra::host
