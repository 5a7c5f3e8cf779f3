/*
 * Turns a command line into settings, then either opens a window and runs its loop, or plays a
 * scripted run on a manual clock. The parse helpers throw std::invalid_argument, which main()
 * turns into a message, the usage text and exit code 2; run() turns failures while running into
 * exit code 1. A headless run first queues its taps, drags, typing and keys under their ticks, and
 * they come due as runTicks() moves on. Clock and seed are set before the content factory is
 * called, since content may read them while it is built. Pointer input stays in design units until
 * the moment it is sent.
 */
#include "runtime/platform/AppRunner.h"

#include <cctype>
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
#include "runtime/geom/FrameFit.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/ProgramTime.h"
#include "runtime/loop/RandomSource.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/platform/SdlBackend.h"
#include "runtime/platform/TextEntry.h"

namespace runtime::platform {

namespace {

// Largest width or height that --size accepts, inclusive: 16384x1 passes and 16385x1 is refused.
constexpr int MAX_SIDE = 16384;

// Rounds to one decimal, then trims the padding of std::to_string. 12.34 prints as "12.300000" and
// is cut to "12.3"; 100 prints as "100.000000", is cut to "100." and then loses the point. The cut
// stops at the point, so zeros of the whole part survive.
std::string numberText(double value) {
    const double rounded = std::round(value * 10) / 10;
    std::string text = std::to_string(rounded);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Accepts the text only when from_chars used up all of it, so "12x", "12 " and the empty text
// throw, and so does a number too large for int. A minus sign passes; callers that need a lower
// bound check it themselves.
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
    // from_chars also reads "inf" and "nan" as numbers, so the isfinite test is needed to keep
    // them out of the coordinates.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(what + ": \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

// "160,240@30" gives x 160, y 240 and tick 30; without an "@" the tick keeps its default 0. A
// second "@" or a second comma ends up inside a number and is rejected there.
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

// "X,Y" into two numbers; `flag` names the option in messages.
geom::Point parsePoint(std::string_view text, const std::string& flag, const std::string& whole) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) throw std::invalid_argument(flag + ": \"" + whole + "\" has no X,Y point");
    return {parseNumber(text.substr(0, comma), flag + " x"), parseNumber(text.substr(comma + 1), flag + " y")};
}

// The text before the last "@" and the tick after it; the tick is required.
std::pair<std::string_view, int> splitTick(std::string_view text, const std::string& flag) {
    // The last "@" is the separator, so the text itself may contain some: "me@home@12" gives
    // "me@home" and tick 12. The returned view points into the caller's string, which must outlive
    // it.
    const auto at = text.rfind('@');
    if (at == std::string_view::npos) throw std::invalid_argument(flag + " wants ...@TICK, not \"" + std::string(text) + "\"");
    const int tick = parseInt(text.substr(at + 1), flag + " tick");
    if (tick < 0) throw std::invalid_argument(flag + " tick must not be negative");
    return {text.substr(0, at), tick};
}

// Reads from the back: first the part after the last "@", then the points before it.
// "10,20:110,20@30+4" gives tick 30, ticks 4 and the points (10, 20) and (110, 20). Without "+"
// the ticks keep DEFAULT_TICKS; "+0" is allowed and makes press, move and release fall on one
// tick.
DragRequest parseDrag(std::string_view text) {
    const std::string whole(text);
    const auto at = text.rfind('@');
    if (at == std::string_view::npos) throw std::invalid_argument("--drag wants X1,Y1:X2,Y2@TICK[+TICKS], not \"" + whole + "\"");
    DragRequest drag;
    std::string_view when = text.substr(at + 1);
    if (const auto plus = when.find('+'); plus != std::string_view::npos) {
        drag.ticks = parseInt(when.substr(plus + 1), "--drag ticks");
        if (drag.ticks < 0) throw std::invalid_argument("--drag ticks must not be negative");
        // Cut off the "+TICKS" part, or parseInt() would refuse the tick because of the characters
        // behind it.
        when = when.substr(0, plus);
    }
    drag.tick = parseInt(when, "--drag tick");
    if (drag.tick < 0) throw std::invalid_argument("--drag tick must not be negative");
    const std::string_view points = text.substr(0, at);
    const auto colon = points.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("--drag wants X1,Y1:X2,Y2@TICK[+TICKS], not \"" + whole + "\"");
    const geom::Point from = parsePoint(points.substr(0, colon), "--drag", whole);
    const geom::Point to = parsePoint(points.substr(colon + 1), "--drag", whole);
    drag.x1 = from.x;
    drag.y1 = from.y;
    drag.x2 = to.x;
    drag.y2 = to.y;
    return drag;
}

ShotRequest parseShot(std::string_view text) {
    const auto colon = text.find(':');
    // A missing colon and an empty file name are both refused here. Only the first colon
    // separates, so the file name may contain more of them.
    if (colon == std::string_view::npos || colon + 1 >= text.size()) {
        throw std::invalid_argument("--shot wants TICK:FILE.png, not \"" + std::string(text) + "\"");
    }
    ShotRequest shot;
    shot.tick = parseInt(text.substr(0, colon), "--shot tick");
    if (shot.tick < 0) throw std::invalid_argument("--shot tick must not be negative");
    shot.file = std::string(text.substr(colon + 1));
    return shot;
}

// Walks from the node up to the top and puts each part in front of what it has so far. A node
// without a name shows as its index in its parent, or as "root" when it has none, so a button
// "play" in an unnamed third child of an unnamed stage reads "root/#2/play". A null node gives an
// empty path.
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
    // The cast to PointerEvent is unchecked, so this may only be hooked to pointer event types. A
    // target that is not a display object becomes null in the dynamic_cast and prints as an empty
    // path.
    auto write = [](events::Event& e) {
        auto& p = static_cast<PointerEvent&>(e);
        loop::DebugConsole::write("pointer: " + p.type() + " " + std::to_string(p.pointerId()) + " at " +
                                  numberText(p.stageX()) + "," + numberText(p.stageY()) + " on " +
                                  nodePath(dynamic_cast<display::DisplayObject*>(p.target())));
    };
    // The listeners keep this plain pointer; they are registered on that same stage.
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

// The order of the three loops is what sends drags before typing and typing before keys within one
// tick. The requests are copied into the actions, but router and backend are held by reference, so
// both must still exist whenever ticks are run.
void AppRunner::queueJourney(const AppSettings& settings, HeadlessBackend& backend, events::PointerRouter& router) {
    // Looks up the stage size when the action runs, not when it is queued, so a point still lands
    // right after the stage has changed size.
    auto stagePoint = [&backend](double x, double y) {
        return AppRunner::designToStage(x, y, backend.stage().stageWidth(), backend.stage().stageHeight());
    };
    for (const DragRequest& drag : settings.drags) {
        backend.queueAction(drag.tick, [&router, stagePoint, drag] {
            const geom::Point at = stagePoint(drag.x1, drag.y1);
            router.pointerDown(0, at.x, at.y);
        });
        // At least one step, because the release hangs on the last step and t divides by the
        // count. With 0 ticks the single step has t = 1 and goes out on the press's own tick.
        const int steps = std::max(1, drag.ticks);
        for (int step = 1; step <= steps; ++step) {
            // With tick 30 and 4 ticks the press is on 30 and the moves are on 31 to 34, with t
            // 0.25, 0.5, 0.75 and 1. A drag from x 10 to x 110 thus passes 35, 60 and 85 before it
            // reaches 110, where the pointer is released.
            const int tick = drag.tick + (drag.ticks == 0 ? 0 : step);
            const double t = double(step) / steps;
            backend.queueAction(tick, [&router, stagePoint, drag, t, last = step == steps] {
                const geom::Point at = stagePoint(drag.x1 + (drag.x2 - drag.x1) * t, drag.y1 + (drag.y2 - drag.y1) * t);
                router.pointerMove(0, at.x, at.y);
                if (last) router.pointerUp(0, at.x, at.y);
            });
        }
    }
    // The focus is looked up when the input comes due, since earlier taps or keys decide which
    // field has it. With no focused field the input is dropped with a message on stderr and the
    // run goes on.
    auto focusedField = [](const std::string& what, int tick) -> TextEntry* {
        TextEntry* entry = TextEntry::focused();
        if (!entry) std::cerr << "mirthwick: " << what << " at tick " << tick << ": no text field has the keyboard\n";
        return entry;
    };
    for (const TypeRequest& typed : settings.typing) {
        backend.queueAction(typed.tick, [focusedField, typed] {
            if (TextEntry* entry = focusedField("--type", typed.tick)) entry->typeText(typed.text);
        });
    }
    for (const KeyRequest& key : settings.keys) {
        backend.queueAction(key.tick, [focusedField, key] {
            if (TextEntry* entry = focusedField("--key " + key.name, key.tick)) {
                entry->keyDown(key.keyCode);
                // The key-down may have closed the field.
                if (TextEntry::focused() == entry) entry->keyUp(key.keyCode);
            }
        });
    }
}

std::string AppRunner::usage() {
    return "usage: mirthwick [--headless] [--size WxH] [--device phone|tablet] [--data-dir DIR] [--assets DIR]\n"
           "                 [--ticks N] [--screenshot FILE.png] [--tap X,Y[@TICK]]...\n"
           "                 [--drag X1,Y1:X2,Y2@TICK[+TICKS]]... [--type TEXT@TICK]... [--key NAME@TICK]...\n"
           "                 [--shot TICK:FILE.png]... [--seed N]\n"
           "  --headless            run without a window on a manual clock\n"
           "  --size WxH            stage size in pixels (default 640x960)\n"
           "  --device phone|tablet device class\n"
           "  --data-dir DIR        where the save data and stored pictures live\n"
           "  --assets DIR          where the packaged files are\n"
           "  --ticks N             (with --headless) run N frame ticks, then exit\n"
           "  --screenshot FILE.png (with --headless) write what the stage shows at the end\n"
           "  --tap X,Y[@TICK]      (with --headless) tap at design coordinates before tick TICK\n"
           "  --drag X1,Y1:X2,Y2@TICK[+TICKS]\n"
           "                        (with --headless) press at X1,Y1 before tick TICK, move in a straight\n"
           "                        line to X2,Y2 over TICKS ticks (default 5) and let go there\n"
           "  --type TEXT@TICK      (with --headless) type TEXT into the field that has the keyboard\n"
           "  --key NAME@TICK       (with --headless) press and let go a key on that field: Enter,\n"
           "                        Backspace, Escape, Tab, Space, Left, Right, Up, Down, Delete, A-Z, 0-9\n"
           "  --shot TICK:FILE.png  (with --headless) write what the stage shows once TICK ticks have run\n"
           "  --seed N              (with --headless) seed of every random choice (default 1): one command\n"
           "                        with one seed makes the same pictures and save data every time\n";
}

// Options that can repeat are appended to their list; for the others a later value replaces an
// earlier one. Checks that involve several options wait until the loop is done, so the order on
// the command line does not matter to them.
AppSettings AppRunner::parseArguments(int argc, const char* const* argv) {
    AppSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. It takes the
        // next argument whatever it looks like, even one that starts with dashes, and must be
        // called once per option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--headless") {
            settings.headless = true;
        } else if (flag == "--size") {
            const std::string text = value();
            // Splits "640x960" into 640 and 960. The range check afterwards also catches zero and
            // negative sides, which parseInt() lets through.
            const auto x = text.find_first_of("xX");
            if (x == std::string::npos) throw std::invalid_argument("--size wants WxH, not \"" + text + "\"");
            settings.width = parseInt(std::string_view(text).substr(0, x), "--size width");
            settings.height = parseInt(std::string_view(text).substr(x + 1), "--size height");
            if (settings.width <= 0 || settings.height <= 0 || settings.width > MAX_SIDE || settings.height > MAX_SIDE) {
                throw std::invalid_argument("--size must be between 1x1 and " + std::to_string(MAX_SIDE) + "x" +
                                            std::to_string(MAX_SIDE));
            }
            // Only the windowed run looks at this: it tells a requested 640x960 from the defaults
            // of the same size.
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
        } else if (flag == "--drag") {
            settings.drags.push_back(parseDrag(value()));
        } else if (flag == "--type") {
            // Kept in a local of its own because splitTick() returns a view into it; passing
            // value() directly would leave that view dangling. The same holds for --key.
            const std::string text = value();
            const auto [typed, tick] = splitTick(text, "--type");
            settings.typing.push_back({std::string(typed), tick});
        } else if (flag == "--key") {
            const std::string text = value();
            const auto [name, tick] = splitTick(text, "--key");
            const int code = keyCodeOf(std::string(name));
            // 0 is the answer of keyCodeOf() for an unknown name, so a misspelt key fails here
            // instead of in the middle of a run.
            if (code == 0) throw std::invalid_argument("--key: unknown key \"" + std::string(name) + "\"");
            settings.keys.push_back({std::string(name), code, tick});
        } else if (flag == "--shot") {
            settings.shots.push_back(parseShot(value()));
        } else if (flag == "--seed") {
            const std::string text = value();
            // Parsed apart from parseInt(), whose int ends at 2147483647 while a seed may go up to
            // 4294967295. For an unsigned target from_chars takes no minus sign, so "-1" is
            // refused too.
            std::uint32_t seed = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size()) {
                throw std::invalid_argument("--seed: \"" + text + "\" is not a whole number from 0 to 4294967295");
            }
            settings.seed = seed;
        } else if (flag == "--help" || flag == "-h") {
            // Just sets the flag and goes on parsing, so a mistake elsewhere on the line still
            // gives an error and exit code 2.
            settings.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + flag + "\"");
        }
    }
    const bool journey = !settings.taps.empty() || !settings.drags.empty() || !settings.typing.empty() ||
                         !settings.keys.empty() || !settings.shots.empty();
    // For ticks and seed it counts that they were given, not their value: "--ticks 0" without
    // --headless is refused as well.
    if (!settings.headless && (settings.ticks || settings.screenshot || journey || settings.seed)) {
        throw std::invalid_argument(
            "--ticks, --screenshot, --tap, --drag, --type, --key, --shot and --seed need --headless");
    }
    // Without --ticks the limit is 0, so only a shot at tick 0 passes. A shot at the very last
    // tick is fine, as it is taken once those ticks have run. run() relies on this limit: a later
    // shot would leave it a negative number of ticks at the end.
    for (const ShotRequest& shot : settings.shots) {
        if (shot.tick > settings.ticks.value_or(0)) {
            throw std::invalid_argument("--shot at tick " + std::to_string(shot.tick) + " lies after the last of --ticks " +
                                        std::to_string(settings.ticks.value_or(0)));
        }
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
            // An inner try of its own, so that only a failure to open the window gets the hint
            // about --headless; later failures go to the outer catch.
            try {
                // Without --size the window takes the default that fits the display.
                backend = settings.sizeGiven
                              ? std::make_unique<SdlBackend>(settings.width, settings.height, "Mirthwick")
                              : std::make_unique<SdlBackend>(0, 0, "Mirthwick");
            } catch (const std::exception& e) {
                std::cerr << "mirthwick: " << e.what() << "\n"
                          << "mirthwick: no window can be opened here; --headless runs without one.\n";
                return 1;
            }
            std::shared_ptr<display::DisplayObject> content;
            // An empty factory is allowed, as calling an empty std::function would throw. The
            // stage then starts without content and is itself the capture node. The backend is
            // declared before the content, so this reference to the content is let go first.
            if (factory) content = factory(settings, backend->stage(), backend->loop(), *backend);
            if (content) backend->stage().addChild(content);
            backend->router().setCaptureNode(content ? content : backend->stagePtr());
            if (std::getenv("MW_TRACE_POINTER")) tracePointer(backend->stage());
            backend->run();
            return 0;
        }

        HeadlessBackend backend(settings.width, settings.height);
        // The run reads its times from the manual clock and its chances from
        // one seeded source, so the same command makes the same run.
        loop::ProgramTime::follow(backend.clock());
        // A guard object, so the computer's clocks come back on an exception too. It is declared
        // after the backend and therefore destroyed before it, which ends the use of the backend's
        // clock while that clock still exists.
        struct ComputerClocksAfter {
            ~ComputerClocksAfter() { loop::ProgramTime::useComputerClocks(); }
        } restore;
        // Must come before the factory call: a random choice made while the content is built would
        // otherwise not follow from the seed.
        loop::RandomSource::seed(settings.seed.value_or(loop::RandomSource::DEFAULT_HEADLESS_SEED));
        events::PointerRouter router(backend.stagePtr());
        for (const TapRequest& tap : settings.taps) backend.queueTap(tap.x, tap.y, tap.tick);
        // Taps are queued in design units and converted here when they are due, with the stage
        // size of that moment. Press and release follow each other directly, with no tick between
        // them.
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
        queueJourney(settings, backend, router);
        // Run up to each shot, take it, go on.
        std::vector<ShotRequest> shots = settings.shots;
        // The loop below can only run forward, so the shots must be in tick order. The stable sort
        // keeps shots of one tick in command-line order.
        std::stable_sort(shots.begin(), shots.end(), [](const ShotRequest& a, const ShotRequest& b) { return a.tick < b.tick; });
        for (const ShotRequest& shot : shots) {
            // Runs just the ticks still missing. With shots at 30 and 10 and --ticks 60 the calls
            // are for 10, 20 and, after the loop, 30 ticks.
            backend.runTicks(shot.tick - backend.ticksRun());
            backend.writeScreenshot(shot.file);
            std::cout << "mirthwick: wrote " << shot.file.string() << " at tick " << shot.tick << "\n";
        }
        backend.runTicks(settings.ticks.value_or(0) - backend.ticksRun());
        if (settings.screenshot) {
            backend.writeScreenshot(*settings.screenshot);
            std::cout << "mirthwick: wrote " << settings.screenshot->string() << "\n";
        }
        // The handler refers to the local router, which is destroyed before the backend, so it is
        // taken off first.
        backend.setTapHandler({});
    } catch (const std::exception& e) {
        std::cerr << "mirthwick: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int AppRunner::keyCodeOf(const std::string& name) {
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        const char c = lower[0];
        // Letters get the code of their capital, so "k" and "K" both give 75; digits get their
        // character code, so "7" gives 55. Other single characters fall through to the table,
        // match nothing there and give 0.
        if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
        if (c >= '0' && c <= '9') return c;
    }
    static const std::pair<const char*, int> NAMED[] = {
        {"enter", 13}, {"return", 13}, {"backspace", 8}, {"tab", 9}, {"escape", 27}, {"esc", 27},
        {"space", 32}, {"left", 37},   {"up", 38},       {"right", 39}, {"down", 40}, {"delete", 46}};
    for (const auto& [key, code] : NAMED) {
        if (lower == key) return code;
    }
    return 0;
}

geom::Point AppRunner::designToStage(double x, double y, int stageWidth, int stageHeight) {
    // The design frame of 320 by 480 units as the application lays out its root.
    return geom::FrameFit::of(stageWidth, stageHeight, 320, 480).toWindow(x, y);
}

}  // namespace runtime::platform
