// The plug-in's exports: the C boundary of the host contract. Every export
// catches everything and leaves its outcome for the host to read; no C++
// exception crosses the boundary.
#include <dlfcn.h>

#include <QApplication>
#include <QPointer>
#include <memory>
#include <string>

#include "data/silent_abort.h"
#include "engine/open_connection.h"
#include "engine/params.h"
#include "engine/server_connection.h"
#include "errors/error_wiring.h"
#include "families/tf_familia.h"
#include "framework/listagem_wiring.h"
#include "framework/pesquisa_wiring.h"
#include "host/library_application.h"
#include "integration_log/tf_log_integracao.h"
#include "materials/tf_suprimentos.h"
#include "nuvra/host_contract.h"
#include "print/lent_print_component.h"
#include "printing/layout_belquim.h"
#include "printing/layout_dastrel.h"
#include "printing/layout_forvane.h"
#include "printing/layout_gelmit.h"
#include "printing/layout_harvilo.h"
#include "printing/layout_jostreva.h"
#include "printing/layout_kelbrano.h"
#include "printing/layout_lumarck.h"
#include "printing/layout_lumarck_continuo.h"
#include "printing/layout_lumarck_nordeli.h"
#include "printing/layout_lumarck_ostreni.h"
#include "printing/layout_lumarck_pelvari.h"
#include "printing/layout_lumarck_quedril.h"
#include "printing/layout_rambeco.h"
#include "printing/layout_sivolta_tremuna.h"
#include "printing/layout_vantrel.h"
#include "printing/layout_wolbera.h"
#include "server_routines.h"
#include "ui/dialog_service.h"

#define NUVRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Exports run on the host's user-interface thread only. Thread-local storage
// would keep the library from unloading until that thread ends.
NuvraStatus t_status = NUVRA_STATUS_OK;
std::string t_error;
std::string g_startUpError;
NuvraMessageSinkFn g_messageSink = nullptr;
void* g_messageSinkContext = nullptr;

template <typename Body>
void guarded(Body&& body) {
    t_status = NUVRA_STATUS_OK;
    t_error.clear();
    try {
        if (!g_startUpError.empty()) {
            throw std::runtime_error("O módulo de suprimentos não pôde ser iniciado: " +
                                     g_startUpError);
        }
        body();
    } catch (const nuvra::SilentAbort&) {
        t_status = NUVRA_STATUS_ABORTED;
    } catch (const std::exception& e) {
        t_status = NUVRA_STATUS_ERROR;
        t_error = e.what();
    } catch (...) {
        t_status = NUVRA_STATUS_ERROR;
        t_error = "Erro desconhecido no módulo de suprimentos";
    }
}

// The module's own connections (integration, ...) open the database named
// by the connection parameters on the same engine: an installation with the
// server's routines, or the database server.
std::unique_ptr<nuvra::engine::Connection> openOwnConnection(const nuvra::data::Database& db) {
    static const nuvra::engine::Routines routines = [] {
        nuvra::engine::Routines r;
        nuvra::server::addServerRoutines(r);
        return r;
    }();
    nuvra::engine::ConnectOptions options;
    options.path = db.ParamValue("SERVER NAME");
    options.user = db.ParamValue("USER NAME");
    options.password = db.ParamValue("PASSWORD");
    options.routines = &routines;
    return nuvra::engine::openConnection(options);
}

// Qt Core brings in the GNU OpenMP runtime (through its BLAKE2 library). The
// runtime's start-up puts a CPU-affinity mask on the heap and nothing ever
// frees it: each time a host without Qt of its own unloads this library, the
// runtime goes with it and one mask is lost. Pinned for the life of the
// process, the runtime starts once and its mask stays reachable. RTLD_NOLOAD:
// pinned only when Qt's build did load it; nothing is loaded for it here.
void keepOpenMpRuntimeLoaded() {
    if (void* runtime = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
        // The pin outlives the handle; closing it only gives back this reference.
        dlclose(runtime);
    }
}

__attribute__((constructor)) void libraryStartUp() {
    keepOpenMpRuntimeLoaded();
    try {
        nuvra::data::Database::SetConnector(openOwnConnection);
        // The error window exists only in a host with a QApplication (see
        // registerF_Erro); without it, errors reach the host as statuses.
        // The search dialogs come first: the application object makes the
        // shared objects in the order its list names them.
        nuvra::framework::registerPesquisaGlobal();
        nuvra::errors::registerF_Erro();
        // Not shared objects: the list windows' print makes a listing through these
        // factories each time.
        nuvra::framework::registerListagens();
        // Leaving a material's family field offers to complete the family.
        nuvra::families::registerFamilia();
        nuvra::host::LibraryApplication::startUp();
    } catch (const std::exception& e) {
        g_startUpError = e.what();
    }
}

// The host unloads the library after LibExit: nothing of it may stay behind.
__attribute__((destructor)) void libraryUnload() {
    nuvra::host::LibraryApplication::destroy();
}

}  // namespace

