/*
 * Checks the save file across process boundaries: a helper started on the same path either dumps
 * what this process saved or commits rounds until it is killed. The tests read its output line by
 * line, collect its exit status and compare the two sides. The helper prints a round after its
 * save succeeded, so a printed number is a lower bound for what the file must hold.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "HexBytes.h"
#include "SaveDbFixture.h"
#include "TempDir.h"
#include "runtime/io/SaveDatabase.h"

using mw::testing::ChildProcess;
using mw::testing::hexBytes;
using runtime::io::SaveDatabase;

namespace {

// Runs the save-database helper in one of its modes on a database file.
ChildProcess startHelper(const char* mode, const std::filesystem::path& db) {
    return ChildProcess(MW_SAVEDB_HELPER, {mode, db.string()});
}

}  // namespace

TEST(SaveDatabaseProcessTest, SecondProcessReadsTrickyStringsByteForByte) {
    TempDir dir;
    {
        // The scope destroys this connection before the helper starts, so the helper sees what
        // reached the file.
        SaveDatabase db(dir / "save.db");
        db.open();
        SaveDatabase::Snapshot snapshot;
        snapshot.lists["tavis"] = trickyRecords();
        ASSERT_TRUE(db.save(snapshot));
    }
    ChildProcess helper = startHelper("dump", dir / "save.db");
    ASSERT_GT(helper.pid, 0);
    std::vector<std::string> seen;
    for (std::string line; helper.readLine(line);) seen.push_back(line);
    const int status = helper.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> expected;
    // Hex keeps a record holding line breaks or NUL bytes on a single output line.
    for (const auto& record : trickyRecords()) expected.push_back(hexBytes(record));
    EXPECT_EQ(seen, expected);
}

TEST(SaveDatabaseProcessTest, KillDuringSavesLeavesTheLastCommittedRound) {
    // The five attempts wait for round 3, 10, 17, 24 and 31.
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        TempDir dir;
        ChildProcess helper = startHelper("churn", dir / "save.db");
        ASSERT_GT(helper.pid, 0);
        long lastReported = 0;
        std::string line;
        // Let it commit a varying number of rounds, then kill it mid-stream.
        const long stopAfter = 3 + attempt * 7;
        while (lastReported < stopAfter && helper.readLine(line)) lastReported = std::stol(line);
        // Adds 0 to 1200 microseconds so the kill lands at different points within a round.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * attempt));
        ::kill(helper.pid, SIGKILL);
        const int status = helper.wait();
        ASSERT_TRUE(WIFSIGNALED(status));
        while (helper.readLine(line)) lastReported = std::stol(line);  // rounds reported before the kill

        SaveDatabase db(dir / "save.db");
        ASSERT_EQ(db.open().state, SaveDatabase::OpenState::Opened);
        // The fallback of -1 lies below any reported round, so a missing number fails the next
        // check.
        const long round = static_cast<long>(db.readNumber("round", -1));
        EXPECT_GE(round, lastReported) << "a committed round was lost";
        // The helper can die between commit and print: with 10 reported, the file may hold 10 or
        // 11.
        EXPECT_LE(round, lastReported + 1);
        const auto records = db.readList("records");
        ASSERT_EQ(records.size(), 200u);
        // List and round number were saved in one snapshot, so a record from another round would
        // mean a half-applied save.
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(records[i], std::to_string(round) + "|" + std::to_string(i) + "{'\n");
        }
    }
}
