/*
 * Checks the title screen on a running game: where its corner buttons and strip land for a given
 * visible area, how its dots scroll, and how a press on Play leads through a transition to the
 * carousel. The tests write the layout fields of the game directly and find parts by name in the
 * title's clip, so the title has to be shown before a part is fetched.
 */
#include "customerGame/screens/SplashScreen.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/screens/GameTransition.h"
#include "runtime/events/PointerRouter.h"


namespace {

class TitleScreenTest : public app_screens::ScreenFixture {
protected:
    void TearDown() override {
        ScreenFixture::TearDown();
    }
    std::shared_ptr<runtime::display::DisplayObject> part(const char* name) {
        return find(game->splashScreen->clip, {name});
    }
};

TEST_F(TitleScreenTest, LayoutPlacesCornersAndStripForTheScreenShape) {
    struct Case {
        double top, bottom, left, right, padTop, padBottom, stripY;
    };
    // The expected strip positions fit max(480, bottom - padBottom - 31): 541 - 0 - 31 gives 510,
    // while 571 - 100 - 31 = 440 is held at 480.
    for (const Case c : {Case{0, 480, 0, 320, 0, 0, 480}, Case{-30, 541, -10, 330, 12, 0, 510},
                         Case{-30, 571, -10, 330, 0, 100, 480}}) {
        game->OFFSCREEN_TOP = c.top;
        game->OFFSCREEN_BOTTOM = c.bottom;
        game->OFFSCREEN_LEFT = c.left;
        game->OFFSCREEN_RIGHT = c.right;
        game->screenPaddingTop = c.padTop;
        game->screenPaddingBottom = c.padBottom;
        // The edges were written straight into the fields with no resize event, so the title is
        // rebuilt to pick them up.
        game->removeSplashScreen();
        game->showSplashScreen();
        EXPECT_EQ(part("settings_btn")->x(), c.right - 25);
        EXPECT_EQ(part("settings_btn")->y(), c.top + c.padTop + 25);
        EXPECT_EQ(part("help_btn")->x(), c.left + 25);
        EXPECT_EQ(part("packpromo")->y(), c.stripY);
    }
    // A resize moves them again.
    game->OFFSCREEN_RIGHT = 300;
    game->apiHelper->broadcastEvent("screenResized");
    EXPECT_EQ(part("settings_btn")->x(), 275);
}

TEST_F(TitleScreenTest, DotsScrollAndWrapSeamlessly) {
    game->showSplashScreen();
    auto dots = part("dots");
    runtime::events::Event tick(runtime::events::Event::ENTER_FRAME);
    EXPECT_EQ(dots->y(), 177);
    // One unit up per tick: 17 ticks go from 177 to 160, and the next one wraps.
    for (int i = 0; i < 17; ++i) game->splashScreen->clip->dispatchEvent(tick);
    EXPECT_EQ(dots->y(), 160);
    game->splashScreen->clip->dispatchEvent(tick);
    EXPECT_EQ(dots->y(), 177);  // 159 is below 159.5
}

TEST_F(TitleScreenTest, PlayIsTakenOnceAndABannerIsRemovedWithADebugNotice) {
    game->showSplashScreen();
    game->isDebugging = true;
    customerGame::events::AdDimensionEvent report(customerGame::events::AdDimensionEvent::DIMENSIONS, 80);
    game->apiHelper->dispatchEvent(report);
    ASSERT_NE(game->messageClip, nullptr);

    // Hit-tested before the press to prove that this point really lands on Play; otherwise the
    // same check afterwards would show nothing.
    auto before = runtime::events::PointerRouter::targetAt(*game, 160, 258);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(part("play_btn")->asContainer()->contains(before.get()));
    press(part("play_btn"));
    auto transition = game->gameTransition;
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(game->splashScreen->clip->mouseChildren());
    // A second press on Play finds no target on the title any more.
    auto target = runtime::events::PointerRouter::targetAt(*game, 160, 258);
    EXPECT_TRUE(!target || !game->splashScreen->clip->contains(target.get()));
    // The cover closes and its callback swaps the title for the carousel.
    runtime::events::Event tick(runtime::events::Event::ENTER_FRAME);
    // The bound of 40 makes a transition that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 40 && game->splashScreen; ++i) {
        transition->clip->advanceFrame();
        transition->clip->dispatchEvent(tick);
    }
    EXPECT_EQ(game->splashScreen, nullptr);
    EXPECT_TRUE(game->characterSelectScreen != nullptr);
}

}  // namespace
