/*
 * Runs the built artcheck program as a separate process and checks its exit code and standard
 * output, which scripts can depend on: 0 when all names exist, 1 when some are missing, and 2 when
 * it was given nothing usable to check.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Run {
    // Stays -1 when the program could not be started or was ended by a signal, so it matches none
    // of the expected codes.
    int exitCode = -1;
    std::string out;
};

Run artcheck(const std::string& args) {
    // The shell splits args into words. Error output is dropped, so out holds only the missing
    // names.
    const std::string command = std::string(MW_BINARY_DIR) + "/artcheck " + args + " 2>/dev/null";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> chunk{};
    while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.out.append(chunk.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(ArtCheckTool, ListsExactlyTheMissingNamesAndFails) {
    const auto run = artcheck("tile_questionmark no_such_symbol_xyz clothesthumb_none worker_nothing_fg");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "no_such_symbol_xyz\nworker_nothing_fg\n");

    const auto ok = artcheck("tile_questionmark clothesthumb_none");
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out, "");

    const auto list = std::filesystem::temp_directory_path() / "artcheck_test_names.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // artcheck reads it. Its comment line, blank line and surrounding spaces must not count as
    // names.
    std::ofstream(list) << "# fixture\ntile_questionmark\n  missing_from_list  \n\n";
    const auto fromList = artcheck("--list " + list.string());
    EXPECT_EQ(fromList.exitCode, 1);
    EXPECT_EQ(fromList.out, "missing_from_list\n");
    std::filesystem::remove(list);

    EXPECT_EQ(artcheck("").exitCode, 2);
    EXPECT_EQ(artcheck("--list /nonexistent/names.txt").exitCode, 2);
}

// Every name the application can ask for exists.
TEST(ArtCheckTool, TheApplicationsNamesAllExist) {
    const auto run = artcheck("--app");
    EXPECT_EQ(run.exitCode, 0) << "missing:\n" << run.out;
}
