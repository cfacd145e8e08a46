// The guard's catch blocks. The silent abort type lives with the data
// layer's error types and is header-only.
#include "event_guard.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <stdexcept>

#include "data/data_error.h"
#include "data/silent_abort.h"
#include "dialog_service.h"

namespace nuvra::ui {

namespace {

EventGuard::Handler& handlerSlot() {
    static EventGuard::Handler handler;
    return handler;
}

}  // namespace

void EventGuard::setExceptionHandler(Handler handler) {
    handlerSlot() = std::move(handler);
}

bool EventGuard::hasExceptionHandler() {
    return static_cast<bool>(handlerSlot());
}

void EventGuard::report(const std::exception& error) noexcept {
    try {
        if (handlerSlot()) {
            handlerSlot()(error);
            return;
        }
        DialogService::error(QString::fromUtf8(error.what()));
    } catch (const std::exception& failure) {
        // The handler itself failed: nothing is left to show it, so it goes to the log.
        qWarning("nuvra: error handler failed (%s) while handling: %s", failure.what(),
                 error.what());
    } catch (...) {
        qWarning("nuvra: error handler failed while handling: %s", error.what());
    }
}

bool EventGuard::run(const std::function<void()>& action) noexcept {
    try {
        action();
        return true;
    } catch (const SilentAbort&) {
        return false;
    } catch (const data::DataSetClosed&) {
        // What the user can do about it, in the user's language: the data
        // layer's own text is no use to someone at the window.
        report(std::runtime_error(
            QCoreApplication::translate("nuvra::ui::EventGuard",
                                        "Os dados desta janela não estão abertos. Feche a janela "
                                        "e abra-a novamente.")
                .toStdString()));
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(std::runtime_error("Erro desconhecido"));
    }
    return false;
}

}  // namespace nuvra::ui
