/*
 * Drives the character selection screen by calling its pointer handlers directly and advancing it
 * frame by frame, then reads back the strip's position, the slots in view, the shown name and the
 * chosen mode. Drag speed is measured on a frame, so whether a tick falls between a move and the
 * release decides if the strip glides. Tests that loop over cases share one game: each round
 * destroys its screen and clears the saved Tavis before the next one opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "TaviScreenFixture.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

using customerGame::screens::CharacterSelectScreen;
using runtime::events::PointerEvent;

namespace {

class TaviCarouselTest : public taviscreens::TaviScreenFixture {
protected:
    // Saves the Tavis before the screen is built on them. IDs count up from 1000, so 1002 selects
    // the third Tavi, whose index is 2.
    std::shared_ptr<CharacterSelectScreen> open(int tavis, double selectID = -1) {
        saveTavis(tavis);
        screen = std::make_shared<CharacterSelectScreen>(game.get(), selectID);
        return screen;
    }
    void TearDown() override {
        // The screen goes before the game it points to. After a loop that destroyed its last
        // screen the pointer is still set, so destroy() must bear a second call.
        if (screen) screen->destroy();
        TaviScreenFixture::TearDown();
    }
    // Zero with the first Tavi centred, and more negative the further the strip is moved to the
    // left.
    double stripX() const { return screen->clip->getChildByName("holder")->x(); }
    // Goes straight to the strip's handler, so whatever else lies under the pointer at that place
    // plays no part.
    void press(double x) {
        auto e = pointer(PointerEvent::POINTER_DOWN, x);
        screen->clickScroller(e);
    }
    void move(double x) {
        auto e = pointer(PointerEvent::POINTER_MOVE, x);
        screen->dragScroller(e);
    }
    void release(double x) {
        auto e = pointer(PointerEvent::POINTER_UP, x);
        screen->releaseScroller(e);
    }
    std::string shownName() const {
        auto hud = std::dynamic_pointer_cast<runtime::display::Container>(screen->clip->getChildByName("hud"));
        return std::dynamic_pointer_cast<runtime::display::TextField>(hud->getChildByName("name_txt"))->text();
    }

    std::shared_ptr<CharacterSelectScreen> screen;
};

TEST_F(TaviCarouselTest, AReleaseIsATapOnlyBelowFiveUnitsOfTravel) {
    struct Case {
        double travel;
        const char* mode;
    };
    // The press at 150 lies on the first Tavi, so only the travel can decide between the two
    // outcomes.
    for (const Case c : {Case{4.9, "editclick"}, Case{5, "none"}}) {
        open(3);
        press(150);
        move(150 - c.travel);
        release(150 - c.travel);
        // The strip follows the finger one to one, even for a movement small enough to count as a
        // tap.
        EXPECT_NEAR(stripX(), -c.travel, 1e-9);
        EXPECT_EQ(screen->clickedWhichMode, c.mode) << c.travel;
        if (std::string(c.mode) == "editclick") {
            // clickedTaviIndex is a position among the slots; currentTaviIndexes turns it into the
            // Tavi's own index.
            EXPECT_EQ(screen->currentTaviIndexes[static_cast<std::size_t>(screen->clickedTaviIndex)], 0);
            EXPECT_FALSE(screen->clip->mouseChildren());  // only the first choice counts
        }
        screen->destroy();
        game->taviManager->clearAllData();
        game->removeTransitionScreen();
    }
}

TEST_F(TaviCarouselTest, ReleaseSpeedDecidesTheGlideAndItsFirstStep) {
    struct Case {
        double speed;
        double firstStep;
    };
    // 3 stops; faster glides, decaying by 0.95 after a cap of 50.
    for (const Case c : {Case{3, 0}, Case{3.5, 3.325}, Case{80, 47.5}}) {
        open(5);
        press(250);
        move(230);  // far enough not to be a tap
        // This frame uses up the first 20 units. Without it the speed measured next would be 23.5
        // rather than 3.5 in the second case.
        tick(*screen);
        move(230 - c.speed);
        tick(*screen);  // the speed is measured once a frame
        release(230 - c.speed);
        const double before = stripX();
        tick(*screen);
        // A speed of 3.5 gives 3.5 * 0.95 = 3.325; 80 is first cut to 50 and gives 47.5.
        EXPECT_NEAR(before - stripX(), c.firstStep, 1e-9) << c.speed;
        screen->destroy();
        game->taviManager->clearAllData();
    }
}

TEST_F(TaviCarouselTest, APointerHeldStillKeepsItsSpeedForThreeFrames) {
    for (const int still : {3, 4}) {
        open(5);
        press(250);
        move(240);
        tick(*screen);
        // The frame before measured a speed of 10. Three still frames keep it, so the glide starts
        // with 10 * 0.95 = 9.5; a fourth drops it and the strip stays put.
        tick(*screen, still);
        release(240);
        const double before = stripX();
        tick(*screen);
        if (still == 3) {
            EXPECT_NEAR(before - stripX(), 9.5, 1e-9);
        } else {
            EXPECT_EQ(stripX(), before);
        }
        screen->destroy();
        game->taviManager->clearAllData();
    }
}

TEST_F(TaviCarouselTest, ATapMustFallStrictlyInsideABand) {
    // The first Tavi's band runs 92 to 220 on screen, its middle at 156.
    struct Case {
        double x;
        bool hits;
    };
    // Both edges, 92 and 220, miss. 235 falls in the gap before the second band, which starts 158
    // further on, at 250.
    for (const Case c : {Case{156 + 63.9, true}, Case{156 + 64, false}, Case{156 - 64, false}, Case{235, false}}) {
        open(3);
        press(c.x);
        release(c.x);
        EXPECT_EQ(screen->clickedWhichMode, c.hits ? "editclick" : "none") << c.x;
        screen->destroy();
        game->taviManager->clearAllData();
        game->removeTransitionScreen();
    }
}

TEST_F(TaviCarouselTest, OpensOnTheLastTaviWithAnEmptySlotAfterIt) {
    open(3, 1002);
    EXPECT_DOUBLE_EQ(stripX(), -2 * 158.0);
    // The left bound is where the last Tavi is centred, so the strip cannot be left resting on the
    // empty slot.
    EXPECT_DOUBLE_EQ(stripX(), screen->boundsLeft);
    // -1 marks the slot without a Tavi. It still gets a holder, at the place a fourth Tavi would
    // have.
    ASSERT_EQ(screen->currentTaviIndexes, (std::vector<int>{1, 2, -1}));
    EXPECT_DOUBLE_EQ(screen->currentTaviHolders[2]->x(), 92 + 3 * 158.0);
    tick(*screen);
    EXPECT_EQ(screen->centeredWorkerID, 1002);
    EXPECT_EQ(shownName(), "Tavi 2");
    EXPECT_TRUE(screen->scrollbar->visible());
}

TEST_F(TaviCarouselTest, FlingingAcrossManyTavisKeepsThreeSlotsAndEndsOnTheLast) {
    open(12);
    press(300);
    move(300 - 60);
    tick(*screen);
    release(300 - 60);
    // The `i == 0` part guarantees a first frame whatever the speed is, and the limit of 200 ends
    // the test if the glide never stops.
    for (int i = 0; i < 200 && (screen->scrollSpeed != 0 || i == 0); ++i) {
        tick(*screen);
        EXPECT_EQ(screen->currentTaviHolders.size(), 3u);
        // Within the bounds the slot nearest the centre line holds a Tavi.
        EXPECT_GE(screen->currentTaviIndexes[static_cast<std::size_t>(screen->centeredIndex)], 0);
    }
    const double rest = stripX();
    EXPECT_LT(rest, 0);
    EXPECT_GE(rest, screen->boundsLeft);
    const auto place = static_cast<std::size_t>(screen->centeredIndex);
    // 79 is half the spacing of 158, so this holds just when the centred slot really is the one
    // nearest to the centre line.
    EXPECT_NEAR(screen->currentTaviHolders[place]->x() + rest, 92, 79);
    EXPECT_EQ(shownName(), "Tavi " + std::to_string(screen->currentTaviIndexes[place]));
}

// A drag whose press, moves and release come before the next frame moves the
// strip without a speed; the next frame still deals the slots it passed, and
// a drag that pulls against the first Tavi opens nothing.
TEST_F(TaviCarouselTest, AStripMovedBetweenTwoFramesShowsTheTavisInViewAndABoundPullOpensNothing) {
    open(12);
    // Stands for the opening frame, which builds no figure, so that the frame after the drag can
    // build the one expected below.
    tick(*screen);
    press(300);
    // Five spacings, 790 units, in one move: more than the three slots cover, so they have to be
    // dealt anew for Tavi 5.
    move(300 - 158 * 5);
    release(300 - 158 * 5);
    EXPECT_EQ(screen->scrollSpeed, 0);
    tick(*screen);
    EXPECT_EQ(screen->currentTaviHolders.size(), 3u);
    const auto place = static_cast<std::size_t>(screen->centeredIndex);
    EXPECT_EQ(screen->currentTaviIndexes[place], 5);
    EXPECT_NE(screen->currentTavis[place], nullptr);
    EXPECT_EQ(shownName(), "Tavi 5");
    for (std::size_t i = 0; i < screen->currentTaviHolders.size(); ++i) {
        // A slot that is reused must also be moved; one left at its old place would fail here.
        EXPECT_EQ(screen->currentTaviHolders[i]->x(), 92 + 158 * screen->currentTaviIndexes[i]);
    }

    screen->destroy();
    game->taviManager->clearAllData();
    open(3);
    press(150);
    move(200);
    // The release is back where the press was, so neither the net distance nor the strip shows any
    // travel. The 50 units on the way still rule out a tap.
    release(150);
    EXPECT_EQ(stripX(), 0);
    EXPECT_EQ(screen->clickedWhichMode, "none") << "the strip stood still, but the finger strayed";
}

TEST_F(TaviCarouselTest, EachArrivalOnTheCentreLineGreetsAndRetints) {
    open(3);
    int draws = 0;
    // Counts the draws and returns 0.5 each time, so the number of draws stands for the number of
    // greetings.
    screen->random = [&draws] { return ++draws, 0.5; };
    tick(*screen);  // the first centred Tavi is greeted on the first frame
    // Further frames with the same Tavi centred must not greet again.
    tick(*screen, 3);
    EXPECT_EQ(draws, 1);
    for (const double to : {250.0 - 158, 250.0}) {  // to the second Tavi and back
        // Goes from 250 to 92 and then back, one spacing each way. With no frame during the drag
        // there is no speed, so the strip stops exactly on a Tavi.
        press(to == 250 ? 250 - 158 : 250);
        move(to);
        release(to);
        tick(*screen);
    }
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(countLines("New Color: "), 3);
    EXPECT_EQ(screen->centeredWorkerID, 1000);
}

// The strip's figures follow its opening frame by frame, the centred Tavi's
// first and every other frame after that, so opening never holds up a
// frame; a Tavi centred before its figure stands is named at once and greeted
// when the figure comes.
TEST_F(TaviCarouselTest, FiguresFollowEveryOtherFrameFromTheCentreOutAndTheGreetingWaitsForItsFigure) {
    open(3, 1001);
    screen->random = [] { return 0.5; };  // "react2"
    auto built = [this] {
        int count = 0;
        for (const auto& figure : screen->currentTavis) count += figure != nullptr;
        return count;
    };
    ASSERT_EQ(screen->currentTaviHolders.size(), 3u);
    EXPECT_EQ(built(), 0);
    const auto centred = static_cast<std::size_t>(1);  // slots are made for indexes 0, 1, 2
    ASSERT_EQ(screen->currentTaviIndexes[centred], 1);
    tick(*screen);
    EXPECT_EQ(built(), 0) << "the first frame makes the screen's own pictures";
    EXPECT_EQ(shownName(), "Tavi 1");
    tick(*screen);
    ASSERT_EQ(built(), 1);
    ASSERT_NE(screen->currentTavis[centred], nullptr);
    EXPECT_EQ(screen->currentTavis[centred]->clip->currentLabel(), "react2");
    // Continues from the third frame. Figures come on frames 2, 4 and 6, and the frames between
    // them add none.
    for (const int expected : {1, 2, 2, 3, 3}) {
        tick(*screen);
        EXPECT_EQ(built(), expected);
    }
}

TEST_F(TaviCarouselTest, WithNoTaviTheMascotGreetsAndOnlyNewTakesPresses) {
    open(0);
    ASSERT_NE(screen->grumoClip, nullptr);
    EXPECT_DOUBLE_EQ(screen->grumoClip->x(), 92);
    EXPECT_DOUBLE_EQ(screen->grumoClip->y(), 30);
    EXPECT_DOUBLE_EQ(screen->grumoClip->scaleX(), 0.8);
    ASSERT_NE(screen->grumoBubble, nullptr);
    EXPECT_EQ(screen->grumoBubble->text, "Welcome!");
    EXPECT_EQ(screen->grumoBubble->bubbleID, 9494);
    EXPECT_EQ(shownName(), "Create a new Tavi!");
    EXPECT_FALSE(screen->scrollbar->visible());
    auto hud = std::dynamic_pointer_cast<runtime::display::Container>(screen->clip->getChildByName("hud"));
    for (const char* name : {"edit_btn", "scenes_btn", "trovecard_btn"}) {
        auto button = std::dynamic_pointer_cast<runtime::display::Clip>(hud->getChildByName(name));
        EXPECT_FALSE(button->mouseEnabled()) << name;
        EXPECT_EQ(button->currentFrame(), 2) << name;
    }
    // A drag moves nothing; the backdrop eases to orange, a twentieth a frame.
    press(200);
    move(120);
    release(120);
    EXPECT_EQ(stripX(), 0);
    tick(*screen);
    // Read again after 300 more frames, so colorTransform() has to give a live reference; a copy
    // would keep the first frame's values.
    const auto& bg = screen->clip->getChildByName("bg")->colorTransform();
    // Green heads for 0x73 / 255, about 0.451, so the first step takes a twentieth of the 0.549
    // between: 1 becomes about 0.9725.
    EXPECT_NEAR(bg.greenMultiplier, 1 + (0x73 / 255.0 - 1) / 20, 1e-12);
    tick(*screen, 300);
    EXPECT_NEAR(bg.redMultiplier, 0xE6 / 255.0, 1e-3);
    EXPECT_NEAR(bg.blueMultiplier, 0x0C / 255.0, 1e-3);
    press(hud->getChildByName("new_btn")->x());  // the strip's touch area, not the button: nothing happens
    EXPECT_EQ(screen->clickedWhichMode, "none");
}

TEST_F(TaviCarouselTest, TheBackdropTakesTheOutfitsOppositeHueLifted) {
    struct Case {
        std::uint32_t dominant, tint;
    };
    // For 0x204080, taking each channel from 0xA0, the largest plus the smallest, gives 0x806020,
    // and lifting by 0x64 gives 0xE4C484. Pure red turns to 0x00FFFF and is lifted by just 0x32,
    // with full channels staying at 0xFF.
    for (const Case c : {Case{0xFFFFFF, 0xFFFFFF}, Case{0xCCCCCC, 0xFFFFFF}, Case{0xFF0000, 0x32FFFF},
                         Case{0x000000, 0x646464}, Case{0x204080, 0xE4C484}}) {
        EXPECT_EQ(CharacterSelectScreen::tintColorFor(c.dominant), c.tint) << std::hex << c.dominant;
    }
}

}  // namespace
