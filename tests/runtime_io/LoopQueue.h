#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "runtime/io/TaskPoster.h"

// Stands in for the loop thread: tasks posted from any thread wait here until
// the test thread runs them.
class LoopQueue {
public:
    runtime::io::TaskPoster poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            ready_.notify_all();
        };
    }

    // Runs what is queued; returns how many ran.
    int runPending() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (auto& task : tasks) task();
        return static_cast<int>(tasks.size());
    }

    // Waits until `done()` is true, running tasks as they come, up to the timeout.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            {
                std::unique_lock lock(mutex_);
                ready_.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() +
                                                               std::chrono::milliseconds(20)),
                                  [&] { return !tasks_.empty(); });
            }
            runPending();
            if (std::chrono::steady_clock::now() > deadline) return done();
        }
        return true;
    }

    // The thread the tasks run on (the test thread).
    std::thread::id thread() const { return owner_; }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    std::thread::id owner_ = std::this_thread::get_id();
};
