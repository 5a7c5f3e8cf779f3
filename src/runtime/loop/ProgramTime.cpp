/*
 * Gives the date and the running time either from the computer's clocks or from a followed clock.
 * Both are worked out afresh on each reading from the state in followed(), so follow,
 * useComputerClocks and keepAfter take effect by changing that state alone.
 */
#include "runtime/loop/ProgramTime.h"

#include <chrono>
#include <cmath>

namespace runtime::loop {

namespace {

struct Followed {
    const Clock* clock = nullptr;
    double clockAtStart = 0;
    double dateAtStart = 0;
};

Followed& followed() {
    static Followed state;
    return state;
}

const std::chrono::steady_clock::time_point& startTime() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// Touch the start time during static initialisation so that "since start"
// means since the program started, not since the first reading.
[[maybe_unused]] const auto& kStartAnchor = startTime();

}  // namespace

double ProgramTime::epochMilliseconds() {
    const Followed& state = followed();
    // With dateAtStart 5000 and a clock that went from 200 to 250.5, the date is 5050.
    if (state.clock) return std::floor(state.dateAtStart + state.clock->nowMilliseconds() - state.clockAtStart);
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double ProgramTime::runningMilliseconds() {
    const Followed& state = followed();
    if (state.clock) return state.clock->nowMilliseconds() - state.clockAtStart;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startTime()).count();
}

void ProgramTime::follow(const Clock& clock, double dateAtStart) {
    followed() = {&clock, clock.nowMilliseconds(), dateAtStart};
}

void ProgramTime::useComputerClocks() { followed() = {}; }

bool ProgramTime::followsAClock() { return followed().clock != nullptr; }

void ProgramTime::keepAfter(double stored) {
    Followed& state = followed();
    if (!state.clock || !std::isfinite(stored)) return;
    const double now = epochMilliseconds();
    // Shifts the date only, not the running time. If now is 1000 and stored is 1000.5, the date
    // moves on by 1 to 1001.
    if (now <= stored) state.dateAtStart += std::floor(stored) + 1 - now;
}

}  // namespace runtime::loop
