// What the window tests share: a real server installation with a small
// register table of its own (TESTE.REGISTRO) and rights rows for a few
// program numbers, the plug-in's application object synced on it (so the
// windows run on the shared connection "Data_Base"), the errors the
// application's handler received, and a throwaway detail window over the
// table. The installation is embedded unless the environment is made for
// the server engine: then the same table and rows are on a plant of the
// process's throwaway PostgreSQL cluster.
#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "data/update_sql.h"
#include "engine/embedded_connection.h"
#include "framework/tf_detail_grid2.h"
#include "support/server_installation.h"
#include "support/test_plant.h"
#include "ui/data_controls.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/speed_button.h"

namespace nuvra::test {

// Programs with rights rows for the test user.
constexpr int kProgramaLivre = 9900;       // no restriction
constexpr int kProgramaSemAlterar = 9901;  // NO_UPDATE
constexpr int kProgramaSemIncluir = 9902;  // NO_INSERT and NO_DELETE

class FrameworkEnvironment {
public:
    // On the server engine it throws when there is no cluster (check
    // TestPlant::serverAvailable first).
    explicit FrameworkEnvironment(PlantEngine engine = PlantEngine::Embedded);
    ~FrameworkEnvironment();

    // The connection the windows share, on either engine.
    engine::Connection& plantConnection() { return *m_connection; }
    // The embedded engine's, for what only it has (the file's handle).
    engine::EmbeddedConnection& connection();
    std::int64_t count(const std::string& where);
    std::string nome(int id);
    // The three rows the tests start from, and nothing else.
    void resetRegistros();

    // Errors that reached the application's exception handler.
    QStringList errors;

private:
    std::unique_ptr<ServerInstallation> m_installation;
    std::unique_ptr<TestPlant> m_plant;
    std::unique_ptr<engine::Connection> m_connection;
};

// Records every message box and answers from a list (then with `fallback`).
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(std::vector<ui::MessageButton> answers = {},
                             ui::MessageButton fallback = ui::Ok);
    std::vector<ui::DialogRequest> asked;

private:
    std::vector<ui::MessageButton> m_answers;
    ui::MessageButton m_fallback;
    ui::ScopedDialogResponder m_responder;
};

// The register's query with cached updates over TESTE.REGISTRO, by id.
class RegistroQuery {
public:
    RegistroQuery();
    data::Query Q_Registro{"Q_Registro"};
    data::UpdateSQL Upd_Registro;
};

// A detail window over TESTE.REGISTRO: the name refuses "X" in its exit
// handler (warning and silent abort), and OnCommit can be made to fail.
class TF_TesteDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_TesteDetalhe(data::Query& registro);

    ui::DBEdit* ED_NOME;
    ui::DBEdit* ED_VALOR;
    ui::DBMemo* ED_OBS;
    ui::DBGrid* GR_Historico;
    ui::SpeedButton* B_Extra;  // starts disabled

    void FormShow() override;
    // Points OnCommit at the counting routine (the show handler does it too).
    void armCommit();
    void ED_NOMEExit(QWidget* sender);

    int showCount = 0;
    int exitCount = 0;
    int commits = 0;
    bool lastCommitWasDelete = false;
    std::string commitFailure;    // raised by OnCommit when set
    std::string commitStatement;  // run by OnCommit inside the transaction

private:
    data::Query& m_registro;
};

}  // namespace nuvra::test
