#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/loop/UncaughtErrors.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

// Runs a chooser's selection pass so that no failure in it passes unseen:
// an exception from the pass itself ends it, and an exception in a listener
// of the choice's event (which the bus catches and reports as uncaught while
// it goes on to the next listener) is logged as well. Both are logged as
// errors with their message; the chooser stays usable either way.
class ChoiceFailureLog {
public:
    ChoiceFailureLog() = delete;

    template <typename Pass>
    static void run(Pass&& pass) {
        using runtime::loop::UncaughtErrors;
        auto previous = UncaughtErrors::setHandler([](const std::string& message) { log(message); });
        struct Restore {
            UncaughtErrors::Handler handler;
            ~Restore() { UncaughtErrors::setHandler(std::move(handler)); }
        } restore{std::move(previous)};
        try {
            pass();
        } catch (...) {
            log(UncaughtErrors::messageOf(std::current_exception()));
        }
    }

private:
    static void log(const std::string& message) {
        wendmoor::api::utils::Tracer::error("Error choosing an item: " + message);
    }
};

}  // namespace customerGame::models