NUVRA_EXPORT NuvraStatus nuvra_last_status(void) {
    return t_status;
}

NUVRA_EXPORT const char* nuvra_last_error(void) {
    return t_error.c_str();
}

NUVRA_EXPORT void DBSync(uintptr_t, const NuvraDatabaseHandle* handle, uintptr_t) {
    guarded([&] {
        if (!handle || handle->magic != NUVRA_DB_HANDLE_MAGIC || !handle->connection) {
            throw std::runtime_error("DBSync: o handle de banco de dados recebido é inválido");
        }
        if (handle->engine != NUVRA_ENGINE_EMBEDDED && handle->engine != NUVRA_ENGINE_SERVER) {
            throw std::runtime_error("DBSync: motor de banco de dados desconhecido (" +
                                     std::to_string(handle->engine) + ")");
        }
        auto* connection = static_cast<nuvra::engine::Connection*>(handle->connection);
        nuvra::host::LibraryApplication& app = nuvra::host::LibraryApplication::instance();
        // Installed before the hand-over, so that it holds even when that
        // fails; after LibExit there is no error window left to install.
        nuvra::errors::installTranslate(app);
        app.DBSync(connection);
    });
}

NUVRA_EXPORT void Ex_F_Suprimentos(uintptr_t, int modal) {
    guarded([&] {
        nuvra::host::LibraryApplication::instance().requireConnected();
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            throw std::runtime_error(
                "O Cadastro de Suprimentos precisa de uma aplicação com janelas (QApplication)");
        }
        nuvra::materials::TF_Suprimentos* janela =
            nuvra::materials::AbreSuprimentos(modal != 0, nuvra::materials::DataHoraLocal());
        if (janela) {
            QPointer<nuvra::materials::TF_Suprimentos> aberta(janela);
            nuvra::host::LibraryApplication::instance().ownWindow(
                [aberta] { delete aberta.data(); });
        }
    });
}

NUVRA_EXPORT void Ex_F_Familia(uintptr_t, int modal) {
    guarded([&] {
        nuvra::host::LibraryApplication::instance().requireConnected();
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            throw std::runtime_error(
                "O Cadastro de Famílias precisa de uma aplicação com janelas (QApplication)");
        }
        nuvra::families::TF_Familia* janela = nuvra::families::AbreFamilia(modal != 0);
        if (janela) {
            QPointer<nuvra::families::TF_Familia> aberta(janela);
            nuvra::host::LibraryApplication::instance().ownWindow(
                [aberta] { delete aberta.data(); });
        }
    });
}

NUVRA_EXPORT void Ex_F_LogIntegracao(uintptr_t, int modal) {
    guarded([&] {
        nuvra::host::LibraryApplication::instance().requireConnected();
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            throw std::runtime_error(
                "O Log de Integração precisa de uma aplicação com janelas (QApplication)");
        }
        nuvra::integration_log::TF_LogIntegracao* janela =
            nuvra::integration_log::AbreLogIntegracao(modal != 0);
        if (janela) {
            QPointer<nuvra::integration_log::TF_LogIntegracao> aberta(janela);
            nuvra::host::LibraryApplication::instance().ownWindow(
                [aberta] { delete aberta.data(); });
        }
    });
}

NUVRA_EXPORT void nuvra_set_message_sink(NuvraMessageSinkFn sink, void* context) {
    g_messageSink = sink;
    g_messageSinkContext = sink ? context : nullptr;
}

namespace {

// How a print refusal reaches the user: the host's sink when it has no windows, else the
// module's information box. With neither, the refusal leaves as an error that carries its
// message (see nuvra::printing::PrintMessages), so the host still shows it.
nuvra::printing::PrintMessages printMessages() {
    nuvra::printing::PrintMessages messages;
    if (g_messageSink) {
        messages.information = [sink = g_messageSink, context = g_messageSinkContext](
                                   const std::string& text) { sink(context, text.c_str()); };
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        messages.information = [](const std::string& text) {
            nuvra::ui::DialogService::information(QString::fromStdString(text));
        };
    }
    // A warning goes the same way; the print goes on after it.
    if (g_messageSink) {
        messages.warning = messages.information;
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        messages.warning = [](const std::string& text) {
            nuvra::ui::DialogService::warning(QString::fromStdString(text));
        };
    }
    return messages;
}

using PrintLayoutFn = void (*)(nuvra::print::LentPrintComponent&, double,
                               const nuvra::printing::PrintMessages&);

void printExport(PrintLayoutFn layout, const nuvra_print_component* printComponent, double key) {
    guarded([&] {
        nuvra::host::LibraryApplication::instance().requireConnected();
        nuvra::print::LentPrintComponent RDprint(printComponent);
        layout(RDprint, key, printMessages());
    });
}

// The layouts that read the host's invoice screen: its record, connection and property.
using ScreenLayoutFn = void (*)(const nuvra::printing::LentInvoiceScreen&,
                                nuvra::print::LentPrintComponent&, double,
                                const nuvra::printing::PrintMessages&);

void screenPrintExport(ScreenLayoutFn layout, void* owner,
                       const nuvra_print_component* printComponent, double key) {
    guarded([&] {
        nuvra::host::LibraryApplication::instance().requireConnected();
        const nuvra::printing::LentInvoiceScreen screen(
            static_cast<const nuvra_invoice_screen*>(owner));
        nuvra::print::LentPrintComponent RDprint(printComponent);
        layout(screen, RDprint, key, printMessages());
    });
}

}  // namespace

