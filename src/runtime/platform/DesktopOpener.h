#pragma once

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

    const std::string& program() const { return program_; }

private:
    std::string program_;
};

}  // namespace runtime::platform
