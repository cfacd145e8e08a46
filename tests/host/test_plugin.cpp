// Loads the real plug-in through the host's own loader and drives it as the host does:
// exports refused before DBSync, bad handles refused without harm, the
// hand-over rows read in order and deleted, a second DBSync, a failing
// hand-over, LibExit and what may not follow it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/sqlite_util.h"
#include "nuvra/host_contract.h"
#include "plugin_library.h"
#include "support/server_installation.h"

namespace nuvra::test {
namespace {

using hostapp::ExportResult;
using hostapp::PluginLibrary;

void handOver(engine::Connection& c, const std::string& language) {
    c.execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', :v, 3)",
        engine::Params{{"v", language}});
    c.execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*SERVER NAME', "
        "'planta', 1)");
    c.execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*PASSWORD', "
        "'segredo', 2)");
}

// The module reads its parameters by key in any letter case, so the
// diagnostics mask the password under whatever case the host wrote it.
TEST(PluginLifecycle, TheDiagnosticsMaskThePasswordUnderAnyLetterCase) {
    ServerInstallation installation;
    auto host = installation.connect();
    NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    PluginLibrary plugin(NUVRA_PLUGIN_PATH);
    for (const char* key : {"Password", "password"}) {
        SCOPED_TRACE(key);
        host->execute(
            "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:name, "
            "'segredo', 1)",
            engine::Params{{"name", std::string("*BDE*") + key}});
        const ExportResult synced = plugin.DBSync(&handle);
        ASSERT_EQ(synced.status, NUVRA_STATUS_OK) << synced.error;
        EXPECT_EQ(plugin.connectionParameters(), std::string(key) + "=********\n");
    }
    plugin.LibExit();
}

TEST(PluginLifecycle, TheHostsCallingOrder) {
    ServerInstallation installation;
    auto host = installation.connect();
    NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    PluginLibrary plugin(NUVRA_PLUGIN_PATH);

    ExportResult r = plugin.Ex_F_Suprimentos(true);
    ASSERT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_EQ(r.error,
              "DBSync ainda não foi chamado: o módulo não tem conexão com o banco de dados");

    r = plugin.DBSync(nullptr);
    EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_EQ(r.error, "DBSync: o handle de banco de dados recebido é inválido");
    NuvraDatabaseHandle foreign{0x12345678u, NUVRA_ENGINE_EMBEDDED, host.get()};
    r = plugin.DBSync(&foreign);
    EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);

    handOver(*host, "3");
    host->execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('HOST ROW', 'x', 0)");
    r = plugin.DBSync(&handle);
    ASSERT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
    EXPECT_EQ(plugin.connectionParameters(), "SERVER NAME=planta\nPASSWORD=********\nLANGUAGE=3\n");
    EXPECT_EQ(plugin.activeLanguage(), 3);
    const auto rows = host->query("SELECT NAME FROM NUVRA.NUVRA_SESSION");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asText(), "HOST ROW");

    // Again, with a language that is not a number: Portuguese.
    handOver(*host, "ingles");
    r = plugin.DBSync(&handle);
    ASSERT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
    EXPECT_EQ(plugin.activeLanguage(), 1);

    // A failing hand-over reaches the host; the handle stays adopted and the
    // parameters stay as they were.
    host->query("SELECT 1 FROM DUAL");
    engine::execNative(host->handle(), "DROP TABLE temp.\"NUVRA.NUVRA_SESSION\"");
    r = plugin.DBSync(&handle);
    EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);
    EXPECT_NE(r.error.find("ORA-00942"), std::string::npos) << r.error;
    EXPECT_EQ(plugin.connectionParameters(),
              "SERVER NAME=planta\nPASSWORD=********\nLANGUAGE=ingles\n");
    // Still connected: the register refuses only because this process has no windows.
    r = plugin.Ex_F_Suprimentos(false);
    EXPECT_EQ(r.error,
              "O Cadastro de Suprimentos precisa de uma aplicação com janelas (QApplication)");

    r = plugin.LibExit();
    EXPECT_EQ(r.status, NUVRA_STATUS_OK) << r.error;
    for (int i = 0; i < 2; ++i) {
        r = plugin.LibExit();
        EXPECT_EQ(r.status, NUVRA_STATUS_ERROR);
        r = plugin.DBSync(&handle);
        EXPECT_EQ(r.error, "LibExit já foi chamado: o módulo não pode mais ser usado");
        r = plugin.Ex_F_Suprimentos(true);
        EXPECT_EQ(r.error, "LibExit já foi chamado: o módulo não pode mais ser usado");
    }
    // The host's connection was lent, never closed.
    EXPECT_EQ(host->query("SELECT COUNT(*) FROM DUAL")[0][0].asInteger(), 1);
}

TEST(PluginLifecycle, AnUnloadedPluginStartsAfreshWhenLoadedAgain) {
    ServerInstallation installation;
    auto host = installation.connect();
    NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    for (int round = 0; round < 2; ++round) {
        PluginLibrary plugin(NUVRA_PLUGIN_PATH);
        handOver(*host, "2");
        const ExportResult synced = plugin.DBSync(&handle);
        ASSERT_EQ(synced.status, NUVRA_STATUS_OK) << "round " << round << ": " << synced.error;
        EXPECT_EQ(plugin.activeLanguage(), 2);
        const ExportResult left = plugin.LibExit();
        ASSERT_EQ(left.status, NUVRA_STATUS_OK) << left.error;
    }
}

// Asks the dynamic loader whether the library is in memory, without loading it.
bool isLoaded(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) {
        dlclose(handle);
    }
    return handle != nullptr;
}

// This process has no Qt of its own, like a host that never linked it: the
// plug-in brings Qt in and takes it out again. The OpenMP runtime Qt drags in
// loses its start-up allocation each time it is unloaded, so the plug-in must
// leave it loaded while going itself.
TEST(PluginLifecycle, UnloadingLeavesTheOpenMpRuntimeLoaded) {
    ASSERT_FALSE(isLoaded(NUVRA_PLUGIN_PATH));
    bool openMpInUse = false;
    {
        PluginLibrary plugin(NUVRA_PLUGIN_PATH);
        EXPECT_TRUE(isLoaded(NUVRA_PLUGIN_PATH));
        openMpInUse = isLoaded("libgomp.so.1");
        const ExportResult left = plugin.LibExit();
        ASSERT_EQ(left.status, NUVRA_STATUS_OK) << left.error;
    }
    EXPECT_FALSE(isLoaded(NUVRA_PLUGIN_PATH)) << "dlclose left the plug-in in memory";
    if (!openMpInUse) {
        GTEST_SKIP() << "this Qt build does not load the GNU OpenMP runtime";
    }
    EXPECT_TRUE(isLoaded("libgomp.so.1"));
}

}  // namespace
}  // namespace nuvra::test
