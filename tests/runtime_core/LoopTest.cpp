/*
 * Pins down the order and timing rules of EventLoop: input, timers, frame handler, errors and
 * tasks from other threads. Most tests use a ManualClock, so advance and runTicks move time
 * without waiting, and handlers log into local variables that are compared afterwards. The
 * cross-thread test needs a RealClock and run(), which blocks until the posted task quits the
 * loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/loop/RealClock.h"

using runtime::loop::DebugConsole;
using runtime::loop::EventLoop;
using runtime::loop::ManualClock;

namespace {

// Collects console lines for as long as it lives, then puts the earlier sink back. The sink
// captures this, so the object must stay where it was built; without the restore, later output
// would reach a destroyed vector.
struct ConsoleLines {
    std::vector<std::string> lines;
    DebugConsole::Sink previous;
    ConsoleLines() {
        previous = DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~ConsoleLines() { DebugConsole::setSink(previous); }
};

}  // namespace

TEST(EventLoopTest, AnExceptionInATickIsLoggedAndTheNextTickRuns) {
    ConsoleLines console;
    ManualClock clock;
    EventLoop loop(clock);
    loop.setFrameRate(30);
    int ticks = 0;
    loop.setFrameHandler([&] {
        // The count goes up before the throw, so the failed tick is included in the 3 expected
        // below. Its render still happens too.
        if (++ticks == 1) throw std::runtime_error("tick went wrong");
    });
    int renders = 0;
    loop.setRenderHandler([&] { ++renders; });
    loop.runTicks(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(renders, 3);
    // A fatal check, because the next line would index an empty vector if nothing had been logged.
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0], "UNCAUGHT ERROR: tick went wrong");
}

TEST(EventLoopTest, TicksFollowTheFrameRate) {
    ManualClock clock;
    EventLoop loop(clock);
    loop.setFrameRate(30);
    int ticks = 0;
    loop.setFrameHandler([&] { ++ticks; });
    // The period of 33.33 ms is not a whole number; rounding it up to 34 would give only 29 ticks
    // in this second.
    loop.advance(1000);
    EXPECT_EQ(ticks, 30);
    loop.runTicks(30);
    EXPECT_EQ(ticks, 60);
    loop.setFrameRate(0);  // the background: no ticks
    loop.advance(1000);
    EXPECT_EQ(ticks, 60);
    EXPECT_THROW(loop.runTicks(1), std::logic_error);
}

TEST(EventLoopTest, TimersRunInTimeOrderWithinOneTurnOrder) {
    ManualClock clock;
    EventLoop loop(clock);
    loop.setFrameRate(10);  // ticks at 100, 200, ...
    std::vector<std::string> order;
    loop.setInputHandler([&] {
        if (clock.nowMilliseconds() == 100) order.push_back("input");
    });
    loop.setFrameHandler([&] { order.push_back("tick@" + std::to_string(int(clock.nowMilliseconds()))); });
    // Declared ahead of the timer that cancels it, since that callback captures the id by
    // reference and reads it only when it runs, after the id has been filled in.
    EventLoop::TimerId doomed = 0;
    loop.setTimeout(100, [&] {
        order.push_back("timer100");
        loop.clearTimer(doomed);  // due in the same turn, cancelled first
    });
    doomed = loop.setTimeout(100, [&] { order.push_back("doomed"); });
    loop.setTimeout(50, [&] { order.push_back("timer50"); });
    int repeats = 0;
    const auto every = loop.setInterval(80, [&] { ++repeats; });
    loop.advance(250);
    // At 100 ms everything is due at once: input goes first, then timers in the order they were
    // set, then the tick.
    EXPECT_EQ(order, (std::vector<std::string>{"timer50", "input", "timer100", "tick@100", "tick@200"}));
    EXPECT_EQ(repeats, 3);  // 80, 160, 240
    loop.clearTimer(every);
    loop.advance(1000);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(loop.hasTimer(every));
}

TEST(EventLoopTest, TasksPostedFromAnotherThreadRunOnTheLoop) {
    runtime::loop::RealClock clock;
    EventLoop loop(clock);
    std::thread::id ranOn;
    std::thread worker([&] {
        // The worker may post before run() has started, so the loop has to hold the task until
        // then.
        loop.post([&] {
            ranOn = std::this_thread::get_id();
            loop.quit();
        });
    });
    loop.run();  // returns after the task quits it
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(EventLoop::current(), &loop);
}

TEST(EventLoopTest, AHandlerMayReplaceItselfWhileItRuns) {
    ManualClock clock;
    EventLoop loop(clock);
    loop.setFrameRate(30);
    std::vector<std::string> calls;
    std::string owned = "first handler";  // captured by value below: freed if the running copy were destroyed
    loop.setFrameHandler([&loop, &calls, owned] {
        loop.setFrameHandler([&calls] { calls.push_back("second"); });
        calls.push_back(owned);  // still valid: the loop runs a copy
    });
    loop.runTicks(2);
    // The replacement takes effect from the next tick, not within the one that installed it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first handler", "second"}));
}
