// Creation of the data module, adoption of the host's connection with the
// hand-over rows, and the set-up of connections the module opens itself.
#include "data_module_library.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <stdexcept>

#include "data/query.h"
#include "db/shared_routines.h"
#include "installation_settings.h"
#include "text/c_number.h"

namespace nuvra::host {

namespace {

double companyFromParameter(const std::string& text) {
    const char* end = nullptr;
    const double v = text::cStrtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? 1.0 : v;
}

struct DataSetAberto {
    data::Query* query;
    int recNo;
};

// Opens the data sets again, each on its record (or the last one, when the
// rows became fewer). Every one is tried; the first failure is passed on.
void reabre(const std::vector<DataSetAberto>& abertos) {
    std::exception_ptr primeira;
    for (const DataSetAberto& a : abertos) {
        try {
            a.query->Open();
            if (a.recNo > 0 && !a.query->IsEmpty()) {
                a.query->SetRecNo(std::min(a.recNo, a.query->RecordCount()));
            }
        } catch (...) {
            if (!primeira) {
                primeira = std::current_exception();
            }
        }
    }
    if (primeira) {
        std::rethrow_exception(primeira);
    }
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
    // The host hands its connection over again whenever it switches the
    // language. The same connection leaves every open window as it is (its
    // rows, its position, an edit in progress); another one means reading
    // what the windows show again through it, each on the record it showed.
    std::vector<DataSetAberto> abertos;
    if (Database1.Handle() != hostConnection) {
        for (data::Query* q : Database1.OpenDataSets()) {
            abertos.push_back({q, q->RecNo()});
        }
        Database1.Close();
    }
    Database1.SetHandle(hostConnection);
    std::string lines;
    try {
        lines = db::LeParametrosConexao();
    } catch (...) {
        reabre(abertos);
        throw;
    }
    Database1.SetHandle(nullptr);
    std::vector<std::string> params;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        params.push_back(line);
    }
    Database1.SetParams(std::move(params));
    Database1.SetHandle(hostConnection);
    reabre(abertos);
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
