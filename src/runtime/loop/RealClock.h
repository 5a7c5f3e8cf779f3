#pragma once

#include <chrono>

#include "runtime/loop/Clock.h"

namespace runtime::loop {

// The steady system clock; 0 is when the clock was made.
class RealClock : public Clock {
public:
    RealClock();
    double nowMilliseconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace runtime::loop
