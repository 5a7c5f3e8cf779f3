#include "runtime/platform/AppRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/platform/HeadlessBackend.h"

namespace runtime::platform {

namespace {

constexpr int MAX_SIDE = 16384;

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

int AppRunner::run(const AppSettings& given, const ContentFactory& factory) {
    AppSettings settings = given;
    if (!settings.headless) {
        std::cerr << "mirthwick: the window backend is not available in this build yet; running headless.\n";
        settings.headless = true;
        if (!settings.ticks) settings.ticks = 30;
        if (!settings.screenshot) {
            std::error_code ignored;
            settings.screenshot = std::filesystem::temp_directory_path(ignored) / "mirthwick-demo.png";
        }
    }
    try {
        HeadlessBackend backend(settings.width, settings.height);
        for (const TapRequest& tap : settings.taps) backend.queueTap(tap.x, tap.y, tap.tick);
        if (factory) {
            if (auto content = factory(settings, backend.stage(), backend.loop())) backend.stage().addChild(content);
        }
        backend.runTicks(settings.ticks.value_or(0));
        if (settings.screenshot) {
            backend.writeScreenshot(*settings.screenshot);
            std::cout << "mirthwick: wrote " << settings.screenshot->string() << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "mirthwick: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace runtime::platform
