// The runner's queue of test drivers and the real modal loop.
#include "modal_runner.h"

#include <QApplication>
#include <deque>

namespace nuvra::ui {

namespace {

struct RunnerState {
    std::deque<ModalRunner::Driver> drivers;
    bool refuseRealLoops = false;
    int unexpected = 0;
    int leftOpen = 0;
};

RunnerState& state() {
    static RunnerState s;
    return s;
}

}  // namespace

int ModalRunner::run(QDialog& dialog) {
    RunnerState& s = state();
    if (s.drivers.empty()) {
        if (s.refuseRealLoops) {
            ++s.unexpected;
            return QDialog::Rejected;
        }
        return dialog.exec();
    }
    Driver driver = std::move(s.drivers.front());
    s.drivers.pop_front();
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    dialog.show();
    // Keyboard shortcuts and focus need the window to be the active one,
    // which exec() would also make it.
    dialog.activateWindow();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&dialog);
    QT_WARNING_POP
    driver(dialog);
    if (dialog.isVisible()) {
        ++s.leftOpen;
        dialog.hide();
    }
    return dialog.result();
}

void ModalRunner::queueDriver(Driver driver) {
    state().drivers.push_back(std::move(driver));
}

int ModalRunner::pendingDrivers() {
    return static_cast<int>(state().drivers.size());
}

void ModalRunner::setRefuseRealLoops(bool refuse) {
    state().refuseRealLoops = refuse;
}

int ModalRunner::unexpectedRuns() {
    return state().unexpected;
}

int ModalRunner::windowsLeftOpen() {
    return state().leftOpen;
}

void ModalRunner::resetCounters() {
    state().drivers.clear();
    state().unexpected = 0;
    state().leftOpen = 0;
}

}  // namespace nuvra::ui