NUVRA_EXPORT void ex_imprime_nota_entrada_harvilo(void* owner,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    screenPrintExport(nuvra::printing::ImprimeNotaEntradaHarvilo, owner, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_forvane(void* owner,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    screenPrintExport(nuvra::printing::ImprimeNotaEntradaForvane, owner, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_rambeco(void* owner,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    screenPrintExport(nuvra::printing::ImprimeNotaEntradaRambeco, owner, printComponent, key);
}

NUVRA_EXPORT void ex_ImprimeNotaEntradaRambecoNovo(void* owner,
                                                   const nuvra_print_component* printComponent,
                                                   double key) {
    screenPrintExport(nuvra::printing::ImprimeNotaEntradaRambecoNovo, owner, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_belquim(void* owner,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    screenPrintExport(nuvra::printing::ImprimeNotaEntradaBelquim, owner, printComponent, key);
}

NUVRA_EXPORT void ex_ImprimeNotaEntradaGelmit(void* /*owner*/,
                                              const nuvra_print_component* printComponent,
                                              double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaGelmit, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_jostreva(void* /*owner*/,
                                                   const nuvra_print_component* printComponent,
                                                   double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaJostreva, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_lumarck(void* /*owner*/,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaLumarck, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_lumarck_quedril(
    void* /*owner*/, const nuvra_print_component* printComponent, double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaLumarckQuedril, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_lumarck_ostreni(
    void* /*owner*/, const nuvra_print_component* printComponent, double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaLumarckOstreni, printComponent, key);
}

NUVRA_EXPORT void ex_ImpressaoNotaEntradaWolbera(void* /*owner*/,
                                                 const nuvra_print_component* printComponent,
                                                 double key) {
    printExport(nuvra::printing::ImpressaoNotaEntradaWolbera, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_dastrel(void* /*owner*/,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaDastrel, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_kelbranoCP(void* /*owner*/,
                                                     const nuvra_print_component* printComponent,
                                                     double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaKelbranoCP, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_vantrel(void* /*owner*/,
                                                  const nuvra_print_component* printComponent,
                                                  double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaVantrel, printComponent, key);
}

NUVRA_EXPORT void ex_ImpressaoNotaEntradaSivoltaTremuna(void* /*owner*/,
                                                        const nuvra_print_component* printComponent,
                                                        double key) {
    printExport(nuvra::printing::ImpressaoNotaEntradaSivoltaTremuna, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_lumarck_continuo(
    void* /*owner*/, const nuvra_print_component* printComponent, double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaLumarckContinuo, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_lumarck_pelvari(
    void* /*owner*/, const nuvra_print_component* printComponent, double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaLumarckPelvari, printComponent, key);
}

NUVRA_EXPORT void ex_imprime_nota_entrada_lumarck_nordeli(
    void* /*owner*/, const nuvra_print_component* printComponent, double key) {
    printExport(nuvra::printing::ImprimeNotaEntradaLumarckNordeli, printComponent, key);
}

NUVRA_EXPORT void LibExit(void) {
    guarded([] { nuvra::host::LibraryApplication::finish(); });
}

NUVRA_EXPORT const char* nuvra_connection_parameters(void) {
    static std::string text;
    text.clear();
    guarded([] {
        nuvra::host::LibraryApplication& app = nuvra::host::LibraryApplication::instance();
        for (const std::string& line : app.dataModule().Database1.Params()) {
            const auto eq = line.find('=');
            // Keys match as the module reads them, in any letter case: a
            // "password" line is the password as much as "PASSWORD".
            const bool secret = eq != std::string::npos &&
                                nuvra::engine::Params::normalize(line.substr(0, eq)) == "PASSWORD";
            // A server's URI may carry a password of its own.
            text += (secret ? line.substr(0, eq + 1) + "********"
                     : eq == std::string::npos
                         ? line
                         : line.substr(0, eq + 1) +
                               nuvra::engine::displayDatabaseName(line.substr(eq + 1))) +
                    "\n";
        }
    });
    return text.c_str();
}

NUVRA_EXPORT int nuvra_active_language(void) {
    int language = 0;
    guarded([&] {
        language = nuvra::host::LibraryApplication::instance()
                       .dataModule()
                       .siLangDispatcher_Main.ActiveLanguage();
    });
    return language;
}
