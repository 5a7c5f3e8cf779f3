// Runs the real program: headless with --tap, and in a real SDL window under
// a private Xvfb server driven by xdotool. Every step has a time-out, and the
// window test skips with a message when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string kProgram = std::string(MW_BINARY_DIR) + "/mirthwick";

bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits until `file` holds `needle` (or anything, for an empty needle).
bool waitFor(const fs::path& file, const std::string& needle, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const std::string text = readFile(file);
        if (needle.empty() ? !text.empty() : text.find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

int run(const std::string& command) { return std::system(command.c_str()); }

class WindowSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mw-smoke-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        for (const char* pidFile : {"app.pid", "xvfb.pid"}) {
            const std::string pid = readFile(dir / pidFile);
            if (!pid.empty()) run("kill " + pid.substr(0, pid.find('\n')) + " 2>/dev/null");
        }
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Starts a private X server with `options`; the environment prefix that
    // points a command at it ("DISPLAY=:N "), empty when it did not start.
    std::string startXvfb(const std::string& options, const std::string& screen = "800x1000") {
        const std::string d = dir.string();
        // -displayfd picks a free display number and writes it once the server is up.
        if (run("(timeout 120 Xvfb -displayfd 3 " + options + " -screen 0 " + screen + "x24 -nolisten tcp 3>" + d +
                "/display >/dev/null 2>&1 & echo $! >" + d + "/xvfb.pid)") != 0 ||
            !waitFor(dir / "display", "\n", 15)) {
            return "";
        }
        const std::string display = readFile(dir / "display");
        return "DISPLAY=:" + display.substr(0, display.find('\n')) + " ";
    }

    fs::path dir;
};

}  // namespace

// At tick 1 the start-up splash picture covers the stage: a tap in design
// units lands on it (a node below the stage), at the matching stage pixels.
TEST_F(WindowSmokeTest, HeadlessTapReachesTheNodeUnderTheDesignPoint) {
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    const fs::path log = dir / "log";
    const int status = run("MW_TRACE_POINTER=1 timeout 60 " + kProgram + " --headless --size 640x960 --data-dir " +
                           (dir / "data").string() + " --tap 160,240@1 --ticks 3 --screenshot " +
                           (dir / "shot.png").string() + " >/dev/null 2>" + log.string());
    EXPECT_EQ(status, 0) << readFile(log);
    const std::string text = readFile(log);
    EXPECT_NE(text.find("pointer: pointerDown 0 at 320,480 on root/"), std::string::npos) << text;
    EXPECT_NE(text.find("pointer: pointerUp 0 at 320,480 on root/"), std::string::npos) << text;
}

