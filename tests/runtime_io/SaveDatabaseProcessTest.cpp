#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "SaveDbFixture.h"
#include "TempDir.h"
#include "runtime/io/SaveDatabase.h"

extern char** environ;

using runtime::io::SaveDatabase;

namespace {

std::string hex(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Starts the helper with its standard output on a pipe.
struct Helper {
    pid_t pid = -1;
    FILE* output = nullptr;

    Helper(const char* mode, const std::filesystem::path& db) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string path = MW_SAVEDB_HELPER;
        const std::string file = db.string();
        char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), const_cast<char*>(file.c_str()),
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
        char buffer[65536];
        if (!std::fgets(buffer, sizeof buffer, output)) return false;
        line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return true;
    }
    int wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

}  // namespace

TEST(SaveDatabaseProcessTest, SecondProcessReadsTrickyStringsByteForByte) {
    TempDir dir;
    {
        SaveDatabase db(dir / "save.db");
        db.open();
        SaveDatabase::Snapshot snapshot;
        snapshot.lists["tavis"] = trickyRecords();
        ASSERT_TRUE(db.save(snapshot));
    }
    Helper helper("dump", dir / "save.db");
    ASSERT_GT(helper.pid, 0);
    std::vector<std::string> seen;
    for (std::string line; helper.readLine(line);) seen.push_back(line);
    const int status = helper.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> expected;
    for (const auto& record : trickyRecords()) expected.push_back(hex(record));
    EXPECT_EQ(seen, expected);
}

TEST(SaveDatabaseProcessTest, KillDuringSavesLeavesTheLastCommittedRound) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        TempDir dir;
        Helper helper("churn", dir / "save.db");
        ASSERT_GT(helper.pid, 0);
        long lastReported = 0;
        std::string line;
        // Let it commit a varying number of rounds, then kill it mid-stream.
        const long stopAfter = 3 + attempt * 7;
        while (lastReported < stopAfter && helper.readLine(line)) lastReported = std::stol(line);
        std::this_thread::sleep_for(std::chrono::microseconds(300 * attempt));
        ::kill(helper.pid, SIGKILL);
        const int status = helper.wait();
        ASSERT_TRUE(WIFSIGNALED(status));
        while (helper.readLine(line)) lastReported = std::stol(line);  // rounds reported before the kill

        SaveDatabase db(dir / "save.db");
        ASSERT_EQ(db.open().state, SaveDatabase::OpenState::Opened);
        const long round = static_cast<long>(db.readNumber("round", -1));
        EXPECT_GE(round, lastReported) << "a committed round was lost";
        EXPECT_LE(round, lastReported + 1);
        const auto records = db.readList("records");
        ASSERT_EQ(records.size(), 200u);
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(records[i], std::to_string(round) + "|" + std::to_string(i) + "{'\n");
        }
    }
}
