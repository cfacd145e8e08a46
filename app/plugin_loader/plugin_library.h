// The loaded plug-in: dlopen, the contract's exports, and the outcome of
// each call turned into a result the host can show. The host program and the
// tests that drive the real plug-in load it through this one class.
#pragma once

#include <string>

#include "nuvra/host_contract.h"

namespace nuvra::hostapp {

struct ExportResult {
    NuvraStatus status = NUVRA_STATUS_OK;
    std::string error;
    bool ok() const { return status == NUVRA_STATUS_OK; }
};

class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // The handle is passed on as it is: the module itself refuses a null or foreign one.
    ExportResult DBSync(const NuvraDatabaseHandle* handle);
    ExportResult Ex_F_Suprimentos(bool modal);
    // Throws std::runtime_error when this plug-in does not carry the family register.
    ExportResult Ex_F_Familia(bool modal);
    // Throws std::runtime_error when this plug-in does not carry the integration log.
    ExportResult Ex_F_LogIntegracao(bool modal);
    ExportResult LibExit();
    // The print export `exportName` (one of <nuvra/print_exports.h>); the component is lent
    // for the call only. Throws std::invalid_argument for a name that is not a print export,
    // std::runtime_error when this plug-in does not carry that export.
    ExportResult printInvoice(const std::string& exportName, void* owner,
                              const nuvra_print_component* component, double key);
    // Where the module's information boxes go instead of a window; nullptr gives them back.
    void setMessageSink(NuvraMessageSinkFn sink, void* context);

    // True when `name` is one of the print exports of the contract.
    static bool isPrintExport(const std::string& name);
    std::string connectionParameters();
    int activeLanguage();

    // Where the plug-in is looked for: $NUVRA_PLUGIN, else beside the host.
    static std::string defaultPath();

private:
    template <typename F>
    F symbol(const char* name);
    ExportResult outcome() const;

    void* m_library = nullptr;
    NuvraDBSyncFn m_dbSync = nullptr;
    NuvraExFSuprimentosFn m_exFSuprimentos = nullptr;
    NuvraExFFamiliaFn m_exFFamilia = nullptr;  // null in a plug-in without the family register
    NuvraExFLogIntegracaoFn m_exFLogIntegracao = nullptr;  // null in one without the log window
    NuvraLibExitFn m_libExit = nullptr;
    NuvraSetMessageSinkFn m_setMessageSink = nullptr;
    NuvraLastStatusFn m_lastStatus = nullptr;
    NuvraLastErrorFn m_lastError = nullptr;
    NuvraConnectionParametersFn m_parameters = nullptr;
    NuvraActiveLanguageFn m_language = nullptr;
};

}  // namespace nuvra::hostapp
