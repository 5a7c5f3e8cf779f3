/*
 * Tests the game shell: the message bar, banner placeholder, pause and resume handling, the rules
 * for showing and removing screens, and the whole start-up from preloader to first transition. The
 * ShellTest cases build only the layers they need by hand, while the start-up cases drive a stage
 * through an event loop on a manual clock, so progress is counted in ticks and not in real time.
 * Log lines are captured through the console sink and serve as the record of the order in which
 * start-up steps ran.
 */
#include "customerGame/core/GameModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/Main.h"
#include "customerGame/Preloader.h"
#include "customerGame/data/UserData.h"
#include "customerGame/screens/GameTransition.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/render/Quality.h"
#include "wendmoor/api/utils/Tracer.h"

using customerGame::core::GameModule;
using runtime::display::Container;
using runtime::loop::DebugConsole;
using runtime::render::Quality;

namespace {

// Holds a game module that has not been through initGame, so a test adds a stage, helper or screen
// layer itself when the code under test needs one.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        previous = DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        // Message bars and banner strips are added to this layer, which the fixture must supply
        // because initGame has not run.
        game->resizerClip = std::make_shared<Container>();
        game->addChild(game->resizerClip);
    }
    void TearDown() override {
        DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }
    // Looked up afresh on each call because showing the placeholder again replaces the strip and
    // its logo; needs a placeholder to be present.
    std::shared_ptr<runtime::display::DisplayObject> logo() const {
        return game->bannerPlaceholder->getChildByName("logo");
    }
    std::shared_ptr<GameModule> game = std::make_shared<GameModule>();
    std::vector<std::string> lines;
    DebugConsole::Sink previous;
};

}  // namespace

TEST_F(ShellTest, MessageBarShownTwiceLeavesOneWithTheSecondText) {
    game->showMessageBar("first");
    game->showMessageBar("second");
    int bars = 0;
    // Adds one for each child that is the current bar; together with the child count below, this
    // rules out an old bar left behind in the layer.
    for (const auto& child : game->resizerClip->children()) bars += child == game->messageClip;
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(game->resizerClip->numChildren(), 1);
    auto field = std::dynamic_pointer_cast<runtime::display::TextField>(game->messageClip->getChildByName("msg_txt"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "second");
    // The bar starts below the visible top edge, the ad area and the screen padding, so none of
    // them covers it.
    EXPECT_EQ(game->messageClip->y(), game->OFFSCREEN_TOP + game->adAreaHeight + game->screenPaddingTop);

    // A press on the bar itself dismisses it and clears the held pointer.
    runtime::events::PointerEvent press(runtime::events::PointerEvent::POINTER_DOWN, 0, 10, 10);
    game->messageClip->dispatchEvent(press);
    EXPECT_EQ(game->messageClip, nullptr);
    EXPECT_EQ(game->resizerClip->numChildren(), 0);
    game->removeMessageBar();  // nothing to remove
}

// A notice too long for one line wraps, and the bar grows to hold every
// line, its bottom edge moving down with the text.
TEST_F(ShellTest, LongNoticeWrapsAndTheBarGrowsToHoldIt) {
    game->showMessageBar("short");
    // The height with a one-line text, as the yardstick for the growth checked below.
    const double oneLine = game->messageClip->getChildByName("bg")->height();
    game->showNotice("Your save data was damaged and has been put aside as "
                     "~/.local/share/mirthwick/save.db.unreadable-20250101-101010. Starting afresh.");
    auto field = std::dynamic_pointer_cast<runtime::display::TextField>(game->messageClip->getChildByName("msg_txt"));
    ASSERT_NE(field, nullptr);
    EXPECT_GE(field->numLines(), 2);
    // The text must fit the field in both directions, since a line outside it would be cut off
    // even if the bar had grown.
    EXPECT_LE(field->textHeight(), field->fieldHeight());
    EXPECT_LE(field->textWidth(), field->fieldWidth());
    auto bg = game->messageClip->getChildByName("bg");
    auto edge = game->messageClip->getChildByName("edge");
    EXPECT_GT(bg->height(), oneLine);
    // Measured in the bar's own coordinates, so that it can be compared with the field's position
    // and with the background.
    const auto edgeBounds = edge->getBounds(game->messageClip.get());
    EXPECT_GE(edgeBounds.y, field->y() + field->textHeight());
    // The lower side of the edge has to meet the bottom of the background, which shows that both
    // were moved by the same amount.
    EXPECT_NEAR(edgeBounds.y + edgeBounds.height, bg->getBounds(game->messageClip.get()).height, 1e-6);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Notice: Your save data was damaged") != std::string::npos;
    }));
}

