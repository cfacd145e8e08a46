// The bridge is re-made when the application object was replaced (a new
// start-up after LibExit), since the dispatcher it listens to went with it.
#include "application_bridge.h"

#include <QStringDecoder>
#include <optional>
#include <string>

#include "host/library_application.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/language_switcher.h"

namespace nuvra::framework {

// May be called repeatedly: the exception handler and grid translator are installed once, and the
// language listener once for each dispatcher found. Without an application it sets up the first
// two and returns; a later call adds the language link.
void installApplicationBridge() {
    ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_ui"));
    ui::LanguageSwitcher::instance().addCatalog(QStringLiteral("nuvra_framework"));
    // A handler already set is kept. This one looks the application up at each error, and shows a
    // plain error box when there is none or it has no handler of its own.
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
    // The static's initialiser runs once in the process. The translator holds no pointer to the
    // application, so it still works after a replacement; no text is given without an application
    // or once it is finished.
    static const bool gridTexts = [] {
        ui::DBGrid::setTextTranslator([](const std::string& key) -> std::optional<QString> {
            if (!host::LibraryApplication::exists()) {
                return std::nullopt;
            }
            host::LibraryApplication& app = host::LibraryApplication::instance();
            if (app.stage() == host::LibraryApplication::Stage::Finished) {
                return std::nullopt;
            }
            const std::optional<std::string> text = app.dataModule().cxLocalizer.Translate(key);
            if (!text) {
                return std::nullopt;
            }
            // The plant's file may come from older workstations, in Latin-1.
            QStringDecoder utf8(QStringDecoder::Utf8);
            // Decoding must be complete before hasError() is read. A Latin-1 "ç" (byte E7) before
            // a plain letter is invalid UTF-8, so the whole text is then read as Latin-1.
            QString decoded = utf8(QByteArray::fromStdString(*text));
            return utf8.hasError()
                       ? QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()))
                       : decoded;
        });
        return true;
    }();
    (void)gridTexts;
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
    // The listener hears only later changes, so the current language is applied here, on every
    // call.
    ui::LanguageSwitcher::instance().setLanguage(dispatcher.ActiveLanguage());
}

}  // namespace nuvra::framework
