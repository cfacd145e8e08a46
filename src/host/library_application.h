// The plug-in's application object: it owns the shared objects made at
// start-up (search dialogs, error window, data module) in their order, the
// windows the exports open, and the handler every error of a window ends in.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_module_library.h"

namespace nuvra::host {

// A module-wide object the start-up makes, released by LibExit.
class SharedObject {
public:
    virtual ~SharedObject() = default;
};

class LibraryApplication {
public:
    enum class Stage { Loaded, Connected, Finished };

    // The objects made before the data module, in this order; each name's
    // class registers its factory when the module that holds it is linked in.
    static const std::vector<std::string>& sharedObjectNames();
    using Factory = std::function<std::unique_ptr<SharedObject>()>;
    static void registerFactory(const std::string& name, Factory factory);

    static LibraryApplication& instance();
    static bool exists();
    static void startUp();
    static void finish();  // LibExit
    // Frees the application object when the library is unloaded.
    static void destroy();

    Stage stage() const { return m_stage; }
    TDataModule_Library& dataModule();
    SharedObject* sharedObject(const std::string& name) const;
    // Windows the exports leave open belong to the application: LibExit
    // closes them first, before the library can be unloaded under them.
    void ownWindow(std::function<void()> release);
    const std::vector<std::string>& creationLog() const { return m_log; }

    void DBSync(engine::Connection* hostConnection);
    // Checks that the exports may use the shared connection.
    void requireConnected() const;

    // Where errors raised while a window is showing go (the error window).
    std::function<void(const std::exception&)> ExceptionHandler;
    void handleException(const std::exception& error) const;

    // The short date format the module converts dates with.
    static constexpr const char* kShortDateFormat = "dd/mm/yyyy";

private:
    LibraryApplication();
    ~LibraryApplication();
    void release();

    Stage m_stage = Stage::Loaded;
    std::vector<std::pair<std::string, std::unique_ptr<SharedObject>>> m_objects;
    std::vector<std::function<void()>> m_windows;
    std::unique_ptr<TDataModule_Library> m_dataModule;
    std::vector<std::string> m_log;
};

}  // namespace nuvra::host