TEST_F(ShellTest, BannerLogoFitsBelow34UnitsAndKeepsItsVisibility) {
    // One unit below the height at which the logo keeps its full size, so it has to shrink.
    game->adAreaHeight = 33;
    game->showBannerPlaceholder(true);
    auto bg = game->bannerPlaceholder->getChildByName("bg");
    EXPECT_DOUBLE_EQ(bg->width(), 320);
    EXPECT_DOUBLE_EQ(bg->height(), 33);
    // Width over height is the same before and after an even scaling, so the ratio taken here can
    // be compared with itself only; the height check is what shows that the logo was fitted.
    const double naturalRatio = logo()->width() / logo()->height();
    EXPECT_NEAR(logo()->height(), 33, 1e-9);
    EXPECT_NEAR(logo()->width() / logo()->height(), naturalRatio, 1e-9);
    EXPECT_DOUBLE_EQ(logo()->x(), 160);
    // Half of the 33 units of strip height, as 160 is half of its 320 width: the logo is placed by
    // its centre.
    EXPECT_DOUBLE_EQ(logo()->y(), 16.5);
    EXPECT_TRUE(logo()->visible());

    game->adAreaHeight = 34;
    game->showBannerPlaceholder();  // replaces a strip whose logo showed: stays visible
    EXPECT_TRUE(logo()->visible());
    EXPECT_EQ(logo()->scaleX(), 1);
    EXPECT_EQ(logo()->scaleY(), 1);
    EXPECT_EQ(game->resizerClip->numChildren(), 1);

    // The update hides the logo, and the strip built next takes over that hidden state because no
    // argument asks for the logo.
    game->updateBannerPlaceholder(40);
    EXPECT_FALSE(logo()->visible());
    game->showBannerPlaceholder();
    EXPECT_FALSE(logo()->visible());
    // Gives false both for a strip whose logo is hidden and for no strip at all.
    EXPECT_FALSE(game->removeBannerPlaceholder());
    EXPECT_FALSE(game->removeBannerPlaceholder());  // nothing left
    EXPECT_EQ(game->resizerClip->numChildren(), 0);
}

