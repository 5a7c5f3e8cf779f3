#pragma once

#include <exception>
#include <functional>
#include <string>

namespace runtime::loop {

// Where an exception that escaped a handler ends up. Every dispatch point of
// the runtime (ticks, timers, posted tasks, event listeners, frame scripts
// run by the clock) catches what its handler throws and reports it here, and
// then goes on with the next handler.
//
// By default a report writes "UNCAUGHT ERROR: <message>" to the debug
// console. The application's main object may install its own trap.
class UncaughtErrors {
public:
    using Handler = std::function<void(const std::string& message)>;

    UncaughtErrors() = delete;

    static void report(const std::string& message);
    // Reports the exception currently being handled (call inside a catch block).
    static void reportCurrent();
    // Replaces the handler; an empty function restores the default. Returns the old one.
    static Handler setHandler(Handler handler);
    // The message of an exception: what() for std::exception, else "unknown error".
    static std::string messageOf(std::exception_ptr error);

    // Runs `fn` and reports whatever it throws. True when it returned normally.
    template <typename Fn>
    static bool guard(Fn&& fn) {
        try {
            fn();
            return true;
        } catch (...) {
            reportCurrent();
            return false;
        }
    }
};

}  // namespace runtime::loop
