// The bridge is re-made when the application object was replaced (a new
// start-up after LibExit), since the dispatcher it listens to went with it.
#include "application_bridge.h"

#include "host/library_application.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"

namespace nuvra::framework {

void installApplicationBridge() {
    ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_ui"));
    ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_framework"));
    if (!ui::EventGuard::hasExceptionHandler()) {
        ui::EventGuard::setExceptionHandler([](const std::exception& error) {
            if (host::LibraryApplication::exists()) {
                host::LibraryApplication& app = host::LibraryApplication::instance();
                if (app.ExceptionHandler) {
                    app.handleException(error);
                    return;
                }
            }
            ui::DialogService::error(QString::fromUtf8(error.what()));
        });
    }
    if (!host::LibraryApplication::exists()) {
        return;
    }
    static host::LanguageDispatcher* bridged = nullptr;
    host::LibraryApplication& app = host::LibraryApplication::instance();
    if (app.stage() == host::LibraryApplication::Stage::Finished) {
        return;
    }
    host::LanguageDispatcher& dispatcher = app.dataModule().siLangDispatcher_Main;
    if (bridged != &dispatcher) {
        bridged = &dispatcher;
        dispatcher.addListener(
            [](int language) { ui::LanguageSwitcher::instance().setLanguage(language); });
    }
    ui::LanguageSwitcher::instance().setLanguage(dispatcher.ActiveLanguage());
}

}  // namespace nuvra::framework
