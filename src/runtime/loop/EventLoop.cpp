/*
 * Runs input, posted tasks, timers and frame ticks in turns, reading time only through clock_.
 * Handlers run from runOnce: run repeats it with sleeps between, while advance and runTicks use
 * stepUntil to move a manual clock from one due time to the next. The mutex covers just the posted
 * queue and the quit flag, so timers, handlers and tick state belong to the loop thread.
 */
#include "runtime/loop/EventLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "runtime/loop/ManualClock.h"
#include "runtime/loop/UncaughtErrors.h"

namespace runtime::loop {

namespace {
EventLoop* currentLoop = nullptr;
constexpr double NEVER = std::numeric_limits<double>::infinity();
// Due times are sums of fractional intervals (1000 / 30 ms); a rounding
// error must not push a tick past the moment it is due.
constexpr double SLACK = 1e-6;
}  // namespace

EventLoop::EventLoop(Clock& clock) : clock_(clock), previous_(currentLoop) { currentLoop = this; }

EventLoop::~EventLoop() {
    if (currentLoop == this) currentLoop = previous_;
}

EventLoop* EventLoop::current() { return currentLoop; }

void EventLoop::setFrameRate(double framesPerSecond) {
    // NaN, infinite and negative rates all count as 0, which stops the ticks.
    frameRate_ = std::isfinite(framesPerSecond) && framesPerSecond > 0 ? framesPerSecond : 0;
    nextTick_ = frameRate_ > 0 ? now() + frameInterval() : NEVER;
}

EventLoop::TimerId EventLoop::addTimer(double delay, double interval, Task task) {
    const TimerId id = nextTimerId_++;
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    // Recording the current turn keeps a timer made by a handler out of this turn, even with a
    // delay of 0.
    timers_[id] = Timer{now() + delay, interval, std::move(task), turn_};
    return id;
}

EventLoop::TimerId EventLoop::setTimeout(double delayMs, Task task) { return addTimer(delayMs, 0, std::move(task)); }

EventLoop::TimerId EventLoop::setInterval(double intervalMs, Task task) {
    // The lower limit also keeps the interval away from 0, which would mark the timer as one-shot.
    const double interval = std::isfinite(intervalMs) ? std::max(intervalMs, 1.0) : 1.0;
    return addTimer(interval, interval, std::move(task));
}

void EventLoop::clearTimer(TimerId id) { timers_.erase(id); }

bool EventLoop::hasTimer(TimerId id) const { return timers_.count(id) != 0; }

void EventLoop::post(Task task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void EventLoop::runPosted() {
    std::deque<Task> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping the queue out lets tasks run without the lock, so they can call post
        // themselves; what they post waits for the next turn.
        batch.swap(posted_);
    }
    for (Task& task : batch) UncaughtErrors::guard(task);
}

void EventLoop::runTimers() {
    const double t = now();
    // Due timers, earliest first (ties by id); made in this turn: not yet.
    std::vector<std::pair<double, TimerId>> due;
    // Ids are collected first because handlers may add or erase timers while the due ones run.
    for (const auto& [id, timer] : timers_) {
        if (timer.due <= t + SLACK && timer.bornInTurn < turn_) due.emplace_back(timer.due, id);
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto found = timers_.find(id);
        if (found == timers_.end()) continue;  // cancelled by an earlier handler
        Task task;
        if (found->second.interval > 0) {
            task = found->second.task;  // copy: the handler may cancel its own timer
            // Missed repeats are not made up one by one. A 10 ms timer due at 100 but run at 135
            // is next due at 135, not 110, and then at 145.
            found->second.due = std::max(found->second.due + found->second.interval, t);
            found->second.bornInTurn = turn_ - 1;
        } else {
            task = std::move(found->second.task);
            // Erased before it runs, so hasTimer is already false inside the timer's own handler.
            timers_.erase(found);
        }
        UncaughtErrors::guard(task);
    }
}

bool EventLoop::runOnce() {
    ++turn_;
    // Handlers run from copies: a handler may replace itself while it runs.
    if (inputHandler_) {
        Task input = inputHandler_;
        UncaughtErrors::guard(input);
    }
    runPosted();
    runTimers();
    bool ticked = false;
    if (frameRate_ > 0 && now() + SLACK >= nextTick_) {
        ticked = true;
        ++ticks_;
        const double interval = frameInterval();
        nextTick_ += interval;
        // With a 40 ms interval and a tick due at 100, running at 120 keeps the next one at 140,
        // but running at 190 moves it to 230.
        if (nextTick_ <= now()) nextTick_ = now() + interval;  // fell behind: no burst
        if (frameHandler_) {
            Task frame = frameHandler_;
            UncaughtErrors::guard(frame);
        }
        if (renderHandler_) {
            Task render = renderHandler_;
            UncaughtErrors::guard(render);
        }
    }
    return ticked;
}

double EventLoop::nextDueTime() const {
    double next = frameRate_ > 0 ? nextTick_ : NEVER;
    for (const auto& [id, timer] : timers_) next = std::min(next, timer.due);
    return next;
}

double EventLoop::millisecondsUntilNextDue() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!posted_.empty()) return 0;
    }
    const double next = nextDueTime();
    if (next == NEVER) return 1e9;
    return std::max(0.0, next - now());
}

