/*
 * Runs the stores in helper processes to show that what one process commits another can load. One
 * test compares the lists printed by a writer with those of a fresh reader; the other kills a
 * helper in the middle of saving and opens its data dir here.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <string>

#include "ChildProcess.h"
#include "StoreFixture.h"
#include "customerGame/data/WorkerData.h"
#include "wendmoor/api/utils/Tracer.h"

using mw::testing::ChildProcess;

namespace {

// Runs the records helper in one of its modes on a data dir.
ChildProcess startHelper(const char* mode, const std::filesystem::path& dir) {
    return ChildProcess(MW_RECORDS_HELPER, {mode, dir.string()});
}

}  // namespace

TEST(SaveDataProcesses, SecondProcessLoadsTheSameListsByteForByte) {
    RecordsTempDir dir;
    ChildProcess writer = startHelper("write", dir.path());
    ASSERT_GT(writer.pid, 0);
    std::string written = writer.readAll();
    EXPECT_EQ(writer.wait(), 0);
    ChildProcess reader = startHelper("dump", dir.path());
    std::string loaded = reader.readAll();
    EXPECT_EQ(reader.wait(), 0);
    EXPECT_NE(written.find("tavis 3\n"), std::string::npos);
    EXPECT_NE(written.find("trained 1"), std::string::npos);
    // Both modes print the same lists as hex, so equality also covers newlines, quotes and
    // non-ASCII names.
    EXPECT_EQ(loaded, written);
}

TEST(SaveDataProcesses, KillDuringSavesLeavesTheLastCommittedState) {
    RecordsTempDir dir;
    long lastReported = 0;
    {
        ChildProcess churn = startHelper("churn", dir.path());
        ASSERT_GT(churn.pid, 0);
        std::string line;
        // Lets 25 rounds finish before the kill. The lines still unread are drained afterwards, so
        // lastReported ends at the last round printed.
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
    // The helper prints a round after its save returns, so a kill between the two leaves one save
    // unreported.
    EXPECT_LE(tavis.getTotalTavis(), lastReported + 1);
    for (int i = 0; i < tavis.getTotalTavis(); ++i) {
        auto record = tavis.getDataForIndex(i);
        ASSERT_TRUE(record) << i;
        // New Tavis go first: with 26 records, index 0 is "round 26" and index 25 is "round 1".
        EXPECT_EQ(record->text("workerName"), "round " + std::to_string(tavis.getTotalTavis() - i));
    }
    wendmoor::api::utils::Tracer::reset();
}
