/*
 * Runs the real program headless, as a child process, and judges it by its exit code, its printed
 * log and the files it writes. One run stops after 3 ticks, while the opening cover is still
 * closed, and a second goes on to 40 ticks, by when the cover has opened. Both use one data
 * folder, so the second starts with the save file of the first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PixelBufferCodec.h"
#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using mw::testing::ProgramRun;
using mw::testing::runProgram;

std::uint32_t pixelAt(const fs::path& png, int x, int y) {
    std::ifstream in(png, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto buffer = runtime::io::PixelBufferCodec::decode(bytes);
    // The colours expected below have a zero top byte, so this value for an undecodable picture
    // can't match them by accident.
    return buffer ? buffer->getPixel(x, y) : 0xFFFFFFFF;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders; anything left under a reused id is removed first.
        dir = fs::temp_directory_path() / ("mirthwick-shell-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(ProgramTest, StartsTheGameBehindAClosedCoverThatOpens) {
    const fs::path closed = dir / "closed.png";
    const ProgramRun first = runProgram("--headless --ticks 3 --screenshot " + closed.string() + " --data-dir " +
                                 (dir / "data").string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Init Game"), std::string::npos);
    EXPECT_NE(first.output.find("Probably NOT a Tablet."), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "data" / "save.db"));
    // The cover hides the whole window: sky above, grass below.
    EXPECT_EQ(pixelAt(closed, 320, 100), 0x6EC3F0u);
    EXPECT_EQ(pixelAt(closed, 320, 900), 0x7BCB5Bu);
    EXPECT_EQ(pixelAt(closed, 20, 464), 0x3A8ACBu);  // the seam

    const fs::path open = dir / "open.png";
    // The tablet option is the only device choice made here; the first run, without it, logged
    // that it was probably not a tablet.
    const ProgramRun second = runProgram("--headless --ticks 40 --device tablet --screenshot " + open.string() +
                                  " --data-dir " + (dir / "data").string());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("PRELOADER REMOVED"), std::string::npos);
    EXPECT_NE(second.output.find("Broadcast an event: transitionFinished"), std::string::npos);
    EXPECT_NE(second.output.find("Probably a Tablet."), std::string::npos);
    EXPECT_TRUE(fs::exists(open));
}
