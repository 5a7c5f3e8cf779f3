#include "runtime/loop/DebugConsole.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace runtime::loop {
namespace {

DebugConsole::Sink& sink() {
    static DebugConsole::Sink current;
    return current;
}

const std::chrono::steady_clock::time_point& startTime() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// Touch the start time during static initialisation so that "since start"
// means since the program started, not since the first log line.
[[maybe_unused]] const auto& kStartAnchor = startTime();

}  // namespace

void DebugConsole::write(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

DebugConsole::Sink DebugConsole::setSink(Sink newSink) {
    return std::exchange(sink(), std::move(newSink));
}

long long DebugConsole::runningMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - startTime())
        .count();
}

}  // namespace runtime::loop
