#pragma once

namespace runtime::loop {

// Where the loop reads the time: milliseconds on a steady scale (only
// differences matter). The program uses RealClock; tests and the headless
// backend use ManualClock so they can step time exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMilliseconds() const = 0;
};

}  // namespace runtime::loop
