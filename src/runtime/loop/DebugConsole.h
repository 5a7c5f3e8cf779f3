#pragma once

#include <functional>
#include <string>

namespace runtime::loop {

// The debug console: where every diagnostic line of the application goes.
// Lines go to standard error unless a test installs its own sink.
class DebugConsole {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Writes one line (a trailing newline is added by the console).
    static void write(const std::string& line);

    // Replaces the sink; an empty function restores standard error.
    // Returns the sink that was installed before.
    static Sink setSink(Sink sink);

    // Milliseconds since the program started, as a whole number (on a
    // headless run's manual clock, see ProgramTime).
    static long long runningMilliseconds();
};

}  // namespace runtime::loop