TEST_F(WindowSmokeTest, ClickAndDragOutsideTheWindowInARealWindow) {
    if (!haveCommand("Xvfb") || !haveCommand("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs both); "
                        "the real-window smoke test is skipped";
    }
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    const std::string d = dir.string();
    const std::string env = startXvfb("");
    ASSERT_FALSE(env.empty()) << "Xvfb did not start";

    ASSERT_EQ(run("(" + env + "MW_TRACE_POINTER=1 SDL_AUDIODRIVER=dummy timeout 90 " + kProgram +
                  " --size 320x480 --data-dir " + d + "/data >/dev/null 2>" + d + "/log & echo $! >" + d +
                  "/app.pid)"),
              0);
    ASSERT_EQ(run(env + "timeout 20 xdotool search --sync --name '^Mirthwick$' >" + d + "/wid 2>/dev/null"), 0)
        << "no window appeared\n" << readFile(dir / "log");
    std::string wid = readFile(dir / "wid");
    wid = wid.substr(0, wid.find('\n'));
    // The window shows before the game has started; a loaded machine can
    // take seconds to get there, so the clicks wait for the start-up to end.
    ASSERT_TRUE(waitFor(dir / "log", "PRELOADER REMOVED", 60)) << readFile(dir / "log");

    // A click at window point (110, 400): the press and its release reach
    // the stage's tree at those stage pixels (a 320x480 window at density 1).
    ASSERT_EQ(run(env + "timeout 10 xdotool mousemove --sync --window " + wid + " 110 400 click 1"), 0);
    EXPECT_TRUE(waitFor(dir / "log", "pointer: pointerDown 0 at 110,400 on root", 15)) << readFile(dir / "log");
    EXPECT_TRUE(waitFor(dir / "log", "pointer: pointerUp 0 at 110,400 on root", 15)) << readFile(dir / "log");

    // A drag released outside the window: the mouse is captured while the
    // button is down, so the release still arrives, at its outside position.
    ASSERT_EQ(run(env + "timeout 10 xdotool mousemove --sync --window " + wid + " 40 40 mousedown 1 "
                  "mousemove --sync 795 995 mouseup 1"),
              0);
    EXPECT_TRUE(waitFor(dir / "log", "pointer: pointerDown 0 at 40,40", 15)) << readFile(dir / "log");
    const std::string marker = "pointer: pointerUp 0 at ";
    std::string text;
    for (int i = 0; i < 150; ++i) {
        text = readFile(dir / "log");
        const auto up = text.rfind(marker);
        if (up != std::string::npos && up > text.find("pointer: pointerDown 0 at 40,40")) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto last = text.rfind(marker);
    ASSERT_NE(last, std::string::npos) << text;
    ASSERT_GT(last, text.find("pointer: pointerDown 0 at 40,40")) << "the release never came\n" << text;
    std::istringstream where(text.substr(last + marker.size()));
    double x = 0, y = 0;
    char comma = 0;
    where >> x >> comma >> y;
    EXPECT_TRUE(x > 320 || y > 480) << "the release was reported inside the window: " << x << "," << y;

    // Resizing the window resizes the stage, and input follows the new size.
    ASSERT_EQ(run(env + "timeout 10 xdotool windowsize --sync " + wid + " 400 600"), 0);
    EXPECT_TRUE(waitFor(dir / "log", "stage: resized to 400x600", 15)) << readFile(dir / "log");
    ASSERT_EQ(run(env + "timeout 10 xdotool mousemove --sync --window " + wid + " 390 590 click 1"), 0);
    EXPECT_TRUE(waitFor(dir / "log", "pointer: pointerDown 0 at 390,590 on root", 15)) << readFile(dir / "log");

    // Closing: SDL turns SIGTERM into a quit, and the program exits 0.
    const std::string pid = readFile(dir / "app.pid");
    run("kill -TERM " + pid.substr(0, pid.find('\n')));
    EXPECT_EQ(run("timeout 15 sh -c 'while kill -0 " + pid.substr(0, pid.find('\n')) +
                  " 2>/dev/null; do sleep 0.1; done'"),
              0)
        << "the program did not quit";
}

// The tablet test measures a real window at its display's own density: a
// 640x960 window on a 200 dpi screen is a 5.8 inch phone (at a desktop
// monitor's 96 dpi it would be a 12 inch tablet). SDL reads Xvfb's density
// from the core protocol only, hence RandR off.
TEST_F(WindowSmokeTest, TabletTestUsesTheWindowsDisplayDensity) {
    if (!haveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed; the real-window density test is skipped";
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    const std::string d = dir.string();
    const std::string env = startXvfb("-dpi 200");
    ASSERT_FALSE(env.empty()) << "Xvfb did not start";
    ASSERT_EQ(run("(" + env + "SDL_VIDEO_X11_XRANDR=0 SDL_AUDIODRIVER=dummy timeout 90 " + kProgram +
                  " --size 640x960 --data-dir " + d + "/data >/dev/null 2>" + d + "/log & echo $! >" + d +
                  "/app.pid)"),
              0);
    const std::string marker = "Check if this device is a tablet:  640x960 @ ";
    ASSERT_TRUE(waitFor(dir / "log", "Probably", 30)) << readFile(dir / "log");
    const std::string text = readFile(dir / "log");
    const auto at = text.find(marker);
    ASSERT_NE(at, std::string::npos) << text;
    const double dpi = std::strtod(text.c_str() + at + marker.size(), nullptr);
    EXPECT_NEAR(dpi, 200, 2) << text;
    EXPECT_NE(text.find("-- Probably NOT a Tablet.", at), std::string::npos) << text;
}

// Without --size the window is 640x960 where the display holds it, else the
// largest window of that shape the display holds.
TEST_F(WindowSmokeTest, TheDefaultWindowFitsTheDisplay) {
    if (!haveCommand("Xvfb") || !haveCommand("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed; the default window size test is skipped";
    }
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    const std::string d = dir.string();
    const std::pair<const char*, const char*> cases[] = {{"800x1000", "640x960"}, {"1024x768", "512x768"}};
    for (const auto& [screen, expected] : cases) {
        SCOPED_TRACE(screen);
        const std::string env = startXvfb("", screen);
        ASSERT_FALSE(env.empty()) << "Xvfb did not start";
        ASSERT_EQ(run("(" + env + "SDL_AUDIODRIVER=dummy timeout 60 " + kProgram + " --data-dir " + d +
                      "/data >/dev/null 2>" + d + "/log & echo $! >" + d + "/app.pid)"),
                  0);
        ASSERT_EQ(run(env + "timeout 20 xdotool search --sync --name '^Mirthwick$' >" + d + "/wid 2>/dev/null"), 0)
            << readFile(dir / "log");
        std::string wid = readFile(dir / "wid");
        wid = wid.substr(0, wid.find('\n'));
        ASSERT_EQ(run(env + "timeout 10 xdotool getwindowgeometry " + wid + " >" + d + "/geometry"), 0);
        EXPECT_NE(readFile(dir / "geometry").find(std::string("Geometry: ") + expected), std::string::npos)
            << readFile(dir / "geometry");
        for (const char* pidFile : {"app.pid", "xvfb.pid"}) {
            const std::string pid = readFile(dir / pidFile);
            if (!pid.empty()) run("kill " + pid.substr(0, pid.find('\n')) + " 2>/dev/null; sleep 0.2");
            fs::remove(dir / pidFile);
        }
        fs::remove(dir / "display");
    }
}

// A landscape window shows the whole design frame and its buttons take
// presses where they are drawn: Play on the title, New on the carousel, the
// help's close button, and the editor's Clothes button once the window has
// been resized to another landscape shape.
TEST_F(WindowSmokeTest, ALandscapeWindowTakesPressesOnTheButtonsWhereTheyShow) {
    if (!haveCommand("Xvfb") || !haveCommand("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed; the landscape window test is skipped";
    }
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    const std::string d = dir.string();
    const std::string env = startXvfb("", "1280x1024");
    ASSERT_FALSE(env.empty()) << "Xvfb did not start";
    ASSERT_EQ(run("(" + env + "MW_TRACE_POINTER=1 SDL_AUDIODRIVER=dummy timeout 120 " + kProgram +
                  " --size 1280x1024 --data-dir " + d + "/data >/dev/null 2>" + d + "/log & echo $! >" + d +
                  "/app.pid)"),
              0);
    ASSERT_EQ(run(env + "timeout 20 xdotool search --sync --name '^Mirthwick$' >" + d + "/wid 2>/dev/null"), 0)
        << readFile(dir / "log");
    std::string wid = readFile(dir / "wid");
    wid = wid.substr(0, wid.find('\n'));
    ASSERT_TRUE(waitFor(dir / "log", "PRELOADER REMOVED", 60)) << readFile(dir / "log");

    // Where `needle` shows in the log after `from`, waiting for it.
    const auto waitAfter = [&](std::size_t from, const std::string& needle) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            const auto at = readFile(dir / "log").find(needle, from);
            if (at != std::string::npos) return at;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::string::npos;
    };
    // A click at a point of the design frame as the window shows it now;
    // the name of the node the press landed on.
    int width = 1280, height = 1024;
    const auto click = [&](double x, double y) {
        const double scale = std::min(width / 320.0, height / 480.0);
        const int px = static_cast<int>(std::lround((width - 320 * scale) / 2 + x * scale));
        const int py = static_cast<int>(std::lround((height - 480 * scale) / 2 + y * scale));
        const std::size_t from = readFile(dir / "log").size();
        EXPECT_EQ(run(env + "timeout 10 xdotool mousemove --sync --window " + wid + " " + std::to_string(px) + " " +
                      std::to_string(py) + " click 1"),
                  0);
        const std::string marker = "pointer: pointerDown 0 at ";
        const auto at = waitAfter(from, marker);
        if (at == std::string::npos) return std::string("(no press)");
        const std::string text = readFile(dir / "log");
        return text.substr(at, text.find('\n', at) - at);
    };
    const auto shown = [&](std::size_t from, const std::string& what) {
        // A screen is shown once its opening transition has finished.
        const auto at = waitAfter(from, what);
        return at != std::string::npos && waitAfter(at, "transitionFinished") != std::string::npos;
    };

    std::size_t mark = readFile(dir / "log").size();
    EXPECT_NE(click(160, 258).find("/play_btn"), std::string::npos);
    ASSERT_TRUE(shown(mark, "How many tavis are saved")) << readFile(dir / "log");
    mark = readFile(dir / "log").size();
    EXPECT_NE(click(43, 445).find("/new_btn"), std::string::npos);
    ASSERT_TRUE(shown(mark, "[SET SECTION: body]")) << readFile(dir / "log");
    EXPECT_NE(click(308, 75).find("/close_btn"), std::string::npos);
    ASSERT_NE(waitAfter(mark, "closePopupWindow"), std::string::npos) << readFile(dir / "log");

    ASSERT_EQ(run(env + "timeout 10 xdotool windowsize --sync " + wid + " 960 640"), 0);
    ASSERT_TRUE(waitFor(dir / "log", "stage: resized to 960x640", 15)) << readFile(dir / "log");
    width = 960;
    height = 640;
    EXPECT_NE(click(22, 300).find("/clothes_btn"), std::string::npos);
}
