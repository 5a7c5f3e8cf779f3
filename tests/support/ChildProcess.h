#pragma once

// Test support: runs a helper program with its standard output on a pipe, so
// a test can read what a second process saw (or kill it mid-write).

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace mw::testing {

class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        output = ::fdopen(fds[0], "r");
    }
    ~ChildProcess() {
        if (output) std::fclose(output);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line of the child's output without its line break; false at the end.
    bool readLine(std::string& line) {
        char buffer[1 << 16];
        if (!output || !std::fgets(buffer, sizeof buffer, output)) return false;
        line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return true;
    }
    std::string readAll() {
        std::string all, line;
        while (readLine(line)) all += line + "\n";
        return all;
    }
    // Waits for the child and returns its wait status.
    int wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }

    pid_t pid = -1;

private:
    FILE* output = nullptr;
};

}  // namespace mw::testing
