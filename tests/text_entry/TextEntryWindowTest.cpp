// Types into the text entry screen with real key events: the harness opens
// the screen in an SDL window on a private Xvfb server and xdotool types.
// Skips with a message when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The path goes into shell command lines without quotes, so it must hold no spaces.
const std::string kHarness = MW_TEXT_ENTRY_HARNESS;

// The shell's own lookup answers: "command -v" exits with 0 when the name resolves, and its output
// is thrown away because the status is enough.
bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A file that does not exist yet reads as an empty string, which lets waitFor poll for it and lets
// TearDown skip a pid that was not written.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rereads the whole file every 100 ms until the needle turns up or the time is over. The search
// starts at the top of the file, so text written before the call counts too.
bool waitFor(const fs::path& file, const std::string& needle, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (readFile(file).find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

int run(const std::string& command) { return std::system(command.c_str()); }

class TextEntryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveCommand("Xvfb") || !haveCommand("xdotool")) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs both); "
                            "the real-window typing test is skipped";
        }
        // The process id and the test name together keep tests that run at the same time out of
        // each other's directories.
        dir = fs::temp_directory_path() / ("mw-typing-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string d = dir.string();
        // The server runs in the background, so the status 0 comes from the echo and says nothing
        // about the server itself. With -displayfd the server picks a free display number and
        // writes it to descriptor 3, here the "display" file. Waiting for the line break ensures
        // that the number is complete. The timeout ends the server even if TearDown is not
        // reached.
        if (run("(timeout 120 Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>" + d +
                "/display >/dev/null 2>&1 & echo $! >" + d + "/xvfb.pid)") == 0 &&
            waitFor(dir / "display", "\n", 15)) {
            const std::string display = readFile(dir / "display");
            // A file holding "7" and a line break gives "DISPLAY=:7 ", the prefix for later
            // commands. If the server did not start, env stays empty, and the tests assert on that
            // first.
            env = "DISPLAY=:" + display.substr(0, display.find('\n')) + " ";
        }
    }
    void TearDown() override {
        // The harness is ended before the server it draws on.
        for (const char* pidFile : {"app.pid", "xvfb.pid"}) {
            const std::string pid = readFile(dir / pidFile);
            if (!pid.empty()) run("kill " + pid.substr(0, pid.find('\n')) + " 2>/dev/null");
        }
        // With an error code, remove_all reports a failure instead of throwing. The path is still
        // empty when SetUp skipped the test.
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }

    // Starts the harness in `mode` and returns its window id once the screen is open.
    std::string start(const std::string& mode) {
        const std::string d = dir.string();
        EXPECT_EQ(run("(" + env + "MW_TEXT_ENTRY_MODE=" + mode + " SDL_AUDIODRIVER=dummy timeout 90 " + kHarness +
                      " --size 320x480 >/dev/null 2>" + d + "/log & echo $! >" + d + "/app.pid)"),
                  0);
        // The search blocks until a window with exactly this title exists; after 20 seconds
        // timeout makes the status non-zero, and the caller gets an empty id.
        if (run(env + "timeout 20 xdotool search --sync --name '^Mirthwick$' >" + d + "/wid 2>/dev/null") != 0) {
            return "";
        }
        std::string wid = readFile(dir / "wid");
        wid = wid.substr(0, wid.find('\n'));
        // A window can exist before its screen is ready to take keys, so the log has to say
        // "opened" as well.
        if (!waitFor(dir / "log", "opened", 15)) return "";
        // The pointer over the window and the keyboard on it.
        run(env + "timeout 10 xdotool mousemove --sync --window " + wid + " 160 440 windowfocus --sync " + wid);
        return wid;
    }
    // The single quotes keep the shell from acting on characters such as | and *, so the text
    // itself must hold no single quote. A failed ASSERT here leaves this helper but not the test
    // that called it.
    void type(const std::string& text) {
        ASSERT_EQ(run(env + "timeout 20 xdotool type --delay 40 '" + text + "'"), 0);
    }
    void key(const std::string& name) { ASSERT_EQ(run(env + "timeout 10 xdotool key " + name), 0); }

    fs::path dir;
    std::string env;
};

}  // namespace

TEST_F(TextEntryWindowTest, ASingleLineNameRefusesSeparatorsAndClosesOnEnter) {
    ASSERT_FALSE(env.empty()) << "Xvfb did not start";
    const std::string wid = start("single");
    ASSERT_FALSE(wid.empty()) << "the window or the screen did not open\n" << readFile(dir / "log");
    type("Hi|{^*~,Bob");
    key("Return");
    ASSERT_TRUE(waitFor(dir / "log", "closed: ", 15)) << readFile(dir / "log");
    const std::string log = readFile(dir / "log");
    EXPECT_NE(log.find("closed: [HiBob]"), std::string::npos) << log;
    // Looks through the whole log, not just the closing text, so a separator that entered the
    // field and was removed later would still be found, for example as "text: [Hi|".
    for (const char* refused : {"|", "{", "^", "*", "~", ","}) {
        EXPECT_EQ(log.find(std::string("text: [Hi") + refused), std::string::npos) << refused << "\n" << log;
    }
}

TEST_F(TextEntryWindowTest, AMultiLineTextTakesCommasAndLineBreaksButNotSeparators) {
    ASSERT_FALSE(env.empty()) << "Xvfb did not start";
    const std::string wid = start("multi");
    ASSERT_FALSE(wid.empty()) << "the window or the screen did not open\n" << readFile(dir / "log");
    type("a,b|c~");
    key("Return");
    type("d");
    // The log shows a line break as a backslash and an n, hence the doubled backslash here.
    ASSERT_TRUE(waitFor(dir / "log", "text: [a,bc\\nd]", 15)) << readFile(dir / "log");
    // ENTER typed a line break and closed nothing; a press outside the field closes.
    EXPECT_EQ(readFile(dir / "log").find("closed: "), std::string::npos);
    ASSERT_EQ(run(env + "timeout 10 xdotool mousemove --sync --window " + wid + " 160 450 click 1"), 0);
    ASSERT_TRUE(waitFor(dir / "log", "closed: ", 15)) << readFile(dir / "log");
    EXPECT_NE(readFile(dir / "log").find("closed: [a,bc\\nd]"), std::string::npos) << readFile(dir / "log");
}
