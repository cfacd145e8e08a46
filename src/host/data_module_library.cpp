// Creation of the data module, adoption of the host's connection with the
// hand-over rows, and the set-up of connections the module opens itself.
#include "data_module_library.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "data/query.h"
#include "db/shared_routines.h"
#include "installation_settings.h"

namespace nuvra::host {

namespace {

double companyFromParameter(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? 1.0 : v;
}

}  // namespace

TDataModule_Library::TDataModule_Library() {
    DataModuleCreate();
    Database1.AfterConnect = [this](data::Database& db) { Database1AfterConnect(db); };
}

TDataModule_Library::~TDataModule_Library() {
    // The host's connection stays open: it is only released here.
    Database1.Close();
}

void TDataModule_Library::DataModuleCreate() {
    const std::string path = executableFolder() + "/traducaodevexpress.ini";
    if (cxLocalizer.LoadFromFile(path)) {
        cxLocalizer.SetLanguage(1);
        cxLocalizer.SetActive(true);
    }
}

void TDataModule_Library::Sync(engine::Connection* hostConnection) {
    Database1.Close();
    Database1.SetHandle(hostConnection);
    const std::string lines = db::LeParametrosConexao();
    Database1.SetHandle(nullptr);
    std::vector<std::string> params;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        params.push_back(line);
    }
    Database1.SetParams(std::move(params));
    Database1.SetHandle(hostConnection);
    siLangDispatcher_Main.SetActiveLanguage(
        languageFromParameter(Database1.ParamValue("LANGUAGE")));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    data::Query q;
    q.DatabaseName = Database1.DatabaseName();
    q.SetSQLText("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(codigo_empresa);
    q.ExecSQL();
}

void TDataModule_Library::Database1AfterConnect(data::Database& database) {
    engine::Connection& c = database.Connection();
    // The role password is an installation setting, never part of the module.
    c.execute(loadInstallationSettings().enableRoleStatement());
    c.execute("BEGIN NUVRA.SET_NLS_PARAMETERS; END;");
    c.execute(
        "BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;",
        engine::Params{{"empresa", companyFromParameter(database.ParamValue("DEFAULT COMPANY"))}});
}

}  // namespace nuvra::host
