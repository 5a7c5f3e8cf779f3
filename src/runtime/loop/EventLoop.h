#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "runtime/loop/Clock.h"

namespace runtime::loop {

class ManualClock;

// The single-threaded loop that runs everything: input, posted tasks,
// timers, frame ticks and rendering.
//
// One turn (runOnce) does, in order: the input handler, the tasks posted so
// far, every timer that is due (earliest first), the frame tick when one is
// due (the frame handler: clips advance, then per-frame listeners), and the
// render handler after a tick. Each handler call is guarded: an exception is
// reported through UncaughtErrors ("UNCAUGHT ERROR: <message>") and the turn
// goes on.
//
// Ticks come every 1000 / frameRate ms (frameRate 0: none). A loop that
// falls behind does not catch up with a burst of ticks; it ticks once and
// schedules the next one a full interval later.
//
// Timers: a timer due in this turn that an earlier handler cancels does not
// run; a timer made during a turn runs in a later turn at the earliest.
class EventLoop {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;

    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // The loop made most recently that still exists (null when none).
    static EventLoop* current();

    Clock& clock() const { return clock_; }
    double now() const { return clock_.nowMilliseconds(); }

    // Frame ticks per second; 0 stops ticks. The next tick is one interval from now.
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return frameRate_; }
    double frameInterval() const { return frameRate_ > 0 ? 1000.0 / frameRate_ : 0; }
    std::uint64_t tickCount() const { return ticks_; }

    void setInputHandler(Task handler) { inputHandler_ = std::move(handler); }
    void setFrameHandler(Task handler) { frameHandler_ = std::move(handler); }
    void setRenderHandler(Task handler) { renderHandler_ = std::move(handler); }

    // A one-shot timer `delayMs` from now, and a repeating one every
    // `intervalMs` (at least 1 ms). Ids are never 0 and never reused.
    TimerId setTimeout(double delayMs, Task task);
    TimerId setInterval(double intervalMs, Task task);
    // Cancels a timer; unknown or finished ids are ignored.
    void clearTimer(TimerId id);
    bool hasTimer(TimerId id) const;

    // Runs `task` on the loop thread in a later turn. Safe from any thread.
    void post(Task task);

    // One turn (see above). Returns true when it ran a tick.
    bool runOnce();
    // Milliseconds until the next timer or tick is due (0 when already due,
    // a large number when nothing is scheduled).
    double millisecondsUntilNextDue() const;

    // Runs turns until quit(), sleeping between them (real clocks).
    void run();
    // Makes run() return after the current turn. Safe from any thread.
    void quit();

    // Manual clocks only (else std::logic_error): advances the clock by
    // `milliseconds`, running every timer and tick at its own due time on
    // the way, then one turn at the end time.
    void advance(double milliseconds);
    // Manual clocks only: moves the clock to each of the next `count` ticks
    // and runs a turn there, so exactly `count` ticks run (frameRate > 0,
    // else std::logic_error).
    void runTicks(int count);

private:
    struct Timer {
        double due = 0;
        double interval = 0;  // 0: one-shot
        Task task;
        std::uint64_t bornInTurn = 0;
    };

    ManualClock& manualClock();
    void stepUntil(double endMilliseconds);
    TimerId addTimer(double delay, double interval, Task task);
    double nextDueTime() const;
    void runPosted();
    void runTimers();

    Clock& clock_;
    double frameRate_ = 0;
    double nextTick_ = 0;
    std::uint64_t ticks_ = 0;
    Task inputHandler_;
    Task frameHandler_;
    Task renderHandler_;

    std::map<TimerId, Timer> timers_;
    TimerId nextTimerId_ = 1;
    std::uint64_t turn_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> posted_;
    bool quit_ = false;
    EventLoop* previous_ = nullptr;
};

}  // namespace runtime::loop
