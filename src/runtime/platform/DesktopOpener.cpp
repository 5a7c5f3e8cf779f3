/*
 * Starts a program on one argument as a separate process and leaves a detached thread behind that
 * waits for its end and reports how it went.
 */
#include "runtime/platform/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

// POSIX leaves this declaration to the program; it hands our environment on to the child.
extern char** environ;

namespace runtime::platform {

DesktopOpener::DesktopOpener(std::string program) : program_(std::move(program)) {}

io::IoResult DesktopOpener::open(const std::string& argument) const {
    // Reaped whenever it ends, so no zombie stays behind.
    return run(argument, [](const io::IoResult&) {});
}

io::IoResult DesktopOpener::run(const std::string& argument, Ended ended) const {
    std::vector<char*> argv = {const_cast<char*>(program_.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a Ctrl-C meant for us does not hit the browser.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program_.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns its error number, so errno is not consulted here.
    if (error != 0) return io::IoResult::failure("cannot start " + program_ + ": " + std::strerror(error));
    // Captures copies and not this, so the opener may be gone before the child ends. Whatever the
    // callback refers to must live until then.
    std::thread([pid, program = program_, ended = std::move(ended)] {
        int status = 0;
        pid_t waited = -1;
        // A signal can interrupt the wait, which then simply starts again.
        while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        io::IoResult exit = io::IoResult::success();
        if (waited < 0) {
            exit = io::IoResult::failure("lost track of " + program + ": " + std::strerror(errno));
        } else if (WIFSIGNALED(status)) {
            exit = io::IoResult::failure(program + " was ended by signal " + std::to_string(WTERMSIG(status)));
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            exit = io::IoResult::failure(program + " exited with status " + std::to_string(WEXITSTATUS(status)));
        }
        if (ended) ended(exit);
    }).detach();
    return io::IoResult::success();
}

}  // namespace runtime::platform
