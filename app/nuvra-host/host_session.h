// The host's side of a session with the plug-in, without any window: its
// own database connection, the hand-over rows, loading the plug-in, DBSync,
// language switches and LibExit. The main window and the headless commands
// are both built on it.
#pragma once

#include <memory>
#include <string>

#include "engine/connection.h"
#include "engine/routines.h"
#include "plugin_library.h"
#include "print/print_component.h"

namespace nuvra::hostapp {

struct HostOptions {
    std::string database;  // installation path, or the server's postgresql:// URI
    std::string user;
    std::string password;
    int language = 1;
    double defaultCompany = 1;
    std::string pluginPath;  // empty: PluginLibrary::defaultPath()
};

// On the database server a login alone has no right on the plant's data: the
// host enables the module's role on its connection (with the installation's
// role password) before it runs anything there or hands the connection over.
// Nothing to do on an embedded installation.
void enableModuleRole(engine::Connection& connection, const std::string& database);

class HostSession {
public:
    explicit HostSession(HostOptions options);
    ~HostSession();

    // Writes the hand-over rows and calls DBSync; the result says whether the
    // plug-in took the connection.
    ExportResult sync();
    ExportResult setLanguage(int language);
    ExportResult openRegister(bool modal);
    ExportResult openFamilies(bool modal);
    ExportResult openIntegrationLog(bool modal);
    // Lends `component` to the plug-in and prints the incoming invoice `key` through the print
    // export `exportName`, with the invoice screen that asks as the owner (its record,
    // connection and chosen property; <nuvra/invoice_screen.h>), or none.
    ExportResult printInvoice(const std::string& exportName, print::PrintComponent& component,
                              double key, nuvra_invoice_screen* screen = nullptr);
    // Calls LibExit and unloads the plug-in; nothing may be called afterwards.
    ExportResult finish();

    engine::Connection& connection() { return *m_connection; }
    PluginLibrary& plugin() { return *m_plugin; }
    const HostOptions& options() const { return m_options; }

private:
    void writeHandOver();

    HostOptions m_options;
    engine::Routines m_routines;
    std::unique_ptr<engine::Connection> m_connection;
    std::unique_ptr<PluginLibrary> m_plugin;
};

}  // namespace nuvra::hostapp