void EventLoop::run() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only a quit() made after this point ends the run.
        quit_ = false;
    }
    for (;;) {
        runOnce();
        std::unique_lock<std::mutex> lock(mutex_);
        if (quit_) break;
        if (!posted_.empty()) continue;
        // millisecondsUntilNextDue locks the same mutex, so it must be free here. A quit or post
        // that slips in meanwhile is caught by the check below or by the wait's predicate, which
        // is tested before sleeping.
        lock.unlock();
        // The cap gives the input handler a turn about every 100 ms even when nothing is due.
        const double wait = std::min(millisecondsUntilNextDue(), 100.0);
        lock.lock();
        if (quit_) break;
        wake_.wait_for(lock, std::chrono::duration<double, std::milli>(wait),
                       [this] { return quit_ || !posted_.empty(); });
        if (quit_) break;
    }
}

void EventLoop::quit() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
}

ManualClock& EventLoop::manualClock() {
    auto* manual = dynamic_cast<ManualClock*>(&clock_);
    if (!manual) throw std::logic_error("stepping time needs a manual clock");
    return *manual;
}

void EventLoop::stepUntil(double end) {
    ManualClock& manual = manualClock();
    // Each due time gets its own turn. A handler that keeps making timers due
    // at once cannot hold the clock still for ever.
    int turnsAtSameTime = 0;
    double last = -NEVER;
    for (;;) {
        // Overdue work counts as due now, since the clock cannot go back to it.
        const double next = std::max(nextDueTime(), now());
        if (!(next <= end + SLACK)) break;
        turnsAtSameTime = next == last ? turnsAtSameTime + 1 : 0;
        if (turnsAtSameTime > 10000) break;
        last = next;
        // SLACK can admit a due time just past the end; the clock still stops at the end.
        manual.set(std::min(next, end));
        runOnce();
    }
    manual.set(end);
}

void EventLoop::advance(double milliseconds) {
    // Called only for its check, so a wrong kind of clock throws before anything runs.
    manualClock();
    stepUntil(now() + std::max(milliseconds, 0.0));
    runOnce();
}

void EventLoop::runTicks(int count) {
    manualClock();
    if (frameRate_ <= 0) throw std::logic_error("no frame ticks at frame rate 0");
    for (int i = 0; i < count; ++i) {
        const std::uint64_t before = ticks_;
        const double tickAt = nextTick_;
        stepUntil(tickAt);
        // stepUntil normally runs the tick itself. If it gave up at its limit of turns, the clock
        // now stands at tickAt and one more turn runs the tick.
        if (ticks_ == before) runOnce();
    }
}

}  // namespace runtime::loop
