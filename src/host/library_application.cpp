// Start-up, DBSync and LibExit of the plug-in, in the order the host relies
// on: dialogs, error window, then the data module; released in the same
// order, each global reference cleared before its object goes.
#include "library_application.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace nuvra::host {

namespace {

LibraryApplication* g_application = nullptr;

std::map<std::string, LibraryApplication::Factory>& factories() {
    static std::map<std::string, LibraryApplication::Factory> f;
    return f;
}

}  // namespace

const std::vector<std::string>& LibraryApplication::sharedObjectNames() {
    static const std::vector<std::string> names{"F_PesquisaGlobal", "F_PesquisaGlobal2",
                                                "F_PesquisaGlobal5", "F_PesquisaGlobal5Report",
                                                "F_Erro"};
    return names;
}

void LibraryApplication::registerFactory(const std::string& name, Factory factory) {
    factories()[name] = std::move(factory);
}

LibraryApplication::LibraryApplication() {
    for (const std::string& name : sharedObjectNames()) {
        auto it = factories().find(name);
        std::unique_ptr<SharedObject> object;
        if (it != factories().end()) {
            object = it->second();
        }
        // A factory may decline (the error window without a QApplication).
        if (object) {
            m_log.push_back("create " + name);
        }
        m_objects.emplace_back(name, std::move(object));
    }
    m_dataModule = std::make_unique<TDataModule_Library>();
    m_log.push_back("create DataModule_Library");
}

LibraryApplication::~LibraryApplication() {
    release();
}

void LibraryApplication::ownWindow(std::function<void()> release) {
    m_windows.push_back(std::move(release));
}

void LibraryApplication::release() {
    for (auto& releaseWindow : m_windows) {
        releaseWindow();
    }
    m_windows.clear();
    for (auto& [name, object] : m_objects) {
        if (object) {
            std::unique_ptr<SharedObject> gone = std::move(object);
            gone.reset();
            m_log.push_back("release " + name);
        }
    }
    if (m_dataModule) {
        std::unique_ptr<TDataModule_Library> gone = std::move(m_dataModule);
        gone.reset();
        m_log.push_back("release DataModule_Library");
    }
}

LibraryApplication& LibraryApplication::instance() {
    if (!g_application) {
        throw std::runtime_error("O módulo de suprimentos não foi iniciado");
    }
    return *g_application;
}

bool LibraryApplication::exists() {
    return g_application != nullptr;
}

void LibraryApplication::startUp() {
    if (!g_application) {
        g_application = new LibraryApplication();
    }
}

void LibraryApplication::finish() {
    LibraryApplication& app = instance();
    if (app.m_stage == Stage::Finished) {
        throw std::runtime_error("LibExit já foi chamado: o módulo não pode mais ser usado");
    }
    app.release();
    app.ExceptionHandler = nullptr;
    app.m_stage = Stage::Finished;
}

void LibraryApplication::destroy() {
    // Without LibExit the windows may still be alive and the toolkit already
    // gone (a host that exits without unloading): leave them to the process.
    if (g_application && g_application->m_stage == Stage::Finished) {
        delete g_application;
        g_application = nullptr;
    }
}

TDataModule_Library& LibraryApplication::dataModule() {
    if (!m_dataModule) {
        throw std::runtime_error("LibExit já foi chamado: o módulo não pode mais ser usado");
    }
    return *m_dataModule;
}

SharedObject* LibraryApplication::sharedObject(const std::string& name) const {
    for (const auto& [n, object] : m_objects) {
        if (n == name) {
            return object.get();
        }
    }
    return nullptr;
}

void LibraryApplication::DBSync(engine::Connection* hostConnection) {
    if (m_stage == Stage::Finished) {
        throw std::runtime_error("LibExit já foi chamado: o módulo não pode mais ser usado");
    }
    TDataModule_Library& module = dataModule();
    try {
        module.Sync(hostConnection);
    } catch (...) {
        // The handle stays adopted even when the hand-over failed.
        m_stage = Stage::Connected;
        throw;
    }
    m_stage = Stage::Connected;
}

void LibraryApplication::requireConnected() const {
    if (m_stage == Stage::Finished) {
        throw std::runtime_error("LibExit já foi chamado: o módulo não pode mais ser usado");
    }
    if (m_stage != Stage::Connected) {
        throw std::runtime_error(
            "DBSync ainda não foi chamado: o módulo não tem conexão com o banco de dados");
    }
}

void LibraryApplication::handleException(const std::exception& error) const {
    if (ExceptionHandler) {
        ExceptionHandler(error);
        return;
    }
    // Rethrow the exception itself, not a copy cut down to std::exception:
    // a silent abort must stay one.
    if (std::current_exception()) {
        std::rethrow_exception(std::current_exception());
    }
    throw std::runtime_error(error.what());
}

}  // namespace nuvra::host
