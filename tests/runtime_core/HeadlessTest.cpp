/*
 * Checks how AppRunner turns command-line flags into AppSettings, and how a HeadlessBackend plays
 * them without a window. The parsing tests go through the parse helper and compare whole request
 * lists. The journey test passes parsed settings to AppRunner::queueJourney, which only queues the
 * steps; runTicks then plays them tick by tick, and the recorded events are compared afterwards.
 * The backend tests use the same tick count to check clip frames, taps, pixels and timers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/AppRunner.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/platform/TextEntry.h"
#include "runtime/platform/TextEntryKeyEvent.h"

#include <fstream>
#include <iterator>

using runtime::platform::AppRunner;
using runtime::platform::AppSettings;
using runtime::platform::HeadlessBackend;
using runtime::platform::TapRequest;

namespace {

// The list is taken by value, so putting the program name in front leaves the caller's copy alone,
// and args[0] in RejectsBadInput is still the first flag. parseArguments gets the usual argc and
// argv shape, with the flags starting at index 1.
AppSettings parse(std::vector<const char*> args) {
    args.insert(args.begin(), "mirthwick");
    return AppRunner::parseArguments(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, ParsesEveryFlag) {
    const AppSettings s = parse({"--headless", "--size", "320x480", "--ticks", "12", "--screenshot", "out.png",
                                 "--device", "tablet", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--tap",
                                 "10.5,20@3", "--tap", "1,2"});
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.width, 320);
    EXPECT_EQ(s.height, 480);
    EXPECT_EQ(s.ticks, 12);
    EXPECT_EQ(s.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(s.device, "tablet");
    EXPECT_EQ(s.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(s.assetsDir, std::filesystem::path("/tmp/a"));
    // Repeated --tap flags add up in the order given. "10.5,20@3" is x, y and tick, and without
    // "@" the tick is 0.
    EXPECT_EQ(s.taps, (std::vector<TapRequest>{{10.5, 20, 3}, {1, 2, 0}}));
    // With no flags at all, the defaults apply: a 640 by 960 stage that is not headless.
    const AppSettings d = parse({});
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 960);
    EXPECT_FALSE(d.headless);
}

TEST(CommandLine, ParsesJourneySteps) {
    using runtime::platform::DragRequest;
    using runtime::platform::KeyRequest;
    using runtime::platform::ShotRequest;
    using runtime::platform::TypeRequest;
    // A drag reads as start, colon, end, "@" tick, "+" duration, so the first one runs from 10,20
    // to -30.5,40, starting at tick 7 and taking 12 ticks. The second has no "+" part and gets
    // DragRequest::DEFAULT_TICKS.
    const AppSettings s = parse({"--headless", "--ticks", "90", "--drag", "10,20:-30.5,40@7+12", "--drag", "1,2:3,4@0",
                                 "--type", "Ann@Bee@33", "--type", "@4", "--key", "enter@34", "--key", "q@35",
                                 "--shot", "90:end.png", "--shot", "0:c:/first.png"});
    EXPECT_EQ(s.drags, (std::vector<DragRequest>{{10, 20, -30.5, 40, 7, 12}, {1, 2, 3, 4, 0, DragRequest::DEFAULT_TICKS}}));
    // The tick follows the last "@", so the text may hold one; it may be empty.
    EXPECT_EQ(s.typing, (std::vector<TypeRequest>{{"Ann@Bee", 33}, {"", 4}}));
    // A key request holds both the name as typed and its code: 13 for enter, and for a letter the
    // code of its capital, so "q" gives 'Q'.
    EXPECT_EQ(s.keys, (std::vector<KeyRequest>{{"enter", 13, 34}, {"q", 'Q', 35}}));
    // Only the first colon separates tick from path, so "0:c:/first.png" keeps the colon inside
    // its path.
    EXPECT_EQ(s.shots, (std::vector<ShotRequest>{{90, "end.png"}, {0, "c:/first.png"}}));
    EXPECT_EQ(AppRunner::keyCodeOf("Backspace"), 8);
    EXPECT_EQ(AppRunner::keyCodeOf("7"), '7');
    // A code of 0 means the name is unknown.
    EXPECT_EQ(AppRunner::keyCodeOf("F13"), 0);
}

TEST(CommandLine, JourneyStepsReachThePointerAndTheFocusedField) {
    using runtime::events::PointerEvent;
    // 320 by 480: one design unit is one pixel.
    HeadlessBackend backend(320, 480);
    runtime::events::PointerRouter router(backend.stagePtr());
    auto pad = std::make_shared<runtime::display::Shape>();
    // The fill covers the whole stage, so each drag position lies over a drawn shape, while the
    // listeners sit on the stage above it.
    pad->graphics().beginFill(0x00FF00);
    pad->graphics().drawRect(0, 0, 320, 480);
    pad->graphics().endFill();
    backend.stage().addChild(pad);
    std::vector<std::string> seen;
    for (const std::string* type : {&PointerEvent::POINTER_DOWN, &PointerEvent::POINTER_MOVE, &PointerEvent::POINTER_UP}) {
        backend.stage().addEventListener(*type, [&seen, &backend](runtime::events::Event& e) {
            const auto& p = static_cast<PointerEvent&>(e);
            // Each entry carries the tick number as well as the position, so the comparison below
            // checks timing and order together.
            seen.push_back(std::to_string(backend.ticksRun()) + " " + p.type() + " " + std::to_string(int(p.stageX())) +
                           "," + std::to_string(int(p.stageY())));
        });
    }
    auto entry = std::make_shared<runtime::platform::TextEntry>();
    std::vector<int> keysUp;
    entry->addEventListener(runtime::platform::TextEntryKeyEvent::KEY_UP, [&keysUp](runtime::events::Event& e) {
        keysUp.push_back(static_cast<runtime::platform::TextEntryKeyEvent&>(e).keyCode());
    });
    entry->setViewPort({0, 400, 100, 40});  // clear of the drags
    entry->setStage(backend.stagePtr());
    entry->assignFocus();

    // The first drag covers 40 units each way in 4 ticks, so it goes down at tick 2, moves 10
    // units a tick from tick 3, and reaches 50,60 at tick 6, where it is also released. The second
    // has duration 0: down, move and up all fall in tick 8.
    const AppSettings s = parse({"--headless", "--ticks", "10", "--drag", "10,20:50,60@2+4", "--drag", "5,5:7,9@8+0",
                                 "--type", "Hiya@1", "--key", "Backspace@3", "--key", "Enter@3"});
    AppRunner::queueJourney(s, backend, router);
    backend.runTicks(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"2 pointerDown 10,20", "3 pointerMove 20,30", "4 pointerMove 30,40",
                                              "5 pointerMove 40,50", "6 pointerMove 50,60", "6 pointerUp 50,60",
                                              "8 pointerDown 5,5", "8 pointerMove 7,9", "8 pointerUp 7,9"}));
    // "Hiya" arrives at tick 1 and Backspace takes off its last letter at tick 3. Enter leaves the
    // text as it is.
    EXPECT_EQ(entry->text(), "Hiy");
    // Two keys on the same tick keep their command-line order.
    EXPECT_EQ(keysUp, (std::vector<int>{8, 13}));
    entry->setStage(nullptr);
}

TEST(CommandLine, RejectsBadInput) {
    // Where a flag works only with --headless, the list includes it, so the refusal comes from the
    // value being tested and not from the missing mode. The two marked cases leave it out on
    // purpose.
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "0x10"},          {"--size", "640"},          {"--size", "ax9"},
        {"--headless", "--ticks", "-1"}, {"--headless", "--ticks"}, {"--device", "watch"},
        {"--headless", "--tap", "5"},    {"--headless", "--tap", "1,2@x"}, {"--bogus"},
        {"--screenshot", "x.png"},   // needs --headless
        {"--drag", "1,2:3,4@0"},     // needs --headless
        {"--headless", "--drag", "1,2:3,4"},     {"--headless", "--drag", "1,2@3"},
        {"--headless", "--drag", "1,2:3@3"},     {"--headless", "--drag", "1,2:3,4@3+-1"},
        {"--headless", "--type", "text"},        {"--headless", "--key", "hyper@3"},
        {"--headless", "--shot", "x.png"},       {"--headless", "--shot", "3:"},
        {"--headless", "--ticks", "5", "--shot", "6:late.png"},  // after the last tick
    };
    for (const auto& args : bad) {
        EXPECT_THROW(parse(args), std::invalid_argument) << args[0];
    }
}

TEST(HeadlessBackendTest, TicksAClipAndWritesWhatTheStageShows) {
    HeadlessBackend backend(40, 20);
    auto timeline = std::make_shared<runtime::display::ClipTimeline>();
    timeline->slotNames = {"dot"};
    for (int f = 0; f < 4; ++f) {
        runtime::display::ClipFrame frame;
        // Placement index 0 refers to the first slot name and to the first part given to
        // setTimeline. The dot stands at x = 0, 10, 20 and 30 in the four frames.
        frame.placements = {{0, runtime::geom::Matrix::translation(f * 10.0, 0)}};
        timeline->frames.push_back(frame);
    }
    auto dot = std::make_shared<runtime::display::Shape>();
    dot->graphics().beginFill(0xFF0000);
    dot->graphics().drawRect(0, 0, 10, 20);
    dot->graphics().endFill();
    auto clip = std::make_shared<runtime::display::Clip>();
    clip->setTimeline(timeline, {dot});
    backend.stage().addChild(clip);
    std::vector<std::pair<double, int>> taps;
    backend.setTapHandler([&](double x, double) { taps.emplace_back(x, backend.ticksRun()); });
    backend.queueTap(7, 1, 2);

    backend.runTicks(3);  // first tick runs frame 1's script, then frames 2 and 3
    EXPECT_EQ(clip->currentFrame(), 3);
    // The tap was queued with x 7, y 1 and tick 2, and ticksRun() reads 2 while the handler runs.
    EXPECT_EQ(taps, (std::vector<std::pair<double, int>>{{7, 2}}));
    const auto shot = backend.snapshot();
    // Frame numbers start at 1, so frame 3 has the 20 unit shift and the dot covers x from 20 up
    // to 30. Pixel 25 is inside it, and pixel 5 shows the white background.
    EXPECT_EQ(shot->getPixel(25, 10), 0xFF0000u);
    EXPECT_EQ(shot->getPixel(5, 10), 0xFFFFFFu);

    const auto file = std::filesystem::temp_directory_path() / "mw-headless-test.png";
    backend.writeScreenshot(file);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = runtime::io::PngCodec::decode(bytes);
    EXPECT_EQ(decoded.width, 40);
    // The decoded pixel includes alpha in its top byte, unlike getPixel above.
    EXPECT_EQ(decoded.at(25, 10), 0xFFFF0000u);
    std::filesystem::remove(file);
    // A file that cannot be written must raise an error, so that a run does not end as if the
    // picture existed.
    EXPECT_THROW(backend.writeScreenshot("/nonexistent-dir/x.png"), std::runtime_error);
}

TEST(HeadlessBackendTest, FollowsAFrameRateChangedDuringATick) {
    HeadlessBackend backend(4, 4);
    int frames = 0;
    auto node = std::make_shared<runtime::display::Shape>();
    backend.stage().addChild(node);
    node->addEventListener(runtime::events::Event::ENTER_FRAME, [&](runtime::events::Event&) {
        if (++frames == 2) backend.stage().setFrameRate(0);  // going to the background
    });
    int timerRuns = 0;
    backend.loop().setInterval(100, [&] { ++timerRuns; });
    backend.runTicks(30);  // 2 frames, then one second with timers only
    EXPECT_EQ(frames, 2);
    // One second holds about ten periods of 100 ms; the bound of 9 leaves room for where the last
    // one falls.
    EXPECT_GE(timerRuns, 9);
    // Ticks count towards the total even when the frame rate is 0 and no frame event is sent.
    EXPECT_EQ(backend.ticksRun(), 30);
}
