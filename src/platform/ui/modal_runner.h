// The modal runner: every modal window of the module is shown through it.
// In the program it runs the window's own loop (QDialog::exec); a test
// queues drivers instead, and the runner shows the window, hands it to the
// next driver (which works the window and closes it) and returns the
// window's result, with no nested event loop.
#pragma once

#include <QDialog>
#include <functional>

namespace nuvra::ui {

class ModalRunner {
public:
    using Driver = std::function<void(QDialog&)>;

    // Shows the window modally; returns its result (QDialog::Accepted, Rejected...).
    static int run(QDialog& dialog);

    // Test side: the next modal window is handed to `driver`. Drivers are
    // used in the order they were queued (a driver may queue more for the
    // windows it opens itself).
    static void queueDriver(Driver driver);
    static int pendingDrivers();
    // Test side: refuse a real modal loop when no driver is queued (the
    // window is not shown and the run counts as unexpected).
    static void setRefuseRealLoops(bool refuse);
    static int unexpectedRuns();
    // Windows a driver left open; the runner hid them.
    static int windowsLeftOpen();
    static void resetCounters();
};

}  // namespace nuvra::ui
