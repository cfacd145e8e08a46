// The loaded plug-in: dlopen, the contract's exports, and the outcome of
// each call turned into a result the host can show.
#pragma once

#include "nuvra/host_contract.h"

#include <string>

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

    ExportResult DBSync(const NuvraDatabaseHandle& handle);
    ExportResult Ex_F_Suprimentos(bool modal);
    ExportResult LibExit();
    // The reference layout's print export; the component is lent for the call only.
    ExportResult ex_ImprimeNotaEntradaGelmit(void* owner, const nuvra_print_component* component,
                                             double key);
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
    NuvraLibExitFn m_libExit = nullptr;
    NuvraPrintExportFn m_imprimeNotaEntradaGelmit = nullptr;
    NuvraLastStatusFn m_lastStatus = nullptr;
    NuvraLastErrorFn m_lastError = nullptr;
    NuvraConnectionParametersFn m_parameters = nullptr;
    NuvraActiveLanguageFn m_language = nullptr;
};

}  // namespace nuvra::hostapp
