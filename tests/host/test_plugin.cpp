// Loads the real plug-in with dlopen and drives it as the host does:
// exports refused before DBSync, bad handles refused without harm, the
// hand-over rows read in order and deleted, a second DBSync, a failing
// hand-over, LibExit and what may not follow it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/sqlite_util.h"
#include "nuvra/host_contract.h"
#include "support/server_installation.h"

namespace nuvra::test {
namespace {

class Plugin {
public:
    Plugin() {
        m_library = dlopen(NUVRA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!m_library) {
            throw std::runtime_error(dlerror());
        }
        dbSync = symbol<NuvraDBSyncFn>("DBSync");
        exFSuprimentos = symbol<NuvraExFSuprimentosFn>("Ex_F_Suprimentos");
        libExit = symbol<NuvraLibExitFn>("LibExit");
        lastStatus = symbol<NuvraLastStatusFn>("nuvra_last_status");
        lastError = symbol<NuvraLastErrorFn>("nuvra_last_error");
        parameters = symbol<NuvraConnectionParametersFn>("nuvra_connection_parameters");
        language = symbol<NuvraActiveLanguageFn>("nuvra_active_language");
    }
    ~Plugin() { dlclose(m_library); }

    template <typename F>
    F symbol(const char* name) {
        void* p = dlsym(m_library, name);
        if (!p) {
            throw std::runtime_error(std::string("missing export ") + name);
        }
        return reinterpret_cast<F>(p);
    }

    std::string error() const { return lastError(); }

    NuvraDBSyncFn dbSync;
    NuvraExFSuprimentosFn exFSuprimentos;
    NuvraLibExitFn libExit;
    NuvraLastStatusFn lastStatus;
    NuvraLastErrorFn lastError;
    NuvraConnectionParametersFn parameters;
    NuvraActiveLanguageFn language;

private:
    void* m_library = nullptr;
};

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
    Plugin plugin;
    for (const char* key : {"Password", "password"}) {
        SCOPED_TRACE(key);
        host->execute(
            "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:name, "
            "'segredo', 1)",
            engine::Params{{"name", std::string("*BDE*") + key}});
        plugin.dbSync(0, &handle, 0);
        ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK) << plugin.error();
        EXPECT_EQ(std::string(plugin.parameters()), std::string(key) + "=********\n");
    }
    plugin.libExit();
}

TEST(PluginLifecycle, TheHostsCallingOrder) {
    ServerInstallation installation;
    auto host = installation.connect();
    NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    Plugin plugin;

    plugin.exFSuprimentos(0, 1);
    ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_ERROR);
    EXPECT_EQ(plugin.error(),
              "DBSync ainda não foi chamado: o módulo não tem conexão com o banco de dados");

    plugin.dbSync(0, nullptr, 0);
    EXPECT_EQ(plugin.lastStatus(), NUVRA_STATUS_ERROR);
    EXPECT_EQ(plugin.error(), "DBSync: o handle de banco de dados recebido é inválido");
    NuvraDatabaseHandle foreign{0x12345678u, NUVRA_ENGINE_EMBEDDED, host.get()};
    plugin.dbSync(0, &foreign, 0);
    EXPECT_EQ(plugin.lastStatus(), NUVRA_STATUS_ERROR);

    handOver(*host, "3");
    host->execute(
        "INSERT INTO NUVRA.NUVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('HOST ROW', 'x', 0)");
    plugin.dbSync(0, &handle, 0);
    ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK) << plugin.error();
    EXPECT_EQ(std::string(plugin.parameters()),
              "SERVER NAME=planta\nPASSWORD=********\nLANGUAGE=3\n");
    EXPECT_EQ(plugin.language(), 3);
    const auto rows = host->query("SELECT NAME FROM NUVRA.NUVRA_SESSION");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asText(), "HOST ROW");

    // Again, with a language that is not a number: Portuguese.
    handOver(*host, "ingles");
    plugin.dbSync(0, &handle, 0);
    ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK) << plugin.error();
    EXPECT_EQ(plugin.language(), 1);

    // A failing hand-over reaches the host; the handle stays adopted and the
    // parameters stay as they were.
    host->query("SELECT 1 FROM DUAL");
    engine::execNative(host->handle(), "DROP TABLE temp.\"NUVRA.NUVRA_SESSION\"");
    plugin.dbSync(0, &handle, 0);
    EXPECT_EQ(plugin.lastStatus(), NUVRA_STATUS_ERROR);
    EXPECT_NE(plugin.error().find("ORA-00942"), std::string::npos) << plugin.error();
    EXPECT_EQ(std::string(plugin.parameters()),
              "SERVER NAME=planta\nPASSWORD=********\nLANGUAGE=ingles\n");
    // Still connected: the register refuses only because this process has no windows.
    plugin.exFSuprimentos(0, 0);
    EXPECT_EQ(plugin.error(),
              "O Cadastro de Suprimentos precisa de uma aplicação com janelas (QApplication)");

    plugin.libExit();
    EXPECT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK) << plugin.error();
    for (int i = 0; i < 2; ++i) {
        plugin.libExit();
        EXPECT_EQ(plugin.lastStatus(), NUVRA_STATUS_ERROR);
        plugin.dbSync(0, &handle, 0);
        EXPECT_EQ(plugin.error(), "LibExit já foi chamado: o módulo não pode mais ser usado");
        plugin.exFSuprimentos(0, 1);
        EXPECT_EQ(plugin.error(), "LibExit já foi chamado: o módulo não pode mais ser usado");
    }
    // The host's connection was lent, never closed.
    EXPECT_EQ(host->query("SELECT COUNT(*) FROM DUAL")[0][0].asInteger(), 1);
}

TEST(PluginLifecycle, AnUnloadedPluginStartsAfreshWhenLoadedAgain) {
    ServerInstallation installation;
    auto host = installation.connect();
    NuvraDatabaseHandle handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, host.get()};
    for (int round = 0; round < 2; ++round) {
        Plugin plugin;
        handOver(*host, "2");
        plugin.dbSync(0, &handle, 0);
        ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK)
            << "round " << round << ": " << plugin.error();
        EXPECT_EQ(plugin.language(), 2);
        plugin.libExit();
        ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK) << plugin.error();
    }
}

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
        Plugin plugin;
        EXPECT_TRUE(isLoaded(NUVRA_PLUGIN_PATH));
        openMpInUse = isLoaded("libgomp.so.1");
        plugin.libExit();
        ASSERT_EQ(plugin.lastStatus(), NUVRA_STATUS_OK) << plugin.error();
    }
    EXPECT_FALSE(isLoaded(NUVRA_PLUGIN_PATH)) << "dlclose left the plug-in in memory";
    if (!openMpInUse) {
        GTEST_SKIP() << "this Qt build does not load the GNU OpenMP runtime";
    }
    EXPECT_TRUE(isLoaded("libgomp.so.1"));
}

}  // namespace
}  // namespace nuvra::test
