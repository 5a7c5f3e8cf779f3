/*
 * Drives the help window through a bare game module: opening and its pop-in, turning pages,
 * layout, loading, a missing page and closing. A test opens the window with showHelp, which has
 * two pages, or with showPopupWindow and a single file, then presses named buttons on its clip.
 * Page art loads over turns of the event loop, so tests that depend on the result pump the loop
 * first. Expected positions are worked out from the screen edges, paddings and ad height that
 * SetUp puts on the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/screens/PopupWindow.h"
#include "runtime/display/TextField.h"

using customerGame::screens::PopupWindow;

namespace {

class HelpWindowTest : public app_screens::ScreenFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: it builds the layers and managers that the window
        // opens into.
        ScreenFixture::SetUp();
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        // These edges give an area 340 wide (-10 to 330) and 560 high (-40 to 520), larger than a
        // 320 by 480 frame, so a layout that ignored the overhang would give different numbers.
        game->OFFSCREEN_TOP = -40;
        game->OFFSCREEN_BOTTOM = 520;
        game->OFFSCREEN_LEFT = -10;
        game->OFFSCREEN_RIGHT = 330;
        game->screenPaddingTop = 6;
        game->screenPaddingBottom = 4;
        game->adAreaHeight = 50;
    }
    // Needs an open window; once it has closed, popupWindow is null and this must not be called.
    PopupWindow& window() { return *game->popupWindow; }
    bool visible(const char* name) { return find(window().clip, {name})->visible(); }
    // Waits until the page stops loading, whether it succeeded or failed. The wait is bounded by
    // pump and reports nothing on a timeout, so callers check isLoaded or the log afterwards.
    void loadPage() {
        pump([&] { return !window().externalClip || !window().externalClip->isLoading; });
    }
};

TEST_F(HelpWindowTest, PopsInThroughTheListedScalesAndRestsExactly) {
    game->showPopupWindow("Creating Tavis", "videos/training_tavi_01.svg");
    EXPECT_FALSE(game->gameStage->visible());
    std::vector<double> scales{window().clip->scaleX()};
    runtime::events::Event tick(runtime::events::Event::ENTER_FRAME);
    // The frame events are sent by hand, one step each. The bound of 20 ends the loop even if
    // isScaling stays set, and the size check below then fails.
    for (int i = 0; i < 20 && window().isScaling; ++i) {
        window().clip->dispatchEvent(tick);
        scales.push_back(window().clip->scaleX());
    }
    // The scale starts at 0.889 and grows by 0.026 a frame until it passes 1 at 1.019, then
    // shrinks by 0.003. After 1.001 the next step would give 0.998, so it lands on 1 instead: 13
    // values, the start and 12 frames.
    const std::vector<double> expected{0.889, 0.915, 0.941, 0.967, 0.993, 1.019, 1.016,
                                       1.013, 1.010, 1.007, 1.004, 1.001, 1};
    ASSERT_EQ(scales.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << "step " << i;
    EXPECT_EQ(window().clip->scaleX(), 1);
    EXPECT_EQ(window().clip->x(), -10);
    // The window's top is the screen edge plus the banner and the top padding: -40 + 50 + 6 = 16.
    EXPECT_EQ(window().clip->y(), -40 + 50 + 6);
    EXPECT_EQ(countLines("[DONE SCALING]"), 1);
}

TEST_F(HelpWindowTest, ArrowsAndPageBoxOverTwoPages) {
    game->showHelp();
    const double width = 340;
    // The full height of 560 less the banner (50), both paddings (4 and 6) and 75 more leaves 425.
    // The width gives up 60 on each side, 340 - 120 = 220, when there are two pages.
    const double boxHeight = 520 + 40 - 50 - 4 - 6 - 75;
    loadPage();
    auto page = window().externalClip;
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isLoaded);
    EXPECT_EQ(page->clipName, "videos/training_tavi_01");
    EXPECT_EQ(page->maxWidth, width - 120);
    EXPECT_EQ(page->maxHeight, boxHeight);
    EXPECT_EQ(page->targetX, 60);
    EXPECT_EQ(page->targetY, 60);
    // The page fills the box one way and is centred the other.
    EXPECT_TRUE(std::abs(page->width() - (width - 120)) < 1e-6 || std::abs(page->height() - boxHeight) < 1e-6);
    EXPECT_NEAR(page->x() + page->width() / 2, 60 + (width - 120) / 2, 1e-6);
    EXPECT_NEAR(page->y() + page->height() / 2, 60 + boxHeight / 2, 1e-6);

    EXPECT_FALSE(visible("left_btn"));
    EXPECT_TRUE(visible("right_btn"));
    press(find(window().clip, {"right_btn"}));
    EXPECT_EQ(window().currentPage, 1);
    EXPECT_TRUE(visible("left_btn"));
    EXPECT_FALSE(visible("right_btn"));
    EXPECT_EQ(window().externalClip->clipName, "videos/training_scenes_01");
    // Turning the page makes a new clip instead of reloading the old one; page still refers to the
    // first, so its removal can be checked.
    EXPECT_NE(window().externalClip, page);
    EXPECT_EQ(page->parent(), nullptr);  // the first page was taken down
    // press dispatches straight to the button, so hiding it does not block the handler, and the
    // handler itself has to refuse index 2.
    press(find(window().clip, {"right_btn"}));  // hidden, and past the last page: nothing changes
    EXPECT_EQ(window().currentPage, 1);
    EXPECT_EQ(countLines("Page 2 doesn't exist?"), 1);
    press(find(window().clip, {"left_btn"}));
    EXPECT_EQ(window().currentPage, 0);
    EXPECT_FALSE(visible("left_btn"));
    EXPECT_TRUE(visible("right_btn"));
}

TEST_F(HelpWindowTest, OnePageOnTheTitleScreenKeepsNoBannerRoom) {
    // With the last argument true the box is 50 higher than in the two-page test, 475 against 425,
    // because no banner room is taken. A single page also needs no arrow margins, so only 10 is
    // left on each side.
    game->showPopupWindow("Creating Scenes", "videos/training_scenes_01.svg", false, {}, {}, {}, true);
    EXPECT_FALSE(visible("left_btn"));
    EXPECT_FALSE(visible("right_btn"));
    auto page = window().externalClip;
    EXPECT_EQ(page->maxWidth, 340 - 20);
    EXPECT_EQ(page->targetX, 10);
    EXPECT_EQ(page->maxHeight, 520 + 40 - 4 - 6 - 75);
    EXPECT_EQ(window().scaleTargetY, -40 + 6);

    // A banner report updates the module's values, not the window's room.
    customerGame::events::AdDimensionEvent report(customerGame::events::AdDimensionEvent::DIMENSIONS, 64);
    game->apiHelper->dispatchEvent(report);
    // The reported 64 is adjusted, divided by the upscale factor and rounded up. The open window
    // keeps the target it was given, -34.
    EXPECT_EQ(game->adAreaHeight, std::ceil(game->adjustAdHeight(64, false) / game->upscaleAmount));
    EXPECT_EQ(window().scaleTargetY, -40 + 6);
}

TEST_F(HelpWindowTest, EveryPageShownReportsItsLoadPageZeroIncluded) {
    game->showHelp();
    loadPage();
    EXPECT_EQ(countLines("IMAGE LOADED"), 1);
    press(find(window().clip, {"right_btn"}));
    loadPage();
    press(find(window().clip, {"left_btn"}));
    loadPage();
    // The log is not cleared between pages, so this is the running total: first page, second page,
    // and the first page loaded afresh on the way back.
    EXPECT_EQ(countLines("IMAGE LOADED"), 3);
}

// The design frame, the widest screen (a squat one, clamped 20 units out on
// each side) and the narrowest (a tall one, clamped at the top and bottom).
TEST_F(HelpWindowTest, TitleEndsLeftOfTheCloseButtonOnEveryScreenShape) {
    struct Screen {
        double width, height;
    };
    for (const Screen screen : {Screen{320, 480}, Screen{1080, 1080}, Screen{1080, 2640}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // The resize comes before the window opens, so each shape is laid out from the start.
        game->handleResize(nullptr, screen.width, screen.height);
        // The previous turn of the loop left its window open on the last page; opening help again
        // has to start at the first title.
        game->showHelp();
        auto field = std::dynamic_pointer_cast<runtime::display::TextField>(find(window().clip, {"title_txt"}));
        ASSERT_NE(field, nullptr);
        // Both bounds are taken in the window clip's coordinates, which makes the two edges
        // comparable.
        const double closeLeft = find(window().clip, {"close_btn"})->getBounds(window().clip.get()).left();
        for (const char* expected : {"Creating Tavis", "Creating Scenes"}) {
            EXPECT_EQ(field->text(), expected);
            EXPECT_LT(field->getBounds(window().clip.get()).right(), closeLeft);
            EXPECT_LE(field->textWidth() + 4, field->fieldWidth());  // the text itself stays inside its field
            // Moves on to the second title; after that one the press is past the end and changes
            // nothing.
            press(find(window().clip, {"right_btn"}));
        }
    }
}

TEST_F(HelpWindowTest, AMissingPageLogsTheErrorAndShowsNoIcon) {
    game->showPopupWindow("Nowhere", "videos/no_such_page.svg");
    loadPage();
    auto page = window().externalClip;
    EXPECT_FALSE(page->isLoaded);
    EXPECT_EQ(page->errorIcon, nullptr);
    // The line is logged as an error; countLines strips the level mark before it compares the
    // start.
    EXPECT_EQ(countLines("Error loading clip: "), 1);
    EXPECT_EQ(countLines("IMAGE LOADED"), 0);
}

TEST_F(HelpWindowTest, CloseFromItsOwnButtonDuringThePopInShowsTheScreenAgain) {
    game->showHelp(true);
    // A weak pointer watches the window without keeping it alive, so it can show that closing
    // dropped the last owner.
    auto held = std::weak_ptr<PopupWindow>(game->popupWindow);
    press(find(window().clip, {"close_btn"}));  // freed only once its handler has returned
    EXPECT_EQ(game->popupWindow, nullptr);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(game->gameStage->visible());
    EXPECT_EQ(game->gameOverlay->numChildren(), 0);
    // The condition is never met, so all 20 turns run and a late load would have time to log.
    pump([] { return false; }, 20);  // a page load still under way never comes back
    EXPECT_EQ(countLines("IMAGE LOADED"), 0);
}

}  // namespace
