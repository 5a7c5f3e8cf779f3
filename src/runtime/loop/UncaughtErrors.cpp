#include "runtime/loop/UncaughtErrors.h"

#include <utility>

#include "runtime/loop/DebugConsole.h"

namespace runtime::loop {

namespace {
UncaughtErrors::Handler& installed() {
    static UncaughtErrors::Handler handler;
    return handler;
}
}  // namespace

void UncaughtErrors::report(const std::string& message) {
    // Copy first: a handler may replace itself while it runs.
    Handler handler = installed();
    if (handler) {
        try {
            handler(message);
            return;
        } catch (...) {
            // A failing trap must not take the loop down; fall back to the console.
        }
    }
    DebugConsole::write("UNCAUGHT ERROR: " + message);
}

void UncaughtErrors::reportCurrent() { report(messageOf(std::current_exception())); }

UncaughtErrors::Handler UncaughtErrors::setHandler(Handler handler) {
    return std::exchange(installed(), std::move(handler));
}

std::string UncaughtErrors::messageOf(std::exception_ptr error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& s) {
        return s;
    } catch (const char* s) {
        return s ? s : "unknown error";
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace runtime::loop
