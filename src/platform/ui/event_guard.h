// The event guard every window handler runs through. Qt's event loop must
// never see an exception: an error goes to the application's exception
// handler (the error window), a silent abort ends the action quietly.
#pragma once

#include <exception>
#include <functional>

namespace nuvra::ui {

class EventGuard {
public:
    using Handler = std::function<void(const std::exception&)>;

    // Where errors go; the framework points this at the application object.
    // Without one, errors are shown in an error message box.
    static void setExceptionHandler(Handler handler);
    static bool hasExceptionHandler();

    // Runs the action. True when it ran to its end; false when it failed
    // (the error was handed on) or was abandoned with a silent abort.
    static bool run(const std::function<void()>& action) noexcept;

    // Hands an error that was caught elsewhere to the same handler.
    static void report(const std::exception& error) noexcept;
};

// A slot that runs `action` through the guard: connect(b, &X::clicked, guarded(...)).
template <class F>
auto guarded(F action) {
    return [action]() { EventGuard::run(action); };
}

}  // namespace nuvra::ui
