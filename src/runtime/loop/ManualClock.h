#pragma once

#include "runtime/loop/Clock.h"

namespace runtime::loop {

// A clock that moves only when told to. Time never goes backwards: setting
// an earlier time is ignored.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startMilliseconds = 0) : now_(startMilliseconds) {}
    double nowMilliseconds() const override { return now_; }
    void advance(double milliseconds) {
        if (milliseconds > 0) now_ += milliseconds;
    }
    void set(double milliseconds) {
        if (milliseconds > now_) now_ = milliseconds;
    }

private:
    double now_;
};

}  // namespace runtime::loop
