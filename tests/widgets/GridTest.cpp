/*
 * Drives a three-column scrolling tile grid with simulated presses and frames, then checks where
 * it comes to rest, which tiles its pool shows and what a tap chooses. The fixture puts a fresh
 * view on the game's stage, make() builds a grid in it, and frames() steps updateScreen between
 * pointer events. Scrolling moves the holder, and the next frame deals the pooled tiles to the
 * rows now in view, so a move made between frames needs a frame before expectViewFilled can pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "TestChoosers.h"
#include "WidgetFixture.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Container.h"

using customerGame::models::ScrollingTileSet;
using widgets_test::numbers;
using widgets_test::TestGrid;

namespace {

class GridTest : public widgets_test::WidgetFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first, because the lines below use its game and stage.
        WidgetFixture::SetUp();
        view = std::make_shared<runtime::display::Container>();
        game->gameStage->addChild(view);
    }
    // The grid opens on the row of item `start`: 90 gives row 30 and a holder at -30 * 102 =
    // -3060. A start of -1 selects nothing and leaves the holder at 0.
    std::shared_ptr<TestGrid> make(int n, double start = 0, double height = 640, bool label = false) {
        return ScrollingTileSet::create<TestGrid>(game.get(), view, numbers(n), start, height, label,
                                                  std::string("Backgrounds"));
    }
    void frames(const std::shared_ptr<TestGrid>& grid, int n) {
        ticks(n, [&] { grid->updateScreen(); });
    }
    // Every row that shows in the view holds a tile for each of its items,
    // placed where the item belongs.
    static void expectViewFilled(const TestGrid& grid) {
        std::set<int> shown;
        // thumbs and panelIndexes run in parallel: entry i of the second is the item that tile i
        // holds now, and it may lie outside the list.
        for (std::size_t i = 0; i < grid.thumbs.size(); ++i) {
            const int item = grid.panelIndexes[i];
            if (item < 0 || item >= grid.itemCount()) {
                EXPECT_FALSE(grid.thumbs[i]->clip->visible()) << "a tile without an item is hidden";
                continue;
            }
            EXPECT_TRUE(grid.thumbs[i]->clip->visible());
            shown.insert(item);
            // Tiles stand at fixed places inside the holder, whose y carries the scrolling. Item 4
            // is row 1, column 1, so under a title bar of 35 its y is 35 + 11 + 102 = 148.
            EXPECT_EQ(grid.thumbs[i]->y, grid.labelOffset + grid.panelStartY + (item / 3) * grid.panelSpacing);
            EXPECT_EQ(grid.thumbs[i]->x, grid.panelStartX + (item % 3) * grid.panelSpacing);
        }
        for (int item = 0; item < grid.itemCount(); ++item) {
            // Adding the holder's y turns the tile's place into view coordinates. A tile showing
            // even in part needs a thumb; one that merely touches an edge does not.
            const double top = grid.labelOffset + grid.panelStartY + (item / 3) * grid.panelSpacing + grid.holder->y();
            if (top + grid.thumbSize > 0 && top < grid.screenHeight) {
                EXPECT_TRUE(shown.count(item)) << "item " << item << " at " << top << " has no tile";
            }
        }
    }
    std::shared_ptr<runtime::display::Container> view;
};

TEST_F(GridTest, ACoastFromFiftyRunsItsCourseWithOneStop) {
    auto grid = make(400, 90);
    EXPECT_EQ(grid->numPanels, (7 + 1) * 3);
    EXPECT_EQ(grid->holder->y(), -3060);
    // The speed is capped at 50 and multiplied by 0.95 before each move, so the first step is
    // 47.5. Seventy-six steps add up to 950 * (1 - 0.95^76) = 930.7; the next would be 0.96, below
    // 1, and the coast ends instead.
    grid->scrollSpeed = -60;
    int moving = 0;
    double first = 0;
    for (int frame = 0; frame < 200 && grid->scrollSpeed != 0; ++frame) {
        const double before = grid->holder->y();
        grid->updateScreen();
        if (grid->holder->y() != before) ++moving;
        if (frame == 0) first = before - grid->holder->y();
    }
    EXPECT_DOUBLE_EQ(first, 47.5);
    EXPECT_EQ(moving, 76);
    EXPECT_NEAR(-3060 - grid->holder->y(), 930.7, 0.05);
    EXPECT_EQ(grid->stops, 1);
    expectViewFilled(*grid);
    grid->destroy();
}

TEST_F(GridTest, ACoastIntoABoundStopsExactlyThereWithItsRowsFilled) {
    // Views with a spare row and with hardly any; coasts from several rows.
    for (const double height : {640.0, 408.0}) {
        // These are the first items of rows 10 to 13. From row 10 the bound is 391 units away at
        // height 640 and 623 at height 408, while 40 frames can cover about 828, so the bound ends
        // every one of these coasts.
        for (const int start : {30, 33, 36, 39}) {
            auto grid = make(60, start, height);
            grid->scrollSpeed = -50;
            frames(grid, 40);
            EXPECT_EQ(grid->holder->y(), grid->boundsTop);
            EXPECT_EQ(grid->scrollSpeed, 0);
            EXPECT_EQ(grid->stops, 1);
            expectViewFilled(*grid);
            // A fling carries at most about 931 units and the way back is 1411 or 1643, so it
            // takes two. The limit of 5 keeps a stuck grid from looping forever.
            for (int fling = 0; fling < 5 && grid->holder->y() != 0; ++fling) {
                grid->scrollSpeed = 50;
                frames(grid, 100);
            }
            EXPECT_EQ(grid->holder->y(), 0);
            expectViewFilled(*grid);
            grid->destroy();
        }
    }
}

TEST_F(GridTest, DragsTapsAndTheChoiceListener) {
    auto grid = make(30, 0, 640, true);
    EXPECT_EQ(grid->labelOffset, 35);
    // A drag up and back: not a tap, and slow at the end, so it just stops.
    down(100, 300);
    frames(grid, 1);
    move(100, 280);
    frames(grid, 1);
    move(100, 298);
    // The still frames let the speed sample lapse before the release. Start and end are only 2
    // units apart, so it is the 20-unit excursion that rules out a tap.
    frames(grid, 5);
    up(100, 298);
    EXPECT_TRUE(grid->chosen.empty());
    EXPECT_EQ(grid->scrollSpeed, 0);
    EXPECT_EQ(grid->stops, 1);

    // Tile 4 (row 1, column 1) has its centre at (160, 35 + 11 + 102 + 47).
    const double y = 195 + grid->holder->y();
    // A weak pointer can tell whether the grid was freed without keeping it alive; `grid` itself
    // is null after the release.
    std::weak_ptr<TestGrid> watch = grid;
    const auto id = game->apiHelper->addEventListener(customerGame::events::ShowScrollerEvent::CLICKED_SCROLLER,
                                                      [&](runtime::events::Event&) {
                                                          grid->destroy();
                                                          grid.reset();
                                                      });
    // Captures only the fixture. A copy of `grid` stored here would make the grid own itself, and
    // `watch` would never expire.
    grid->onChoose = [this] {
        customerGame::events::ShowScrollerEvent clicked(customerGame::events::ShowScrollerEvent::CLICKED_SCROLLER,
                                                        "bg", "basics_01", true);
        game->apiHelper->dispatchEvent(clicked);
    };
    down(198, y + 20);  // off the tile's centre, still nearest to it
    ASSERT_TRUE(watch.lock()->chosen.empty());
    up(198, y + 20);
    EXPECT_EQ(sounds->plays, 1);
    EXPECT_EQ(grid, nullptr);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(view->numChildren(), 0);
    // The listener refers to locals of this test, so it has to be removed before they go out of
    // scope.
    game->apiHelper->removeEventListener(customerGame::events::ShowScrollerEvent::CLICKED_SCROLLER, id);
}

// Pulled down at its top the grid stands still, but the finger strayed: that
// is no tap. A grid moved far between two frames still fills its view.
TEST_F(GridTest, APullAtTheTopChoosesNothingAndAFlickBetweenFramesFillsTheView) {
    auto grid = make(90);
    down(160, 100);
    frames(grid, 1);
    move(160, 140);
    frames(grid, 1);
    up(160, 160);
    EXPECT_EQ(grid->holder->y(), 0);
    EXPECT_TRUE(grid->chosen.empty());
    EXPECT_EQ(sounds->plays, 0);

    down(160, 400);
    // No frame runs until after the release. The 1500 units pass more than 14 rows, beyond the
    // pool's 8, so a single frame has to deal every tile anew.
    move(160, -600);
    move(160, -1100);
    up(160, -1100);
    EXPECT_EQ(grid->holder->y(), -1500);
    frames(grid, 1);
    expectViewFilled(*grid);
    grid->destroy();
}

TEST_F(GridTest, TapsChooseTheNearestTileCentreWithinHalfASpacing) {
    auto items = numbers(8);
    (*items)[2] = "disabled";
    // (109.5, 109.5) is exactly 51, half a spacing, from the nearest centres on both axes, which
    // is already too far. (262, 58) hits the disabled item 2, and (262, 262) is where item 8 would
    // be, but the list ends at 7.
    struct Case {
        double x, y;
        int chosen;  // -1: nothing, no sound
    };
    // Centres: column c at 58.5 + 102 c, row r at 58.5 + 102 r (no title bar).
    const std::vector<Case> cases{
        {58, 58, 0}, {160, 100, 1}, {109.5, 109.5, -1}, {262, 58, -1}, {262, 262, -1}, {100, 155, 3},
    };
    for (const auto& c : cases) {
        auto grid = make(static_cast<int>(items->size()), -1);
        // make() builds its own list, so the one with the disabled entry is swapped in afterwards.
        grid->workingArray = items;
        EXPECT_EQ(grid->holder->y(), 0);
        for (const auto& tile : grid->thumbs) EXPECT_FALSE(tile->isSelected);
        const int plays = sounds->plays;
        down(c.x, c.y);
        up(c.x, c.y);
        if (c.chosen < 0) {
            EXPECT_TRUE(grid->chosen.empty()) << c.x << "," << c.y;
            EXPECT_EQ(sounds->plays, plays);
        } else {
            EXPECT_EQ(grid->chosen, std::vector<int>{c.chosen}) << c.x << "," << c.y;
            EXPECT_EQ(grid->selectedPanelIndex, c.chosen);
            EXPECT_EQ(sounds->plays, plays + 1);
        }
        grid->destroy();
    }
}

TEST_F(GridTest, ATapKeepsAQuarterOfTheSpeed) {
    auto grid = make(300, 150);
    grid->scrollSpeed = 4;
    down(58, 58);
    up(58, 58);
    EXPECT_EQ(grid->scrollSpeed, 1);
    const double y = grid->holder->y();
    // The kept speed of 1 decays to 0.95, below the limit of 1, so this frame stops the grid
    // without moving it.
    frames(grid, 1);
    EXPECT_EQ(grid->scrollSpeed, 0);
    EXPECT_EQ(grid->holder->y(), y);
    EXPECT_EQ(grid->stops, 1);
    grid->destroy();
}

// A view grown taller than its pool covers (a window made taller) gets the
// tiles it lacks: every row in view is filled where it stands, at the far
// bound and back at the top.
TEST_F(GridTest, AViewGrownTallerGetsTheTilesItLacks) {
    // Start 59 opens at the bound for height 204, which is -1847. At height 640 the bound is
    // -1411, so growing the view has to pull the holder back as well as add tiles.
    for (const int start : {0, 30, 59}) {
        SCOPED_TRACE(start);
        auto grid = make(60, start, 204);
        const int built = grid->numPanels;
        grid->adjustViewHeight(640);
        EXPECT_EQ(grid->numPanels, (7 + 1) * 3);
        EXPECT_GT(grid->numPanels, built);
        expectViewFilled(*grid);
        grid->scrollSpeed = -50;
        frames(grid, 60);
        expectViewFilled(*grid);
        for (int fling = 0; fling < 8 && grid->holder->y() != 0; ++fling) {
            grid->scrollSpeed = 50;
            frames(grid, 100);
        }
        EXPECT_EQ(grid->holder->y(), 0);
        expectViewFilled(*grid);
        grid->destroy();
    }
}

TEST_F(GridTest, AdjustViewHeightAndAnEmptyList) {
    auto grid = make(60, 59, 640);
    EXPECT_EQ(grid->holder->y(), grid->boundsTop) << "the last rows start at the bound";
    expectViewFilled(*grid);
    const int stops = grid->stops;
    const double holderY = grid->holder->y();
    // An unchanged height must have no effect, not even another counted stop.
    grid->adjustViewHeight(640);
    EXPECT_EQ(grid->stops, stops);
    EXPECT_EQ(grid->holder->y(), holderY);
    // The bound rises from -1411 to -1351, which leaves the holder 60 units past it until it is
    // nudged back.
    grid->adjustViewHeight(700);
    EXPECT_EQ(grid->boundsTop, 700 - 20 * 102 - 11);
    EXPECT_EQ(grid->holder->y(), grid->boundsTop);
    expectViewFilled(*grid);
    EXPECT_EQ(countLines("Scroller is too far after adjusting the visible view height, nudge it back"), 1);
    grid->destroy();

    auto empty = make(0, 0, 500, true);
    EXPECT_TRUE(empty->thumbs.empty());
    EXPECT_EQ(empty->boundsTop, 0);
    EXPECT_EQ(empty->scrollbarWidth, 500 - 2 * (11 + 35) - 35);
    EXPECT_EQ(empty->scrollbar->y(), empty->scrollbarStartY);
    down(60, 100);
    up(60, 100);
    EXPECT_TRUE(empty->chosen.empty());
    EXPECT_EQ(sounds->plays, 0);
    empty->destroy();
    // A frame that arrives after destroy() must do no harm.
    empty->updateScreen();
}

}  // namespace
