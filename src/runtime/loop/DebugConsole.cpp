/*
 * Passes each line to the installed sink without a newline, or writes it to standard error with
 * one added. The sink is a function-local static, so it exists even when a line is written during
 * static initialisation.
 */
#include "runtime/loop/DebugConsole.h"

#include "runtime/loop/ProgramTime.h"

#include <cstdio>
#include <utility>

namespace runtime::loop {
namespace {

DebugConsole::Sink& sink() {
    static DebugConsole::Sink current;
    return current;
}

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
    return static_cast<long long>(ProgramTime::runningMilliseconds());
}

}  // namespace runtime::loop
