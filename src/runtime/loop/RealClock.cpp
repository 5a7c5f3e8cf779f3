/*
 * Measures on the steady clock, so changing the computer's date does not disturb the readings.
 */
#include "runtime/loop/RealClock.h"

namespace runtime::loop {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::nowMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace runtime::loop
