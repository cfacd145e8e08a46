// The shared set-up of the integration tests.
#include "integration_fixture.h"

#include "engine/params.h"

namespace nuvra::test {

void IntegrationTest::SetUp() {
    m_shared = m_installation.connect();
    m_database = std::make_unique<data::Database>("Data_Base");
    m_database->SetParams({"SERVER NAME=" + m_installation.path(),
                           std::string("USER NAME=") + ServerInstallation::kUser,
                           std::string("PASSWORD=") + ServerInstallation::kPassword,
                           "DEFAULT COMPANY=1", "LANGUAGE=1"});
    m_database->SetHandle(m_shared.get());
    const engine::Routines* routines = &m_installation.routines();
    data::Database::SetConnector(
        [routines](const data::Database& db) -> std::unique_ptr<engine::Connection> {
            engine::ConnectOptions options;
            options.path = db.ParamValue("SERVER NAME");
            options.user = db.ParamValue("USER NAME");
            options.password = db.ParamValue("PASSWORD");
            options.routines = routines;
            // Short: an integration connection waiting on the main file's
            // write lock fails the test instead of holding it.
            options.lockTimeoutMs = 300;
            return std::make_unique<engine::EmbeddedConnection>(options);
        });
}

void IntegrationTest::TearDown() {
    data::Database::SetConnector(nullptr);
    m_database.reset();
    m_shared.reset();
}

host::InstallationSettings IntegrationTest::settings() const {
    host::InstallationSettings s;
    s.rolePassword = ServerInstallation::kRolePassword;
    s.httpConnectTimeout = std::chrono::milliseconds(2000);
    s.httpTotalTimeout = std::chrono::milliseconds(5000);
    return s;
}

void IntegrationTest::pointApiAt(const std::string& url) {
    auto c = m_installation.connect();
    c->execute(
        "UPDATE NUVRA_MAT.INTEGRACAO_API SET URL = :url, USUARIO = :usuario, SENHA = :senha "
        "WHERE UPPER(NOME) = 'TALVENORWEBHOOKS'",
        engine::Params{{"url", url.empty() ? engine::Value() : engine::Value(url)},
                       {"usuario", std::string(" ") + kApiUser + " "},
                       {"senha", kApiPassword}});
}

std::vector<LogRow> IntegrationTest::logRows() const {
    auto c = m_installation.connect();
    std::vector<LogRow> rows;
    for (const auto& r : c->query(
             "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, "
             "MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO "
             "FROM NUVRA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")) {
        rows.push_back({r[0].asInteger(), r[1].asText(), r[2].asText(), r[3].asText(),
                        r[4].asText(), r[5].asText(), r[6].asText(), r[7].asInteger(),
                        r[8].asInteger()});
    }
    return rows;
}

ResourceRow IntegrationTest::resource(const std::string& name) const {
    auto c = m_installation.connect();
    const auto rows = c->query(
        "SELECT ULTIMA_MENSAGEM, PONTEIRO_INTEGRACAO FROM NUVRA_MAT.INTEGRACAO_RECURSO "
        "WHERE NOME_RECURSO = :nome",
        engine::Params{{"nome", name}});
    if (rows.empty()) {
        ADD_FAILURE() << "no resource " << name;
        return {};
    }
    return {rows[0][0].asText(), !rows[0][1].isNull()};
}

void IntegrationTest::execute(const std::string& sql) const {
    m_installation.connect()->execute(sql);
}

std::string IntegrationTest::text(const std::string& sql) const {
    const auto rows = m_installation.connect()->query(sql);
    return rows.empty() ? std::string("<no row>") : rows[0][0].asText();
}

}  // namespace nuvra::test
