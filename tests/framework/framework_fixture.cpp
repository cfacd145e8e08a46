// The shared window-test environment and the throwaway detail window.
#include "framework_fixture.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <stdexcept>

#include "data/silent_abort.h"
#include "engine/sqlite_util.h"
#include "host/library_application.h"
#include "support/server_cluster.h"

namespace nuvra::test {

FrameworkEnvironment::FrameworkEnvironment(PlantEngine engine) {
    if (engine == PlantEngine::Server) {
        m_plant = std::make_unique<TestPlant>(PlantEngine::Server, 0);
        ServerCluster::instance()->admin(
            m_plant->serverDatabase(),
            "CREATE SCHEMA \"TESTE\";"
            "CREATE TABLE \"TESTE\".\"REGISTRO\" (\"ID\" numeric(6) PRIMARY KEY,"
            " \"NOME\" varchar(40) NOT NULL, \"VALOR\" numeric(12,2), \"OBS\" varchar(200));"
            "CREATE TABLE \"TESTE\".\"HISTORICO\" (\"ID\" numeric(6), \"TEXTO\" varchar(40));"
            "GRANT USAGE ON SCHEMA \"TESTE\" TO \"NUVRA_USER\";"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA \"TESTE\" TO "
            "\"NUVRA_USER\";");
        m_connection = m_plant->connect();
    } else {
        m_installation = std::make_unique<ServerInstallation>();
        {
            auto raw = engine::openSqlite(m_installation->path(), SQLITE_OPEN_READWRITE);
            engine::execNative(
                raw.get(),
                "CREATE TABLE \"TESTE.REGISTRO\" (ID NUMBER(6) PRIMARY KEY,"
                " NOME VARCHAR2(40) NOT NULL, VALOR NUMBER(12,2), OBS VARCHAR2(200));"
                "CREATE TABLE \"TESTE.HISTORICO\" (ID NUMBER(6), TEXTO VARCHAR2(40));");
        }
        m_connection = m_installation->connect();
    }
    auto& c = *m_connection;
    resetRegistros();
    c.execute("INSERT INTO NUVRA.USUARIO (USUARIO, NOME, ATIVO) VALUES ('NUVRA', 'Teste', 1)");
    c.execute(
        "INSERT INTO NUVRA.PERMISSAO_PROGRAMA (USUARIO, CODIGO_PROGRAMA, NO_INSERT, NO_UPDATE,"
        " NO_DELETE) VALUES ('NUVRA', 9901, 0, 1, 0)");
    c.execute(
        "INSERT INTO NUVRA.PERMISSAO_PROGRAMA (USUARIO, CODIGO_PROGRAMA, NO_INSERT, NO_UPDATE,"
        " NO_DELETE) VALUES ('NUVRA', 9902, 1, NULL, 1)");
    c.execute("COMMIT");

    host::LibraryApplication::startUp();
    host::LibraryApplication& app = host::LibraryApplication::instance();
    app.DBSync(m_connection.get());
    app.ExceptionHandler = [this](const std::exception& error) {
        errors << QString::fromUtf8(error.what());
    };
}

FrameworkEnvironment::~FrameworkEnvironment() {
    host::LibraryApplication::finish();
    m_connection.reset();
    m_plant.reset();
    m_installation.reset();
}

engine::EmbeddedConnection& FrameworkEnvironment::connection() {
    auto* embedded = dynamic_cast<engine::EmbeddedConnection*>(m_connection.get());
    if (!embedded) {
        throw std::logic_error("the environment's plant is on the server engine");
    }
    return *embedded;
}

void FrameworkEnvironment::resetRegistros() {
    auto& c = *m_connection;
    c.execute("DELETE TESTE.REGISTRO");
    c.execute("INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR, OBS) VALUES (1, 'Faca', 12.5, NULL)");
    c.execute("INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR, OBS) VALUES (2, 'Luva', 3, NULL)");
    c.execute("INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR, OBS) VALUES (3, 'Bota', 80, NULL)");
    c.execute("COMMIT");
}

std::int64_t FrameworkEnvironment::count(const std::string& where) {
    return m_connection->query("SELECT COUNT(*) FROM TESTE.REGISTRO WHERE " + where)[0][0]
        .asInteger();
}

std::string FrameworkEnvironment::nome(int id) {
    const auto rows =
        m_connection->query("SELECT NOME FROM TESTE.REGISTRO WHERE ID = " + std::to_string(id));
    return rows.empty() ? std::string("<nenhum>") : rows[0][0].asText();
}

ScriptedAnswers::ScriptedAnswers(std::vector<ui::MessageButton> answers, ui::MessageButton fallback)
    : m_answers(std::move(answers)),
      m_fallback(fallback),
      m_responder([this](const ui::DialogRequest& request) {
          asked.push_back(request);
          ui::DialogAnswer answer;
          answer.button = m_fallback;
          if (!m_answers.empty()) {
              answer.button = m_answers.front();
              m_answers.erase(m_answers.begin());
          }
          return answer;
      }) {}

RegistroQuery::RegistroQuery() {
    Q_Registro.DatabaseName = "Data_Base";
    Q_Registro.SetSQL({"SELECT ID, NOME, VALOR, OBS FROM TESTE.REGISTRO", "ORDER BY ID"});
    Q_Registro.CachedUpdates = true;
    Q_Registro.UpdateObject = &Upd_Registro;
    Upd_Registro.ModifySQL = {
        "UPDATE TESTE.REGISTRO SET ID = :ID, NOME = :NOME, VALOR = :VALOR, OBS = :OBS",
        "WHERE ID = :OLD_ID"};
    Upd_Registro.InsertSQL = {
        "INSERT INTO TESTE.REGISTRO (ID, NOME, VALOR, OBS) VALUES (:ID, :NOME, :VALOR, :OBS)"};
    Upd_Registro.DeleteSQL = {"DELETE TESTE.REGISTRO WHERE ID = :OLD_ID"};
}

TF_TesteDetalhe::TF_TesteDetalhe(data::Query& registro) : m_registro(registro) {
    setObjectName(QStringLiteral("F_TesteDetalhe"));
    auto* form = new QFormLayout(clientArea());
    ED_NOME = new ui::DBEdit(clientArea());
    ED_NOME->setObjectName(QStringLiteral("ED_NOME"));
    ED_VALOR = new ui::DBEdit(clientArea());
    ED_VALOR->setObjectName(QStringLiteral("ED_VALOR"));
    ED_OBS = new ui::DBMemo(clientArea());
    ED_OBS->setObjectName(QStringLiteral("ED_OBS"));
    GR_Historico = new ui::DBGrid(clientArea());
    GR_Historico->setObjectName(QStringLiteral("GR_Historico"));
    form->addRow(QStringLiteral("Nome"), ED_NOME);
    form->addRow(QStringLiteral("Valor"), ED_VALOR);
    form->addRow(QStringLiteral("Obs"), ED_OBS);
    form->addRow(QStringLiteral("Histórico"), GR_Historico);
    B_Extra = addSpeedButton(ToolBar, "B_Extra");
    B_Extra->setText(QStringLiteral("Extra"));
    B_Extra->setEnabled(false);
    ToolBar->layout()->addWidget(B_Extra);

    ED_NOME->setDataField(&m_registro, "NOME");
    ED_VALOR->setDataField(&m_registro, "VALOR");
    ED_OBS->setDataField(&m_registro, "OBS");
    GR_Historico->setDataSet(&m_registro);
    GR_Historico->setColumns({{"ID", QStringLiteral("Código"), 60, "", false},
                              {"NOME", QStringLiteral("Nome"), 120, "", false},
                              {"VALOR", QStringLiteral("Valor"), 80, "#,##0.00", false}});
    ED_NOME->OnExit = [this](QWidget* sender) { ED_NOMEExit(sender); };
    OnShow = [this] { FormShow(); };
}

void TF_TesteDetalhe::FormShow() {
    ++showCount;
    FirstTabField = ED_NOME;
    armCommit();
    TF_DetailGrid2::FormShow();
}

void TF_TesteDetalhe::armCommit() {
    OnCommit = [this](bool excluindo) {
        ++commits;
        lastCommitWasDelete = excluindo;
        if (!commitStatement.empty()) {
            data::Query q;
            q.DatabaseName = "Data_Base";
            q.SetSQLText(commitStatement);
            q.ExecSQL();
        }
        if (!commitFailure.empty()) {
            throw std::runtime_error(commitFailure);
        }
    };
}

void TF_TesteDetalhe::ED_NOMEExit(QWidget*) {
    ++exitCount;
    if (m_registro.FieldByName("NOME").AsString() == "X") {
        ui::DialogService::warning(QStringLiteral("Nome inválido"));
        throw SilentAbort();
    }
}

}  // namespace nuvra::test
