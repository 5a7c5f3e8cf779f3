/*
 * Checks which messages the tracer lets through and how it formats them. Its settings are static,
 * so the fixture resets them before and after each test and collects the console output in
 * "lines". A test sets a level, writes messages and compares the collected lines.
 */
#include "wendmoor/api/utils/Tracer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "runtime/loop/DebugConsole.h"

using runtime::loop::DebugConsole;
using wendmoor::api::utils::Tracer;

namespace {

class TracerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tracer::reset();
        previous = DebugConsole::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture and must not outlive it.
        DebugConsole::setSink(previous);
        Tracer::reset();
    }
    // Writes one message of each kind in a fixed order, so the expected lists can be compared as a
    // whole.
    void writeAll() {
        Tracer::error("e");
        Tracer::warn("w");
        Tracer::info("i");
        Tracer::log("l");
        Tracer::output("o");
    }
    std::vector<std::string> lines;
    DebugConsole::Sink previous;
};

}  // namespace

TEST_F(TracerTest, LevelsFilterLines) {
    // A higher level adds kinds and keeps the earlier ones: INFO_LEVEL passes errors, warnings and
    // infos but drops "l" and "o". Errors alone carry the "3:" mark.
    const struct {
        double level;
        std::vector<std::string> expected;
    } cases[] = {
        {Tracer::OFF, {}},
        {Tracer::ERROR_LEVEL, {"3:e"}},
        {Tracer::INFO_LEVEL, {"3:e", "w", "i"}},
        {Tracer::ALL, {"3:e", "w", "i", "l", "o"}},
    };
    for (const auto& c : cases) {
        lines.clear();
        Tracer::setLevel(c.level, false);
        writeAll();
        EXPECT_EQ(lines, c.expected) << "level " << c.level;
    }
}

TEST_F(TracerTest, MsgDefaultsToTheAllLevel) {
    Tracer::setLevel(5, false);
    // Without a level of its own a message ranks above 5 and is dropped, while rank 2 passes.
    Tracer::msg("hidden");
    Tracer::msg("shown", 2);
    EXPECT_EQ(lines, std::vector<std::string>{"shown"});
}

TEST_F(TracerTest, TimeCodeAndPrefix) {
    // The parts are minutes, seconds and milliseconds: 61234 is 1 minute, 1 second and 234.
    // Minutes may grow past two digits, as there is no hours part.
    EXPECT_EQ(Tracer::timeCode(5), "00:00:005");
    EXPECT_EQ(Tracer::timeCode(61234), "01:01:234");
    EXPECT_EQ(Tracer::timeCode(100 * 60 * 1000), "100:00:000");

    // Leaving out the second argument switches the time code on.
    Tracer::setLevel(3);
    EXPECT_TRUE(Tracer::getUseTimeCode());
    Tracer::setPrefixFunction([] { return std::string(); });
    Tracer::error("boom", 1, "x");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(3:\[\d\d:\d\d:\d\d\d\]   boom,1,x)"))) << lines[0];
}

TEST_F(TracerTest, InitialStateWritesBareMessages) {
    Tracer::log("plain", "text");
    EXPECT_EQ(lines, std::vector<std::string>{"plain,text"});
}
