#include "runtime/platform/AppRunner.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/platform/SdlBackend.h"

namespace runtime::platform {

namespace {

constexpr int MAX_SIDE = 16384;

std::string numberText(double value) {
    const double rounded = std::round(value * 10) / 10;
    std::string text = std::to_string(rounded);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

int parseInt(std::string_view text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(what + ": \"" + std::string(text) + "\" is not a whole number");
    }
    return value;
}

double parseNumber(std::string_view text, const std::string& what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(what + ": \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

TapRequest parseTap(std::string_view text) {
    TapRequest tap;
    std::string_view point = text;
    if (const auto at = text.find('@'); at != std::string_view::npos) {
        point = text.substr(0, at);
        tap.tick = parseInt(text.substr(at + 1), "--tap tick");
        if (tap.tick < 0) throw std::invalid_argument("--tap tick must not be negative");
    }
    const auto comma = point.find(',');
    if (comma == std::string_view::npos) throw std::invalid_argument("--tap wants X,Y[@TICK], not \"" + std::string(text) + "\"");
    tap.x = parseNumber(point.substr(0, comma), "--tap x");
    tap.y = parseNumber(point.substr(comma + 1), "--tap y");
    return tap;
}

std::string nodePath(const display::DisplayObject* node) {
    std::string path;
    for (const display::DisplayObject* n = node; n; n = n->parent()) {
        std::string part = n->name();
        if (part.empty()) {
            const display::Container* parent = n->parent();
            part = parent ? "#" + std::to_string(parent->getChildIndex(n)) : "root";
        }
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

// Developer trace (MW_TRACE_POINTER set): one console line per press and
// release with the node it went to, seen from the stage before anything else,
// and one per stage size change.
void tracePointer(display::Stage& stage) {
    using events::PointerEvent;
    auto write = [](events::Event& e) {
        auto& p = static_cast<PointerEvent&>(e);
        loop::DebugConsole::write("pointer: " + p.type() + " " + std::to_string(p.pointerId()) + " at " +
                                  numberText(p.stageX()) + "," + numberText(p.stageY()) + " on " +
                                  nodePath(dynamic_cast<display::DisplayObject*>(p.target())));
    };
    const display::Stage* root = &stage;
    for (const std::string* type : {&PointerEvent::POINTER_DOWN, &PointerEvent::POINTER_UP}) {
        // Seen on the way down for a target below the stage; at the target for the stage itself.
        stage.addEventListener(*type, [write, root](events::Event& e) {
            if (e.target() != root) write(e);
        }, true);
        stage.addEventListener(*type, [write, root](events::Event& e) {
            if (e.target() == root) write(e);
        });
    }
    stage.addEventListener(events::Event::RESIZE, [root](events::Event&) {
        loop::DebugConsole::write("stage: resized to " + std::to_string(root->stageWidth()) + "x" +
                                  std::to_string(root->stageHeight()));
    });
}

}  // namespace

std::string AppRunner::usage() {
    return "usage: mirthwick [--headless] [--size WxH] [--device phone|tablet] [--data-dir DIR] [--assets DIR]\n"
           "                 [--ticks N] [--screenshot FILE.png] [--tap X,Y[@TICK]]...\n"
           "  --headless            run without a window on a manual clock\n"
           "  --size WxH            stage size in pixels (default 640x960)\n"
           "  --device phone|tablet device class\n"
           "  --data-dir DIR        where the save data and stored pictures live\n"
           "  --assets DIR          where the packaged files are\n"
           "  --ticks N             (with --headless) run N frame ticks, then exit\n"
           "  --screenshot FILE.png (with --headless) write what the stage shows at the end\n"
           "  --tap X,Y[@TICK]      (with --headless) tap at design coordinates before tick TICK\n";
}

AppSettings AppRunner::parseArguments(int argc, const char* const* argv) {
    AppSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--headless") {
            settings.headless = true;
        } else if (flag == "--size") {
            const std::string text = value();
            const auto x = text.find_first_of("xX");
            if (x == std::string::npos) throw std::invalid_argument("--size wants WxH, not \"" + text + "\"");
            settings.width = parseInt(std::string_view(text).substr(0, x), "--size width");
            settings.height = parseInt(std::string_view(text).substr(x + 1), "--size height");
            if (settings.width <= 0 || settings.height <= 0 || settings.width > MAX_SIDE || settings.height > MAX_SIDE) {
                throw std::invalid_argument("--size must be between 1x1 and " + std::to_string(MAX_SIDE) + "x" +
                                            std::to_string(MAX_SIDE));
            }
            settings.sizeGiven = true;
        } else if (flag == "--device") {
            settings.device = value();
            if (settings.device != "phone" && settings.device != "tablet") {
                throw std::invalid_argument("--device is phone or tablet, not \"" + settings.device + "\"");
            }
        } else if (flag == "--data-dir") {
            settings.dataDir = value();
        } else if (flag == "--assets") {
            settings.assetsDir = value();
        } else if (flag == "--ticks") {
            settings.ticks = parseInt(value(), "--ticks");
            if (*settings.ticks < 0) throw std::invalid_argument("--ticks must not be negative");
        } else if (flag == "--screenshot") {
            settings.screenshot = value();
            if (settings.screenshot->empty()) throw std::invalid_argument("--screenshot needs a file name");
        } else if (flag == "--tap") {
            settings.taps.push_back(parseTap(value()));
        } else if (flag == "--help" || flag == "-h") {
            settings.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + flag + "\"");
        }
    }
    if (!settings.headless && (settings.ticks || settings.screenshot || !settings.taps.empty())) {
        throw std::invalid_argument("--ticks, --screenshot and --tap need --headless");
    }
    return settings;
}

int AppRunner::main(int argc, const char* const* argv, const ContentFactory& factory) {
    AppSettings settings;
    try {
        settings = parseArguments(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "mirthwick: " << e.what() << "\n" << usage();
        return 2;
    }
    if (settings.help) {
        std::cout << usage();
        return 0;
    }
    return run(settings, factory);
}

int AppRunner::run(const AppSettings& settings, const ContentFactory& factory) {
    Fonts::registerAliases();
    try {
        if (!settings.headless) {
            std::unique_ptr<SdlBackend> backend;
            try {
                backend = std::make_unique<SdlBackend>(settings.width, settings.height, "Mirthwick");
            } catch (const std::exception& e) {
                std::cerr << "mirthwick: " << e.what() << "\n"
                          << "mirthwick: no window can be opened here; --headless runs without one.\n";
                return 1;
            }
            std::shared_ptr<display::DisplayObject> content;
            if (factory) content = factory(settings, backend->stage(), backend->loop(), *backend);
            if (content) backend->stage().addChild(content);
            backend->router().setCaptureNode(content ? content : backend->stagePtr());
            if (std::getenv("MW_TRACE_POINTER")) tracePointer(backend->stage());
            backend->run();
            return 0;
        }

        HeadlessBackend backend(settings.width, settings.height);
        events::PointerRouter router(backend.stagePtr());
        for (const TapRequest& tap : settings.taps) backend.queueTap(tap.x, tap.y, tap.tick);
        backend.setTapHandler([&backend, &router](double x, double y) {
            const geom::Point at = designToStage(x, y, backend.stage().stageWidth(), backend.stage().stageHeight());
            router.pointerDown(0, at.x, at.y);
            router.pointerUp(0, at.x, at.y);
        });
        std::shared_ptr<display::DisplayObject> content;
        if (factory) content = factory(settings, backend.stage(), backend.loop(), backend);
        if (content) backend.stage().addChild(content);
        router.setCaptureNode(content ? content : backend.stagePtr());
        if (std::getenv("MW_TRACE_POINTER")) tracePointer(backend.stage());
        backend.runTicks(settings.ticks.value_or(0));
        if (settings.screenshot) {
            backend.writeScreenshot(*settings.screenshot);
            std::cout << "mirthwick: wrote " << settings.screenshot->string() << "\n";
        }
        backend.setTapHandler({});
    } catch (const std::exception& e) {
        std::cerr << "mirthwick: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

geom::Point AppRunner::designToStage(double x, double y, int stageWidth, int stageHeight) {
    // The design frame of 320 by 480 units, scaled uniformly by the short
    // side (by the long side on screens squarer than the frame) and centred,
    // as the application lays out its root.
    const double w = stageWidth, h = stageHeight;
    const double shortSide = std::min(w, h), longSide = std::max(w, h);
    double scale = shortSide / 320.0;
    if (longSide / shortSide < 480.0 / 320.0) scale = longSide / 480.0;
    return {(shortSide - 320.0 * scale) / 2 + x * scale, (longSide - 480.0 * scale) / 2 + y * scale};
}

}  // namespace runtime::platform
