#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/Point.h"

namespace runtime::display {
class DisplayObject;
class Stage;
}  // namespace runtime::display
namespace runtime::loop {
class EventLoop;
}

namespace runtime::platform {

class ScreenDensity;

// A press and release at design coordinates before frame tick `tick`.
struct TapRequest {
    double x = 0;
    double y = 0;
    int tick = 0;
    bool operator==(const TapRequest&) const = default;
};

// Everything the command line sets.
struct AppSettings {
    bool headless = false;
    int width = 640;
    int height = 960;
    bool sizeGiven = false;
    std::optional<int> ticks;                 // --ticks N
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::string device;                       // "phone", "tablet" or empty (decide from the size)
    std::vector<TapRequest> taps;
    bool help = false;
};

// Parses the command line, makes the backend and the root content, runs it
// and turns failures into exit codes and messages.
//
//   --headless                 no window: manual clock, PNG screenshots
//   --size WxH                 stage size in pixels (default 640x960)
//   --device phone|tablet      device class
//   --data-dir DIR             save data and storage directory
//   --assets DIR               packaged files
//   --ticks N                  (headless) frame ticks to run, then exit
//   --screenshot FILE.png      (headless) what the stage shows at the end
//   --tap X,Y[@TICK]           (headless, repeatable) a tap before tick TICK (default 0)
//   --help
class AppRunner {
public:
    // Makes the root content; the runner adds what it returns (if anything)
    // to the stage. It may also add to the stage itself and keep the loop
    // and the backend's screen density, which live as long as the stage.
    using ContentFactory = std::function<std::shared_ptr<display::DisplayObject>(
        const AppSettings& settings, display::Stage& stage, loop::EventLoop& loop, const ScreenDensity& density)>;

    AppRunner() = delete;

    // Throws std::invalid_argument with a message for the user.
    static AppSettings parseArguments(int argc, const char* const* argv);
    static std::string usage();

    // Parses, runs and returns the exit code: 0 on success, 2 for a bad
    // command line, 1 when running fails (the message goes to stderr).
    static int main(int argc, const char* const* argv, const ContentFactory& factory);
    static int run(const AppSettings& settings, const ContentFactory& factory);

    // Where a design point (the 320 by 480 frame) lies on a stage of that
    // size: the frame scaled uniformly and centred, as the application lays
    // out its root. --tap uses it.
    static geom::Point designToStage(double x, double y, int stageWidth, int stageHeight);
};

}  // namespace runtime::platform
