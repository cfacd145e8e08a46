// Loading and calling the plug-in.
#include "plugin_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "nuvra/print_exports.h"

namespace nuvra::hostapp {

PluginLibrary::PluginLibrary(const std::string& path) {
    m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        throw std::runtime_error("Não foi possível carregar o módulo " + path + ": " + dlerror());
    }
    try {
        m_dbSync = symbol<NuvraDBSyncFn>("DBSync");
        m_exFSuprimentos = symbol<NuvraExFSuprimentosFn>("Ex_F_Suprimentos");
        m_libExit = symbol<NuvraLibExitFn>("LibExit");
        m_exFFamilia = reinterpret_cast<NuvraExFFamiliaFn>(dlsym(m_library, "Ex_F_Familia"));
        m_exFLogIntegracao =
            reinterpret_cast<NuvraExFLogIntegracaoFn>(dlsym(m_library, "Ex_F_LogIntegracao"));
        m_setMessageSink = symbol<NuvraSetMessageSinkFn>("nuvra_set_message_sink");
        m_lastStatus = symbol<NuvraLastStatusFn>("nuvra_last_status");
        m_lastError = symbol<NuvraLastErrorFn>("nuvra_last_error");
        m_parameters = symbol<NuvraConnectionParametersFn>("nuvra_connection_parameters");
        m_language = symbol<NuvraActiveLanguageFn>("nuvra_active_language");
    } catch (...) {
        dlclose(m_library);
        throw;
    }
}

PluginLibrary::~PluginLibrary() {
    if (m_library) {
        dlclose(m_library);
    }
}

template <typename F>
F PluginLibrary::symbol(const char* name) {
    void* p = dlsym(m_library, name);
    if (!p) {
        throw std::runtime_error(std::string("O módulo não exporta ") + name);
    }
    return reinterpret_cast<F>(p);
}

ExportResult PluginLibrary::outcome() const {
    return {m_lastStatus(), m_lastError()};
}

ExportResult PluginLibrary::DBSync(const NuvraDatabaseHandle* handle) {
    m_dbSync(0, handle, 0);
    return outcome();
}

ExportResult PluginLibrary::Ex_F_Suprimentos(bool modal) {
    m_exFSuprimentos(0, modal ? 1 : 0);
    return outcome();
}

ExportResult PluginLibrary::Ex_F_Familia(bool modal) {
    if (!m_exFFamilia) {
        throw std::runtime_error("Esta versão do módulo não tem o Cadastro de Famílias");
    }
    m_exFFamilia(0, modal ? 1 : 0);
    return outcome();
}

ExportResult PluginLibrary::Ex_F_LogIntegracao(bool modal) {
    if (!m_exFLogIntegracao) {
        throw std::runtime_error("Esta versão do módulo não tem o Log de Integração");
    }
    m_exFLogIntegracao(0, modal ? 1 : 0);
    return outcome();
}

ExportResult PluginLibrary::LibExit() {
    m_libExit();
    return outcome();
}

bool PluginLibrary::isPrintExport(const std::string& name) {
    for (const char* known : NUVRA_PRINT_EXPORT_NAMES) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

ExportResult PluginLibrary::printInvoice(const std::string& exportName, void* owner,
                                         const nuvra_print_component* component, double key) {
    // Only the contract's print exports are looked up: any other symbol has another signature.
    if (!isPrintExport(exportName)) {
        throw std::invalid_argument("\"" + exportName +
                                    "\" não é uma exportação de impressão de nota de entrada");
    }
    void* p = dlsym(m_library, exportName.c_str());
    if (!p) {
        throw std::runtime_error("Esta versão do módulo não imprime o formulário " + exportName +
                                 "; a nota não foi impressa");
    }
    reinterpret_cast<NuvraPrintExportFn>(p)(owner, component, key);
    return outcome();
}

void PluginLibrary::setMessageSink(NuvraMessageSinkFn sink, void* context) {
    m_setMessageSink(sink, context);
}

std::string PluginLibrary::connectionParameters() {
    return m_parameters();
}

int PluginLibrary::activeLanguage() {
    return m_language();
}

std::string PluginLibrary::defaultPath() {
    if (const char* p = std::getenv("NUVRA_PLUGIN"); p && *p) {
        return p;
    }
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path folder = ec ? std::filesystem::path(".") : exe.parent_path();
    // Beside the host when installed; in the build tree, where the plug-in's target builds it.
    for (const auto& candidate : {folder / "libnuvra_suprimentos.so",
                                  folder / "../../src/plugin/libnuvra_suprimentos.so"}) {
        if (std::filesystem::exists(candidate)) {
            return candidate.lexically_normal().string();
        }
    }
    return (folder / "libnuvra_suprimentos.so").string();
}

}  // namespace nuvra::hostapp
