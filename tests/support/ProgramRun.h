#pragma once

// Test support: runs the built program with command-line arguments (no
// shell words in them) and collects its standard output and error.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace mw::testing {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// `environment` sets variables for the run alone (values without "'").
inline ProgramRun runProgram(const std::string& arguments,
                             const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    std::string command;
    for (const auto& [name, value] : environment) command += name + "='" + value + "' ";
    command += std::string(MW_BINARY_DIR) + "/mirthwick " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace mw::testing