TEST_F(ShellTest, DeactivateSwitchesQualityAndActivateRestoresIt) {
    auto stage = std::make_shared<runtime::display::Stage>(320, 480);
    stage->addChild(game);
    game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
    std::vector<std::string> notices;
    // Both notices go into one list, so their order across pause and resume can be compared.
    for (const char* type : {"appPause", "appResume"}) {
        game->apiHelper->addEventListener(type, [&](runtime::events::Event& e) { notices.push_back(e.type()); });
    }
    game->setDisplayQuality(Quality::Medium);  // as start-up leaves it
    game->handleAppDeactivate();
    EXPECT_EQ(stage->quality(), Quality::High);
    EXPECT_EQ(stage->frameRate(), 0);
    // A second deactivation without an activation between them moves the quality on from High to
    // Low and sends appPause again, yet one activation still brings back Medium.
    game->handleAppDeactivate();
    EXPECT_EQ(stage->quality(), Quality::Low);
    game->handleAppActivate();
    EXPECT_EQ(stage->quality(), Quality::Medium);
    EXPECT_EQ(stage->frameRate(), 30);
    EXPECT_EQ(notices, (std::vector<std::string>{"appPause", "appPause", "appResume"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "App Deactivate!"), lines.end());
}

TEST_F(ShellTest, RemovePopupWindowShowsTheScreenLayerEvenWithoutAWindow) {
    game->gameStage = std::make_shared<Container>();
    // Hidden beforehand, as the layer would otherwise be visible whatever the call did.
    game->gameStage->setVisible(false);
    game->removePopupWindow();
    EXPECT_TRUE(game->gameStage->visible());
}

TEST(StartUpTest, PreloaderMainAndInitGameInOrder) {
    std::vector<std::string> lines;
    auto previous = DebugConsole::setSink([&](const std::string& l) { lines.push_back(l); });
    wendmoor::api::utils::Tracer::reset();
    runtime::loop::ManualClock clock;
    runtime::loop::EventLoop loop(clock);
    loop.setFrameRate(30);
    auto stage = std::make_shared<runtime::display::Stage>(1080, 1920);
    runtime::events::PointerRouter router(stage);
    // Each loop tick runs one stage tick, which is what lets runTicks stand for frames below.
    loop.setFrameHandler([&] { stage->tick(); });
    std::shared_ptr<Main> main;
    // The preloader calls this factory when it is ready for the main object; the outer pointer
    // keeps that object for the checks.
    auto preloader = std::make_shared<Preloader>(*stage, loop, std::filesystem::path(), [&] {
        main = std::make_shared<Main>([](GameModule& game) { game.deviceIsTablet = false; });
        main->start();
        return main;
    });
    stage->addChild(preloader);
    preloader->start();
    loop.runTicks(12);

    ASSERT_NE(main, nullptr);
    auto& game = *main->gameModule;
    EXPECT_NE(game.userData, nullptr);
    EXPECT_NE(game.apiHelper->defaultAds, nullptr);
    // The order of children is the drawing order, so the border must come last to lie over the
    // screens and the overlay.
    ASSERT_EQ(game.resizerClip->numChildren(), 3);
    EXPECT_EQ(game.resizerClip->getChildAt(0), game.gameStage);
    EXPECT_EQ(game.resizerClip->getChildAt(1), game.gameOverlay);
    EXPECT_EQ(game.resizerClip->getChildAt(2), game.blackBorder);
    EXPECT_FALSE(game.blackBorder->getChildByName("navcover")->visible());
    // 1080 / 320 = 3.375. The design height then takes 480 * 3.375 = 1620 of the 1920 pixels, and
    // half of the remaining 300 gives the offset of 150.
    EXPECT_EQ(game.resizerClip->scaleX(), 3.375);
    EXPECT_EQ(game.resizerClip->y(), 150);
    EXPECT_EQ(stage->quality(), Quality::Medium);
    EXPECT_EQ(router.captureNode(), main->gameModule);  // releases end drags on the game module

    // Index of the first log line containing the text, or -1 if there is none; comparing two
    // indexes compares the order of the steps.
    auto at = [&](const std::string& text) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) return static_cast<long>(i);
        }
        return -1L;
    };
    // The first layout logs before logging is set up: no time code.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "W/H: 1080/1920.  Upscale = 3.375, Offset = 150"), lines.end());
    const long layout = at("W/H: 1080/1920"), init = at("Init Game"), extensions = at("Init Extensions: ");
    const long touch = at("Does NOT support Touch Events"), removed = at("PRELOADER REMOVED");
    EXPECT_NE(at("(No Splash Screen)"), -1);
    EXPECT_LT(touch, layout);
    EXPECT_LT(layout, extensions);
    EXPECT_LT(extensions, init);
    EXPECT_NE(at("PRELOADER COUNTDOWN: 3"), -1);
    EXPECT_LT(at("PRELOADER COUNTDOWN: 3"), removed);
    EXPECT_NE(lines[init].find("]   Init Game"), std::string::npos);  // time code on from here

    // The cover started closed and opens over the empty screen layer.
    ASSERT_NE(game.gameTransition, nullptr);
    // Enough ticks for the cover to open completely, after which the game drops the transition and
    // broadcasts its end.
    loop.runTicks(20);
    EXPECT_EQ(game.gameTransition, nullptr);
    EXPECT_NE(at("Broadcast an event: transitionFinished"), -1);

    // The scale stays 3.375 as the width is unchanged. The offset becomes (2340 - 1620) / 2 = 360,
    // so the visible bottom is (2340 - 360) / 3.375 = 586.67, rounded to 587.
    stage->setSize(1080, 2340);
    EXPECT_EQ(game.OFFSCREEN_BOTTOM, 587);
    EXPECT_NE(at("Broadcast an event: screenResized"), -1);

    DebugConsole::setSink(previous);
    wendmoor::api::utils::Tracer::reset();
}

namespace {
// Has the shape the show and remove helpers work with: a constructor taking the game and the
// arguments, and a destroy method. Clearing gameObj in destroy lets a test that still holds the
// object see that it was torn down.
struct FakeScreen {
    // Shared by all instances and kept between tests, so a test sets it to zero before counting.
    static inline int destroyed = 0;
    FakeScreen(GameModule* game, int argument) : gameObj(game), argument(argument) {}
    void destroy() {
        ++destroyed;
        gameObj = nullptr;
    }
    GameModule* gameObj;
    int argument;
};
}  // namespace

