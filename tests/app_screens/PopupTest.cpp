/*
 * Checks the question popup and the save warning strip as the game module opens, replaces and
 * closes them. Question popups go into the overlay one at a time, and their yes and no buttons run
 * optional callbacks, which the tests record in a shared list to check which ran and in what
 * order. The save warning is moved by hand-sent frame events, so its slide can be followed step by
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "customerGame/screens/PopupScreen.h"
#include "customerGame/screens/SaveWarningPopup.h"
#include "runtime/display/TextField.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::display::TextField;

namespace {

class PopupTest : public app_screens::ScreenFixture {
protected:
    // Gives null when no popup is open or the name is not found, which press then reports as a
    // failure.
    std::shared_ptr<runtime::display::DisplayObject> popupButton(const char* name) {
        return game->popupScreen ? find(game->popupScreen->clip, {"inside", name}) : nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(PopupTest, ANewPopupReplacesTheOpenOneWithoutRunningItsCallbacks) {
    game->showPopupScreen("first?", [&] { calls.push_back("yes 1"); }, [&] { calls.push_back("no 1"); });
    // Keeps the replaced popup object alive, so its cleared fields can be read after the game has
    // let go of it.
    auto first = game->popupScreen;
    game->showPopupScreen("second?", [&] { calls.push_back("yes 2"); });
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(first->gameObj, nullptr);
    EXPECT_EQ(first->clip, nullptr);
    EXPECT_EQ(game->gameOverlay->numChildren(), 1);

    press(popupButton("yes_btn"));
    EXPECT_EQ(calls, std::vector<std::string>{"yes 2"});
    EXPECT_EQ(game->popupScreen, nullptr);
    EXPECT_EQ(game->gameOverlay->numChildren(), 0);
}

TEST_F(PopupTest, AFollowUpOpenedByACallbackStaysOpenAndClosesNormally) {
    // Both callbacks reach calls and game through the fixture, which outlives the popups, so the
    // inner one stays valid after the first popup is freed.
    game->showPopupScreen("first?", [&] {
        calls.push_back("yes 1");
        game->showPopupScreen("second?", nullptr, [&] { calls.push_back("no 2"); }, true);
    });
    press(popupButton("yes_btn"));  // the first popup is freed while its handler still runs
    // Closing must act on the popup that was pressed. A close that ran after the callback and
    // removed whatever was open would take down the follow-up too.
    ASSERT_NE(game->popupScreen, nullptr);
    EXPECT_EQ(game->popupScreen->message, "second?");
    EXPECT_EQ(game->gameOverlay->numChildren(), 1);

    press(popupButton("no_btn"));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes 1", "no 2"}));
    EXPECT_EQ(game->popupScreen, nullptr);
}

TEST_F(PopupTest, WithoutCallbacksBothButtonsJustClose) {
    for (const char* which : {"yes_btn", "no_btn"}) {
        game->showPopupScreen("Done.");
        press(popupButton(which));
        EXPECT_EQ(game->popupScreen, nullptr) << which;
        EXPECT_EQ(game->gameOverlay->numChildren(), 0) << which;
    }
}

TEST_F(PopupTest, BoxChoiceAndMessageCentring) {
    game->showPopupScreen("One line", nullptr, nullptr, true, true);  // the ads box wins over the tall one
    // The missing message field is how the test tells the ads box from the ordinary one.
    EXPECT_EQ(find(game->popupScreen->clip, {"inside", "message_txt"}), nullptr);
    EXPECT_NE(find(game->popupScreen->clip, {"inside", "yes_btn"}), nullptr);

    game->showPopupScreen("One line");
    auto field = std::dynamic_pointer_cast<TextField>(find(game->popupScreen->clip, {"inside", "message_txt"}));
    ASSERT_NE(field, nullptr);
    // A fresh copy of the art gives the field's original height position, before the popup moved
    // it.
    auto art = wendmoor::api::utils::ClipUtility::getNewMovieClip("popupScreenMC");
    const double artY = find(art, {"inside", "message_txt"})->y();
    // Half of the unused field height is added, which centres short text vertically.
    EXPECT_DOUBLE_EQ(field->y(), artY + (field->fieldHeight() - field->textHeight()) / 2);

    std::string tall;
    for (int i = 0; i < 20; ++i) tall += "A long line of question text\r";
    game->showPopupScreen(tall);
    field = std::dynamic_pointer_cast<TextField>(find(game->popupScreen->clip, {"inside", "message_txt"}));
    // Twenty lines overfill the field, so the same formula would push it above its place in the
    // art; the offset stops at zero instead.
    EXPECT_DOUBLE_EQ(field->y(), artY);
}

// The strip starts 64 plus the top padding above the screen edge, and the first frame covers a
// quarter of that way. With the edge at -20 and padding 10 it starts at -20 - 74 = -94 and moves
// 18.5 to -75.5.
struct SlideCase {
    double offscreenTop;
    double paddingTop;
    double start;
    double firstFrame;
};

TEST_F(PopupTest, SaveWarningSlidesDownEasingAndStopsExactly) {
    for (const SlideCase c : {SlideCase{-110, 0, -174, -158}, SlideCase{0, 0, -64, -48}, SlideCase{-20, 10, -94, -75.5}}) {
        game->OFFSCREEN_TOP = c.offscreenTop;
        game->screenPaddingTop = c.paddingTop;
        // Showing keeps a strip that is already open, with its position, so the one from the
        // previous case has to go first.
        game->removeSaveWarningPopup();
        game->showSaveWarningPopup();
        auto clip = game->saveWarningPopup->clip;
        EXPECT_DOUBLE_EQ(clip->y(), c.start);
        EXPECT_DOUBLE_EQ(find(clip, {"inside"})->y(), game->adAreaHeight + c.paddingTop);
        runtime::events::Event tick(runtime::events::Event::ENTER_FRAME);
        clip->dispatchEvent(tick);
        EXPECT_DOUBLE_EQ(clip->y(), c.firstFrame);
        int frames = 1;
        // At a quarter of the remaining distance per frame, 64 units shrink to about 1.14 after 14
        // frames, just above the limit checked here, and the next frame has to land on the edge.
        // The bound of 100 ends a slide that never arrives.
        while (clip->y() != c.offscreenTop && frames < 100) {
            EXPECT_GT(c.offscreenTop - clip->y(), 1.1);  // still short of the snap distance
            clip->dispatchEvent(tick);
            ++frames;
        }
        EXPECT_EQ(clip->y(), c.offscreenTop);
        EXPECT_LT(frames, 20);
        // The listener must be gone once the strip rests, or it would go on running every frame.
        EXPECT_FALSE(clip->hasEventListener(runtime::events::Event::ENTER_FRAME));
    }
    // A second show keeps the strip and its position; a press removes it.
    auto kept = game->saveWarningPopup;
    game->showSaveWarningPopup();
    EXPECT_EQ(game->saveWarningPopup, kept);
    press(kept->clip);
    EXPECT_EQ(game->saveWarningPopup, nullptr);
    EXPECT_EQ(kept->clip, nullptr);
}

}  // namespace
