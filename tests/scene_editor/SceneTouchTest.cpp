/*
 * Plays finger gestures on the scene editor and checks what they leave behind. A test opens an
 * editor, presses, moves, runs a frame and releases, then reads the clips for what is shown and
 * sceneData for what was committed. Figures and bubbles are addressed by the order in which
 * openBusy adds them, so clip lists and data lists must keep the same indices. The last test sends
 * its input through the pointer router instead of the fixture's finger helpers, and CardEditor
 * covers the card-shaped scene.
 */
#include <cmath>

#include "SceneEditorFixture.h"
#include "customerGame/models/TextPanel.h"
#include "runtime/events/PointerMirror.h"
#include "runtime/events/PointerRouter.h"

namespace scene_editor_test {

namespace {
using customerGame::data::SceneData;

class SceneTouchTest : public SceneEditorFixture {
protected:
    // Two figures overlapping at x 100..120 and one bubble over the first.
    std::shared_ptr<SceneEditorScreen> openBusy() {
        SceneData scene;
        scene.sceneID = 4;
        // The order of adding fixes the indices the tests use: figure 0 stands at x 90 and figure
        // 1, drawn above it, at x 120. Bubble 0 is the ordinary one and bubble 1 the caption.
        scene.addCustomerTavi(customer(0), 90, 200, 1, 0, 539);
        scene.addCustomerTavi(customer(1), 120, 200, 1, 0, 539);
        scene.addBubble(200, 60, 0.5, 0, 1, std::string("Hi"), std::nullopt, 1);
        scene.addBubble(40, 40, 0.5, 0, 5, std::string("Caption"), std::nullopt, 2);
        return open(&scene);
    }
    void drag(SceneEditorScreen& e, double x0, double y0, double x1, double y1) {
        down(e, 0, x0, y0);
        // The whole distance arrives as a single move, and the frame runs while the finger is
        // still down, so the frame handling sees the drag before the release ends it.
        move(e, 0, x1, y1);
        frame(e);
        up(e, 0, x1, y1);
    }
};

TEST_F(SceneTouchTest, PressPicksTheTopBubbleElseTheUpperFigureElseTheBackground) {
    auto e = openBusy();
    // Where both figures overlap the later one is on top; it is raised above all
    // other figures and stays below the bubble layer.
    down(*e, 0, 105, 190);
    up(*e, 0, 105, 190);
    EXPECT_EQ(e->selectedTaviIndex, 1);
    EXPECT_EQ(e->currentSection(), "moveperson");
    // The lower one is raised when picked where only it lies.
    down(*e, 0, 80, 190);
    up(*e, 0, 80, 190);
    EXPECT_EQ(e->selectedTaviIndex, 0);
    // The bubble layer takes the last child index, so the highest place a figure can have is
    // numChildren - 2.
    EXPECT_EQ(e->holder->getChildIndex(e->tavis[0]->clip), e->holder->numChildren() - 2);
    // A bubble wins over a figure below it.
    e->bubbles[0]->clip->setX(100);
    // The bubble is moved by hand, so the clip and its data entry both get the new position;
    // otherwise the editor would hold two different places for one bubble.
    e->sceneData->bubbles[0].x = 100;
    e->bubbles[0]->clip->setY(180);
    e->sceneData->bubbles[0].y = 180;
    down(*e, 0, 100, 180);
    up(*e, 0, 100, 180);
    EXPECT_EQ(e->selectedBubbleIndex, 0);
    EXPECT_EQ(e->currentSection(), "talk");
    // Empty scene: the background, ready to pan.
    down(*e, 0, 250, 250);
    up(*e, 0, 250, 250);
    EXPECT_EQ(e->currentSection(), "bg");
    EXPECT_EQ(e->currentSubSection(), "move_bg");
    EXPECT_EQ(e->selectedTaviIndex, -1);
}

TEST_F(SceneTouchTest, BackgroundPanStaysWithinTheCoverClamp) {
    auto e = open();
    e->hud->setSection("bg");
    e->hud->setSubSection("move_bg");
    // A move of +200 both ways would pull the art's left and top edges into the box, so both
    // offsets stay at 0.
    drag(*e, 100, 100, 300, 300);
    EXPECT_EQ(e->sceneData->bgX, 0);
    EXPECT_EQ(e->sceneData->bgY, 0);
    // The finger travels -300 across and -50 down. Across, the pan stops at the limit of -74;
    // down, -50 is still within range and is kept in full.
    drag(*e, 200, 200, -100, 150);
    EXPECT_DOUBLE_EQ(e->sceneData->bgX, -74);
    EXPECT_DOUBLE_EQ(e->sceneData->bgY, -50);
}

TEST_F(SceneTouchTest, SpreadScalesUpToTheCapsAndTurnsTheShortWay) {
    struct Case {
        const char* section;
        double spread;   // current distance over landing distance
        double expected; // scale from 1 (figure) or 0.5 (bubble)
    };
    // The spread multiplies the starting scale and the result is then held in range. A figure
    // spread 5 times would reach 5 and stops at 3, and one pinched to 0.01 stops at 0.1. A bubble
    // starts at 0.5, so 10 times would give 5 and stops at 2.
    for (const Case& c : {Case{"moveperson", 2, 2}, Case{"moveperson", 5, 3}, Case{"moveperson", 0.01, 0.1},
                          Case{"talk", 2, 1}, Case{"talk", 10, 2}}) {
        auto e = openBusy();
        const bool figure = std::string(c.section) == "moveperson";
        // x 130 lies right of the figures' overlap at 100..120, so the press picks figure 1; the
        // other point is the centre of bubble 0.
        const double px = figure ? 130 : 200, py = figure ? 180 : 60;
        down(*e, 1, px, py);
        ASSERT_EQ(e->currentSection(), c.section);
        // Finger 0 minus finger 1 points at 170 degrees on landing, 20 apart,
        // and at -170 degrees once finger 1 has moved.
        const double a = 170 * M_PI / 180;
        down(*e, 2, px - 20 * std::cos(a), py - 20 * std::sin(a));
        move(*e, 2, px - 20 * c.spread * std::cos(-a), py - 20 * c.spread * std::sin(-a));
        frame(*e);
        const runtime::display::DisplayObject& clip = figure ? static_cast<runtime::display::DisplayObject&>(*e->tavis[1]->clip) : *e->bubbles[0]->clip;
        EXPECT_NEAR(clip.scaleX(), c.expected, 1e-9) << c.section << " x" << c.spread;
        // From 170 to -170 degrees is a turn of +20.
        EXPECT_NEAR(clip.rotation(), 20, 1e-9);
        // Lifting one of the two fingers is enough to commit, so the data is read while finger 2
        // is still down.
        up(*e, 1, px, py);
        const double committed = figure ? e->sceneData->tavis[1].scale : e->sceneData->bubbles[0].scale;
        EXPECT_NEAR(committed, c.expected, 1e-9);
        // The loop opens a fresh editor for each case, so this one is taken out of the game first
        // and no scale or finger carries over.
        game->removeSceneEditorScreen();
    }
}

TEST_F(SceneTouchTest, FingersLandingOnOnePointNeitherScaleNorTurn) {
    auto e = openBusy();
    down(*e, 1, 130, 180);
    down(*e, 2, 130, 180);
    // The landing distance is 0 and the fingers are now 50 apart, so a plain ratio would divide by
    // zero. The gesture must leave scale and rotation as they were.
    move(*e, 2, 170, 150);
    frame(*e);
    EXPECT_EQ(e->tavis[1]->clip->scaleX(), 1);
    EXPECT_EQ(e->tavis[1]->clip->rotation(), 0);
    up(*e, 2, 170, 150);
    EXPECT_FALSE(std::isnan(e->sceneData->tavis[1].scale));
    EXPECT_EQ(e->sceneData->tavis[1].scale, 1);
}

TEST_F(SceneTouchTest, LockedBackgroundCarriesFiguresAndBubblesButNotCaptions) {
    auto e = openBusy();
    e->hud->setSection("bg");
    e->hud->setSubSection("move_bg");
    e->shouldLockBG = true;
    const double captionX = e->bubbles[1]->clip->x();
    // The drag is -20 across and -10 down, and the locked items shift by the same amount: figure 0
    // goes from x 90 to 70, figure 1 from y 200 to 190 and bubble 0 from x 200 to 180.
    drag(*e, 250, 250, 230, 240);
    EXPECT_EQ(e->sceneData->bgX, -20);
    EXPECT_EQ(e->sceneData->tavis[0].x, 70);
    EXPECT_EQ(e->sceneData->tavis[1].y, 190);
    EXPECT_EQ(e->sceneData->bubbles[0].x, 180);
    EXPECT_EQ(e->bubbles[1]->clip->x(), captionX) << "captions place themselves";

    // Zooming in about the art's centre scales the carried items with it.
    down(*e, 1, 250, 250);
    down(*e, 2, 240, 250);
    move(*e, 2, 230, 250);
    frame(*e);
    up(*e, 1, 250, 250);
    EXPECT_DOUBLE_EQ(e->sceneData->bgScale, 2);
    EXPECT_DOUBLE_EQ(e->sceneData->tavis[0].scale, 2);
    const double bx = e->sceneData->bgX, by = e->sceneData->bgY;
    // The distance from the art's corner doubles along with the art: figure 0 was 70 - -20 = 90
    // from it and must now be 180, wherever the zoom put the corner.
    EXPECT_DOUBLE_EQ(e->sceneData->tavis[0].x - bx, 2 * (70 - -20));
    EXPECT_DOUBLE_EQ(e->sceneData->tavis[0].y - by, 2 * (190 - -10));
    EXPECT_EQ(e->sceneData->bubbles[1].scale, 0.5);

    // Zooming far out snaps the art back to cover the box.
    down(*e, 1, 250, 250);
    down(*e, 2, 150, 250);
    // The fingers go from 100 apart to 1, a ratio of 0.01, far below what still covers the 286
    // wide box.
    move(*e, 2, 249, 250);
    frame(*e);
    up(*e, 1, 250, 250);
    EXPECT_DOUBLE_EQ(e->backgroundClip->width(), 286);
    EXPECT_EQ(e->sceneData->bgX, 0);
    EXPECT_EQ(e->sceneData->bgY, 0);
}

class CardEditor : public SceneEditorScreen {
public:
    explicit CardEditor(customerGame::core::GameModule* game) : SceneEditorScreen(game, true) {
        isTrovecardEditor = true;
        // Setup is called from this body, where virtual calls already resolve to CardEditor's
        // overrides; inside the base constructor they would still reach SceneEditorScreen's own
        // versions.
        setupScreen(nullptr);
    }
    void setSceneSize() override {
        defaultSceneSize = 286;
        defaultSceneSizeHeight = 400;
    }
};

TEST_F(SceneTouchTest, CardFrontHoldsADraggedFigureOnTheCard) {
    auto e = std::make_shared<CardEditor>(game.get());
    pump([&] { return e->backgroundClip->isLoaded; });
    // The clip and its data entry are added by hand as a pair, so that index 0 means the same
    // figure in both lists.
    e->tavis.push_back(SceneFigure::create(game.get(), e->holder, 140, 300, 1, true, nullptr, std::nullopt));
    e->sceneData->addTavi(1, 140, 300, 1, 0, 539);
    EXPECT_EQ(e->currentSection(), "moveperson");
    // The drag asks for x 140 + 460 = 600 and y 300 + 610 = 910, and the figure is held at the
    // card's corner 286, 400. The next drag starts near that corner to pick it up again.
    drag(*e, 140, 290, 600, 900);
    EXPECT_EQ(e->sceneData->tavis[0].x, 286);
    EXPECT_EQ(e->sceneData->tavis[0].y, 400);
    drag(*e, 280, 390, -300, -300);
    EXPECT_EQ(e->sceneData->tavis[0].x, 0);
    EXPECT_EQ(e->sceneData->tavis[0].y, 0);
    e->destroy();
}

TEST_F(SceneTouchTest, AThirdFingerEndsTheGestureAndCommits) {
    auto e = openBusy();
    down(*e, 1, 130, 180);
    move(*e, 1, 150, 180);
    frame(*e);
    down(*e, 2, 50, 50);
    down(*e, 3, 60, 60);
    frame(*e);
    EXPECT_TRUE(e->touchPointIDs.empty());
    // The one-finger drag had carried the figure 20 to the right, from 120 to 140, and that
    // position is committed although no finger was lifted.
    EXPECT_EQ(e->sceneData->tavis[1].x, 140);
    move(*e, 1, 250, 250);
    frame(*e);
    EXPECT_EQ(e->tavis[1]->clip->x(), 140) << "remaining fingers do nothing until a new press";
}

TEST_F(SceneTouchTest, PressesAreIgnoredWhileTextEntryIsOpenAndJustAfterAPrompt) {
    auto e = openBusy();
    game->apiHelper->broadcastEvent("openedTextInput");
    down(*e, 1, 130, 180);
    EXPECT_TRUE(e->touchPointIDs.empty());
    EXPECT_EQ(e->selectedTaviIndex, -1);
    e->allowClickingScreen();
    wait(100);
    down(*e, 1, 130, 180);
    EXPECT_TRUE(e->touchPointIDs.empty()) << "the gate reopens 250 ms later";
    // Together with the wait of 100 this makes 300 ms since allowClickingScreen, past the 250 ms
    // gate.
    wait(200);
    down(*e, 1, 130, 180);
    EXPECT_EQ(e->selectedTaviIndex, 1);
}

// The desktop's second finger (Ctrl-drag mirrored about the press point) and a
// touch screen's fingers both reach the editor through the pointer router.
TEST_F(SceneTouchTest, MirroredMouseAndTouchFingersScaleTheSelectedFigure) {
    auto e = openBusy();
    runtime::events::PointerRouter router(game);
    // The router works in stage coordinates, so points given in scene units are converted through
    // the holder first.
    const auto at = [&](double x, double y) { return e->holder->localToGlobal({x, y}); };

    runtime::events::PointerMirror mirror([&](auto phase, int id, double x, double y) {
        using P = runtime::events::PointerMirror::Phase;
        if (phase == P::DOWN) router.pointerDown(id, x, y);
        if (phase == P::MOVE) router.pointerMove(id, x, y);
        if (phase == P::UP) router.pointerUp(id, x, y);
    });
    auto p = at(130, 180);
    mirror.mouseDown(p.x, p.y, true);
    auto q = at(140, 180);
    mirror.mouseMove(q.x, q.y, true);  // the mirror lands 20 units from the mouse
    frame(*e);
    auto r = at(150, 180);
    mirror.mouseMove(r.x, r.y, true);  // now 40 apart
    frame(*e);
    EXPECT_NEAR(e->tavis[1]->clip->scaleX(), 2, 1e-6);
    mirror.mouseUp(r.x, r.y);
    EXPECT_NEAR(e->sceneData->tavis[1].scale, 2, 1e-6);

    // Touch points with their own identifiers.
    auto a = at(125, 170), b = at(115, 170), b2 = at(105, 170);
    router.pointerDown(11, a.x, a.y);
    router.pointerDown(17, b.x, b.y);
    // The fingers landed 10 apart and are now 20 apart, so the scale of 2 would become 4 and is
    // held at 3. The identifiers 11 and 17 show that they need not start at 0 or be consecutive.
    router.pointerMove(17, b2.x, b2.y);
    frame(*e);
    router.pointerUp(11, a.x, a.y);
    EXPECT_NEAR(e->sceneData->tavis[1].scale, 3, 1e-6) << "doubled again, held at the cap";
    EXPECT_TRUE(e->touchPointIDs.empty());
}

}  // namespace
}  // namespace scene_editor_test
