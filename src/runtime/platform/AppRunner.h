#pragma once

#include <cstdint>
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
namespace runtime::events {
class PointerRouter;
}

namespace runtime::platform {

class ScreenDensity;
class HeadlessBackend;

// A press and release at design coordinates before frame tick `tick`.
struct TapRequest {
    double x = 0;
    double y = 0;
    int tick = 0;
    bool operator==(const TapRequest&) const = default;
};

// A press at (x1, y1) before tick `tick`, a straight move that reaches
// (x2, y2) before tick `tick + ticks` (one step before each tick in between),
// and the release there.
struct DragRequest {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int tick = 0;
    int ticks = DEFAULT_TICKS;
    static constexpr int DEFAULT_TICKS = 5;
    bool operator==(const DragRequest&) const = default;
};

// Text typed into the field that has the keyboard, before tick `tick`.
struct TypeRequest {
    std::string text;
    int tick = 0;
    bool operator==(const TypeRequest&) const = default;
};

// A key pressed and let go on the field that has the keyboard; `keyCode`
// is the runtime's key code of the named key.
struct KeyRequest {
    std::string name;
    int keyCode = 0;
    int tick = 0;
    bool operator==(const KeyRequest&) const = default;
};

// A screenshot once `tick` ticks have run, before that tick's input.
struct ShotRequest {
    int tick = 0;
    std::filesystem::path file;
    bool operator==(const ShotRequest&) const = default;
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
    std::vector<DragRequest> drags;
    std::vector<TypeRequest> typing;
    std::vector<KeyRequest> keys;
    std::vector<ShotRequest> shots;
    std::optional<std::uint32_t> seed;       // --seed N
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
//   --drag X1,Y1:X2,Y2@TICK[+TICKS]  (headless, repeatable) a drag from tick TICK over TICKS ticks
//   --type TEXT@TICK           (headless, repeatable) text typed into the focused field
//   --key NAME@TICK            (headless, repeatable) a key (Enter, Backspace, Escape, Tab,
//                              Space, Left, Right, Up, Down, Delete, a letter or a digit)
//   --shot TICK:FILE.png       (headless, repeatable) a screenshot once TICK ticks have run
//   --seed N                   (headless) seed of the random choices (default 1)
//   --help
//
// Input of one tick goes out in this order: taps, drags, typing, keys (each
// in command-line order); a shot of that tick is taken before all of them.
//
// A headless run repeats exactly: every time the program reads comes from
// the manual clock (the date from a fixed instant, moved past anything in
// the save data) and every random choice from one source seeded by --seed.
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

    // Queues the drags, typing and keys of the settings on the backend, to
    // go through the router (taps go through the backend's tap handler).
    static void queueJourney(const AppSettings& settings, HeadlessBackend& backend, events::PointerRouter& router);

    // The runtime key code of a --key name (case-insensitive); 0 for an
    // unknown name.
    static int keyCodeOf(const std::string& name);
};

}  // namespace runtime::platform
