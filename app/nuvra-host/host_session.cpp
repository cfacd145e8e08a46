// The host's session: the hand-over rows go through the host's own
// connection (the plug-in sees only that connection's rows), then DBSync.
#include "host_session.h"

#include <stdexcept>

#include "engine/open_connection.h"
#include "engine/server_connection.h"
#include "host/installation_settings.h"
#include "print/print_component_export.h"
#include "server_routines.h"

namespace nuvra::hostapp {

void enableModuleRole(engine::Connection& connection, const std::string& database) {
    if (engine::isServerDatabaseName(database)) {
        connection.execute(host::loadInstallationSettings().enableRoleStatement());
    }
}

HostSession::HostSession(HostOptions options) : m_options(std::move(options)) {
    server::addServerRoutines(m_routines);
    engine::ConnectOptions connect;
    connect.path = m_options.database;
    connect.user = m_options.user;
    connect.password = m_options.password;
    connect.routines = &m_routines;
    m_connection = engine::openConnection(connect);
    enableModuleRole(*m_connection, m_options.database);
    m_connection->execute("BEGIN NUVRA.PKG_NUVRA.SET_EMPRESA(:empresa); END;",
                          engine::Params{{"empresa", m_options.defaultCompany}});
    m_plugin = std::make_unique<PluginLibrary>(
        m_options.pluginPath.empty() ? PluginLibrary::defaultPath() : m_options.pluginPath);
}

HostSession::~HostSession() {
    if (m_plugin) {
        finish();
    }
}

void HostSession::writeHandOver() {
    const std::pair<const char*, std::string> rows[] = {
        {"SERVER NAME", m_options.database},
        {"USER NAME", m_options.user},
        {"PASSWORD", m_options.password},
        {"DEFAULT COMPANY", std::to_string(static_cast<long long>(m_options.defaultCompany))},
        {"LANGUAGE", std::to_string(m_options.language)},
    };
    int order = 1;
    for (const auto& [name, value] : rows) {
        m_connection->execute(
            "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:name, :value, :n)",
            engine::Params{
                {"name", std::string("*BDE*") + name}, {"value", value}, {"n", order++}});
    }
}

ExportResult HostSession::sync() {
    if (!m_plugin) {
        throw std::logic_error("o módulo já foi descarregado");
    }
    writeHandOver();
    const bool server = engine::isServerDatabaseName(m_options.database);
    const NuvraDatabaseHandle handle{
        NUVRA_DB_HANDLE_MAGIC,
        static_cast<uint32_t>(server ? NUVRA_ENGINE_SERVER : NUVRA_ENGINE_EMBEDDED),
        m_connection.get()};
    return m_plugin->DBSync(&handle);
}

ExportResult HostSession::setLanguage(int language) {
    m_options.language = language;
    return sync();
}

ExportResult HostSession::openRegister(bool modal) {
    if (!m_plugin) {
        throw std::logic_error("o módulo já foi descarregado");
    }
    return m_plugin->Ex_F_Suprimentos(modal);
}

ExportResult HostSession::openFamilies(bool modal) {
    if (!m_plugin) {
        throw std::logic_error("o módulo já foi descarregado");
    }
    return m_plugin->Ex_F_Familia(modal);
}

ExportResult HostSession::openIntegrationLog(bool modal) {
    if (!m_plugin) {
        throw std::logic_error("o módulo já foi descarregado");
    }
    return m_plugin->Ex_F_LogIntegracao(modal);
}

ExportResult HostSession::printInvoice(const std::string& exportName,
                                       print::PrintComponent& component, double key,
                                       nuvra_invoice_screen* screen) {
    if (!m_plugin) {
        throw std::logic_error("o módulo já foi descarregado");
    }
    const print::PrintComponentExport lent(component);
    return m_plugin->printInvoice(exportName, screen, lent.table(), key);
}

ExportResult HostSession::finish() {
    if (!m_plugin) {
        return {};
    }
    const ExportResult result = m_plugin->LibExit();
    m_plugin.reset();
    return result;
}

}  // namespace nuvra::hostapp