TEST(ShowRulesTest, KeptStaysReplacedIsRebuiltRemoveIsSafeWhenEmpty) {
    GameModule game;
    std::shared_ptr<FakeScreen> kept, replaced;
    FakeScreen::destroyed = 0;
    game.showKept(kept, 1);
    // A second owner, so that the comparison is made against a live object and not a reused
    // address.
    auto first = kept;
    game.showKept(kept, 2);
    EXPECT_EQ(kept, first);
    EXPECT_EQ(kept->argument, 1);  // the old arguments stay
    EXPECT_EQ(kept->gameObj, &game);

    game.showReplaced(replaced, 1);
    // Keeps the replaced screen alive so that its cleared gameObj can be read afterwards.
    auto old = replaced;
    game.showReplaced(replaced, 2);
    EXPECT_EQ(FakeScreen::destroyed, 1);
    EXPECT_EQ(old->gameObj, nullptr);
    EXPECT_EQ(replaced->argument, 2);

    // The first call destroys the screen and empties the holder, taking the count from 1 to 2; the
    // second finds it empty and must leave the count alone.
    GameModule::removeHeld(replaced);
    GameModule::removeHeld(replaced);  // nothing to remove
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(FakeScreen::destroyed, 2);
}

TEST(StartUpTest, MainTrapsUncaughtErrorsIntoTheConsole) {
    std::vector<std::string> lines;
    auto previous = DebugConsole::setSink([&](const std::string& l) { lines.push_back(l); });
    {
        // Constructing Main is enough to install the error handler; start is not called, so the
        // two lines expected below are all that is logged.
        Main main;
        runtime::loop::UncaughtErrors::report("boom");
    }
    DebugConsole::setSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"UNCAUGHT ERROR:", "boom"}));
}

TEST(StartUpTest, SplashIsScaledToTheLongSideAndGoesOnTheFourthTickAfterMain) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing one file.
    const fs::path file = fs::temp_directory_path() / ("mirthwick-splash-" + std::to_string(::getpid()) + ".png");
    {
        runtime::display::PixelBuffer picture(80, 100, false, 0xFF336699);
        const auto bytes = runtime::io::PixelBufferCodec::encodePng(picture);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the preloader reads it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::vector<std::string> lines;
    auto previous = DebugConsole::setSink([&](const std::string& l) { lines.push_back(l); });
    runtime::loop::ManualClock clock;
    runtime::loop::EventLoop loop(clock);
    loop.setFrameRate(30);
    auto stage = std::make_shared<runtime::display::Stage>(640, 960);
    loop.setFrameHandler([&] { stage->tick(); });
    int mainTick = -1;
    // Shared with the factory below by reference and advanced by the loop, which is how the
    // factory knows the tick it was called in.
    int tick = 0;
    auto preloader = std::make_shared<Preloader>(*stage, loop, file, [&] {
        mainTick = tick;
        return std::make_shared<Container>();
    });
    stage->addChild(preloader);
    preloader->start();
    ASSERT_NE(preloader->splashScreen, nullptr);
    // 640 / 80 = 8 and 960 / 100 = 9.6. The larger one fills the stage: the picture becomes 768 by
    // 960, and (640 - 768) / 2 = -64 centres it across.
    EXPECT_EQ(preloader->splashScreen->scaleX(), 9.6);
    EXPECT_EQ(preloader->splashScreen->x(), -64);
    EXPECT_EQ(lines.at(1), "wScale, hScale: 8, 9.6.  Splash Scale: 9.6, XY: -64, 0");

    int removedTick = -1;
    // Runs one tick at a time to catch the exact tick in which the splash goes; the limit of 12
    // ends the loop if it never does.
    for (tick = 1; tick <= 12 && removedTick < 0; ++tick) {
        loop.runTicks(1);
        if (!preloader->splashScreen) removedTick = tick;
    }
    // Zero would mean that the factory ran inside start, and -1 that it never ran.
    ASSERT_GT(mainTick, 0);
    // Three ticks count down and the fourth removes the splash, matching the last four log lines.
    EXPECT_EQ(removedTick, mainTick + 4);
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"PRELOADER COUNTDOWN: 1", "PRELOADER COUNTDOWN: 2",
                                              "PRELOADER COUNTDOWN: 3", "PRELOADER REMOVED"}));
    DebugConsole::setSink(previous);
    fs::remove(file);
}
