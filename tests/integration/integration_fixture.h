// What the integration tests share: a real installation of the server side
// with a small demo plant, the shared connection "Data_Base" adopted as the
// host does, a connector for the integration connection, installation
// settings, and readers for the log and the resources, each through a
// connection of its own so that they see only what was committed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/database.h"
#include "engine/embedded_connection.h"
#include "host/installation_settings.h"
#include "support/server_installation.h"

namespace nuvra::test {

struct LogRow {
    std::int64_t id = 0;
    std::string identificador;
    std::string chave;
    std::string situacao;
    std::string jsonEnvio;
    std::string jsonRetorno;
    std::string mensagemRetorno;
    std::int64_t resolve = 0;
    std::int64_t idResolve = 0;  // 0 for null
};

struct ResourceRow {
    std::string ultimaMensagem;
    bool hasPonteiro = false;
};

class IntegrationTest : public ::testing::Test {
protected:
    static constexpr const char* kApiUser = "integracao";
    static constexpr const char* kApiPassword = "Segr3doDaApi";

    void SetUp() override;
    void TearDown() override;

    host::InstallationSettings settings() const;
    // Registers the API's base URL (null to switch publication off) and its
    // credentials.
    void pointApiAt(const std::string& url);
    std::vector<LogRow> logRows() const;
    ResourceRow resource(const std::string& name) const;
    // Runs a statement on a connection of its own, committed at once.
    void execute(const std::string& sql) const;
    std::string text(const std::string& sql) const;

    ServerInstallation m_installation{30};
    std::unique_ptr<engine::EmbeddedConnection> m_shared;
    std::unique_ptr<data::Database> m_database;
};

}  // namespace nuvra::test
