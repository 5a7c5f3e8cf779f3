#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/io/IoResult.h"

namespace runtime::platform {

// Starts the desktop's opener program (xdg-open) on one argument: a link or
// a file. The program is started with posix_spawnp and an argument vector,
// never through a shell, so nothing in the argument is ever interpreted. The
// child is reaped in the background.
class DesktopOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open");

    // Succeeds when the program was started; its own later failure (no
    // browser, say) is its to report.
    io::IoResult open(const std::string& argument) const;

    // Starts the program and waits, on a thread of its own, for it to end:
    // `ended` then hears success when it exited with status 0 and otherwise
    // why not. It is called on that thread, exactly once, and only when the
    // program started; the result says whether it did.
    using Ended = std::function<void(const io::IoResult& exit)>;
    io::IoResult run(const std::string& argument, Ended ended) const;

    const std::string& program() const { return program_; }

private:
    std::string program_;
};

}  // namespace runtime::platform
