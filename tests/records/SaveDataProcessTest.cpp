#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "StoreFixture.h"
#include "customerGame/data/WorkerData.h"
#include "wendmoor/api/utils/Tracer.h"

extern char** environ;

namespace {

// Runs the records helper with its standard output on a pipe.
struct Helper {
    pid_t pid = -1;
    FILE* output = nullptr;

    Helper(const char* mode, const std::filesystem::path& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string path = MW_RECORDS_HELPER;
        const std::string folder = dir.string();
        char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), const_cast<char*>(folder.c_str()),
                        nullptr};
        if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        output = ::fdopen(fds[0], "r");
    }
    ~Helper() {
        if (output) std::fclose(output);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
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
    int wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

}  // namespace

TEST(SaveDataProcesses, SecondProcessLoadsTheSameListsByteForByte) {
    RecordsTempDir dir;
    Helper writer("write", dir.path());
    ASSERT_GT(writer.pid, 0);
    std::string written = writer.readAll();
    EXPECT_EQ(writer.wait(), 0);
    Helper reader("dump", dir.path());
    std::string loaded = reader.readAll();
    EXPECT_EQ(reader.wait(), 0);
    EXPECT_NE(written.find("tavis 3\n"), std::string::npos);
    EXPECT_NE(written.find("trained 1"), std::string::npos);
    EXPECT_EQ(loaded, written);
}

TEST(SaveDataProcesses, KillDuringSavesLeavesTheLastCommittedState) {
    RecordsTempDir dir;
    long lastReported = 0;
    {
        Helper churn("churn", dir.path());
        ASSERT_GT(churn.pid, 0);
        std::string line;
        for (int i = 0; i < 25 && churn.readLine(line); ++i) lastReported = std::stol(line);
        ::kill(churn.pid, SIGKILL);
        while (churn.readLine(line)) lastReported = std::stol(line);
        churn.wait();
    }
    ASSERT_GE(lastReported, 25);
    wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::OFF);
    StoreWorld world(dir.path());
    auto& tavis = *world.game.taviManager;
    // Every reported save is there; at most one more committed before the kill landed.
    EXPECT_GE(tavis.getTotalTavis(), lastReported);
    EXPECT_LE(tavis.getTotalTavis(), lastReported + 1);
    for (int i = 0; i < tavis.getTotalTavis(); ++i) {
        auto record = tavis.getDataForIndex(i);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(record->text("workerName"), "round " + std::to_string(tavis.getTotalTavis() - i));
    }
    wendmoor::api::utils::Tracer::reset();
}
