/*
 * Checks a horizontal strip of recycled thumbs: dragging, coasting, tapping, the selection
 * highlight, and what happens when a listener destroys the strip or throws. The fixture hangs each
 * strip in a menu container at the stage origin, and dragBy() pairs each move with a frame so that
 * the strip can sample a speed. A release then either starts a coast, which updateScreen carries
 * on, or counts as a tap and chooses a thumb. Thumbs lie 67 units apart inside the holder, and
 * updateScreen moves those that left the view on to new items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

#include "TestChoosers.h"
#include "WidgetFixture.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"

using customerGame::models::ScrollingSet;
using widgets_test::numbers;
using widgets_test::TestStrip;

namespace {

// The strip's band runs from y 35 to 112 in the menu clip at the stage origin.
constexpr double BAND_Y = 60;

class StripTest : public widgets_test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        menu = std::make_shared<runtime::display::Container>();
        game->gameStage->addChild(menu);
    }
    // `selected` is the item highlighted and scrolled to at the start; -1 stands for none.
    std::shared_ptr<TestStrip> make(std::shared_ptr<ScrollingSet::Items> items, double selected = 0) {
        return ScrollingSet::create<TestStrip>(game.get(), menu, std::move(items), selected);
    }
    void frames(const std::shared_ptr<TestStrip>& strip, int n) {
        ticks(n, [&] { strip->updateScreen(); });
    }
    // Drags from x0 by `step` per frame for `count` frames (the press stays down).
    void dragBy(const std::shared_ptr<TestStrip>& strip, double x0, double step, int count) {
        down(x0, BAND_Y);
        // The press gets a frame of its own, so the first sampled step is a full `step`. The
        // caller releases at x0 + step * count to add no further movement: 300 with two steps of
        // -60 ends at 180.
        frames(strip, 1);
        for (int i = 1; i <= count; ++i) {
            move(x0 + step * i, BAND_Y);
            frames(strip, 1);
        }
    }
    // Slots whose thumb is highlighted.
    static std::set<int> highlighted(const TestStrip& strip) {
        std::set<int> items;
        for (std::size_t k = 0; k < strip.thumbs.size(); ++k) {
            // Collects the item that the slot holds, not the slot's position k, because slots
            // change items as the row scrolls.
            if (strip.thumbs[k]->selectionClip->visible()) items.insert(strip.panelIndexes[k]);
        }
        return items;
    }
    std::shared_ptr<runtime::display::Container> menu;
};

TEST_F(StripTest, AFlingCoastsAtMostFiftyDecayingAndEndsAtRest) {
    auto strip = make(numbers(200));
    dragBy(strip, 300, -60, 2);
    up(180, BAND_Y);
    // The release keeps the raw sample of -60. The cap of 50 comes with the next frame, which then
    // moves the row by 50 * 0.95 = 47.5.
    EXPECT_EQ(strip->scrollSpeed, -60);
    const double x0 = strip->holder->x();
    frames(strip, 1);
    EXPECT_DOUBLE_EQ(strip->holder->x(), x0 - 47.5);
    frames(strip, 200);
    EXPECT_EQ(strip->scrollSpeed, 0);
    // Every slot still shows the item its position calls for.
    for (std::size_t k = 0; k < strip->thumbs.size(); ++k) {
        // Undoes the layout x = 10 + 67 * item; the exact comparison also catches a thumb standing
        // between two places.
        EXPECT_EQ((strip->thumbs[k]->x - 10) / 67, strip->panelIndexes[k]);
    }
    strip->destroy();
}

TEST_F(StripTest, TheSpeedSampleSurvivesThreeStillFramesAndNotFour) {
    for (const int still : {3, 4}) {
        auto strip = make(numbers(200));
        // Moves the row off its start, so that no bound interferes with the drag to -510.
        strip->holder->setX(-500);
        dragBy(strip, 200, -10, 1);
        frames(strip, still);
        up(190, BAND_Y);
        if (still == 3) {
            EXPECT_EQ(strip->scrollSpeed, -10);
            frames(strip, 1);
            // The release starts a coast at the sampled 10, whose first step is 10 * 0.95 = 9.5.
            EXPECT_DOUBLE_EQ(strip->holder->x(), -510 - 9.5);
        } else {
            EXPECT_EQ(strip->scrollSpeed, 0);
            frames(strip, 1);
            EXPECT_EQ(strip->holder->x(), -510);
        }
        strip->destroy();
    }
}

TEST_F(StripTest, ATapChoosesTheNearestThumbWithinHalfASpacing) {
    auto items = numbers(30);
    (*items)[3] = "disabled";
    struct Case {
        double releaseX;
        int chosen;  // -1: nothing, no sound
    };
    // Slot k's centre is at 38 + 67 k; the travel of a tap stays under 5.
    for (const Case c : {Case{103, 1}, Case{138.5, -1}, Case{239, -1}, Case{36, 0}}) {
        auto strip = make(items, -1);
        // No frame runs before the release, so the row is still at 0 and the centres above hold
        // despite the speed.
        strip->scrollSpeed = 20;  // coasting when the finger comes down
        const int playsBefore = sounds->plays;
        down(c.releaseX - 3, BAND_Y);
        up(c.releaseX, BAND_Y);
        if (c.chosen >= 0) {
            ASSERT_EQ(strip->chosen, std::vector<int>{c.chosen}) << c.releaseX;
            EXPECT_EQ(strip->selectedPanelIndex, c.chosen);
            EXPECT_EQ(highlighted(*strip), std::set<int>{c.chosen});
            EXPECT_EQ(sounds->plays, playsBefore + 1);
        } else {
            EXPECT_TRUE(strip->chosen.empty()) << c.releaseX;
            EXPECT_EQ(sounds->plays, playsBefore);
        }
        EXPECT_EQ(strip->scrollSpeed, 5) << "a tap keeps a quarter of the speed";
        strip->destroy();
    }
}

// Only a tap picks: a press that strayed 5 units or more chooses nothing,
// whether or not the row could follow it.
TEST_F(StripTest, OnlyATapPicksAndAReleaseAnywhereEndsTheDrag) {
    // The row starts at its left bound, so the finger travels 60 units while the holder cannot
    // follow. The finger's own travel must therefore decide whether this was a tap.
    auto strip = make(numbers(40));
    dragBy(strip, 100, 30, 2);  // rightwards from the start: held at the bound
    EXPECT_EQ(strip->holder->x(), 0);
    router.pointerDown(1, 500, 120);  // a second finger comes and goes
    router.pointerMove(1, 100, 120);
    router.pointerUp(1, 100, 120);
    EXPECT_TRUE(strip->isScrolling) << "only the pressing finger ends the drag";
    up(160, BAND_Y);
    EXPECT_TRUE(strip->chosen.empty()) << "a swipe against the start chooses nothing";
    EXPECT_FALSE(strip->isScrolling);
    EXPECT_EQ(sounds->plays, 0);

    // 172 is the centre of item 2, so the presses here would choose it if they counted as taps.
    down(172, BAND_Y);
    up(172, 400);  // a still press let go far below the band, outside every widget
    EXPECT_TRUE(strip->chosen.empty()) << "the finger strayed";
    EXPECT_FALSE(strip->isScrolling);
    down(172, BAND_Y);
    // Strays by 3 across and 2 down, about 3.6 units in all.
    move(175, BAND_Y + 2);
    up(172, BAND_Y);
    EXPECT_EQ(strip->chosen, std::vector<int>{2}) << "a wobble under 5 units is a tap";

    // Three items end well short of 320, so there is nothing to scroll and the bound is 0.
    auto fits = make(numbers(3), 2);
    EXPECT_EQ(fits->boundsLeft, 0);
    EXPECT_EQ(highlighted(*fits), std::set<int>{2});
    // The first strip has to go before the drag, since both lie in the same band.
    strip->destroy();
    dragBy(fits, 200, -40, 3);
    // Releases on the centre of item 0, so mistaking the drag for a tap would show as a choice.
    up(38, BAND_Y);
    EXPECT_TRUE(fits->chosen.empty()) << "a drag on a row that cannot move chooses nothing";
    fits->destroy();
}

// A flick whose press, moves and release all come before the next frame
// moves the row without a speed; the next frame still deals every slot the
// row passed, so the thumbs in view show their items and take taps.
TEST_F(StripTest, ARowMovedBetweenTwoFramesShowsAndTakesItsItems) {
    // The longer travel passes 13 places, more than the pool has slots, so no thumb can keep its
    // item.
    for (const double travel : {-300.0, -900.0}) {
        auto strip = make(numbers(60));
        frames(strip, 1);
        down(300, BAND_Y);
        move(300 + travel / 2, BAND_Y);
        move(300 + travel, BAND_Y);
        up(300 + travel, BAND_Y);
        EXPECT_EQ(strip->holder->x(), travel);
        // Speed is sampled by frames, and none ran during the drag, so the release has nothing to
        // coast with.
        EXPECT_EQ(strip->scrollSpeed, 0);
        frames(strip, 1);
        std::set<int> shown;
        for (std::size_t k = 0; k < strip->thumbs.size(); ++k) {
            const int item = strip->panelIndexes[k];
            EXPECT_EQ(strip->thumbs[k]->x, 10 + 67 * item) << "slot " << k << " after " << travel;
            shown.insert(item);
        }
        for (int item = 0; item < 60; ++item) {
            const double left = 10 + 67 * item + travel;
            // A thumb is 57 wide; one that shows even in part at either end of the 320 units needs
            // a slot.
            if (left + 57 > 0 && left < 320) EXPECT_TRUE(shown.count(item)) << item << " after " << travel;
        }
        // The thumb of the first item wholly in view takes a tap.
        const int first = static_cast<int>(std::ceil((-travel - 10) / 67));
        const double centre = 10 + 67 * first + 28 + travel;
        down(centre, BAND_Y);
        up(centre, BAND_Y);
        // A single entry also shows that the flick itself chose nothing.
        EXPECT_EQ(strip->chosen, std::vector<int>{first}) << travel;
        strip->destroy();
    }
}

TEST_F(StripTest, StartingPlaceAndEdgeLists) {
    auto nearEnd = make(numbers(20), 19);
    // Item 19 at the left edge would need the holder at -1273, but the bound is 320 - 10 - 1340 =
    // -1030, so the row stops there.
    EXPECT_EQ(nearEnd->holder->x(), nearEnd->boundsLeft);
    EXPECT_EQ(nearEnd->boundsLeft, 320 - 10 - 67 * 20);
    std::set<int> shown(nearEnd->panelIndexes.begin(), nearEnd->panelIndexes.end());
    EXPECT_EQ(shown, (std::set<int>{13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(highlighted(*nearEnd), std::set<int>{19});
    // With the row at its far bound, the bar stands at the end of its range.
    EXPECT_DOUBLE_EQ(nearEnd->scrollbar->x(), 10 + nearEnd->scrollbarRange);
    EXPECT_EQ(countLines("Scroller went too far to select the current item, nudge it back"), 1);
    nearEnd->destroy();

    auto none = make(numbers(20), -1);
    EXPECT_EQ(none->holder->x(), 0);
    EXPECT_TRUE(highlighted(*none).empty());
    // The bar shows the share of the row in view: 4 of 20 items on a track of 300 gives 60.
    EXPECT_EQ(none->scrollbarWidth, std::ceil(4.0 / 20 * 300));
    none->destroy();

    auto empty = make(numbers(0));
    EXPECT_TRUE(empty->thumbs.empty());
    EXPECT_EQ(empty->boundsLeft, 0);
    EXPECT_EQ(empty->scrollbarWidth, 300) << "the bar spans the whole track";
    EXPECT_EQ(empty->scrollbar->x(), 10);
    down(40, BAND_Y);
    up(40, BAND_Y);
    EXPECT_TRUE(empty->chosen.empty());
    EXPECT_EQ(sounds->plays, 0);
    empty->destroy();
}

TEST_F(StripTest, TheHighlightAndBadgesSurviveRecycling) {
    auto strip = make(numbers(60), 0);
    // Set after the first thumbs were drawn, so badges appear only as slots are redrawn during the
    // scroll.
    strip->badges = true;
    dragBy(strip, 300, -50, 30);  // 1500 units to the left, recycling as it goes
    up(300 - 1500, BAND_Y);
    frames(strip, 100);
    EXPECT_EQ(strip->slotOf(0), -1);
    EXPECT_TRUE(highlighted(*strip).empty());
    const double leftAfterFling = strip->holder->x();
    // The release coasts on from -1500, which the way back below has to make up for.
    ASSERT_LT(leftAfterFling, -1500);

    // Rounded up so that the drag covers at least the whole distance; the bound takes up the
    // excess.
    const int steps = static_cast<int>(std::ceil(-leftAfterFling / 50));
    dragBy(strip, 5, 50, steps);
    up(5 + 50.0 * steps, BAND_Y);
    frames(strip, 100);
    EXPECT_EQ(strip->holder->x(), 0);
    // slotOf() gives -1 for an item without a slot, so this has to stop the test before the result
    // is used as an index.
    ASSERT_NE(strip->slotOf(0), -1);
    EXPECT_EQ(highlighted(*strip), std::set<int>{0});
    const auto& first = *strip->thumbs[static_cast<std::size_t>(strip->slotOf(0))];
    ASSERT_NE(first.themeClip, nullptr);
    EXPECT_EQ(first.themeClip->currentLabel(), "wombrel");
    // The cast gives null for a missing child as well as for one of another type, and the
    // assertion below covers both.
    auto* letters = dynamic_cast<runtime::display::TextField*>(first.themeClip->getChildByName("label_txt").get());
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->text(), "Wo");
    // The highlight must stay the topmost child, or a badge added on a redraw would cover it.
    EXPECT_EQ(first.clip->getChildIndex(first.selectionClip), first.clip->numChildren() - 1);
    const auto& second = *strip->thumbs[static_cast<std::size_t>(strip->slotOf(1))];
    EXPECT_EQ(second.themeClip, nullptr) << "a redraw without a pack key drops the badge";
    strip->destroy();
}

TEST_F(StripTest, TheChoiceListenerMayDestroyTheStrip) {
    auto strip = make(numbers(30));
    std::weak_ptr<TestStrip> watch = strip;
    const auto id = game->apiHelper->addEventListener(customerGame::events::ChangeSceneEvent::CHANGE_POSE,
                                                      [&](runtime::events::Event&) {
                                                          strip->destroy();
                                                          strip.reset();
                                                      });
    // Does not capture the strip: an owning copy here would keep it alive for good and `watch`
    // would not expire.
    strip->onChoose = [this] {
        customerGame::events::ChangeSceneEvent pose(customerGame::events::ChangeSceneEvent::CHANGE_POSE, "3", true);
        game->apiHelper->dispatchEvent(pose);
    };
    down(38, BAND_Y);
    up(38, BAND_Y);
    EXPECT_EQ(strip, nullptr);
    EXPECT_TRUE(watch.expired()) << "freed once the release handler returned";
    EXPECT_EQ(menu->numChildren(), 0);
    game->apiHelper->removeEventListener(customerGame::events::ChangeSceneEvent::CHANGE_POSE, id);
    up(38, BAND_Y);  // nothing is left listening
}

TEST_F(StripTest, AFailingChoiceIsLoggedAndTheStripStaysUsable) {
    auto strip = make(numbers(30));
    // The strip has to catch this itself; if it escaped the release handler, the test would fail
    // at up().
    strip->onChoose = [] { throw std::runtime_error("the editor could not apply it"); };
    down(105, BAND_Y);
    up(105, BAND_Y);
    EXPECT_TRUE(hasError("the editor could not apply it"));
    // A listener of the choice's event that fails is logged the same way.
    strip->onChoose = [this] {
        customerGame::events::ChangeSceneEvent pose(customerGame::events::ChangeSceneEvent::CHANGE_POSE, "2", true);
        game->apiHelper->dispatchEvent(pose);
    };
    // Here the exception passes through dispatchEvent and out of onChoose before it is caught.
    const auto id = game->apiHelper->addEventListener(
        customerGame::events::ChangeSceneEvent::CHANGE_POSE,
        [](runtime::events::Event&) { throw std::runtime_error("no figure to pose"); });
    down(172, BAND_Y);
    up(172, BAND_Y);
    EXPECT_TRUE(hasError("Error choosing an item: no figure to pose"));
    // Without this the failing listener would stay registered on the game's helper.
    game->apiHelper->removeEventListener(customerGame::events::ChangeSceneEvent::CHANGE_POSE, id);
    strip->onChoose = nullptr;
    down(239, BAND_Y);
    up(239, BAND_Y);
    // Items 1 and 2 are recorded although their hooks threw, so a failure neither undoes a choice
    // nor blocks the next.
    EXPECT_EQ(strip->chosen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(highlighted(*strip), std::set<int>{3});
    strip->destroy();
    strip->updateScreen();  // harmless after destroy
}

}  // namespace

namespace {

// The row shows through the band only: a thumb past the band's end is cut
// there, and a strip that follows a wider window draws and clips the band
// of one built at that width.
TEST_F(StripTest, TheRowShowsThroughItsBandAtEveryWidth) {
    using runtime::geom::Rectangle;
    auto strip = make(numbers(10));
    ASSERT_GT(strip->thumbs[4]->x + strip->thumbSize, 320) << "the fifth thumb reaches past the band";
    EXPECT_EQ(strip->clip->clipRect(), Rectangle(0, 0, 320, 77));
    // The fifth thumb reaches to 10 + 268 + 57 = 335, yet the bounds end at 320, so they take the
    // clipping into account.
    EXPECT_EQ(strip->clip->getBounds(menu.get()), Rectangle(0, 35, 320, 77));
    game->OFFSCREEN_LEFT = -40;
    game->OFFSCREEN_RIGHT = 360;
    // The visible width is now 360 + 40 = 400. The old strip has to adopt it in place, while
    // `fresh` is built at that width and gives the values to match.
    strip->adjustViewWidth();
    auto fresh = make(numbers(10));
    EXPECT_EQ(strip->clip->clipRect(), Rectangle(0, 0, 400, 77));
    EXPECT_EQ(strip->clip->graphics().bounds(), fresh->clip->graphics().bounds());
    EXPECT_EQ(strip->scrollbarWidth, fresh->scrollbarWidth);
    fresh->destroy();
    strip->destroy();
}

}  // namespace
